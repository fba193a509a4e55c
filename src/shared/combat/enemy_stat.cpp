/*
 * Takes an enemy through one life: enabling revives it and subscribes it to its damage receiver,
 * packets then wear its health down, and the one that empties it leads to Die. Disabling ends the
 * subscription, so an enemy reused from the pool starts again with a single one.
 */
#include "shared/combat/enemy_stat.hpp"

#include <algorithm>
#include <string>

#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/camera.hpp"
#include "shared/loot/bonus_throw.hpp"
#include "shared/loot/money_throw.hpp"

namespace zr {

ZR_REGISTER_CLASS(EnemyStat);

void EnemyStat::OnCreate() {
  Object* self = GetObject();
  SetUpStats();
  m_money_throw.Reset(self->GetComponent<MoneyThrow>());
  m_bonus_throw.Reset(self->GetComponent<BonusThrow>());
  // A missing MoneyThrow gets a warning, while a missing BonusThrow passes silently, as the extra
  // drop is optional.
  if (!m_money_throw) Log::Warning("EnemyStat on '" + self->Path() + "' has no MoneyThrow: it will drop no coins");
}

void EnemyStat::OnEnable() {
  Revive();
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &EnemyStat::SlotOnDamage);
  if (m_is_sound) StartRoutine(Voices());
}

void EnemyStat::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &EnemyStat::SlotOnDamage);
}

// Now and then a living enemy groans, when a camera is near enough to hear it.
Routine EnemyStat::Voices() {
  co_await Wait(0.5f);
  const std::vector<Camera*> cameras = Camera::AllCameras();
  co_await Wait(1.0f);
  // With no hearing distance, no sound or no voices listed, the routine ends here instead of
  // waking up for nothing.
  if (m_distance_voices <= 0.0f || !m_is_sound || m_list_sound_voices.empty()) co_return;
  while (true) {
    co_await Wait(Random::Range(5.0f, 15.0f));
    // Death ends the routine; the next OnEnable starts a new one.
    if (m_is_dead) co_return;
    const Vector3 here = GetTransform().Position();
    for (Camera* camera : cameras) {
      if (camera && Vector3::Distance(camera->GetTransform().Position(), here) < m_distance_voices) {
        PlayAnyOf(m_list_sound_voices);
        // One groan is enough, even when two cameras are in range.
        break;
      }
    }
  }
}

void EnemyStat::SlotOnDamage(const DamageBox& damage) {
  // Further packets that reach a dead enemy stop here, so the death and its drops do not run
  // twice.
  if (!damage.HurtsEnemies() || m_is_dead) return;
  const float dealt = DealtBy(damage);
  // The super-weapon charge counts only the damage that lands; the number shows it all.
  Messenger::Broadcast(GameEvents::DMG, std::min(dealt, m_health.CurrValue()));
  // Has to follow the broadcast, which reads the health from before the hit: with 10 health left
  // and 25 dealt, the broadcast carries 10 while this call gets the full 25.
  TakeHit(damage, dealt);
  if (m_health.CurrValue() > 0.0f) {
    OnDamage.Invoke(damage.FromObject());
    return;
  }
  Die(damage);
}

void EnemyStat::Die(const DamageBox& damage) {
  BeginDeath(damage);
  if (m_decals_blood) SpawnDecal(m_decals_blood.Get(), true);
  // The flag is a negative one, so its default of false passes true, the same as for the blood
  // decal.
  if (m_decals_body) SpawnDecal(m_decals_body.Get(), !m_is_disable_decals_body_rot);
  if (m_drops_blood) {
    const Vector3 p = GetTransform().Position();
    // The drops appear one unit above the enemy's position: at y 2 they start at y 3.
    SimplePool::Spawn(m_drops_blood.Get(), {p.x, p.y + 1.0f, p.z}, GetTransform().Rotation());
  }
  if (m_money_throw) m_money_throw->TrowMoney();
  if (m_bonus_throw) m_bonus_throw->TrowBonus();
  // Comes last because it may return the enemy to the pool, and the effects above still read its
  // transform.
  EndDeath(OnDestroyEnemy);
}

void EnemyStat::Describe(Fields<EnemyStat>& f) {
  f.Base<FighterStats>();
  f("m_is_disable_decals_body_rot", &EnemyStat::m_is_disable_decals_body_rot);
  f("m_drops_blood", &EnemyStat::m_drops_blood);
  f("m_list_sound_voices", &EnemyStat::m_list_sound_voices);
  f("m_distance_voices", &EnemyStat::m_distance_voices);
}

}  // namespace zr
