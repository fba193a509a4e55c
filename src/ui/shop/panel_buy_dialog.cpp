#include "ui/shop/panel_buy_dialog.hpp"

#include <string>
#include <utility>

#include "audio/sound_manager.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelBuyDialog);

void PanelBuyDialog::Describe(Fields<PanelBuyDialog>& f) {
  f.Base<AbstractPanel>();
  f("m_price", &PanelBuyDialog::m_price, DumpOnly);
  f("m_refusals", &PanelBuyDialog::m_refusals, DumpOnly);
}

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
  m_text_what.Reset(FindText("Panel/TextWhat"));
  m_text_short.Reset(FindText("Panel/TextShort"));
  if (m_text_cost) m_cost_color = m_text_cost->GetColor();
  if (m_button_back) m_button_back->OnClick().Add(this, [this] { HidePanel(nullptr); });
  if (m_button_buy) m_button_buy->OnClick().Add(this, &PanelBuyDialog::Buy);
}

void PanelBuyDialog::ShowPanel(int price, int /*money*/, std::string what, Callback callback) {
  m_callback = std::move(callback);
  // A negative price is paid as 1, so it shows as 1.
  m_price = price < 0 ? 1 : price;
  if (m_text_cost) {
    m_text_cost->SetText(std::to_string(m_price));
    m_text_cost->SetColor(m_cost_color);
  }
  if (m_text_what) m_text_what->SetText(std::move(what));
  if (m_text_short) m_text_short->GetObject()->SetActive(false);
  // The button stays live: pressing it short of coins says why nothing happens.
  if (m_button_buy) m_button_buy->SetInteractable(true);
  ShowPanel(nullptr);
}

void PanelBuyDialog::ShowPanel(Callback /*callback*/) { StandardShow({}); }

void PanelBuyDialog::HidePanel(Callback /*callback*/) { StandardHide({}, nullptr); }

bool PanelBuyDialog::CanBuy() const { return ShopWallet::Money() >= m_price; }

void PanelBuyDialog::Buy() {
  if (!isActivePanel()) return;
  if (!CanBuy()) {
    Refuse();
    return;
  }
  // A second tap while the dialog slides out must not pay twice.
  if (!TakeConfirmation()) return;
  if (m_callback) m_callback();
  HidePanel(nullptr);
}

void PanelBuyDialog::Refuse() {
  ++m_refusals;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(kDeniedSound);
  if (Text* line = m_text_short.Get()) {
    LanguageManager* manager = LanguageManager::Get();
    if (manager && !manager->SelectPlayer()) manager->LoadSelectPlayer();
    std::string text =
        LanguageManager::Text(LanguageManager::TypeLanguage::SELECTPLAYER, "300", "NOT ENOUGH GOLD: {0} MORE NEEDED");
    const std::string missing = std::to_string(m_price - ShopWallet::Money());
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, missing);
    line->SetText(text);
    line->GetObject()->SetActive(true);
  }
  StartRoutine(FlashPrice());
}

Routine PanelBuyDialog::FlashPrice() {
  for (int i = 0; i < kFlashes; ++i) {
    if (Text* cost = m_text_cost.Get()) cost->SetColor(kFlashColor);
    co_await WaitReal(kFlashSeconds);
    if (Text* cost = m_text_cost.Get()) cost->SetColor(m_cost_color);
    co_await WaitReal(kFlashSeconds);
  }
}

}  // namespace zr
