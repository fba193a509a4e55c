/*
 * Counts a barrel's health down through the TakeDamage event and, when it runs out, starts a
 * delayed blast that ends with the barrel back in the pool. FastBoomNotDamage takes a shorter way,
 * without the delay or the area damage. The subscription lasts from OnEnable to OnDisable, and the
 * receiver and the animator found in OnCreate are both optional.
 */
#include "weapons/hazards/barrel_explosion.hpp"

#include "foundations/take_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(BarrelExplosion);

void BarrelExplosion::Describe(Fields<BarrelExplosion>& f) {
  f("m_anim_explosion", &BarrelExplosion::m_anim_explosion);
  f("m_explosion_force", &BarrelExplosion::m_explosion_force);
  f("m_explosion_radius", &BarrelExplosion::m_explosion_radius);
  f("m_wait_and_destroy_time", &BarrelExplosion::m_wait_and_destroy_time);
  f("m_damage_box", &BarrelExplosion::m_damage_box);
  f("m_health", &BarrelExplosion::m_health);
  f("m_max_health", &BarrelExplosion::m_max_health);
  f("m_is_destroy", &BarrelExplosion::m_is_destroy, DumpOnly);
  f("m_sound_expl", &BarrelExplosion::m_sound_expl);
  f.Method("FastBoomNotDamage", &BarrelExplosion::FastBoomNotDamage);
}

void BarrelExplosion::OnCreate() {
  m_take_damage.Reset(GetObject()->GetComponent<TakeDamage>());
  m_anim.Reset(GetObject()->GetComponent<Animator>());
}

void BarrelExplosion::OnEnable() {
  // A barrel that blew up comes back with its flag set and would never break again without this
  // reset.
  m_health = m_max_health;
  m_is_destroy = false;
  if (TakeDamage* receiver = m_take_damage.Get()) receiver->DelegateOnDamage.Add(this, &BarrelExplosion::SlotOnDamage);
  if (Animator* anim = m_anim.Get()) anim->Play("Idle");
}

void BarrelExplosion::OnDisable() {
  // A barrel disabled while breaking must not keep its pending blast.
  StopAllRoutines();
  if (TakeDamage* receiver = m_take_damage.Get()) {
    // Pairs with the Add in OnEnable; otherwise reuse could leave several subscriptions, each
    // taking the same hit off.
    receiver->DelegateOnDamage.Remove(this, &BarrelExplosion::SlotOnDamage);
  }
}

void BarrelExplosion::SlotOnDamage(const DamageBox& damage) {
  m_health -= damage.Damage();
  // With 20 health and hits of 12, the first leaves 8 and the second leaves -4 and starts the
  // break; a third only lowers the health further.
  if (m_health > 0.0f || m_is_destroy) return;
  m_is_destroy = true;
  if (Animator* anim = m_anim.Get()) anim->Play("Destroy");
  StartRoutine(WaitAndExplode());
}

Routine BarrelExplosion::WaitAndExplode() {
  co_await Wait(m_wait_and_destroy_time);
  Object* self = GetObject();
  HazardBlast::Explode(GetTransform().Position(), m_anim_explosion.Get(), m_sound_expl, m_explosion_force,
                       m_explosion_radius, m_damage_box, self);
  // Comes last, because the blast needs the barrel's position and the barrel itself as the object
  // to leave out.
  SimplePool::Despawn(self);
}

void BarrelExplosion::FastBoomNotDamage() {
  if (!IsActiveAndEnabled() || IsDestroyed()) return;
  m_is_destroy = true;
  // Show gives only sound, shake and effect; Explode would also hurt and push what stands near.
  HazardBlast::Show(GetTransform().Position(), 0.0f, m_anim_explosion.Get(), m_sound_expl);
  SimplePool::Despawn(GetObject());
}

}  // namespace zr
