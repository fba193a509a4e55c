/*
 * Sends trigger and solid contacts through one test, which passes over objects not tagged Player,
 * wakes the boss and then despawns the zone.
 */
#include "enemies/boss/activate_choo_cho.hpp"

#include "enemies/boss/boss_davi_zezo.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(ActivateChooCho);

void ActivateChooCho::Describe(Fields<ActivateChooCho>& f) { f("m_boss", &ActivateChooCho::m_boss); }

void ActivateChooCho::OnTriggerEnter(Collider2D& other) { Touch(other.GetObject()); }

void ActivateChooCho::OnCollisionEnter(const Collision2D& collision) { Touch(collision.object); }

void ActivateChooCho::Touch(const Object* other) {
  if (!other || !other->CompareTag("Player")) return;
  if (BossDaviZezo* boss = m_boss.Get()) boss->ActivateBoss();
  // Does not depend on the boss: with m_boss unset, the player's touch still removes the zone.
  SimplePool::Despawn(GetObject());
}

}  // namespace zr
