#pragma once

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class EnemyStat;
class SpriteRenderer;

// A bar over an enemy, on a child of it: hidden until the enemy has lost health, then
// as wide as the share of health left and shading from the begin to the end colour.
class HealthBarEnemyV2 : public Component {
  ZR_CLASS(HealthBarEnemyV2)
 public:
  static constexpr float kHeight = 0.15f;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<HealthBarEnemyV2>& f);

 private:
  void OnHealthChanged(float current);

  Ref<EnemyStat> m_enemy_stat;
  Ref<SpriteRenderer> m_sprite_render;
  float m_max_width = 0.6f;
  Color m_begin_color{0.0f, 1.0f, 0.0f, 1.0f};
  Color m_end_color{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace zr
