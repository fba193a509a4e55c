/*
 * Keeps what pooled projectiles share: the lifetime countdown, the damage packet and the rules for
 * handing it out. Enabling starts the countdown, derived classes clear m_is_spawn in their physics
 * step, and destroy_bullet sends the object back to the pool. Disabling drops the packet, so
 * SetDamage is needed for each flight and damage must be dealt before the despawn.
 */
#include "weapons/projectiles/abstract_bullet.hpp"

#include "foundations/common_functions.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractBullet);

void AbstractBullet::Describe(Fields<AbstractBullet>& f) {
  f("m_only_triggers", &AbstractBullet::m_only_triggers);
  f("m_time_left", &AbstractBullet::m_time_left);
  f.Method("destroy_bullet", &AbstractBullet::destroy_bullet);
}

void AbstractBullet::OnEnable() {
  m_left_cooldown = m_time_left;
  m_is_spawn = true;
}

void AbstractBullet::OnDisable() {
  m_is_spawn = true;
  m_damage.reset();
  m_reported_no_packet = false;
}

void AbstractBullet::destroy_bullet() {
  m_left_cooldown = m_time_left;
  m_is_spawn = true;
  SimplePool::Despawn(GetObject());
}

void AbstractBullet::ReturnWhenLifetimeIsOver() {
  m_left_cooldown -= Time::DeltaTime();
  // Waiting for m_is_spawn to clear gives even a projectile with a zero m_time_left one physics
  // step before it goes.
  if (m_left_cooldown <= 0.0f && !m_is_spawn) destroy_bullet();
}

bool AbstractBullet::IgnoresTriggerOn(const Collider2D& other) const {
  return m_only_triggers && !other.IsTrigger() && ReceiverOf(other.GetObject());
}

TakeDamage* AbstractBullet::ReceiverOf(const Object* object) {
  return object ? object->GetComponent<TakeDamage>() : nullptr;
}

void AbstractBullet::DeliverDamage(TakeDamage& receiver) {
  if (m_damage) {
    receiver.Damage(*m_damage);
    return;
  }
  if (m_reported_no_packet) return;
  m_reported_no_packet = true;
  Log::Warning("Projectile '" + GetObject()->Path() + "' hit '" + receiver.GetObject()->Path() +
               "' without a damage packet; no damage dealt");
}

void AbstractBullet::BlastAround(float force, float radius, const Object* spared) const {
  // Works on a copy, so widening the target to ALL leaves the carried packet as the shooter set
  // it.
  std::optional<DamageBox> blast = m_damage;
  if (blast) blast->SetObjectDamage(Constants::ObjectDamage::ALL);
  CommonFunctions::ExplosionDamageAndForceALLV2(force, GetTransform().Position(), radius, blast ? &*blast : nullptr,
                                                false, spared);
}

}  // namespace zr
