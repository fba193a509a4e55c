/*
 * Supplies the end of a grenade's flight; launch, spin and fuse come from SuperProjectile. When
 * the fuse runs out, the sound, the effect and the blast all happen at the grenade's last
 * position, and only then does it return to the pool.
 */
#include "weapons/super/super_grenade.hpp"

#include "foundations/common_functions.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperGrenade);

void SuperGrenade::Describe(Fields<SuperGrenade>& f) {
  f.Base<SuperProjectile>();
  f("m_anim_explosion", &SuperGrenade::m_anim_explosion);
  f("m_damage_box", &SuperGrenade::m_damage_box);
  f("m_is_reflection", &SuperGrenade::m_is_reflection);
}

void SuperGrenade::Expire() {
  SoundAndShake();
  const Transform& t = GetTransform();
  // The effect is optional; the blast below does its damage without it.
  if (m_anim_explosion) SimplePool::Spawn(m_anim_explosion.Get(), t.Position(), t.Rotation());
  CommonFunctions::ExplosionDamageAndForceALL(m_explosion_force, t.Position(), m_explosion_radius, &m_damage_box, true);
  ReturnToPool();
}

}  // namespace zr
