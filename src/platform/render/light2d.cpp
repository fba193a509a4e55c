/*
 * Draws a light as a single additive glow quad centred on its object, and registers it with the
 * RenderModule while enabled. A light that is out or outside the viewport adds nothing to the draw
 * list.
 */
#include "platform/render/light2d.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/render_module.hpp"

namespace zr {

ZR_REGISTER_CLASS(Light2D);

void Light2D::Describe(Fields<Light2D>& f) {
  f("m_color", &Light2D::m_color);
  f("m_intensity", &Light2D::m_intensity);
  f("m_radius", &Light2D::m_radius);
}

void Light2D::OnEnable() { Engine::Current().Module<RenderModule>().AddLight(this); }
void Light2D::OnDisable() { Engine::Current().Module<RenderModule>().RemoveLight(this); }

void Light2D::Draw(const CameraView& view, DrawList& list) const {
  if (m_intensity <= 0.0f || m_radius <= 0.0f) return;
  const Vector3 p = GetTransform().Position();
  // Only the position is used, so the object's rotation and scale leave the glow unchanged. The
  // corners lie at plus and minus the radius: radius 2 covers 4 units.
  const Affine2 to_pixel = view.world_to_pixel * Affine2::TRS({p.x, p.y}, 0.0f, {1, 1});
  const Vector2 min{-m_radius, -m_radius}, max{m_radius, m_radius};
  if (!QuadBuilder::Touches(to_pixel, min, max, view.viewport)) return;
  // Additive: brightness is colour times intensity, the glow's alpha shapes it.
  const float k = std::min(m_intensity, 4.0f);
  // Each channel stops at 1, so strong lights drift towards white: (1, 0.85, 0.6) at intensity 1.5
  // becomes (1, 1, 0.9).
  const Color c{std::min(1.0f, m_color.r * k), std::min(1.0f, m_color.g * k), std::min(1.0f, m_color.b * k),
                std::clamp(m_color.a * k, 0.0f, 1.0f)};
  TextureKey glow;
  glow.kind = TextureKey::Kind::Glow;
  QuadBuilder::AddRect(list, view.viewport, glow, BlendMode::Additive, to_pixel, min, max, {0, 0}, {1, 1}, c);
}

}  // namespace zr
