#pragma once

#include "player/buff.hpp"

namespace zr {

class PlayerStat;

// Health in ticks for every living player: `m_value` every `m_duration` seconds while
// the buff runs, the first tick on its first frame.
class HealthBuff : public Buff {
  ZR_CLASS(HealthBuff)
 public:
  void Activate(int number) override;
  void Process(float delta_time) override;
  void Stop() override;

  static void Describe(Fields<HealthBuff>& f);

 private:
  static void Heal(PlayerStat* player, int amount);

  int m_value = 1;
  float m_duration = 1.0f;
  float m_colldown = 0.0f;
};

}  // namespace zr
