/*
 * Keeps the running total in memory between a load in OnCreate and a save in OnDestroy. Changes
 * arrive through the messenger while enabled, or by direct calls to Change, and reach the store
 * only when Save runs.
 */
#include "shared/loot/manager_money.hpp"

#include <algorithm>
#include <climits>
#include <string>

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(ManagerMoney);

void ManagerMoney::OnCreate() {
  m_manager_money->Reset(this);
  m_money = SavedGame::Money();
  if (Object* text = GetObject()->Find("Panel/TextMoney")) m_text_money.Reset(text->GetComponent<Text>());
  Show();
}

// The factor is shared by the whole run, so it is set again here in case a buff that ended in an
// earlier level left it at 1.
void ManagerMoney::OnStart() { MONEY_5X = kLevelMoneyFactor; }

void ManagerMoney::OnEnable() { Messenger::AddListener(GameEvents::CHMONEY, this, &ManagerMoney::Change); }

void ManagerMoney::OnDisable() { Messenger::RemoveListener(GameEvents::CHMONEY, this, &ManagerMoney::Change); }

void ManagerMoney::OnDestroy() {
  Save();
  // Cleared only if still its own, so that a newer counter that has already registered stays
  // reachable.
  if (m_manager_money->Raw() == this) m_manager_money->Reset(nullptr);
}

void ManagerMoney::Change(int money) {
  // Wide arithmetic: a large grant times 10 must not wrap into a loss.
  const long long total = static_cast<long long>(m_money) + static_cast<long long>(money) * MONEY_2X * MONEY_5X;
  // Both factors scale losses too: with 1 and 5, a change of -30 on a total of 100 would give -50
  // and is held at 0.
  m_money = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
  // Listeners run before the label is redrawn, but Money() already returns the new total.
  OnMoneyChanged->Invoke(m_money);
  Show();
}

void ManagerMoney::Save() const {
  SavedGame::SetMoney(m_money);
  SavedState::Flush();
}

void ManagerMoney::Show() const {
  if (m_text_money) m_text_money->SetText(std::to_string(m_money));
}

void ManagerMoney::Describe(Fields<ManagerMoney>& f) { f("m_money", &ManagerMoney::m_money, DumpOnly); }

}  // namespace zr
