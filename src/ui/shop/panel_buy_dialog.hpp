#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

// Every purchase of the loadout scene asks here first: the price, and a buy button
// that is live only when the money suffices. A confirmation runs the purchase once.
class PanelBuyDialog : public AbstractPanel {
  ZR_CLASS(PanelBuyDialog)
 public:
  PanelBuyDialog();
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(int price, int money, Callback callback);
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  bool CanBuy() const;

  static void Describe(Fields<PanelBuyDialog>& f);

 private:
  void Buy();

  Ref<Button> m_button_back;
  Ref<Button> m_button_buy;
  Ref<Text> m_text_cost;
  Callback m_callback;
};

}  // namespace zr
