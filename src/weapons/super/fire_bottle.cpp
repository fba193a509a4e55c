/*
 * Contacts and the timeout all end in Break, which spawns the patch before the bottle goes back to
 * the pool.
 */
#include "weapons/super/fire_bottle.hpp"

#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(FireBottle);

void FireBottle::Describe(Fields<FireBottle>& f) {
  f.Base<SuperProjectile>();
  f("m_fire", &FireBottle::m_fire);
}

FireBottle::FireBottle() {
  // The base multiplies this by the physics step, so at 0.02 s the bottle leaves at 14 units per
  // second.
  m_speed = 700.0f;
  m_time_explosion = 2.5f;
}

void FireBottle::OnCollisionEnter(const Collision2D& /*collision*/) { Break(); }

void FireBottle::OnTriggerEnter(Collider2D& /*other*/) { Break(); }

void FireBottle::Break() {
  // Two contacts of one step must not leave two patches.
  if (!IsActiveAndEnabled()) return;
  SoundAndShake();
  if (const Object* fire = m_fire.Get()) {
    // The patch keeps its template's rotation, so the bottle's launch angle does not tilt it.
    SimplePool::Spawn(fire, GetTransform().Position(), fire->GetTransform().Rotation());
  }
  ReturnToPool();
}

}  // namespace zr
