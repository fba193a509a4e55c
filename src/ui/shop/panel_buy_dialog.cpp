/*
 * Asks before a purchase and runs the buyer's callback on confirmation. The priced ShowPanel
 * stores the callback, writes the cost and sets the buy button, then hands over to the plain
 * ShowPanel for the slide.
 */
#include "ui/shop/panel_buy_dialog.hpp"

#include <string>
#include <utility>

#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelBuyDialog);

void PanelBuyDialog::Describe(Fields<PanelBuyDialog>& f) { f.Base<AbstractPanel>(); }

PanelBuyDialog::PanelBuyDialog() {
  m_time_move = 0.3f;
  m_dim_alpha = 0.8f;
  m_start_position = {0.0f, -3000.0f, 0.0f};
  m_hide_position = {0.0f, 3000.0f, 0.0f};
}

void PanelBuyDialog::OnCreate() {
  FindPanelParts("Fade");
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  m_button_buy.Reset(FindButton("Panel/ButtonBuy"));
  SetFocusRoles(m_button_buy.Get(), m_button_back.Get());
  m_text_cost.Reset(FindText("Panel/TextCost"));
  if (m_button_back) m_button_back->OnClick().Add(this, [this] { HidePanel(nullptr); });
  if (m_button_buy) m_button_buy->OnClick().Add(this, &PanelBuyDialog::Buy);
}

void PanelBuyDialog::ShowPanel(int price, int money, Callback callback) {
  m_callback = std::move(callback);
  if (m_text_cost) m_text_cost->SetText(std::to_string(price));
  // Having exactly the price is enough: 100 gold buys an item that costs 100.
  if (m_button_buy) m_button_buy->SetInteractable(money >= price);
  ShowPanel(nullptr);
}

void PanelBuyDialog::ShowPanel(Callback /*callback*/) { StandardShow({}); }

void PanelBuyDialog::HidePanel(Callback /*callback*/) { StandardHide({}, nullptr); }

// Reads the button state left by the priced ShowPanel, so it reflects the money passed in then;
// without a button it is false.
bool PanelBuyDialog::CanBuy() const { return m_button_buy && m_button_buy->Interactable(); }

void PanelBuyDialog::Buy() {
  // A second tap while the dialog slides out must not pay twice.
  if (!isActivePanel() || !TakeConfirmation()) return;
  // The purchase runs before the slide-out begins, and an empty callback simply closes the dialog.
  if (m_callback) m_callback();
  HidePanel(nullptr);
}

}  // namespace zr
