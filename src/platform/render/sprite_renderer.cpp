/*
 * Turns a sprite at its object's pose into one picture in a camera's draw list. Enabling hands the
 * component to the render module and disabling takes it back. Drawing culls against the viewport
 * first, then picks a texture key by on-screen size.
 */
#include "platform/render/sprite_renderer.hpp"

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/render_module.hpp"

namespace zr {

ZR_REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
  f("m_sprite", &SpriteRenderer::m_sprite);
  f("m_color", &SpriteRenderer::m_color);
  f("m_flip_x", &SpriteRenderer::m_flip_x);
  f("m_flip_y", &SpriteRenderer::m_flip_y);
  f("m_sorting_layer", &SpriteRenderer::m_sorting_layer);
  f("m_sorting_order", &SpriteRenderer::m_sorting_order);
  f("m_sort_by_y", &SpriteRenderer::m_sort_by_y);
  f("m_fill_amount", &SpriteRenderer::m_fill_amount);
  f("m_texture_offset", &SpriteRenderer::m_texture_offset);
}

void SpriteRenderer::OnEnable() { Engine::Current().Module<RenderModule>().AddSprite(this); }
void SpriteRenderer::OnDisable() { Engine::Current().Module<RenderModule>().RemoveSprite(this); }

TextureKey SpriteRenderer::PictureKey(const Affine2& world_to_pixel) const {
  if (!m_sprite) return {};
  const Vector2 size = m_sprite->WorldSize();
  // Measured from the origin, not the pivot: shifting a rectangle leaves its size unchanged.
  const Vector2 extent =
      QuadBuilder::PixelExtent(world_to_pixel * GetTransform().WorldMatrix(), {0.0f, 0.0f}, {size.x, size.y});
  return QuadBuilder::SpriteKey(m_sprite, extent.x, extent.y);
}

void SpriteRenderer::Draw(const CameraView& view, DrawList& list) const {
  if (!m_sprite) return;
  const Affine2 to_pixel = view.world_to_pixel * GetTransform().WorldMatrix();
  const Vector2 size = m_sprite->WorldSize();
  const Vector2 pivot = m_sprite->Pivot();
  QuadBuilder::Picture p;
  // Local corners put the pivot at the origin: size 2 x 4 with pivot (0.5, 0.25) spans (-1, -1) to
  // (1, 3).
  p.min = {-pivot.x * size.x, -pivot.y * size.y};
  p.max = {(1.0f - pivot.x) * size.x, (1.0f - pivot.y) * size.y};
  if (!QuadBuilder::Touches(to_pixel, p.min, p.max, view.viewport)) return;
  // Takes the camera's matrix, not `to_pixel`: PictureKey multiplies in the object's pose itself,
  // which would otherwise count twice.
  p.texture = PictureKey(view.world_to_pixel);
  p.color = m_color;
  p.flip_x = m_flip_x;
  p.flip_y = m_flip_y;
  p.fill = m_fill_amount;
  p.uv_offset = m_texture_offset;
  QuadBuilder::AddPicture(list, view.viewport, to_pixel, p);
}

}  // namespace zr
