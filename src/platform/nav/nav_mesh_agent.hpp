#pragma once

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

struct dtCrowdAgentParams;

namespace zr {

class Navigation;

enum class NavMeshPathStatus {
  Complete,  // the path reaches the destination (snapped onto the mesh)
  Partial,   // the destination cannot be reached: the path ends as near as it gets
  Invalid,   // there is no mesh to walk on
};

// Moves its object over the navigation mesh toward a destination, avoiding other
// agents. It joins the crowd at its object's position whenever it is enabled (pool
// spawns included), reset to "moving, without a path", and leaves it when disabled.
// It owns the object's x and y: a position written by anyone else (a teleport) puts
// the agent there; moves the physics step made are overwritten.
//
// `m_update_rotation` turns the object toward its motion; `m_update_up_axis` keeps
// the object's depth on the walkable plane (z = 0). With both off the agent writes
// only x and y.
class NavMeshAgent : public Component {
  ZR_CLASS(NavMeshAgent)

 public:
  static void Describe(Fields<NavMeshAgent>& f);

  // The destination is snapped onto the mesh within Navigation::kSnapTolerance.
  // False when there is no mesh at all; a destination far off the mesh is walked
  // toward and reported partial.
  bool SetDestination(Vector2 destination);
  Vector2 Destination() const { return m_destination; }
  bool HasPath() const { return m_has_destination; }
  // Already walking a complete planned path to exactly this destination: asking for
  // it again would change nothing.
  bool IsHeadingFor(Vector2 destination) const;
  // Stays on its path but stops moving (slowing down by its acceleration) until
  // resumed; the flag persists until changed.
  bool IsStopped() const { return m_is_stopped; }
  void SetStopped(bool stopped);
  void ResetPath();
  // Puts the agent at `position` (snapped onto the mesh), keeping its destination.
  bool Warp(Vector2 position);

  float Speed() const { return m_speed; }
  void SetSpeed(float speed);
  float Acceleration() const { return m_acceleration; }
  void SetAcceleration(float acceleration);
  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  float StoppingDistance() const { return m_stopping_distance; }
  void SetStoppingDistance(float distance);
  bool UpdateRotation() const { return m_update_rotation; }
  void SetUpdateRotation(bool update) { m_update_rotation = update; }
  bool UpdateUpAxis() const { return m_update_up_axis; }
  void SetUpdateUpAxis(bool update) { m_update_up_axis = update; }

  Vector2 Velocity() const;
  // Along the path's next corners to the destination; straight to it while a path
  // is pending.
  float RemainingDistance() const;
  // While a new path is being computed, the status of the previous one.
  NavMeshPathStatus PathStatus() const { return m_path_status; }
  bool PathPending() const;
  bool IsOnNavMesh() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  void FillParams(dtCrowdAgentParams& params) const;
  void ApplyParams();
  void JoinCrowd();
  void LeaveCrowd();
  bool RequestTarget();
  // Navigation phase: before the crowd update (teleports, braking) and after it.
  void BeforeCrowdUpdate();
  void AfterCrowdUpdate(float dt);

  float m_speed = 3.5f;
  float m_acceleration = 8.0f;
  float m_angular_speed = 120.0f;
  float m_radius = 0.5f;
  float m_stopping_distance = 0.0f;
  bool m_update_rotation = true;
  bool m_update_up_axis = true;

  Navigation* m_navigation = nullptr;
  int m_crowd_index = -1;
  bool m_is_stopped = false;
  bool m_braking = false;
  bool m_has_destination = false;
  bool m_target_off_mesh = false;
  Vector2 m_destination{};
  NavMeshPathStatus m_path_status = NavMeshPathStatus::Complete;
  std::uint32_t m_seen_version = 0;
};

}  // namespace zr
