#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A coin on the floor: the first player to touch it becomes its target, it flies to
// that player and, once close enough, credits its value, shows the amount gained and
// returns to the pool.
class MoneyBonus : public Component {
  ZR_CLASS(MoneyBonus)
 public:
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  int Money() const { return m_money; }
  Object* Target() const { return m_target.Get(); }

  static void Describe(Fields<MoneyBonus>& f);

 private:
  void Collect();

  bool m_is_activate = false;
  int m_money = 1;
  Ref<Object> m_shine;
  // Played by the sound manager; empty plays nothing.
  std::string m_sound_money;
  Ref<Object> m_target;
  float m_speed_move = 2.0f;
  float m_distance_to_take = 0.2f;
};

}  // namespace zr
