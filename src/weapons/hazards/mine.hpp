#pragma once

#include <string>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A mine: anything with a damage receiver that touches it (a zombie, a player, a
// barrel) sets it off. Projectiles carry no receiver and pass over it. The blast
// hurts everybody in its radius, enemies ten times over, and the mine returns to
// the pool.
class Mine : public Component {
  ZR_CLASS(Mine)
 public:
  void OnEnable() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnCollisionEnter(const Collision2D& collision) override;

  bool IsDestroy() const { return m_is_destroy; }
  DamageBox& GetDamageBox() { return m_damage_box; }

  static void Describe(Fields<Mine>& f);

 private:
  void Touch(Object* other);

  Ref<Object> m_anim_explosion;
  float m_explosion_force = 1200.0f;
  float m_explosion_radius = 3.0f;
  DamageBox m_damage_box;
  // Set when the mine goes off, so a second touch in the same step (or a blast it
  // set off itself) cannot explode it again.
  bool m_is_destroy = false;
  std::string m_sound_expl = "expl";
};

}  // namespace zr
