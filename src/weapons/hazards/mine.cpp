/*
 * Explodes and despawns its object at the first trigger overlap or solid collision with something
 * that has a TakeDamage component. Both physics callbacks feed Touch, which holds the checks and
 * the blast, and enabling clears the flag so that a pooled mine can go off again.
 */
#include "weapons/hazards/mine.hpp"

#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "weapons/hazards/hazard_blast.hpp"

namespace zr {

ZR_REGISTER_CLASS(Mine);

void Mine::Describe(Fields<Mine>& f) {
  f("m_anim_explosion", &Mine::m_anim_explosion);
  f("m_explosion_force", &Mine::m_explosion_force);
  f("m_explosion_radius", &Mine::m_explosion_radius);
  f("m_damage_box", &Mine::m_damage_box);
  f("m_is_destroy", &Mine::m_is_destroy, DumpOnly);
  f("m_sound_expl", &Mine::m_sound_expl);
}

void Mine::OnEnable() { m_is_destroy = false; }

void Mine::OnTriggerEnter(Collider2D& other) { Touch(other.GetObject()); }

void Mine::OnCollisionEnter(const Collision2D& collision) { Touch(collision.object); }

void Mine::Touch(Object* other) {
  if (m_is_destroy || !other || !other->GetComponent<TakeDamage>()) return;
  // Raised before the blast and the despawn, so a contact reported while either runs ends at the
  // check above.
  m_is_destroy = true;
  Object* self = GetObject();
  HazardBlast::Explode(GetTransform().Position(), m_anim_explosion.Get(), m_sound_expl, m_explosion_force,
                       m_explosion_radius, m_damage_box, self);
  SimplePool::Despawn(self);
}

}  // namespace zr
