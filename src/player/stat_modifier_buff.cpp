/*
 * Puts one modifier on the team's stats when the buff starts and takes it off again when its time
 * runs out or it is stopped. Starting, ticking and stopping share that modifier, and both endings
 * go through the same removal.
 */
#include "player/stat_modifier_buff.hpp"

#include "foundations/constants.hpp"
#include "platform/data/fields.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_DEFINE_CLASS(StatModifierBuff);

void StatModifierBuff::Activate(int number) {
  Start(number);
  m_modifier.m_value = ModifierValue();
  m_modifier.m_stat_mod_type = m_kind_mod_type;
  PlayerStat* players[] = {PlayerStat::GetPlayerStat_ONE(),
                           Constants::IS_TWO_PLAYER ? PlayerStat::GetPlayerStat_TWO() : nullptr};
  for (PlayerStat* player : players) {
    if (!player) continue;
    if (StatValue* stat = player->GetStat(m_modifier.m_stat_type)) {
      stat->RemoveModifier(m_modifier);
      stat->AddModifier(m_modifier);
    }
  }
}

void StatModifierBuff::Process(float delta_time) {
  // A completed buff leaves here, so the removal is not repeated on later frames.
  if (m_is_completed) return;
  m_curr_time -= delta_time;
  if (m_curr_time <= 0.0f) {
    m_curr_time = 0.0f;
    m_is_completed = true;
    RemoveFromTeam();
  }
}

void StatModifierBuff::Stop() {
  m_curr_time = 0.0f;
  m_is_completed = true;
  RemoveFromTeam();
}

void StatModifierBuff::RemoveFromTeam() {
  // Both slots are cleared whatever the mode, so player two loses the modifier even if two-player
  // mode was switched off meanwhile.
  RemoveFrom(PlayerStat::GetPlayerStat_ONE());
  RemoveFrom(PlayerStat::GetPlayerStat_TWO());
}

void StatModifierBuff::RemoveFrom(PlayerStat* player) {
  if (!player) return;
  if (StatValue* stat = player->GetStat(m_modifier.m_stat_type)) stat->RemoveModifier(m_modifier);
}

void StatModifierBuff::Describe(Fields<StatModifierBuff>& f) { f.Base<Buff>(); }

}  // namespace zr
