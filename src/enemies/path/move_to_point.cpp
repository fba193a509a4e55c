/*
 * Drives a physics body toward a target by adding forces on each fixed step while a move is on.
 * move_to_point starts a move, OnFixedUpdate steers and then tests for arrival and for being
 * stuck, and StopMove cancels. Progress is judged against m_prev_distance, the distance measured
 * on the step before.
 */
#include "enemies/path/move_to_point.hpp"

#include <cmath>

#include "foundations/get_layer_mask.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(MoveToPoint);

void MoveToPoint::Describe(Fields<MoveToPoint>& f) {
  f("m_distance_stop", &MoveToPoint::m_distance_stop);
  f("m_obstacle_radius", &MoveToPoint::m_obstacle_radius);
  f("m_speed", &MoveToPoint::m_speed);
  f("m_move_position", &MoveToPoint::m_move_position, DumpOnly);
  f("m_direction", &MoveToPoint::m_direction, DumpOnly);
  f("m_state_move", &MoveToPoint::m_state_move, DumpOnly);
  f("m_prev_distance", &MoveToPoint::m_prev_distance, DumpOnly);
  f("m_colldown_not_arrive", &MoveToPoint::m_colldown_not_arrive, DumpOnly);
  f.Method("StopMove", &MoveToPoint::StopMove);
}

void MoveToPoint::OnCreate() { m_rb2d.Reset(GetObject()->GetComponent<Rigidbody2D>()); }

void MoveToPoint::OnEnable() {
  m_state_move = StateMove::IDLE;
  m_colldown_not_arrive = 0.0f;
}

void MoveToPoint::move_to_point(Vector2 position) {
  m_move_position = position;
  m_state_move = StateMove::IN_MOVE;
}

// A cancelled move is reported as not arrived, and the event is raised even when no move was
// running.
void MoveToPoint::StopMove() {
  m_state_move = StateMove::IDLE;
  m_colldown_not_arrive = 0.0f;
  OnCanNotArrive.Invoke();
}

void MoveToPoint::OnFixedUpdate() {
  if (m_state_move != StateMove::IN_MOVE) return;
  Rigidbody2D* body = m_rb2d.Get();
  const Vector2 here = GetTransform().Position().XY();
  const Vector2 to = m_move_position - here;
  m_direction = to.Magnitude() < 1e-5f ? Vector2{} : to.Normalized();
  if (body) body->AddForce(m_direction * m_speed);

  const int walls = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  // The sensors are normalized, so their stored length does not matter and m_obstacle_radius alone
  // sets the reach. A hit pushes as hard as the pull whatever its distance, so one wall met
  // head-on cancels the pull.
  for (const Vector2& sensor : m_sensor_normals) {
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(here, sensor.Normalized(), m_obstacle_radius, walls)) {
      if (hit.is_trigger || hit.object == GetObject()) continue;
      normal = hit.normal;
      if (body) body->AddForce(hit.normal * m_speed);
    }
  }

  const float distance = to.Magnitude();
  if (distance <= m_distance_stop) {
    // Idle is set before the event, so a listener can call move_to_point at once and the new move
    // stands.
    m_state_move = StateMove::IDLE;
    m_prev_distance = distance;
    OnArrived.Invoke();
    return;
  }
  // The difference is absolute, so moving away counts as progress too: 5.00 to 5.08 clears the
  // timer, while 5.00 to 4.97 adds one step to it.
  if (std::fabs(m_prev_distance - distance) < kMinProgress) {
    m_colldown_not_arrive += Time::kFixedDeltaTime;
    if (m_colldown_not_arrive > kStuckTime) {
      m_colldown_not_arrive = 0.0f;
      m_state_move = StateMove::IDLE;
      OnCanNotArrive.Invoke();
    }
  } else {
    m_colldown_not_arrive = 0.0f;
  }
  m_prev_distance = distance;
}

}  // namespace zr
