#pragma once

#include <vector>

#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class TakeDamage;

// A fragile object (a gas tank, a cracked pipe): the first projectile that touches it
// sets it off, every receiver in its list takes a crushing hit, and the object is
// gone for good.
class DoNotShoot : public Component {
  ZR_CLASS(DoNotShoot)
 public:
  static constexpr float kDamage = 1000.0f;
  static constexpr float kPierce = 100.0f;

  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  const DamageBox& GetDamageBox() const { return m_damage_box; }

  static void Describe(Fields<DoNotShoot>& f);

 private:
  std::vector<Ref<TakeDamage>> m_take_damage;
  DamageBox m_damage_box;
  bool m_is_activate = false;
};

}  // namespace zr
