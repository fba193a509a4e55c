#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A trap: the first time anything enters its zone it waits a second and then
// releases a horde of random enemies from its templates at random spawn points (its
// children), one every `m_timer_spawn` seconds, and then removes itself.
class TrapHordeZombies : public Component {
  ZR_CLASS(TrapHordeZombies)
 public:
  // Raised when the trap fires.
  MulticastEvent<> OnActivate;

  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  float CountZombieSpawn() const { return m_count_zombie_spawn; }

  static void Describe(Fields<TrapHordeZombies>& f);

 private:
  Routine Horde();

  bool m_is_activate = false;
  std::vector<Ref<Object>> m_enemys;
  std::vector<Ref<Object>> m_spawn_points;
  float m_timer_spawn = 0.3f;
  // A float: a count of 2.5 releases three (0, 1 and 2 are below it).
  float m_count_zombie_spawn = 5.0f;
  bool m_is_attack_immediately = true;
  bool m_is_ignore_target_level = false;
  int m_health = 0;
};

}  // namespace zr
