#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A horde waiting in the boss's arena: the boss's next roar releases it at the
// activator's spawn points (its children), and then the activator is spent. An arena
// that answers several roars holds several activators: all that listen answer the
// next roar, so waves meant for later roars wait switched off, each switched on by
// the activator before it (`m_after`) once that one has answered.
class BossRoarActivator : public Component {
  ZR_CLASS(BossRoarActivator)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsAnswering() const { return m_is_answering; }

  static void Describe(Fields<BossRoarActivator>& f);

 private:
  void OnRoar(float health_percent);
  Routine Answer();

  std::vector<Ref<Object>> m_enemys;
  std::vector<Ref<Object>> m_spawn_points;
  float m_timer_spawn = 0.3f;
  float m_count_zombie_spawn = 2.0f;
  bool m_is_attack_immediately = true;
  bool m_is_ignore_target_level = false;
  int m_health = 0;
  // Switched on once this activator has answered: the wave of the next roar.
  Ref<Object> m_after;
  // Answering a roar: the next one is left to the other activators.
  bool m_is_answering = false;
};

}  // namespace zr
