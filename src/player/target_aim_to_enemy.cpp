/*
 * Locking on starts a routine that brings the sprite in over m_time_show seconds, while the
 * per-frame update keeps the marker on its target. Showing and hiding both stop a running routine
 * first, so two animations never drive the sprite at once.
 */
#include "player/target_aim_to_enemy.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(TargetAIMtoEnemy);

void TargetAIMtoEnemy::OnCreate() {
  // The search begins at the children, so a sprite on the marker's own object is passed over.
  for (Object* child : GetObject()->Children()) {
    if (SpriteRenderer* sprite = child->GetComponentInChildren<SpriteRenderer>(true)) {
      m_sprite.Reset(sprite);
      break;
    }
  }
  if (m_sprite) m_sprite->SetEnabled(false);
}

void TargetAIMtoEnemy::OnUpdate() {
  if (Object* target = m_target.Get()) GetTransform().SetPosition(target->GetTransform().Position());
}

void TargetAIMtoEnemy::ShowTarget(Object* target) {
  if (!m_is_hide && m_target.Get() == target) return;
  m_target.Reset(target);
  m_is_hide = false;
  if (m_appear) StopRoutine(m_appear);
  if (target) GetTransform().SetPosition(target->GetTransform().Position());
  m_appear = StartRoutine(Appear());
}

Routine TargetAIMtoEnemy::Appear() {
  if (!m_sprite) co_return;
  m_sprite->SetEnabled(true);
  Transform& sprite = m_sprite->GetTransform();
  const float start_angle = Random::Range(-360.0f, 360.0f);
  const float turn = Random::Range(0, 100) <= 50 ? -180.0f : 180.0f;
  Color color = m_sprite->GetColor();
  for (float t = 0.0f;; t += Time::DeltaTime()) {
    // With m_time_show at 0.8, 0.2 seconds in gives k = 0.25: alpha 0.175, scale 1.325 and an
    // eighth of a turn. A time of zero or less jumps to the end state.
    const float k = m_time_show > 0.0f ? std::min(t / m_time_show, 1.0f) : 1.0f;
    color.a = kShownAlpha * k;
    m_sprite->SetColor(color);
    sprite.SetLocalRotation(start_angle + turn * k);
    sprite.SetLocalScale(Vector3::Lerp(m_scale_big, m_scale_small, k));
    if (k >= 1.0f) break;
    co_await NextFrame();
  }
  // Cleared so that a later ShowTarget or Hide does not stop a routine that has already ended.
  m_appear = {};
}

void TargetAIMtoEnemy::FastHide() {
  if (!m_is_hide) Hide();
}

void TargetAIMtoEnemy::Hide() {
  if (m_appear) StopRoutine(m_appear);
  m_appear = {};
  if (m_sprite) m_sprite->SetEnabled(false);
  m_target.Reset(nullptr);
  m_is_hide = true;
}

void TargetAIMtoEnemy::Describe(Fields<TargetAIMtoEnemy>& f) {
  f("m_time_show", &TargetAIMtoEnemy::m_time_show);
  f("m_scale_big", &TargetAIMtoEnemy::m_scale_big);
  f("m_scale_small", &TargetAIMtoEnemy::m_scale_small);
  f("m_target", &TargetAIMtoEnemy::m_target);
  f("m_is_hide", &TargetAIMtoEnemy::m_is_hide);
}

}  // namespace zr
