#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Camera;
class Object;

// A player's camera rig: follows its target (or leads along a gun's aim) in every
// physics step and never shows anything beyond the four level limits set on it. Whom
// it follows arrives on the bus; the rig keeps listening until it is destroyed, so a
// rig switched off and on again still hears its player.
class AutoFollowCamScript : public Component {
  ZR_CLASS(AutoFollowCamScript)
 public:
  // Orthographic size every camera gets in a two-player game.
  static constexpr float kTwoPlayerOrthoSize = 8.0f;
  // Depth at which the view is measured.
  static constexpr float kViewDepth = 10.0f;

  void OnEnable() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

  // Finds the camera and computes the view size and the four clamp positions.
  virtual void Init();
  // Init, then the correction of a camera laid a quarter turn (two players on a phone).
  void ResizeOrto();
  // Jumps onto the target, follows it, and leaves gun-follow mode.
  virtual void SetTarget(Object* target);
  void SetTargetAndGun(Object* target, Object* gun);
  void CamInstantly();
  Object* Target() const { return m_target.Get(); }

  float HalfWidth() const { return m_half_width; }
  float HalfHeight() const { return m_half_height; }
  // One follow step of `dt` seconds, clamped to the limits.
  void FollowStep(float dt);

  static void Describe(Fields<AutoFollowCamScript>& f);

 private:
  Routine WatchScreenSize();
  void JumpTo(const Object& target);
  void ComputeClampPositions();

  Ref<Object> m_target;
  Ref<Object> m_gun_transform;
  float m_distance_looking = 4.0f;
  float m_move_speed = 5.0f;
  Ref<Camera> m_cam;
  float m_map_x = -10000.0f;
  float m_map_y = 10000.0f;
  float m_map_width = 10000.0f;
  float m_map_heigth = -10000.0f;
  float m_half_width = 10.0f;
  float m_half_height = 10.0f;
  float m_position_cam_x_map = 0.0f;
  float m_position_cam_y_map = 0.0f;
  float m_position_cam_width_map = 0.0f;
  float m_position_cam_height_map = 0.0f;
  std::string m_set_trsf_to_cam = "SetTrsfToCam";
  bool m_is_subscribed = false;
  bool m_is_started = false;
};

}  // namespace zr
