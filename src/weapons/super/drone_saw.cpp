/*
 * Runs a pooled flying saw through three parallel activities that start afresh on each enable: a
 * paced enemy search that steers the mover, a timed cutting loop, and a lifetime ticked each
 * frame. The search and the cutting share no target, so the saw also hurts enemies it merely
 * passes on its way.
 */
#include "weapons/super/drone_saw.hpp"

#include "audio/sound_manager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "weapons/super/ai_drone_saw_move.hpp"
#include "weapons/super/enemy_sight.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

ZR_REGISTER_CLASS(DroneSaw);

void DroneSaw::Describe(Fields<DroneSaw>& f) {
  f("m_damage", &DroneSaw::m_damage);
  f("m_pierce_armor", &DroneSaw::m_pierce_armor);
  f("m_damage_box", &DroneSaw::m_damage_box, DumpOnly);
  f("m_move_rot_saw", &DroneSaw::m_move_rot_saw);
  f("m_saw_transform", &DroneSaw::m_saw_transform);
  f("m_time_find_enemy", &DroneSaw::m_time_find_enemy);
  f("m_radius_find_enemy", &DroneSaw::m_radius_find_enemy);
  f("m_enemy_target", &DroneSaw::m_enemy_target, DumpOnly);
  f("m_player_target", &DroneSaw::m_player_target);
  f("m_ai_move", &DroneSaw::m_ai_move);
  f("m_time_left", &DroneSaw::m_time_left);
  f("m_animator", &DroneSaw::m_animator);
  f("m_sound_kick", &DroneSaw::m_sound_kick);
  f.Method("DestroyDrone", &DroneSaw::DestroyDrone);
}

void DroneSaw::OnCreate() {
  // The packet is built from the two damage fields here, so changing them later does not alter it.
  m_damage_box = SuperWeapon::AllyPacket(GetObject(), m_damage, m_pierce_armor);
  if (!m_saw_transform) m_saw_transform.Reset(GetObject()->Find("Gun/Saw"));
  if (!m_ai_move) m_ai_move.Reset(GetObject()->GetComponent<AIDroneSawMove>());
  if (!m_animator) m_animator.Reset(GetObject()->GetComponent<Animator>());
}

void DroneSaw::OnEnable() {
  // A reused drone must not count its previous life's enemy as held.
  m_enemy_target.Reset(nullptr);
  StartRoutine(EnemySight::Search(kSearchStartDelay, m_time_find_enemy, [this] { return LookForTarget(); }));
  StartRoutine(Attack());
  m_lifetime.Begin(m_time_left, m_animator.Get(), "Show");
}

void DroneSaw::OnUpdate() {
  if (m_lifetime.Tick(Time::DeltaTime(), m_animator.Get())) {
    DestroyDrone();
    return;
  }
  if (Object* saw = m_saw_transform.Get()) saw->GetTransform().Rotate(-m_move_rot_saw * Time::DeltaTime());
}

void DroneSaw::SendMover(Object* point) {
  if (AIDroneSawMove* mover = m_ai_move.Get()) {
    mover->SetTarget(point);
    mover->MoveToTarget();
  }
}

bool DroneSaw::LookForTarget() {
  // Remembered before the search overwrites the target, because losing an enemy takes two looks:
  // the first clears the target yet returns true, so the search waits its interval; the next finds
  // neither held nor found and sends the saw home.
  const bool held = static_cast<bool>(m_enemy_target);
  const Vector3 p = GetTransform().Position();
  Object* found = EnemySight::FindNearest({p.x, p.y}, m_radius_find_enemy, GetObject());
  if (found) {
    // A body without a living stat block (a prop, a corpse) is flown at as it is.
    const EnemyStat* stat = found->GetComponent<EnemyStat>();
    m_enemy_target.Reset(stat && !stat->IsDead() ? EnemySight::AimPointOf(found) : found);
    SendMover(m_enemy_target.Get());
  } else {
    m_enemy_target.Reset(nullptr);
  }
  if (!held && !found) SendMover(m_player_target.Get());
  return held || found;
}

Routine DroneSaw::Attack() {
  while (true) {
    // Waiting first keeps the loop yielding even when the empty sound name skips the rest.
    co_await Wait(kAttackInterval);
    const int hits = SuperWeapon::HurtEnemiesAround(GetTransform().Position(), kAttackRadius, m_damage_box);
    if (m_sound_kick.empty()) continue;
    SoundManager* sounds = SoundManager::Get();
    // One sound per hit, so three enemies cut together give three plays, each at its own pitch.
    for (int hit = 0; sounds && hit < hits; ++hit) sounds->PlaySound(m_sound_kick, Random::Range(0.8f, 1.0f));
  }
}

void DroneSaw::DestroyDrone() { AllyLifetime::ReturnToPool(*this); }

}  // namespace zr
