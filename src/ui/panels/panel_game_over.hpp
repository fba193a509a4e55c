#pragma once

#include "foundations/constants.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/per_run.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

class PanelWatchAd;

// Game over: the last living player died. Offers one of the level's continues, two
// more continues for a rewarded video, a restart or the menu. The level goes on behind
// it (game time is not touched). Restart and menu are raised as class-wide events.
class PanelGameOver : public AbstractPanel {
  ZR_CLASS(PanelGameOver)
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr float kVideoCheckInterval = 1.0f;  // game seconds
  static constexpr int kVideoContinues = 2;
  static inline PerRun<MulticastEvent<>, struct PanelGameOverOnRestartTag> OnRestart;
  static inline PerRun<MulticastEvent<>, struct PanelGameOverOnToMenuTag> OnToMenu;

  void OnCreate() override;

  bool isActivePanel() const override { return false; }
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  void UpdateLife(int life);
  int CurrLife() const { return m_curr_life; }

  static void Describe(Fields<PanelGameOver>& f);

 private:
  Routine VideoWatch();
  bool IsVideoReady() const;
  void SetVideoInteractable(bool on);
  void Exit();
  void Restart();
  void Continue();
  void Video();

  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  int m_curr_life = 1;
  Ref<Button> m_button_exit;
  Ref<Button> m_button_ad_continue;
  Ref<Button> m_button_restart;
  Ref<Button> m_button_continue;
  Ref<PanelWatchAd> m_panel_watch_ad;
  Ref<Text> m_text_info;
  Ref<Text> m_text_menu;
  Ref<Text> m_text_restart;
  Ref<Text> m_text_continue;
  Ref<Text> m_text_life;
};

}  // namespace zr
