#include "enemies/boss/ring_volley.hpp"

#include "platform/core/object.hpp"
#include "weapons/guns/gun_volley.hpp"

namespace zr {

void RingVolley::Fire(const Object* bullet, const Object& origin, float rotation, const DamageBox& damage) {
  // GunVolley turns from the origin's own rotation; the ring turns from `rotation`.
  const float base = rotation - origin.GetTransform().Rotation();
  for (int i = 1; i <= kCount; ++i) {
    GunVolley::SpawnBullet(bullet, origin, base + kStep * static_cast<float>(i) + m_offset, damage);
  }
  m_offset += kTurnPerVolley;
  if (m_offset > kMaxTurn) m_offset = 0.0f;
}

}  // namespace zr
