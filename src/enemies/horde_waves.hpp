#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The horde that keeps coming: once a player first enters its zone, a pack of
// `m_count_per_wave` random enemies from its templates every `m_wave_interval`
// seconds, each pack from one of its spawn points (its children) that lies beyond the
// view of a living player but not far (`m_min_distance` to `m_max_distance`) and that
// a walk from that player reaches, so the pack runs into view. After every
// `m_waves_before_quiet` packs the zone keeps quiet for `m_quiet_seconds`. The packs
// do not count for the level goal (unless `m_is_ignore_target_level` is false); they
// stop when the level is won, or after `m_max_waves` packs when that is above 0.
class HordeWaves : public Component {
  ZR_CLASS(HordeWaves)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  int WavesReleased() const { return m_waves_released; }

  static void Describe(Fields<HordeWaves>& f);

 private:
  Routine Waves();
  // The spawn point for the next pack; none when no living player has one in reach.
  Object* ChooseSpawnPoint() const;
  void OnNextLevel();

  std::vector<Ref<Object>> m_enemys;
  std::vector<Ref<Object>> m_spawn_points;
  float m_count_per_wave = 4.0f;
  float m_timer_spawn = 0.4f;
  float m_wave_interval = 10.0f;
  int m_waves_before_quiet = 4;
  float m_quiet_seconds = 20.0f;
  int m_max_waves = 0;
  float m_min_distance = 11.0f;
  float m_max_distance = 20.0f;
  bool m_is_ignore_target_level = true;
  int m_health = 0;
  bool m_is_activate = false;
  bool m_is_won = false;
  int m_waves_released = 0;
};

}  // namespace zr
