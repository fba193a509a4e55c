#pragma once

#include "foundations/constants.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/per_run.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

// A two-player game: one player died while the other lives. The panel brings that
// player back for one respawn from a pool both panels share (52 at every level start),
// and a rewarded video adds one to the pool. The game goes on behind it.
class PanelRespawnPlayer : public AbstractPanel {
  ZR_CLASS(PanelRespawnPlayer)
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr int kLevelRespawns = 52;
  static constexpr float kVideoCheckInterval = 1.0f;  // game seconds
  // The pool, shared by both panels.
  static inline PerRun<int, struct PanelRespawnPlayerLifeTag> m_curr_life{kLevelRespawns};
  // Raised with the new pool size when it changes.
  static inline PerRun<MulticastEvent<int>, struct PanelRespawnPlayerOnLifeChangeTag> OnLifeChange;

  PanelRespawnPlayer();
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show(Callback callback);
  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  // Only while shown: the pool becomes `life` and the texts and buttons follow it.
  void UpdateLife(int life);
  TypePlayer GetTypePlayer() const { return m_type_player; }

  static void Describe(Fields<PanelRespawnPlayer>& f);

 private:
  Routine VideoWatch();
  void Respawn();
  void Video();

  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  Vector3 m_curr_position{};
  Ref<Button> m_button_respawn;
  Ref<Button> m_button_ad_life;
  Ref<Text> m_text_life;
  Ref<Text> m_text_info;
};

}  // namespace zr
