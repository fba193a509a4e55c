/*
 * Finds the Damageable and the sprite once at creation, then polls the health on each late update
 * to hide or fill the bar.
 */
#include "foundations/health_bar.hpp"

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(HealthBar);

void HealthBar::OnCreate() {
  Object* parent = GetObject()->Parent();
  m_damageable.Reset(parent ? parent->GetComponentInParent<Damageable>() : nullptr);
  m_renderer.Reset(GetObject()->GetComponent<SpriteRenderer>());
}

void HealthBar::OnLateUpdate() {
  if (!m_damageable || !m_renderer) return;
  const int current = m_damageable->CurrentHealth();
  const int max = m_damageable->MaxHealth();
  // A maximum of 0 with no health left also ends here, so the bar stays hidden.
  if (current >= max) {
    m_renderer->SetEnabled(false);
    return;
  }
  m_renderer->SetEnabled(true);
  GetTransform().SetRotation(0.0f);
  // Health 30 of 120 fills a quarter; the casts keep the division from being done in integers.
  m_renderer->SetFillAmount(math::SafeRatio(static_cast<float>(current), static_cast<float>(max)));
}

}  // namespace zr
