/*
 * Holds what the guns share besides shooting: the tint of the arms and a melee kick. The kick
 * works in two steps: Kick stores the packet and starts the animation, and OnAttack later reads
 * that stored packet and deals the damage.
 */
#include "shared/combat/abstract_gun.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/get_layer_mask.hpp"
#include "foundations/take_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/singleton.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(AbstractGun);

void AbstractGun::Describe(Fields<AbstractGun>& f) {
  f.Base<GunFireRate>();
  f("m_sound_swing", &AbstractGun::m_sound_swing);
  f("m_sound_kick", &AbstractGun::m_sound_kick);
  f("m_size_kick_attak", &AbstractGun::m_size_kick_attak);
  // Registered by name so that the animation's events can reach these two methods.
  f.Method("OnAttack", &AbstractGun::OnAttack);
  f.Method("OnSoundSwing", &AbstractGun::OnSoundSwing);
}

void AbstractGun::OnCreate() {
  Object* object = GetObject();
  if (Object* left = object->Find(kLeftArm)) m_left_arm.Reset(left->GetComponent<SpriteRenderer>());
  if (Object* right = object->Find(kRightArm)) m_right_arm.Reset(right->GetComponent<SpriteRenderer>());
  m_animator.Reset(object->GetComponent<Animator>());
}

void AbstractGun::SetColorArm(Color color) {
  // A model without one of the arm objects is fine: that side is skipped.
  if (SpriteRenderer* left = m_left_arm.Get()) left->SetColor(color);
  if (SpriteRenderer* right = m_right_arm.Get()) right->SetColor(color);
}

void AbstractGun::Kick(const DamageBox& damage) {
  m_damage_box = damage;
  if (Animator* animator = m_animator.Get()) animator->Play("Kick");
}

void AbstractGun::OnAttack() {
  // Before the first Kick there is no packet and nothing is hit. The packet stays after a swing,
  // until the next Kick replaces it.
  if (!m_damage_box) return;
  const Vector3 p = GetTransform().Position();
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  // The query uses x and y alone, with a size of 1.5 by 1.0 unless the settings change it. The
  // mask keeps it to the enemy layer, and colliders whose object has no damage receiver are passed
  // over.
  for (Collider2D* collider : Physics2D::OverlapBoxAll({p.x, p.y}, {m_size_kick_attak.x, m_size_kick_attak.y}, mask)) {
    auto* receiver = collider->GetObject()->GetComponent<TakeDamage>();
    if (!receiver) continue;
    receiver->Damage(*m_damage_box);
    // Checked after the damage, so a kick without a sound still hurts.
    if (m_sound_kick.empty()) continue;
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_kick, Random::Range(0.8f, 1.0f));
  }
}

void AbstractGun::OnSoundSwing() {
  if (m_sound_swing.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_swing, Random::Range(0.8f, 1.0f));
}

}  // namespace zr
