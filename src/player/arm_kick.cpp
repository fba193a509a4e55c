/*
 * Performs a kick in two steps: Kick stores the damage packet and starts the animation, then the
 * animation's events call OnAttack and OnSoundSwing. The arm sprites and the animator are looked
 * up once in OnCreate, and a missing one is skipped wherever it is used.
 */
#include "player/arm_kick.hpp"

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

ZR_REGISTER_CLASS(ArmKick);

void ArmKick::Describe(Fields<ArmKick>& f) {
  f("m_sound_swing", &ArmKick::m_sound_swing);
  f("m_sound_kick", &ArmKick::m_sound_kick);
  f("m_size_kick_attak", &ArmKick::m_size_kick_attak);
  // Animation events find these methods by the registered names, so renaming one here breaks the
  // clips that call it.
  f.Method("OnAttack", &ArmKick::OnAttack);
  f.Method("OnSoundSwing", &ArmKick::OnSoundSwing);
}

void ArmKick::OnCreate() {
  if (Object* left = GetObject()->Find(kLeftArm)) m_left_arm.Reset(left->GetComponent<SpriteRenderer>());
  if (Object* right = GetObject()->Find(kRightArm)) m_right_arm.Reset(right->GetComponent<SpriteRenderer>());
  m_animator.Reset(GetObject()->GetComponent<Animator>());
}

void ArmKick::SetColorArm(Color color) {
  if (SpriteRenderer* left = m_left_arm.Get()) left->SetColor(color);
  if (SpriteRenderer* right = m_right_arm.Get()) right->SetColor(color);
}

void ArmKick::Kick(const DamageBox& damage) {
  m_damage_box = damage;
  if (Animator* animator = m_animator.Get()) animator->Play("Kick");
}

void ArmKick::OnAttack() {
  // Nothing is dealt before the first Kick. The packet is kept after the hit, so a further event
  // would deliver the same one again.
  if (!m_damage_box) return;
  const Transform& t = GetTransform();
  // A negative x scale means the body faces left: an arm at x 5 hits around x 4 then, and around x
  // 6 otherwise.
  const float ahead = t.LossyScale().x < 0.0f ? -kReachAhead : kReachAhead;
  const Vector3 p = t.Position();
  const Vector2 centre{p.x + ahead, p.y + kReachUp};
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  for (Collider2D* collider : Physics2D::OverlapBoxAll(centre, {m_size_kick_attak.x, m_size_kick_attak.y}, mask)) {
    auto* receiver = collider->GetObject()->GetComponent<TakeDamage>();
    // The receiver must sit on the collider's own object; other colliders on the enemy layer take
    // no damage and make no sound.
    if (!receiver) continue;
    receiver->Damage(*m_damage_box);
    PlayOneShot(m_sound_kick);
  }
}

void ArmKick::OnSoundSwing() { PlayOneShot(m_sound_swing); }

void ArmKick::PlayOneShot(const std::string& sound) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundOneShoot(sound, Random::Range(0.8f, 1.0f));
}

}  // namespace zr
