/*
 * Converts points between world, viewport and screen space for an orthographic camera, and packs
 * the same mapping into a CameraView for drawing. Pixel sizes are worked out on each call from the
 * viewport fractions and the current Screen size, so a resized window needs no update here. Screen
 * points count y up from the bottom, while WindowViewport and View use y down from the top.
 * Enabling a camera registers it with the RenderModule, whose list Main and AllCameras read.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"

namespace zr {

ZR_REGISTER_CLASS(Camera);

void Camera::ViewportRect::Describe(Fields<ViewportRect>& f) {
  f("x", &ViewportRect::x);
  f("y", &ViewportRect::y);
  f("width", &ViewportRect::width);
  f("height", &ViewportRect::height);
}

void Camera::Describe(Fields<Camera>& f) {
  f("m_orthographic_size", &Camera::m_orthographic_size);
  f("m_rect", &Camera::m_rect);
  f("m_depth", &Camera::m_depth);
  f("m_background", &Camera::m_background);
  f("m_clear", &Camera::m_clear);
}

void Camera::OnEnable() { Engine::Current().Module<RenderModule>().AddCamera(this); }
void Camera::OnDisable() { Engine::Current().Module<RenderModule>().RemoveCamera(this); }

namespace {
struct ScreenRect {
  float x, y, w, h;  // pixels, origin bottom-left
};
// Rounds both edges and takes the size as their difference, so viewports that share an edge
// neither gap nor overlap. In a window 801 wide, the left half spans 0 to 401 and the right half
// 401 to 801.
ScreenRect PixelRectOf(const Camera::ViewportRect& r) {
  const float sw = static_cast<float>(Screen::Width());
  const float sh = static_cast<float>(Screen::Height());
  const float x0 = std::clamp(r.x, 0.0f, 1.0f) * sw;
  const float y0 = std::clamp(r.y, 0.0f, 1.0f) * sh;
  const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f) * sw;
  const float y1 = std::clamp(r.y + r.height, 0.0f, 1.0f) * sh;
  // The one-pixel minimum keeps Aspect and ScreenToViewportPoint from dividing by zero when the
  // rectangle or the window is empty.
  return {std::round(x0), std::round(y0), std::max(1.0f, std::round(x1) - std::round(x0)),
          std::max(1.0f, std::round(y1) - std::round(y0))};
}
}  // namespace

int Camera::PixelWidth() const { return static_cast<int>(PixelRectOf(m_rect).w); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRectOf(m_rect).h); }
float Camera::Aspect() const {
  const ScreenRect r = PixelRectOf(m_rect);
  return r.w / r.h;
}

PixelRect Camera::WindowViewport() const {
  const ScreenRect r = PixelRectOf(m_rect);
  // The top edge counted downwards is the window height minus the top edge counted upwards. The
  // bottom quarter of a 600 pixel window has y 0 and h 150, so its top is at 450.
  return {static_cast<int>(r.x), Screen::Height() - static_cast<int>(r.y + r.h), static_cast<int>(r.w),
          static_cast<int>(r.h)};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform& t = GetTransform();
  const float half_h = m_orthographic_size;
  const float half_w = m_orthographic_size * Aspect();
  // Viewport 0.5 is the centre, and the orthographic size is half the visible height. With size 5
  // and aspect 2, viewport (1, 0.5) becomes (10, 0) before the turn.
  const Vector2 local{(v.x - 0.5f) * 2.0f * half_w, (v.y - 0.5f) * 2.0f * half_h};
  const float a = t.Rotation() * math::kDegToRad;
  const Vector2 turned{local.x * std::cos(a) - local.y * std::sin(a), local.x * std::sin(a) + local.y * std::cos(a)};
  const Vector3 p = t.Position();
  return {p.x + turned.x, p.y + turned.y, p.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
  const Transform& t = GetTransform();
  const Vector3 p = t.Position();
  const float a = -t.Rotation() * math::kDegToRad;
  const Vector2 d{w.x - p.x, w.y - p.y};
  // Turning by the negative angle undoes the rotation in ViewportToWorldPoint; change the two
  // together or round trips stop matching.
  const Vector2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
  const float half_h = m_orthographic_size;
  const float half_w = m_orthographic_size * Aspect();
  return {local.x / (2.0f * half_w) + 0.5f, local.y / (2.0f * half_h) + 0.5f, w.z - p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  const ScreenRect r = PixelRectOf(m_rect);
  return {(s.x - r.x) / r.w, (s.y - r.y) / r.h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  const ScreenRect r = PixelRectOf(m_rect);
  return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }
Vector3 Camera::WorldToScreenPoint(Vector3 w) const { return ViewportToScreenPoint(WorldToViewportPoint(w)); }

CameraView Camera::View() const {
  CameraView view;
  view.camera = this;
  view.viewport = WindowViewport();
  // The viewport height covers twice the orthographic size: 600 pixels at size 5 give 60 per unit.
  // The lower bound keeps the scale finite and positive for a size of zero or less.
  view.pixels_per_unit = static_cast<float>(view.viewport.h) / (2.0f * std::max(m_orthographic_size, 1e-4f));
  const Transform& t = GetTransform();
  const Vector3 p = t.Position();
  // Window pixels = centre of the viewport + (turned back by the camera's angle,
  // scaled to pixels, y flipped) offset from the camera.
  const Affine2 to_camera = Affine2::TRS({0, 0}, -t.Rotation(), {1, 1}) * Affine2::TRS({-p.x, -p.y}, 0.0f, {1, 1});
  // With an 800 by 600 viewport at the window's origin and 60 pixels per unit, a point one unit
  // above an unturned camera lands at (400, 240).
  const Affine2 to_pixels =
      Affine2::TRS({static_cast<float>(view.viewport.x) + static_cast<float>(view.viewport.w) * 0.5f,
                    static_cast<float>(view.viewport.y) + static_cast<float>(view.viewport.h) * 0.5f},
                   0.0f, {view.pixels_per_unit, -view.pixels_per_unit});
  view.world_to_pixel = to_pixels * to_camera;
  return view;
}

Camera* Camera::Main() {
  const std::vector<Camera*> all = AllCameras();
  for (Camera* c : all) {
    // If several cameras carry the tag, the first in the list's order wins.
    if (c->GetObject()->CompareTag("MainCamera")) return c;
  }
  return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::AllCameras() { return Engine::Current().Module<RenderModule>().Cameras(); }

}  // namespace zr
