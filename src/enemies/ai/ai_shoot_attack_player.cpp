/*
 * Turns the enemy's gun toward the target and fires it, while the shared chase moves the body.
 * Each update with a living target runs AimAndShoot before the chase logic, in either attack
 * state, so the enemy can shoot while walking as well as standing. TurnGunSlot reports the aiming
 * error, IsShotClear checks range and walls, and both must pass before the gun fires.
 */
#include "enemies/ai/ai_shoot_attack_player.hpp"

#include <cmath>

#include "enemies/ai/ai_zombie.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/core/log.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/singleton.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/abstract_gun.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIShootAttackPlayer);

void AIShootAttackPlayer::Describe(Fields<AIShootAttackPlayer>& f) {
  f.Base<AbstractAIAttackPlayer>();
  f("m_move_rot_gun", &AIShootAttackPlayer::m_move_rot_gun);
  f("m_max_distance_to_player_shoot", &AIShootAttackPlayer::m_max_distance_to_player_shoot);
}

void AIShootAttackPlayer::OnCreate() {
  AbstractAIAttackPlayer::OnCreate();
  m_gun_slot.Reset(GetObject()->Find("Sprites/GunSlot"));
  if (m_gun_slot) m_gun.Reset(m_gun_slot->GetComponentInChildren<AbstractGun>(true));
  if (!m_gun) Log::Warning("AIShootAttackPlayer on '" + GetObject()->Path() + "' has no gun under Sprites/GunSlot");
}

void AIShootAttackPlayer::OnUpdate() {
  if (!m_target_player) return;
  if (!m_target_player->IsDead()) AimAndShoot();
  if (m_state_attack == StateAttack::MOVE_TO_PLAYER) {
    ChaseStep();
  } else if (DistanceToTarget() > m_distance_stop) {
    // Standing ends as soon as the target is farther away than the stopping distance.
    m_state_attack = StateAttack::MOVE_TO_PLAYER;
    Play("Idle");
    LetAgentMove();
  }
}

void AIShootAttackPlayer::AimAndShoot() {
  Object* slot = m_gun_slot.Get();
  if (!slot) return;
  const PlayerStat& target = *m_target_player;
  const Object* centre = target.GetCentreShoot() ? target.GetCentreShoot() : target.GetObject();
  const Vector3 target_point = centre->GetTransform().Position();
  const Vector2 aim = target_point.XY() - slot->GetTransform().Position().XY();
  const bool looks_left = m_ai_zombie && m_ai_zombie->GetEyeDir() == Constants::EyeDir::LEFT;
  const float error = TurnGunSlot(slot->GetTransform(), aim, looks_left, m_move_rot_gun);
  // The error dates from before this turn. At 600 degrees per second and a 0.02 s frame the slot
  // turns up to 12 degrees, so a gun 10 degrees off lines up now but still fails the 5 degree test
  // until a later update. The ray casts come last, after the cheaper checks.
  if (error < kFireCone && m_gun && IsShotClear(target_point)) m_gun->Shoot(m_damage_box);
}

float AIShootAttackPlayer::TurnGunSlot(Transform& slot, Vector2 aim, bool looks_left, float degrees_per_second) {
  // The art looking left is mirrored: its gun points opposite its frame.
  const float mirror = looks_left ? 180.0f : 0.0f;
  const float wanted = Vector2::SignedAngle({1.0f, 0.0f}, aim);
  // Looking left with the target straight left, a slot at rotation 0 is 180 degrees from the aim;
  // subtracting the mirror's 180 gives an error of 0.
  const float error = std::fabs(Vector2::Angle(slot.Right(), aim) - mirror);
  if (error > kAimDeadZone) {
    slot.SetRotation(math::MoveTowardsAngle(slot.Rotation(), wanted - mirror, degrees_per_second * Time::DeltaTime()));
  }
  return error;
}

bool AIShootAttackPlayer::IsShotClear(Vector3 target_point) const {
  const Vector3 from = GetTransform().Position();
  if ((target_point - from).Magnitude() > m_max_distance_to_player_shoot) return false;
  // Only walls between the two count: one behind the player does not stop the shot.
  const Vector2 to_target = target_point.XY() - from.XY();
  const int wall_mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetBulletCollider());
  for (const RaycastHit2D& hit :
       Physics2D::RaycastAll(from.XY(), to_target.Normalized(), to_target.Magnitude(), wall_mask)) {
    // Trigger colliders do not stop a shot; the first solid one does.
    if (!hit.is_trigger) return false;
  }
  return true;
}

}  // namespace zr
