/*
 * Turns contact into damage and an optional push. The trigger and collision callbacks both end in
 * Hit, which hands one of two packets to the other object's TakeDamage and may then shove its
 * body. The enemy packet is derived from the base one in OnStart, so a later change through
 * DamageBoxValue reaches only targets not tagged "Enemy".
 */
#include "foundations/contact_damage.hpp"

#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/rigidbody2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(ContactDamage);

void ContactDamage::OnStart() {
  m_damage_box_for_enemy.SetObjectDamage(m_damage_box.ObjectDamage());
  m_damage_box_for_enemy.SetTypeDamage(m_damage_box.GetTypeDamage());
  m_damage_box_for_enemy.SetPierceArmor(m_damage_box.PierceArmor());
  m_damage_box_for_enemy.SetTypeWeapon(m_damage_box.GetTypeWeapon());
  // Scaled from the base packet and not from its own old value, so running this again would not
  // compound: the default damage of 1 gives 20.
  m_damage_box_for_enemy.SetDamage(m_damage_box.Damage() * kEnemyMultiplier);
  m_damage_box_for_enemy.SetFromObject(GetObject());
}

void ContactDamage::OnTriggerEnter(Collider2D& other) { Hit(other.GetObject()); }

void ContactDamage::OnCollisionEnter(const Collision2D& collision) { Hit(collision.object); }

void ContactDamage::Hit(Object* other) {
  if (!other) return;
  if (TakeDamage* receiver = other->GetComponent<TakeDamage>()) {
    receiver->Damage(other->CompareTag("Enemy") ? m_damage_box_for_enemy : m_damage_box);
  }
  // The hit may have despawned the other: a body out of play would keep the impulse.
  if (!m_is_knocked || !other->ActiveInHierarchy()) return;
  if (Rigidbody2D* body = other->GetComponent<Rigidbody2D>()) {
    // Depth is ignored and distance does not matter, only direction: an offset of (3, 4) becomes
    // (0.6, 0.8), and the default force of 20 gives an impulse of (12, 16).
    const Vector3 from = GetTransform().Position();
    const Vector3 to = other->GetTransform().Position();
    const Vector2 away = Vector2{to.x - from.x, to.y - from.y}.Normalized();
    body->AddForce(away * m_force_knocked, ForceMode2D::Impulse);
  }
}

void ContactDamage::Describe(Fields<ContactDamage>& f) {
  f("m_damage_box", &ContactDamage::m_damage_box);
  f("m_damage_box_for_enemy", &ContactDamage::m_damage_box_for_enemy);
  f("m_is_knocked", &ContactDamage::m_is_knocked);
  f("m_force_knocked", &ContactDamage::m_force_knocked);
}

}  // namespace zr
