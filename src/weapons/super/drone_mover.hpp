#pragma once

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class NavMeshAgent;

// What both drone movers share: a navigation agent on the walkable area that never
// turns the drone, runs at `m_speed_run` and stops within `m_distance_stop` of the
// point it follows; the drone faces by its horizontal scale.
class DroneMover : public Component {
  ZR_CLASS(DroneMover)
 public:
  using EyeDir = Constants::EyeDir;
  // Slower than this the drone keeps its facing.
  static constexpr float kFacingSpeed = 0.05f;

  void OnCreate() override;
  void OnEnable() override;

  EyeDir GetEyeDirection() const { return m_eye_direction; }
  NavMeshAgent* Agent() const { return m_agent.Get(); }

  static void Describe(Fields<DroneMover>& f);

 protected:
  // One frame of following `point`: a partial path only moves the destination; within
  // the stop distance the agent stops, else it heads for the point.
  void Follow(const Object& point);
  // Faces right or left.
  void Face(bool right);
  // Faces the way the agent moves, when it moves at all.
  void FaceTravel();

  EyeDir m_eye_direction = EyeDir::RIGHT;
  float m_distance_stop = 1.0f;
  float m_speed_run = 5.0f;

 private:
  Ref<NavMeshAgent> m_agent;
};

}  // namespace zr
