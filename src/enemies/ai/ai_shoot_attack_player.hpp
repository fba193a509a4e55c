#pragma once

#include "enemies/ai/abstract_ai_attack_player.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

class AbstractGun;

// A shooting enemy: chases to its shooting distance while turning the gun in
// "Sprites/GunSlot" toward the target's centre, and fires when the gun points at it,
// the target is within range and no wall stands between them.
class AIShootAttackPlayer : public AbstractAIAttackPlayer {
  ZR_CLASS(AIShootAttackPlayer)
 public:
  static constexpr float kAimDeadZone = 0.5f;
  static constexpr float kFireCone = 5.0f;

  AIShootAttackPlayer() { m_distance_stop = 3.5f; }

  void OnCreate() override;
  void OnUpdate() override;

  AbstractGun* Gun() const { return m_gun.Get(); }

  // Turns a gun slot toward `aim` (a direction in the plane) at `degrees_per_second`;
  // art mirrored to look left points its gun the other way. Answers how many degrees
  // the gun was off before the turn.
  static float TurnGunSlot(Transform& slot, Vector2 aim, bool looks_left, float degrees_per_second);

  static void Describe(Fields<AIShootAttackPlayer>& f);

 private:
  void AimAndShoot();
  bool IsShotClear(Vector3 target_point) const;

  Ref<Object> m_gun_slot;
  Ref<AbstractGun> m_gun;
  float m_move_rot_gun = 600.0f;
  float m_max_distance_to_player_shoot = 20.0f;
};

}  // namespace zr
