/*
 * Ties a shared static money factor to the life of a timed buff: activation starts the countdown
 * and raises the factor, and either the countdown's end or an early stop marks the buff completed
 * and puts the factor back to 1.
 */
#include "player/money_buff.hpp"

#include "platform/data/fields.hpp"
#include "shared/loot/manager_money.hpp"

namespace zr {

ZR_REGISTER_CLASS(MoneyBuff);

void MoneyBuff::Activate(int number) {
  Start(number);
  SetMultiplier(true);
}

void MoneyBuff::Process(float delta_time) {
  // Keeps a finished buff from writing the shared factor again on later ticks.
  if (m_is_completed) return;
  m_curr_time -= delta_time;
  if (m_curr_time <= 0.0f) {
    m_curr_time = 0.0f;
    m_is_completed = true;
    SetMultiplier(false);
  }
}

void MoneyBuff::Stop() {
  m_curr_time = 0.0f;
  m_is_completed = true;
  SetMultiplier(false);
}

void MoneyBuff::SetMultiplier(bool active) const {
  if (m_type_money == TypeMoney::MONEY_2X) {
    ManagerMoney::MONEY_2X = active ? 2 : 1;
  } else {
    ManagerMoney::MONEY_5X = active ? 5 : 1;
  }
}

void MoneyBuff::Describe(Fields<MoneyBuff>& f) {
  f.Base<Buff>();
  f("m_type_money", &MoneyBuff::m_type_money);
}

}  // namespace zr
