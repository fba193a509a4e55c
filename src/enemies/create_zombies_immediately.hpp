#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A trigger zone that, the first time anything enters it, spawns its list of enemy
// templates at once, one per spawn point (its children, in order, round and round),
// and then removes itself.
class CreateZombiesImmediately : public Component {
  ZR_CLASS(CreateZombiesImmediately)
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }

  static void Describe(Fields<CreateZombiesImmediately>& f);

 private:
  void Spawn();

  bool m_is_activate = false;
  std::vector<Ref<Object>> m_enemys;
  std::vector<Ref<Object>> m_spawn_points;
  bool m_is_attack_immediately = true;
  bool m_is_ignore_target_level = false;
  int m_health = 0;
};

}  // namespace zr
