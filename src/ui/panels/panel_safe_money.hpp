#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

class PanelWatchAd;

// A safe was found: the dialog shows the gold inside, and pays it (the safe's own
// callback) once the player has confirmed and watched a rewarded video to its reward.
// Game time stops while it is up. Leaving with exit pays nothing.
class PanelSafeMoney : public AbstractPanel {
  ZR_CLASS(PanelSafeMoney)
 public:
  PanelSafeMoney();
  void OnCreate() override;

  void Show(int money, Callback callback);
  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Callback callback) override;
  // After the slide-out: "Panel" off, normal speed, then `callback`.
  void HidePanel(Callback callback) override;
  int Money() const { return m_money; }

  static void Describe(Fields<PanelSafeMoney>& f);

 private:
  void Exit();
  void Video();
  void Rewarded();

  Ref<Button> m_button_ad;
  Ref<Button> m_button_exit;
  Ref<Text> m_text_money;
  Ref<PanelWatchAd> m_panel_watch_ad;
  Callback m_callback;
  int m_money = 0;
  // Counts showings, so a reward earned for an earlier safe never pays this one.
  int m_showing = 0;
};

}  // namespace zr
