/*
 * Waits for the first touch by an object with an AbstractBullet, sends one prepared damage packet
 * to each active receiver in its list, then destroys itself. OnCreate prepares that packet and
 * names this object as its source.
 */
#include "weapons/hazards/do_not_shoot.hpp"

#include "foundations/take_damage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

ZR_REGISTER_CLASS(DoNotShoot);

void DoNotShoot::Describe(Fields<DoNotShoot>& f) {
  f("m_take_damage", &DoNotShoot::m_take_damage);
  f("m_damage_box", &DoNotShoot::m_damage_box);
  f("m_is_activate", &DoNotShoot::m_is_activate);
}

void DoNotShoot::OnCreate() {
  // These constants replace whatever the described m_damage_box field held for the same values.
  m_damage_box.SetDamage(kDamage);
  m_damage_box.SetPierceArmor(kPierce);
  m_damage_box.SetObjectDamage(Constants::ObjectDamage::ALL);
  m_damage_box.SetTypeDamage(Constants::TypeDamage::PHYSICAL);
  m_damage_box.SetTypeWeapon(Constants::TypeWeapon::ROCKET);
  m_damage_box.SetFromObject(GetObject());
}

void DoNotShoot::OnTriggerEnter(Collider2D& other) {
  if (m_is_activate || !other.GetObject()->GetComponent<AbstractBullet>()) return;
  // Set before any damage is dealt, so another touch before the object is gone does not hit the
  // receivers again. An object loaded with the flag set never goes off.
  m_is_activate = true;
  for (const Ref<TakeDamage>& ref : m_take_damage) {
    // A receiver may have gone with an earlier one's death.
    if (TakeDamage* receiver = ref.Get(); receiver && receiver->IsActiveAndEnabled()) receiver->Damage(m_damage_box);
  }
  Engine::Current().Destroy(GetObject());
}

}  // namespace zr
