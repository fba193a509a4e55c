#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class EnemyStat;

// Makes a walking attacker run once its health falls below half: at the first such
// change it calls ToRun on the enemy's attack behaviour, once per life.
class HalfLivesRun : public Component {
  ZR_CLASS(HalfLivesRun)
 public:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsActivate() const { return m_is_activate; }

  static void Describe(Fields<HalfLivesRun>& f);

 private:
  void OnHealthChanged(float current);

  Ref<EnemyStat> m_enemy_stat;
  bool m_is_activate = false;
};

}  // namespace zr
