/*
 * Runs two clocks down in Process: m_curr_time ends the buff and m_colldown spaces the heals.
 * Activate zeroes the second one, so a restart also brings the next heal forward.
 */
#include "player/health_buff.hpp"

#include <string>

#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "platform/data/fields.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(HealthBuff);

void HealthBuff::Activate(int number) {
  Start(number);
  m_colldown = 0.0f;
}

void HealthBuff::Process(float delta_time) {
  if (m_is_completed) return;
  m_curr_time -= delta_time;
  // The end is tested before the heal, so the last frame gives no health: with 3 seconds on the
  // clock and a tick each second, heals come at about 0, 1 and 2 seconds.
  if (m_curr_time <= 0.0f) {
    m_is_completed = true;
    m_curr_time = 0.0f;
    return;
  }
  m_colldown -= delta_time;
  if (m_colldown > 0.0f) return;
  if (Constants::IS_TWO_PLAYER) Heal(PlayerStat::GetPlayerStat_TWO(), m_value);
  Heal(PlayerStat::GetPlayerStat_ONE(), m_value);
  // The wait restarts in full and a late frame's excess is not carried over, so one call heals
  // each player at most once.
  m_colldown = m_duration;
}

void HealthBuff::Stop() {
  m_is_completed = true;
  m_curr_time = 0.0f;
}

void HealthBuff::Heal(PlayerStat* player, int amount) {
  if (!player || player->IsDead()) return;
  StatValue* health = player->GetStat(StatType::HEALTH);
  health->SetCurrValue(health->CurrValue() + static_cast<float>(amount));
  Messenger::Broadcast(GameEvents::TX_G, player->GetTransform().Position(), std::to_string(amount));
}

void HealthBuff::Describe(Fields<HealthBuff>& f) {
  f.Base<Buff>();
  f("m_value", &HealthBuff::m_value);
  f("m_duration", &HealthBuff::m_duration);
  f("m_colldown", &HealthBuff::m_colldown);
}

}  // namespace zr
