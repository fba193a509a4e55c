#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
  f("m_sprite", &SpriteRenderer::m_sprite)
   ("m_color", &SpriteRenderer::m_color)
   ("m_flip_x", &SpriteRenderer::m_flip_x)
   ("m_flip_y", &SpriteRenderer::m_flip_y)
   ("m_sorting_layer", &SpriteRenderer::m_sorting_layer)
   ("m_sorting_order", &SpriteRenderer::m_sorting_order)
   ("m_sort_by_y", &SpriteRenderer::m_sort_by_y)
   ("m_fill_amount", &SpriteRenderer::m_fill_amount)
   ("m_texture_offset", &SpriteRenderer::m_texture_offset);
}

}  // namespace zr
