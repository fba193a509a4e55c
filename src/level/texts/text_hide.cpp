/*
 * Moves a text along its own up direction and returns it to the pool on arrival. Enabling the
 * object restarts the move from its position at that moment.
 */
#include "level/texts/text_hide.hpp"

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(TextHide);

void TextHide::OnEnable() { Hide(); }

void TextHide::Hide() {
  const Transform& t = GetTransform();
  const Vector2 up = t.Up();
  // Despite its name, this is the destination.
  m_begin_pos = t.Position() + Vector3{up.x, up.y, 0.0f} * m_distance;
  m_is_hide = true;
}

void TextHide::OnUpdate() {
  if (!m_is_hide) return;
  Transform& t = GetTransform();
  const Vector3 p = t.Position();
  // Each frame covers a share of the remaining way: speed 2 and 0.1 seconds give 20 percent. The
  // clamp keeps a long frame from overshooting.
  const Vector3 next = p + (m_begin_pos - p) * math::Clamp01(m_move_speed * Time::DeltaTime());
  t.SetPosition(next);
  // Such steps shrink towards the target, so arrival needs a tolerance.
  if ((m_begin_pos - next).Magnitude() < kArriveDistance) destroy_object();
}

void TextHide::destroy_object() {
  m_is_hide = false;
  SimplePool::Despawn(GetObject());
}

void TextHide::Describe(Fields<TextHide>& f) {
  f("m_is_hide", &TextHide::m_is_hide);
  f("m_begin_pos", &TextHide::m_begin_pos);
  f("m_distance", &TextHide::m_distance);
  f("m_move_speed", &TextHide::m_move_speed);
}

}  // namespace zr
