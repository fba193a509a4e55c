#include "enemies/half_lives_run.hpp"

#include "enemies/attack_run_switch.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(HalfLivesRun);

void HalfLivesRun::OnStart() {
  m_enemy_stat.Reset(GetObject()->GetComponent<EnemyStat>());
  if (!m_enemy_stat) {
    Log::Warning("HalfLivesRun on '" + GetObject()->Path() + "' has no EnemyStat beside it");
    return;
  }
  m_enemy_stat->GetHealth().CurrValueChange.Add(this, &HalfLivesRun::OnHealthChanged);
}

void HalfLivesRun::OnDisable() { m_is_activate = false; }

void HalfLivesRun::OnDestroy() {
  if (m_enemy_stat) m_enemy_stat->GetHealth().CurrValueChange.Remove(this, &HalfLivesRun::OnHealthChanged);
}

void HalfLivesRun::OnHealthChanged(float current) {
  // A copy waiting in the pool does not run.
  if (m_is_activate || !IsActiveAndEnabled() || !m_enemy_stat) return;
  if (current >= m_enemy_stat->GetHealth().BaseValue() * 0.5f) return;
  // The attack behaviour is looked up when needed: it may be added after us.
  AttackRunSwitch* attack = GetObject()->GetComponent<AttackRunSwitch>();
  if (!attack) return;
  attack->ToRun();
  m_is_activate = true;
}

void HalfLivesRun::Describe(Fields<HalfLivesRun>& f) { f("m_is_activate", &HalfLivesRun::m_is_activate, DumpOnly); }

}  // namespace zr
