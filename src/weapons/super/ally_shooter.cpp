/*
 * Finds, aims at and shoots enemies for an ally, in two loops that share m_enemy_target. A search
 * routine started on enable writes the aim point, and Aim reads it every frame to turn the gun
 * slot and decide whether to fire. A look that finds nobody clears the target, and the slot then
 * turns back to rotation 0.
 */
#include "weapons/super/ally_shooter.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "weapons/guns/simple_gun.hpp"
#include "weapons/super/enemy_sight.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {
namespace {

Vector2 Flat(const Object& o) {
  const Vector3 p = o.GetTransform().Position();
  return {p.x, p.y};
}

}  // namespace

ZR_REGISTER_CLASS(AllyShooter);

void AllyShooter::Describe(Fields<AllyShooter>& f) {
  f("m_damage", &AllyShooter::m_damage);
  f("m_pierce_armor", &AllyShooter::m_pierce_armor);
  f("m_damage_box", &AllyShooter::m_damage_box, DumpOnly);
  f("m_gun_slot", &AllyShooter::m_gun_slot);
  f("m_gun", &AllyShooter::m_gun);
  f("m_move_rot_gun", &AllyShooter::m_move_rot_gun);
  f("m_time_find_enemy", &AllyShooter::m_time_find_enemy);
  f("m_radius_find_enemy", &AllyShooter::m_radius_find_enemy);
  f("m_enemy_target", &AllyShooter::m_enemy_target, DumpOnly);
}

void AllyShooter::OnCreate() {
  m_damage_box = SuperWeapon::AllyPacket(GetObject(), m_damage, m_pierce_armor);
  if (!m_gun_slot) m_gun_slot.Reset(GetObject()->Find(GunSlotPath()));
  if (!m_gun && m_gun_slot) m_gun.Reset(m_gun_slot->GetComponentInChildren<SimpleGun>(true));
  // Without a gun the slot still turns toward enemies, but no shot is fired.
  if (!m_gun) {
    Log::Warning(ClassName() + " on '" + GetObject()->Path() + "' finds no gun below '" + GunSlotPath() + "'");
  }
}

void AllyShooter::OnEnable() {
  // Cleared here because Aim runs during the search's start delay too and would otherwise act on
  // an enemy from the previous stay.
  m_enemy_target.Reset(nullptr);
  if (Object* slot = m_gun_slot.Get()) slot->GetTransform().SetLocalRotation(0.0f);
  StartRoutine(EnemySight::Search(kSearchStartDelay, m_time_find_enemy, [this] { return LookForTarget(); }));
}

bool AllyShooter::LookForTarget() {
  const bool held = static_cast<bool>(m_enemy_target);
  const Object* origin = m_gun_slot ? m_gun_slot.Get() : GetObject();
  Object* found = EnemySight::FindNearest(Flat(*origin), m_radius_find_enemy, GetObject());
  m_enemy_target.Reset(EnemySight::AimPointOf(found));
  // After a loss this is true once more, so one more interval passes; from then on the search
  // looks every frame until it finds someone.
  return held || found;
}

void AllyShooter::OnUpdate() { Aim(Time::DeltaTime()); }

bool AllyShooter::IsMirrored() const { return GetTransform().LossyScale().x < 0.0f; }

void AllyShooter::Aim(float delta_time) {
  Object* slot = m_gun_slot.Get();
  if (!slot) return;
  Transform& t = slot->GetTransform();
  // The largest turn of this frame: 600 degrees a second over 0.02 s gives 12 degrees.
  const float step = m_move_rot_gun * delta_time;
  const Object* target = m_enemy_target.Get();
  if (!target) {
    t.SetRotation(math::MoveTowardsAngle(t.Rotation(), 0.0f, step));
    return;
  }
  const Vector2 to_target = Flat(*target) - Flat(*slot);
  float a = Vector2::SignedAngle({1.0f, 0.0f}, to_target);
  float e = Vector2::Angle(t.Right(), to_target);
  // A mirrored ally shoots along the left of its gun slot.
  if (IsMirrored()) {
    // With the slot at 0 and the enemy at 170 degrees, a becomes -10 and e also becomes -10; at
    // rotation -10 the slot's left points at 170. Here e runs from -180 to 0, which is why its
    // absolute value is tested.
    a -= 180.0f;
    e -= 180.0f;
  }
  if (std::fabs(e) > kTurnThreshold) t.SetRotation(math::MoveTowardsAngle(t.Rotation(), a, step));
  // The error was measured before this frame's turn. Between 0.5 and 5 degrees the slot turns and
  // fires in the same frame. The line of fire starts at the ally itself, not at the slot.
  if (std::fabs(e) < kFireThreshold && m_gun && EnemySight::IsLineOfFireClear(Flat(*GetObject()), Flat(*target))) {
    m_gun->Shoot(m_damage_box);
  }
}

}  // namespace zr
