#pragma once

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Animator;
class NavMeshAgent;
class NPS_Stats;
class SimpleSolderShooter;

// What every walking friendly character shares: its agent runs at `m_speed_run`, it
// faces the enemy its shooter aims at (or where it walks), plays "Run" or "Idle", and
// leaves its bonus beside it when the level is won. The followers decide where to go.
class AbstractNpsMove : public Component {
  ZR_CLASS(AbstractNpsMove)
 public:
  using EyeDir = Constants::EyeDir;

  static constexpr float kFacingSpeed = 0.05f;
  static constexpr float kRunAnimationSpeed = 0.1f;
  static constexpr float kBonusRadius = 1.2f;
  // A player this near (feet against feet, with a little room) is let past: the
  // character steps this far away from them and walks for this long before it
  // goes back to its own walk, so nobody is pinned against a wall by a friend.
  static constexpr float kGiveWayDistance = 0.8f;
  static constexpr float kGiveWayStep = 1.5f;
  static constexpr double kGiveWaySeconds = 0.6;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  EyeDir GetEyeDir() const { return m_eye_direction; }
  float DistanceStop() const { return m_distance_stop; }

  static void Describe(Fields<AbstractNpsMove>& f);

 protected:
  // One frame of walking, after facing and animation; not called once it is dead.
  virtual void MoveStep() = 0;

  bool IsDead() const;
  // Heads for `goal`, or stops once within `m_distance_stop`; true when there.
  bool ApproachOrStop(Vector2 goal);
  void StopAgent() const;

  Ref<Object> m_bonus;
  float m_radius_throw = 1.2f;
  EyeDir m_eye_direction = EyeDir::RIGHT;
  Ref<NavMeshAgent> m_nav_mesh_agent;
  float m_distance_stop = 2.5f;
  float m_speed_run = 3.5f;
  Ref<Animator> m_animator;
  Ref<SimpleSolderShooter> m_simple_solder_shooter;
  Ref<NPS_Stats> m_nps_stats;

 private:
  void OnNextLevel();
  // True while stepping out of a player's way.
  bool GiveWay();
  void Face();
  void Play(const char* state) const;

  float m_scale_x = 1.0f;
  double m_give_way_until = -1.0;
};

}  // namespace zr
