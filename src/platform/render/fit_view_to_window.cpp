/*
 * Enlarges the orthographic size of the camera on the same object when its viewport is narrower
 * than the authored aspect. Fit runs on enabling and on each late update, so it overrides sizes
 * set elsewhere. It starts from the authored size, so repeated fits do not add up.
 */
#include "platform/render/fit_view_to_window.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera.hpp"

namespace zr {

ZR_REGISTER_CLASS(FitViewToWindow);

float FitViewToWindow::FittedSize(float authored_size, float authored_aspect, float aspect) {
  // Written as negated comparisons so that NaN is turned away too.
  if (!(aspect > 0.0f) || !(authored_aspect > 0.0f)) return authored_size;
  // Size 5 authored for 16:9 becomes about 6.67 in a 4:3 viewport.
  return authored_size * std::max(1.0f, authored_aspect / aspect);
}

void FitViewToWindow::OnEnable() {
  // Taken only while unset; enabling again would otherwise adopt an already fitted size.
  if (const Camera* cam = GetObject()->GetComponent<Camera>(); cam && m_authored_size <= 0.0f) {
    m_authored_size = cam->OrthographicSize();
  }
  Fit();
}

// The window may have changed size since the last frame; this runs before drawing.
void FitViewToWindow::OnLateUpdate() { Fit(); }

void FitViewToWindow::Fit() {
  if (Camera* cam = GetObject()->GetComponent<Camera>()) {
    cam->SetOrthographicSize(FittedSize(m_authored_size, m_authored_aspect, cam->Aspect()));
  }
}

void FitViewToWindow::Describe(Fields<FitViewToWindow>& f) {
  f("m_authored_aspect", &FitViewToWindow::m_authored_aspect, Within(0.1f, 10.0f));
  f("m_authored_size", &FitViewToWindow::m_authored_size, Within(0.0f, 1000.0f));
}

}  // namespace zr
