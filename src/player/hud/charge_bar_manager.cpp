/*
 * Adds a red flash to the bar that PlayerBar fills. It listens to the charge stat, which needs
 * both an enabled component and a known player; either may come last, so OnEnable and
 * OnPlayerFound both call Subscribe. OnDisable undoes the subscription and the colour.
 */
#include "player/hud/charge_bar_manager.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(ChargeBarManager);

void ChargeBarManager::OnCreate() {
  if (Object* fg = GetObject()->Find("ChargeForeground")) m_charge_foreground.Reset(fg->GetComponent<Image>());
  // Read once, before a blink can have changed it, as the colour to go back to.
  if (const Image* fg = m_charge_foreground.Get()) m_foreground_color = fg->GetColor();
}

void ChargeBarManager::OnEnable() { Subscribe(); }

void ChargeBarManager::OnPlayerFound(PlayerStat& /*stat*/) { Subscribe(); }

void ChargeBarManager::Subscribe() {
  PlayerStat* stat = m_player_stat.Get();
  // m_subscribed is the guard against adding the handler twice, which would run OnChargeChange
  // twice for each change.
  if (!stat || m_subscribed) return;
  if (StatValue* charge = stat->GetStat(StatType::CHARGE)) {
    charge->CurrValueChange.Add(this, &ChargeBarManager::OnChargeChange);
    m_subscribed.Reset(stat);
  }
}

void ChargeBarManager::OnDisable() {
  // Removal goes by m_subscribed, the block that really got the handler; it may be gone by now,
  // hence the check.
  if (PlayerStat* stat = m_subscribed.Get()) {
    if (StatValue* charge = stat->GetStat(StatType::CHARGE))
      charge->CurrValueChange.Remove(this, &ChargeBarManager::OnChargeChange);
  }
  // Without this the next OnEnable would take the bar for subscribed and stay deaf.
  m_subscribed.Reset(nullptr);
  // The bar may be disabled in the red half of a blink.
  if (Image* fg = m_charge_foreground.Get()) fg->SetColor(m_foreground_color);
}

void ChargeBarManager::OnChargeChange(float value) {
  if (value > 0.0f) return;
  // A new blink starts over from the authored colour, never from a red frame.
  StopRoutine(m_blink);
  if (Image* fg = m_charge_foreground.Get()) fg->SetColor(m_foreground_color);
  m_blink = StartRoutine(Blink());
}

Routine ChargeBarManager::Blink() {
  for (int i = 0; i < kBlinks; ++i) {
    // Each round waits before the red as well as after it, so red first shows at 0.05 seconds and
    // the fifth round ends at 0.5. The image is fetched anew after each wait, as it may be gone by
    // then.
    co_await Wait(kBlinkStepSeconds);
    if (Image* fg = m_charge_foreground.Get()) fg->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    co_await Wait(kBlinkStepSeconds);
    if (Image* fg = m_charge_foreground.Get()) fg->SetColor(m_foreground_color);
  }
}

void ChargeBarManager::Describe(Fields<ChargeBarManager>& f) {
  f("m_type_player", &ChargeBarManager::m_type_player);
  f("m_player_stat", &ChargeBarManager::m_player_stat);
  f("m_charge_foreground", &ChargeBarManager::m_charge_foreground);
}

}  // namespace zr
