/*
 * Drives one knife's visibility and its hits. Enabling the object starts a fade-in, Show and
 * FadeOut replace whatever fade is running, and a finished fade-out switches the object off.
 * Trigger and solid contacts share one path, which hurts enemies and then pushes the body away.
 * The sprite's alpha is the only record of how far a fade has come.
 */
#include "weapons/super/super_knife_damage.hpp"

#include <cmath>

#include "audio/sound_manager.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/collision2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperKnifeDamage);

void SuperKnifeDamage::Describe(Fields<SuperKnifeDamage>& f) {
  f("m_damage_box", &SuperKnifeDamage::m_damage_box);
  f("m_is_knocked", &SuperKnifeDamage::m_is_knocked);
  f("m_force_knocked", &SuperKnifeDamage::m_force_knocked);
  f("m_sound_kick", &SuperKnifeDamage::m_sound_kick);
  f("m_sprite", &SuperKnifeDamage::m_sprite);
}

void SuperKnifeDamage::OnCreate() {
  // The search includes inactive children, since the knife may be set up while switched off.
  if (!m_sprite) m_sprite.Reset(GetObject()->GetComponentInChildren<SpriteRenderer>(true));
}

void SuperKnifeDamage::OnEnable() {
  SetAlpha(0.0f);
  StartRoutine(Fade(0.0f, 1.0f, false));
}

void SuperKnifeDamage::Show() {
  if (!GetObject()->ActiveSelf()) {
    // Switching the object on runs OnEnable, which starts the fade-in, so nothing more is needed
    // here.
    GetObject()->SetActive(true);
    return;
  }
  if (!IsActiveAndEnabled()) return;
  // A fade-out left running would switch the knife off at its end, even after it had been shown
  // again.
  StopAllRoutines();
  // Starts from the present alpha to avoid a jump: at 0.4 the way back takes 0.6 s, and at 1 the
  // fade ends at once.
  StartRoutine(Fade(Alpha(), 1.0f, false));
}

void SuperKnifeDamage::FadeOut() {
  if (!IsActiveAndEnabled()) return;
  StopAllRoutines();
  StartRoutine(Fade(1.0f, 0.0f, true));
}

// A whole fade takes a second; one that starts part of the way takes its share.
Routine SuperKnifeDamage::Fade(float from, float to, bool switch_off) {
  const float length = kFadeTime * std::fabs(to - from);
  float t = 0.0f;
  while (t < length) {
    SetAlpha(math::Lerp(from, to, t / length));
    co_await NextFrame();
    t += Time::DeltaTime();
  }
  // The loop stops without drawing its last step, so the exact end value is set here.
  SetAlpha(to);
  if (switch_off) GetObject()->SetActive(false);
}

float SuperKnifeDamage::Alpha() const {
  const SpriteRenderer* sprite = m_sprite.Get();
  // Without a sprite the knife counts as fully visible, so fading it back in takes no time.
  return sprite ? sprite->GetColor().a : 1.0f;
}

void SuperKnifeDamage::SetAlpha(float alpha) {
  SpriteRenderer* sprite = m_sprite.Get();
  if (!sprite) return;
  Color c = sprite->GetColor();
  c.a = alpha;
  sprite->SetColor(c);
}

void SuperKnifeDamage::OnUpdate() {
  // On a mirrored body the blade would point the wrong way round the circle.
  if (SpriteRenderer* sprite = m_sprite.Get()) sprite->SetFlipX(GetTransform().LossyScale().x <= 0.0f);
}

void SuperKnifeDamage::OnTriggerEnter(Collider2D& other) { Touch(*other.GetObject()); }

void SuperKnifeDamage::OnCollisionEnter(const Collision2D& collision) {
  if (collision.object) Touch(*collision.object);
}

void SuperKnifeDamage::Touch(Object& other) {
  if (!IsActiveAndEnabled()) return;
  TakeDamage* receiver = other.GetComponent<TakeDamage>();
  // Only objects that carry a TakeDamage are cut or pushed; the "Enemy" tag then decides who is
  // hurt.
  if (!receiver) return;
  if (other.CompareTag("Enemy")) {
    receiver->Damage(m_damage_box);
    if (!m_sound_kick.empty()) {
      if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_kick, Random::Range(0.8f, 1.0f));
    }
  }
  // The hit may have taken the body out of play; a pooled body keeps no push.
  if (!m_is_knocked || !other.ActiveInHierarchy()) return;
  if (Rigidbody2D* body = other.GetComponent<Rigidbody2D>()) {
    const Vector3 from = GetTransform().Position();
    const Vector3 to = other.GetTransform().Position();
    // Points from the knife to the body: with the knife at (0, 0) and the body at (3, 4) this is
    // (0.6, 0.8), and a force of 20 gives an impulse of (12, 16).
    const Vector2 away = Vector2{to.x - from.x, to.y - from.y}.Normalized();
    body->AddForce(away * m_force_knocked, ForceMode2D::Impulse);
  }
}

}  // namespace zr
