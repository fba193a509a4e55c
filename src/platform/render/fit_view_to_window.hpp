#pragma once

#include "platform/data/class_info.hpp"

namespace zr {

class Camera;

// Keeps the whole of a fixed camera's view in any window: the scene is authored
// for an aspect (16:9) and the camera's orthographic size; a window narrower than
// that shows more above and below instead of cutting the sides off, and a wider one
// more at the sides. The view is fitted by the window's limiting side, never cropped.
// For cameras that stay put (the arena, menus); cameras that follow a player keep
// their own size.
class FitViewToWindow : public Component {
  ZR_CLASS(FitViewToWindow)
 public:
  static constexpr float kAuthoredAspect = 16.0f / 9.0f;

  // The orthographic size that shows all of a view `authored_size` high at
  // `authored_aspect` in a viewport of `aspect`.
  static float FittedSize(float authored_size, float authored_aspect, float aspect);

  void OnEnable() override;
  void OnLateUpdate() override;

  static void Describe(Fields<FitViewToWindow>& f);

 private:
  void Fit();

  float m_authored_aspect = kAuthoredAspect;
  // 0: the camera's own size when the component is first enabled.
  float m_authored_size = 0.0f;
};

}  // namespace zr
