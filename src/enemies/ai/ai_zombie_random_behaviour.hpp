#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class NavMeshAgent;

// Wandering while a zombie looks for a player: every few tenths of a second an idle
// zombie picks a random point nearby that it can walk to in a straight sweep (no
// wall in the way) and strolls there; reaching it, or finding it unreachable, makes
// it idle again.
class AIZombieRandomBehaviour : public Component {
  ZR_CLASS(AIZombieRandomBehaviour)
 public:
  enum class StateMove : int { IDLE = 0, IN_MOVE = 1 };

  static constexpr float kArrivalDistance = 0.2f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  StateMove GetStateMove() const { return m_state_move; }
  Vector3 Destination() const { return m_destionation; }

  static void Describe(Fields<AIZombieRandomBehaviour>& f);

 private:
  void TryRandomPoint();

  StateMove m_state_move = StateMove::IDLE;
  float m_colldown_update = 0.0f;
  float m_time_update = 0.3f;
  float m_radius_find_point = 8.0f;
  float m_radius = 1.0f;
  float m_speed_walk = 1.5f;
  Ref<NavMeshAgent> m_nav_mesh_agent;
  Vector3 m_destionation{};
};

}  // namespace zr
