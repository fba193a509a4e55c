/*
 * Offers a safe's money to a player standing at it and pays once the offer is accepted. The
 * trigger callbacks track whether a player is in reach, OnUpdate turns the button press into a
 * dialog request carrying a callback, and that callback leads to PayOut. Nothing is credited at
 * the press itself; m_is_take, set in PayOut, closes the safe for good.
 */
#include "level/safe_with_money.hpp"

#include <algorithm>
#include <string>

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "services/custom_analytics.hpp"
#include "shared/loot/manager_money.hpp"

namespace zr {

ZR_REGISTER_CLASS(SafeWithMoney);

void SafeWithMoney::OnCreate() {
  m_sprite_renderer.Reset(GetObject()->GetComponent<SpriteRenderer>());
  // The roll gives 0 to 99, so the values 0 to 9 make a double safe. It replaces whatever m_is_x2
  // held before.
  m_is_x2 = Random::Range(0, 100) < kDoubleChance;
  // A small authored amount must not turn into a debt.
  m_money = std::max(0, m_money + Random::Range(kMoneySpreadMin, kMoneySpreadEnd));
  if (m_sprite_renderer) m_sprite_renderer->SetSprite(m_sprite_close);
}

void SafeWithMoney::OnTriggerEnter(Collider2D& other) {
  if (!other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  if (m_is_activate || m_is_take) return;
  m_is_activate = true;
  Messenger::Broadcast(GameEvents::PL_ENTRY);
}

void SafeWithMoney::OnTriggerExit(Collider2D& other) {
  if (!other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  m_is_activate = false;
  Messenger::Broadcast(GameEvents::PL_EXIT);
}

// For example, a double safe holding 900 with MONEY_2X at 2 and MONEY_5X at 1 offers 900 * 2 * 2 =
// 3600.
int SafeWithMoney::OfferedAmount() const { return BaseAmount() * ManagerMoney::MONEY_2X * ManagerMoney::MONEY_5X; }

void SafeWithMoney::OnUpdate() {
  if (!m_is_activate || m_is_take || !Input::GetButtonDown("Activate")) return;
  // The dialog may outlive the safe (a scene change while it is up).
  GameEvents::Callback pay_out = [safe = Ref<SafeWithMoney>(this)] {
    if (safe) safe->PayOut();
  };
  Messenger::Broadcast(GameEvents::PANEL_SAFE_MONEY, OfferedAmount(), std::move(pay_out));
  // This announces an exit although the player has not moved. m_is_activate stays set, so after a
  // declined offer the button works again without leaving the trigger.
  Messenger::Broadcast(GameEvents::PL_EXIT);
}

void SafeWithMoney::PayOut() {
  // The flag is tested and set before anything is paid, so running the callback a second time
  // credits nothing.
  if (m_is_take) return;
  m_is_take = true;
  m_is_activate = false;
  if (m_sprite_renderer) m_sprite_renderer->SetSprite(m_sprite_open);
  // The event carries the amount before the run-wide multipliers, while the text below shows it
  // after them. A double safe of 900 sends 1800 here and, with MONEY_2X at 2, shows 3600.
  Messenger::Broadcast(GameEvents::CHMONEY, BaseAmount());
  Messenger::Broadcast(GameEvents::TX_GL, GetTransform().Position(), std::to_string(OfferedAmount()));
  if (!m_sound_money.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_money, Random::Range(0.5f, 1.0f));
  }
  if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->CustomEvent("safe");
}

void SafeWithMoney::Describe(Fields<SafeWithMoney>& f) {
  f("m_money", &SafeWithMoney::m_money);
  f("m_sound_money", &SafeWithMoney::m_sound_money);
  f("m_is_x2", &SafeWithMoney::m_is_x2);
  f("m_sprite_open", &SafeWithMoney::m_sprite_open);
  f("m_sprite_close", &SafeWithMoney::m_sprite_close);
  f("m_is_activate", &SafeWithMoney::m_is_activate, DumpOnly);
  f("m_sound_chest_open", &SafeWithMoney::m_sound_chest_open);
  f("m_is_take", &SafeWithMoney::m_is_take, DumpOnly);
}

}  // namespace zr
