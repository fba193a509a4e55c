#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/routine.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

// Every purchase of the loadout scene asks here first: what is bought and what it
// gives, the price, and a buy button. A confirmation with enough money runs the
// purchase once; without enough the dialog says so: the price flashes, a short
// refusal sounds and a line tells how much is missing, and nothing is paid.
class PanelBuyDialog : public AbstractPanel {
  ZR_CLASS(PanelBuyDialog)
 public:
  static constexpr const char* kDeniedSound = "shop_denied";
  // The price flashes this many times, each this long (real seconds).
  static constexpr int kFlashes = 3;
  static constexpr float kFlashSeconds = 0.15f;
  static constexpr Color kFlashColor{0.9f, 0.28f, 0.3f, 1.0f};

  PanelBuyDialog();
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(int price, int money, std::string what, Callback callback);
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;
  // Whether the money now saved pays the price shown.
  bool CanBuy() const;
  // How often a purchase was refused for want of money while this dialog was up.
  int Refusals() const { return m_refusals; }

  static void Describe(Fields<PanelBuyDialog>& f);

 private:
  void Buy();
  void Refuse();
  Routine FlashPrice();

  Ref<Button> m_button_back;
  Ref<Button> m_button_buy;
  Ref<Text> m_text_cost;
  Ref<Text> m_text_what;
  Ref<Text> m_text_short;
  Color m_cost_color{1.0f, 1.0f, 1.0f, 1.0f};
  int m_price = 0;
  int m_refusals = 0;
  Callback m_callback;
};

}  // namespace zr
