#pragma once

#include <string>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class PlayerStat;
class Rigidbody2D;
class TargetAIMtoEnemy;
class WeaponManager;

// Moves a player's body by force, points its gun, turns the body the way it aims,
// locks the aim on the nearest enemy in sight and plays the body's animations.
// Desktop: keyboard axes move, the mouse aims (one player) or the move keys aim (two
// players). Touch: a stick on the left half of the screen (one player), or a stick on
// each player's half with automatic fire at a locked target (two players).
class PlayerController : public Component {
  ZR_CLASS(PlayerController)
 public:
  using EyeDir = Constants::EyeDir;
  using TypePlayer = Constants::TypePlayer;

  // Squared speed above which the body counts as running.
  static constexpr float kRunSqrSpeed = 0.15f;
  // An aim part must exceed this to turn the gun.
  static constexpr float kAimDeadZone = 0.01f;
  // The target search starts this long after the body is enabled.
  static constexpr float kSearchStartDelay = 1.0f;
  // Walls farther than this never hide an enemy from the search ray.
  static constexpr float kNoWallDistance = 100.0f;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

  EyeDir GetEyeDir() const { return m_eye_direction; }
  Vector2 GetAim() const { return {m_aim_x, m_aim_y}; }
  Vector2 GetStickDirection() const { return {m_direction_x, m_direction_y}; }
  Object* GetEnemyTarget() const { return m_enemy_target.Get(); }
  float GetRadiusFindEnemy() const { return m_radius_find_enemy; }
  void SetRadiusFindEnemy(float radius) { m_radius_find_enemy = radius; }

  // One target search: locks the nearest enemy in sight within the radius, or drops
  // the target and hides the marker. True when an enemy is locked.
  bool FindEnemyCircle();
  // The enemy the line-of-sight ray from the gun slot meets before any wall, or none.
  Object* FindEnemyRayCastGet(Vector2 direction);

  void DestroyPlayer(TypePlayer type_player);
  void RestartLife(TypePlayer type_player);

  static void Describe(Fields<PlayerController>& f);

 private:
  void UpdateAim();
  void ReadTwoPlayerStick();
  void AimWithPad();
  // 1 or 2, the number of this player's controller.
  int PlayerNumber() const;
  void ReadOnePlayerStick();
  void ApplyAimAngle();
  void UpdateFacing();
  void UpdateAnimation();
  void ForgetStick();
  void DropTarget();
  bool OnMyHalf(Vector2 screen_point) const;
  void Shoot();
  Routine SearchTargets();
  Vector2 GunSlotPosition() const;

  EyeDir m_eye_direction = EyeDir::RIGHT;
  bool m_is_dead = false;
  float m_aim_x = 1.0f;
  float m_aim_y = 0.0f;
  float m_prev_angle = 0.0f;
  EyeDir m_prev_eye_direction = EyeDir::RIGHT;
  float m_time_find_enemy = 0.05f;
  float m_radius_find_enemy = 10.0f;
  Ref<Object> m_enemy_target;
  bool m_is_sound = true;
  std::string m_str_horizontal = "Horizontal";
  std::string m_str_vertical = "Vertical";
  float m_direction_x = 0.0f;
  float m_direction_y = 0.0f;
  Vector3 m_mouse_start{};
  Vector3 m_mouse_end{};
  // The finger driving this player's stick in two-player mode (-1: none). A finger id
  // rather than a touch index, so a lifted other finger cannot take the stick over.
  int m_is_touch = -1;
  // The finger driving the one-player touch stick (-1: none).
  int m_finger_id = -1;

  Ref<PlayerStat> m_player_stat;
  Ref<WeaponManager> m_weapon_manager;
  Ref<Rigidbody2D> m_rigidbody;
  Ref<Animator> m_animator;
  Ref<Object> m_gun_slot;
  Ref<Object> m_aim_rot;
  Ref<Object> m_aim_sprite;
  Ref<TargetAIMtoEnemy> m_target_aim_enemy;
  RoutineHandle m_search;
};

}  // namespace zr
