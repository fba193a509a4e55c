/*
 * Turns game time into a texture offset and writes it each frame to one renderer found at
 * creation. The Image is preferred; the SpriteRenderer is looked up just when there is none, so at
 * most one of the two refs is set.
 */
#include "level/effects/offset_scrolling.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/image.hpp"

namespace zr {

ZR_REGISTER_CLASS(OffsetScrolling);

void OffsetScrolling::Describe(Fields<OffsetScrolling>& f) { f("scrollSpeed", &OffsetScrolling::scrollSpeed); }

void OffsetScrolling::OnCreate() {
  m_renderer.Reset(GetObject()->GetComponent<Image>());
  if (!m_renderer) m_sprite_renderer.Reset(GetObject()->GetComponent<SpriteRenderer>());
  if (!m_renderer && !m_sprite_renderer) {
    Log::Warning("OffsetScrolling on '" + GetObject()->Path() + "' has no image or sprite to scroll");
  }
}

void OffsetScrolling::OnUpdate() {
  const double turns = Time::GameTime() * static_cast<double>(scrollSpeed);
  // Keeps the fraction of a turn: at speed 0.1 after 12 s, 1.2 turns give 0.2. With floor a
  // negative speed wraps too: -1.2 gives 0.8.
  const float u = std::clamp(static_cast<float>(turns - std::floor(turns)), 0.0f, 1.0f);
  if (Image* image = m_renderer.Get()) image->SetTextureOffset({u, u});
  if (SpriteRenderer* sprite = m_sprite_renderer.Get()) sprite->SetTextureOffset({u, u});
}

}  // namespace zr
