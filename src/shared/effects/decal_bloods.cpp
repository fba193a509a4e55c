/*
 * Runs a floor decal from spawn to pool. Each enable picks a picture and starts Hide, which
 * applies the tint, waits, fades and despawns. Tint is read anew at each stage, so a colour set by
 * SetColorBody at different moments still takes effect.
 */
#include "shared/effects/decal_bloods.hpp"

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(DecalBloods);

void DecalBloods::OnCreate() { m_sprite_render.Reset(GetObject()->GetComponent<SpriteRenderer>()); }

void DecalBloods::OnEnable() {
  if (m_sprite_render && !m_sprites.empty()) {
    m_sprite_render->SetSprite(m_sprites[Random::Range(0, static_cast<int>(m_sprites.size()))]);
  }
  // Only one Hide may run per decal, or a leftover one could despawn a reused copy too soon.
  StopRoutine(m_hide);
  m_hide = StartRoutine(Hide());
}

void DecalBloods::SetColorBody(Color color) {
  m_color = color;
  if (m_sprite_render && IsActiveAndEnabled()) m_sprite_render->SetColor(Tint());
}

float DecalBloods::FloorRotation(const Object* decal) {
  const DecalBloods* self = decal ? decal->GetComponent<DecalBloods>() : nullptr;
  if (self && self->m_is_lying_body) {
    // One draw, as for a stain, so a seeded run keeps its sequence: side and scatter.
    const int pick = Random::Range(0, 50);
    const float side = pick < 25 ? 90.0f : -90.0f;
    // The remainder scatters the body by -12 to 12 degrees around its side: a pick of 30 gives -90
    // + (5 - 12) = -97.
    return side + static_cast<float>(pick % 25 - 12);
  }
  return static_cast<float>(Random::Range(-360, 360));
}

Routine DecalBloods::Hide() {
  if (m_sprite_render) m_sprite_render->SetColor(Tint());
  co_await Wait(m_time_hide);
  // Read again after the wait to keep a colour set meanwhile. One set during the fade is
  // overwritten on the next frame.
  const Color start = Tint();
  Color end = start;
  end.a = 0.0f;
  float elapsed = 0.0f;
  while (elapsed < kFadeSeconds) {
    elapsed += Time::DeltaTime();
    // The clamp makes the last step fully transparent even when a frame overshoots the fade time.
    if (m_sprite_render) m_sprite_render->SetColor(Color::Lerp(start, end, math::Clamp01(elapsed / kFadeSeconds)));
    co_await NextFrame();
  }
  SimplePool::Despawn(GetObject());
}

void DecalBloods::Describe(Fields<DecalBloods>& f) {
  f("m_sprites", &DecalBloods::m_sprites);
  f("m_time_hide", &DecalBloods::m_time_hide);
  f("m_is_custom_colors", &DecalBloods::m_is_custom_colors);
  f("m_is_lying_body", &DecalBloods::m_is_lying_body);
  f("m_color", &DecalBloods::m_color);
}

}  // namespace zr
