/*
 * Steers a player's camera rig: bus events name the target and an optional gun, and each physics
 * step moves the rig part of the way towards them and then clamps it to the map limits. The clamp
 * depends on half the view's size, so Init measures the camera first and ComputeClampPositions
 * derives the four stop positions from that. A once-a-second routine repeats the measurement when
 * the pixel size changes. Listeners are added at the first enable and removed at destruction,
 * while the routine is started again at every later enable.
 */
#include "level/camera/auto_follow_cam_script.hpp"

#include <cmath>

#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera.hpp"

namespace zr {

ZR_REGISTER_CLASS(AutoFollowCamScript);

void AutoFollowCamScript::OnEnable() {
  // Switched on again (a scripted scene had the view): the window may have changed
  // meanwhile, and the watch, which stopped with the rig, goes on for the rig's life.
  if (m_is_started) {
    // On the very first enable m_is_started is still false and OnStart does this work instead, so
    // one enable does not start two watchers.
    ResizeOrto();
    StartRoutine(WatchScreenSize());
  }
  // Subscriptions outlive a disable: the player creator may name the target while the
  // rig is switched off. They are made once however often the rig is enabled.
  if (m_is_subscribed) return;
  m_is_subscribed = true;
  // The event name is a field, so two rigs can listen for different players. OnDestroy reads the
  // same field, so the name must not change while subscribed.
  Messenger::AddListener(m_set_trsf_to_cam, this, &AutoFollowCamScript::SetTarget);
  Messenger::AddListener(GameEvents::SET_TRSF_AND_GUN_TO_CAM, this, &AutoFollowCamScript::SetTargetAndGun);
  Messenger::AddListener(GameEvents::CAM_INSTANTLY, this, &AutoFollowCamScript::CamInstantly);
}

void AutoFollowCamScript::OnDestroy() {
  if (!m_is_subscribed) return;
  m_is_subscribed = false;
  Messenger::RemoveListener(m_set_trsf_to_cam, this, &AutoFollowCamScript::SetTarget);
  Messenger::RemoveListener(GameEvents::SET_TRSF_AND_GUN_TO_CAM, this, &AutoFollowCamScript::SetTargetAndGun);
  Messenger::RemoveListener(GameEvents::CAM_INSTANTLY, this, &AutoFollowCamScript::CamInstantly);
}

void AutoFollowCamScript::OnStart() {
  m_is_started = true;
  ResizeOrto();
  StartRoutine(WatchScreenSize());
}

// Without a camera the half sizes keep their earlier values (10 at first) and the clamp positions
// are still computed from them.
void AutoFollowCamScript::Init() {
  m_cam.Reset(GetObject()->GetComponentInChildren<Camera>(true));
  if (Camera* cam = m_cam.Get()) {
    // The size has to be set before the corners are measured, or the half sizes would describe the
    // old view.
    if (Constants::IS_TWO_PLAYER) cam->SetOrthographicSize(kTwoPlayerOrthoSize);
    const Vector3 bottom_left = cam->ViewportToWorldPoint({0.0f, 0.0f, kViewDepth});
    const Vector3 bottom_right = cam->ViewportToWorldPoint({1.0f, 0.0f, kViewDepth});
    const Vector3 top_right = cam->ViewportToWorldPoint({1.0f, 1.0f, kViewDepth});
    m_half_width = std::fabs(bottom_right.x - bottom_left.x) * 0.5f;
    m_half_height = (top_right.y - bottom_right.y) * 0.5f;
  }
  ComputeClampPositions();
}

void AutoFollowCamScript::ResizeOrto() {
  Init();
  Camera* cam = m_cam.Get();
  if (!cam || !Constants::IS_TWO_PLAYER || Constants::DEVICE != Constants::Device::MOBILE) return;
  // The view lies a quarter turn: the screen's height runs along the world's x.
  m_half_width = cam->OrthographicSize();
  // In a view with orthographic size 8 and aspect 2, the half width becomes 8 and the half height
  // 16.
  m_half_height = cam->OrthographicSize() * cam->Aspect();
  ComputeClampPositions();
}

// Where the rig's centre stops so that the view's edge meets the limit: with a left limit of -20
// and a half width of 8 it is -12. Must run after any change to the half sizes or limits, as
// FollowStep uses the stored results.
void AutoFollowCamScript::ComputeClampPositions() {
  m_position_cam_x_map = m_map_x + m_half_width;
  m_position_cam_y_map = m_map_y - m_half_height;
  m_position_cam_width_map = m_map_width - m_half_width;
  m_position_cam_height_map = m_map_heigth + m_half_height;
}

Routine AutoFollowCamScript::WatchScreenSize() {
  int width = m_cam ? m_cam->PixelWidth() : 0;
  int height = m_cam ? m_cam->PixelHeight() : 0;
  for (;;) {
    // The wait comes before the camera test, so a missing camera costs one check a second instead
    // of a loop that never yields.
    co_await Wait(1.0f);
    if (!m_cam) continue;
    if (m_cam->PixelWidth() != width || m_cam->PixelHeight() != height) {
      width = m_cam->PixelWidth();
      height = m_cam->PixelHeight();
      // Resized before the broadcast, so listeners that ask for HalfWidth or HalfHeight get the
      // new values.
      ResizeOrto();
      Messenger::Broadcast(GameEvents::RESIZE_CAMERA_ORTO);
    }
  }
}

void AutoFollowCamScript::OnFixedUpdate() { FollowStep(Time::FixedDeltaTime()); }

void AutoFollowCamScript::FollowStep(float dt) {
  Object* target = m_target.Get();
  if (!target || dt <= 0.0f) return;
  Transform& rig = GetTransform();
  const Vector3 current = rig.Position();
  Vector3 goal = target->GetTransform().Position();
  if (Object* gun = m_gun_transform.Get()) {
    const float a = gun->GetTransform().Rotation() * math::kDegToRad;
    // A gun mirrored by a negative x scale points the opposite way from its rotation, so the lead
    // is reversed.
    const float sign = gun->GetTransform().LossyScale().x < 0.0f ? -1.0f : 1.0f;
    goal = {goal.x + m_distance_looking * std::cos(a) * sign, goal.y + m_distance_looking * std::sin(a) * sign, 0.0f};
  }
  // Covers a share of the remaining distance, so the rig slows as it nears the goal: speed 5 and a
  // step of 0.02 s give a tenth. The clamp to 1 keeps a long step from overshooting.
  const float t = math::Clamp01(m_move_speed * dt);
  Vector3 next = current + (goal - current) * t;
  // In this order, so limits narrower than the view let right and bottom win.
  if (next.x - m_half_width < m_map_x) next.x = m_position_cam_x_map;
  if (next.y + m_half_height > m_map_y) next.y = m_position_cam_y_map;
  if (next.x + m_half_width > m_map_width) next.x = m_position_cam_width_map;
  if (next.y - m_half_height < m_map_heigth) next.y = m_position_cam_height_map;
  rig.SetPosition(next);
}

// Places the rig without regard to the limits; the next FollowStep brings it back inside them.
void AutoFollowCamScript::JumpTo(const Object& target) { GetTransform().SetPosition(target.GetTransform().Position()); }

// A null target stops the following and leaves the rig where it stands.
void AutoFollowCamScript::SetTarget(Object* target) {
  m_target.Reset(target);
  m_gun_transform.Reset(nullptr);
  if (target) JumpTo(*target);
}

void AutoFollowCamScript::SetTargetAndGun(Object* target, Object* gun) {
  m_target.Reset(target);
  m_gun_transform.Reset(gun);
  if (target) JumpTo(*target);
}

void AutoFollowCamScript::CamInstantly() {
  if (Object* target = m_target.Get()) JumpTo(*target);
}

void AutoFollowCamScript::Describe(Fields<AutoFollowCamScript>& f) {
  f("m_target", &AutoFollowCamScript::m_target);
  f("m_gun_transform", &AutoFollowCamScript::m_gun_transform);
  f("m_distance_looking", &AutoFollowCamScript::m_distance_looking);
  f("m_move_speed", &AutoFollowCamScript::m_move_speed);
  f("m_map_x", &AutoFollowCamScript::m_map_x);
  f("m_map_y", &AutoFollowCamScript::m_map_y);
  f("m_map_width", &AutoFollowCamScript::m_map_width);
  f("m_map_heigth", &AutoFollowCamScript::m_map_heigth);
  // The DumpOnly fields are results, overwritten by Init, ResizeOrto and ComputeClampPositions;
  // the limits above are their inputs.
  f("m_half_width", &AutoFollowCamScript::m_half_width, DumpOnly);
  f("m_half_height", &AutoFollowCamScript::m_half_height, DumpOnly);
  f("m_position_cam_x_map", &AutoFollowCamScript::m_position_cam_x_map, DumpOnly);
  f("m_position_cam_y_map", &AutoFollowCamScript::m_position_cam_y_map, DumpOnly);
  f("m_position_cam_width_map", &AutoFollowCamScript::m_position_cam_width_map, DumpOnly);
  f("m_position_cam_height_map", &AutoFollowCamScript::m_position_cam_height_map, DumpOnly);
  f("m_set_trsf_to_cam", &AutoFollowCamScript::m_set_trsf_to_cam);
}

}  // namespace zr
