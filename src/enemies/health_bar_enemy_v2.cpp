/*
 * Keeps a bar in step with the health of the enemy above it, by listening to that health's changes
 * while enabled. OnEnable puts the bar into its full, hidden state, and each change then derives
 * visibility, colour and width from a single value, the share of health lost.
 */
#include "enemies/health_bar_enemy_v2.hpp"

#include "platform/core/log.hpp"
#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(HealthBarEnemyV2);

void HealthBarEnemyV2::OnCreate() {
  Object* parent = GetObject()->Parent();
  // The search starts at the parent, so a bar without one finds no stat and stays hidden.
  m_enemy_stat.Reset(parent ? parent->GetComponentInParent<EnemyStat>() : nullptr);
  m_sprite_render.Reset(GetObject()->GetComponent<SpriteRenderer>());
  if (!m_enemy_stat) Log::Warning("HealthBarEnemyV2 on '" + GetObject()->Path() + "' is not below an EnemyStat");
}

void HealthBarEnemyV2::OnEnable() {
  if (m_enemy_stat) m_enemy_stat->GetHealth().CurrValueChange.Add(this, &HealthBarEnemyV2::OnHealthChanged);
  // Set by hand, because the enemy may have refilled its health before this bar was listening.
  GetTransform().SetLocalScale({m_max_width, kHeight, 1.0f});
  if (m_sprite_render) {
    m_sprite_render->SetColor(m_begin_color);
    m_sprite_render->SetEnabled(false);
  }
}

void HealthBarEnemyV2::OnDisable() {
  if (m_enemy_stat) m_enemy_stat->GetHealth().CurrValueChange.Remove(this, &HealthBarEnemyV2::OnHealthChanged);
}

void HealthBarEnemyV2::OnHealthChanged(float current) {
  if (!m_enemy_stat) return;
  // With base 200 and current 50, `lost` is 0.75 and a 0.6 wide bar shrinks to 0.15. The clamp
  // treats health above the base as nothing lost.
  const float lost = math::Clamp01(1.0f - math::SafeRatio(current, m_enemy_stat->GetHealth().BaseValue()));
  // Refilling to full (a new life from the pool, a spawner's override) keeps it hidden.
  if (m_sprite_render) {
    m_sprite_render->SetEnabled(lost > 0.0f);
    m_sprite_render->SetColor(Color::Lerp(m_begin_color, m_end_color, lost));
  }
  GetTransform().SetLocalScale({m_max_width * (1.0f - lost), kHeight, 1.0f});
}

void HealthBarEnemyV2::Describe(Fields<HealthBarEnemyV2>& f) {
  f("m_max_width", &HealthBarEnemyV2::m_max_width);
  f("m_begin_color", &HealthBarEnemyV2::m_begin_color);
  f("m_end_color", &HealthBarEnemyV2::m_end_color);
}

}  // namespace zr
