#pragma once

#include <vector>

#include "platform/core/affine2.hpp"
#include "platform/core/color.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"
#include "platform/render/camera_view.hpp"

namespace zr {

// An orthographic camera at its object's world pose: the object's rotation about the
// view axis turns the picture (a quarter turn lays a player's view along a phone's
// long side) and every conversion with it. It draws into its viewport rectangle
// (fractions of the window, origin bottom-left); cameras draw by increasing depth.
class Camera : public Component {
  ZR_CLASS(Camera)
 public:
  struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
    static void Describe(Fields<ViewportRect>& f);
    bool operator==(const ViewportRect&) const = default;
  };

  static void Describe(Fields<Camera>& f);

  float OrthographicSize() const { return m_orthographic_size; }
  void SetOrthographicSize(float size) { m_orthographic_size = size; }
  ViewportRect Rect() const { return m_rect; }
  void SetRect(ViewportRect rect) { m_rect = rect; }
  float Depth() const { return m_depth; }
  void SetDepth(float depth) { m_depth = depth; }
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(Color c) { m_background = c; }
  bool ClearsBackground() const { return m_clear; }

  // Viewport size in pixels and its width / height.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // Window pixels of the viewport, y down (what the renderer clips to).
  PixelRect WindowViewport() const;

  // Screen points are pixels from the bottom-left; viewport points are 0..1 of the
  // viewport. A point's z is its distance in front of the camera: the world point
  // gets the camera's z plus it, and the screen point gets the world z minus the
  // camera's.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  CameraView View() const;

  // The enabled camera tagged "MainCamera", else the first enabled camera; none
  // when there is no camera.
  static Camera* Main();
  // Every enabled camera, by depth (then by the order they were enabled).
  static std::vector<Camera*> AllCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_orthographic_size = 5.0f;
  ViewportRect m_rect{};
  float m_depth = 0.0f;
  Color m_background{0.11f, 0.12f, 0.15f, 1.0f};
  bool m_clear = true;
};

}  // namespace zr
