/*
 * Finds and shoots enemies in two parts that share m_enemy_target: the search started in OnEnable
 * writes it, and OnUpdate reads it to turn the gun slot and fire. OnCreate has to find the slot
 * first, since both parts do nothing without it. The search judges visibility from the gun slot,
 * while IsShotClear tests the line from the soldier's own position just before a shot, so a held
 * target can still be refused fire.
 */
#include "enemies/npc/simple_solder_shooter.hpp"

#include <limits>

#include "enemies/ai/ai_shoot_attack_player.hpp"
#include "enemies/npc/nps_stats.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/core/log.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/singleton.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/abstract_gun.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "weapons/super/enemy_sight.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

ZR_REGISTER_CLASS(SimpleSolderShooter);

namespace {

// The living enemy an object belongs to (its collider may sit on a child), or none.
const EnemyStat* EnemyOf(const Object* object) {
  // The climb ends at the first ancestor tagged "Enemy", even if that one is dead or has no
  // EnemyStat; nothing above it is tried.
  for (const Object* o = object; o; o = o->Parent()) {
    if (!o->CompareTag("Enemy")) continue;
    const EnemyStat* stat = o->GetComponent<EnemyStat>();
    return stat && stat->IsDead() ? nullptr : stat;
  }
  return nullptr;
}

bool EveryPlayerDead() {
  const PlayerStat* one = PlayerStat::GetPlayerStat_ONE();
  const PlayerStat* two = PlayerStat::GetPlayerStat_TWO();
  // With no players at all the answer is false, so the soldier still fires. With just one present,
  // the missing one counts as dead and the other decides.
  if (!one && !two) return false;
  return (!one || one->IsDead()) && (!two || two->IsDead());
}

}  // namespace

void SimpleSolderShooter::Describe(Fields<SimpleSolderShooter>& f) {
  f("m_damage", &SimpleSolderShooter::m_damage);
  f("m_pierce_armor", &SimpleSolderShooter::m_pierce_armor);
  f("m_move_rot_gun", &SimpleSolderShooter::m_move_rot_gun);
  f("m_time_find_enemy", &SimpleSolderShooter::m_time_find_enemy);
  f("m_radius_find_enemy", &SimpleSolderShooter::m_radius_find_enemy);
  f("m_enemy_target", &SimpleSolderShooter::m_enemy_target, DumpOnly);
}

void SimpleSolderShooter::OnCreate() {
  Object* self = GetObject();
  m_gun_slot.Reset(self->Find("Sprites/SlotGuns"));
  if (m_gun_slot) m_gun.Reset(m_gun_slot->GetComponentInChildren<AbstractGun>(true));
  if (!m_gun) Log::Warning("SimpleSolderShooter on '" + self->Path() + "' has no gun under Sprites/SlotGuns");
  m_nps_stats.Reset(self->GetComponent<NPS_Stats>());
  m_damage_box = SuperWeapon::AllyPacket(self, m_damage, m_pierce_armor);
}

// The search runs from every enable, so a soldier taken from the pool looks again.
void SimpleSolderShooter::OnEnable() {
  m_enemy_target.Reset(nullptr);
  StartRoutine(EnemySight::Search(kFirstSearchDelay, m_time_find_enemy, [this] { return LookForEnemy(); }));
}

bool SimpleSolderShooter::LookForEnemy() {
  // Read before the Reset below overwrites it: the search that loses a target still returns true,
  // and the next one returns false if it finds nothing either.
  const bool had_target = static_cast<bool>(m_enemy_target);
  m_enemy_target.Reset(SearchEnemy());
  return had_target || m_enemy_target;
}

Object* SimpleSolderShooter::SearchEnemy() const {
  const Object* slot = m_gun_slot.Get();
  if (!slot) return nullptr;
  const Vector3 from = slot->GetTransform().Position();
  const GetLayerMask* layers = GetLayerMask::Instance();
  const int enemy_mask = GetLayerMask::MaskOf(layers->GetEnemy());
  const int sight_mask = enemy_mask | GetLayerMask::MaskOf(layers->GetBulletCollider());
  const Object* self = GetObject();

  Object* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  for (Collider2D* collider : Physics2D::OverlapCircleAll(from.XY(), m_radius_find_enemy, enemy_mask)) {
    const EnemyStat* enemy = EnemyOf(collider->GetObject());
    if (!enemy) continue;
    Object* aim = enemy->GetCentreShoot() ? enemy->GetCentreShoot() : enemy->GetObject();
    const Vector3 aim_point = aim->GetTransform().Position();
    const Vector2 direction = (aim_point.XY() - from.XY()).Normalized();
    float nearest_enemy = std::numeric_limits<float>::max();
    float nearest_obstacle = std::numeric_limits<float>::max();
    // The ray collects enemies and obstacles together and compares the nearest of each: an enemy
    // at 4 with a wall at 6 is visible, with a wall at 3 it is not. Any living enemy on the ray
    // counts, so one standing in front does not hide the candidate.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(from.XY(), direction, m_radius_find_enemy, sight_mask)) {
      if (!hit.object || hit.object == self || hit.object->IsDescendantOf(self)) continue;
      if (EnemyOf(hit.object)) {
        nearest_enemy = std::min(nearest_enemy, hit.distance);
      } else if (!hit.is_trigger) {
        // A dead enemy's solid collider lands here too, because EnemyOf returns none for it.
        // Triggers never block sight.
        nearest_obstacle = std::min(nearest_obstacle, hit.distance);
      }
    }
    if (nearest_enemy >= nearest_obstacle || nearest_enemy == std::numeric_limits<float>::max()) continue;
    const float distance = Vector3::Distance(from, aim_point);
    if (distance < best_distance) {
      best_distance = distance;
      best = aim;
    }
  }
  return best;
}

void SimpleSolderShooter::OnUpdate() {
  Object* slot = m_gun_slot.Get();
  if (!slot) return;
  Transform& slot_transform = slot->GetTransform();
  const Object* target = m_enemy_target.Get();
  // The target is an aim point that may be a child of the enemy, so EnemyOf climbs from it to the
  // stats. This drops an enemy that died since the last search without waiting for the next one.
  if (target && !EnemyOf(target)) {
    m_enemy_target.Reset(nullptr);
    target = nullptr;
  }
  if (!target || !CanShoot()) {
    // The step scales with frame time: at the default 600, a frame of 0.02 s turns the gun by at
    // most 12 degrees.
    slot_transform.SetLocalRotation(
        math::MoveTowardsAngle(slot_transform.LocalRotation(), 0.0f, m_move_rot_gun * Time::DeltaTime()));
    return;
  }
  const Vector2 target_point = target->GetTransform().Position().XY();
  const Vector2 aim = target_point - slot_transform.Position().XY();
  const bool looks_left = GetTransform().LocalScale().x < 0.0f;
  const float error = AIShootAttackPlayer::TurnGunSlot(slot_transform, aim, looks_left, m_move_rot_gun);
  // The slot has already turned by now, so the gun keeps tracking a target behind a wall. The
  // raycast comes last and runs only once the gun is within the fire cone.
  if (error < AIShootAttackPlayer::kFireCone && m_gun && IsShotClear(target_point)) m_gun->Shoot(m_damage_box);
}

bool SimpleSolderShooter::CanShoot() const {
  const NPS_Stats* stats = m_nps_stats.Get();
  if (stats && stats->IsDead()) return false;
  return !EveryPlayerDead();
}

bool SimpleSolderShooter::IsShotClear(Vector2 target_point) const {
  const Vector2 from = GetTransform().Position().XY();
  const Vector2 to_target = target_point - from;
  const int wall_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetBulletCollider());
  // The ray is exactly as long as the distance to the target, so a wall behind it does not stop
  // the shot.
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll(from, to_target.Normalized(), to_target.Magnitude(), wall_mask)) {
    if (!hit.is_trigger) return false;
  }
  return true;
}

}  // namespace zr
