#pragma once

#include <string>

#include "ui/panels/abstract_panel.hpp"

namespace zr {

class Buff;

// The mission panel a level opens with: the mission line, the brief, and two boosts
// for the level (double money, double damage) put on player one. The level runs in
// slow motion (time scale 0.05) while it is up. The boost buttons are offered while
// a rewarded video is ready, and each boost can be taken once per showing.
class PanelBoost : public AbstractPanel {
  ZR_CLASS(PanelBoost)
 public:
  static constexpr float kSlowMotion = 0.05f;
  static constexpr float kBoostCheckInterval = 1.0f;  // real seconds

  PanelBoost();
  void OnCreate() override;

  void Show(const std::string& mission, const std::string& brifing, Callback callback);
  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Callback callback) override;
  // After the slide-out: "Panel" off, `callback`, then normal speed.
  void HidePanel(Callback callback) override;
  bool IsAddMoney() const { return m_is_add_money; }
  bool IsAddDamage() const { return m_is_add_damage; }

  static void Describe(Fields<PanelBoost>& f);

 private:
  Routine BoostWatch();
  void Play();
  void BoostMoney();
  void BoostDamage();
  // Gives `buff` to player one's buff manager, if there is one; true when given.
  static bool GiveToPlayerOne(Buff* buff);

  Ref<Text> m_text_mission;
  Ref<Text> m_text_brifing;
  Ref<Button> m_button_play;
  Ref<Button> m_button_boost_money;
  Ref<Button> m_button_boost_damage;
  Buff* m_buff_money = nullptr;
  Buff* m_buff_damage = nullptr;
  bool m_is_add_money = false;
  bool m_is_add_damage = false;
};

}  // namespace zr
