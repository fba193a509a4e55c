#pragma once

#include <array>

#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Rigidbody2D;

// Steers a physics body to a point with forces: a pull toward the target and, from
// four short whiskers, pushes away from the walls they touch. It reports arrival, and
// gives up when three seconds pass without progress (pressed against a wall).
class MoveToPoint : public Component {
  ZR_CLASS(MoveToPoint)
 public:
  enum class StateMove : int { IDLE = 0, IN_MOVE = 1 };
  static constexpr float kMinProgress = 0.05f;
  static constexpr float kStuckTime = 3.0f;

  MulticastEvent<> OnArrived;
  MulticastEvent<> OnCanNotArrive;

  void OnCreate() override;
  void OnEnable() override;
  void OnFixedUpdate() override;

  void move_to_point(Vector2 position);
  void StopMove();

  float DistanceStop() const { return m_distance_stop; }
  void SetDistanceStop(float distance) { m_distance_stop = distance; }
  float GetObstacleRadius() const { return m_obstacle_radius; }
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  Vector2 Direction() const { return m_direction; }
  StateMove GetSatetMove() const { return m_state_move; }

  static void Describe(Fields<MoveToPoint>& f);

 private:
  float m_distance_stop = 0.3f;
  float m_obstacle_radius = 1.0f;
  float m_speed = 1.0f;
  Vector2 m_move_position{};
  Vector2 m_direction{};
  StateMove m_state_move = StateMove::IDLE;
  Ref<Rigidbody2D> m_rb2d;
  std::array<Vector2, 4> m_sensor_normals{Vector2{0, 3}, Vector2{0, -3}, Vector2{3, 0}, Vector2{-3, 0}};
  float m_prev_distance = 99999.0f;
  float m_colldown_not_arrive = 0.0f;
  // The last wall normal a whisker met, for editors to draw.
  Vector2 normal{};
};

}  // namespace zr
