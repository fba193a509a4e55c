#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The horde that keeps coming: once a player first enters its zone, a pack of
// `m_count_per_wave` random enemies from its templates every `m_wave_interval`
// seconds, each pack from one of its spawn points (its children) that lies beyond the
// view of a living player but not far (`m_min_distance` to `m_max_distance`) and that
// a walk from that player reaches, so the pack runs into view; the interval runs
// only while the players can move (not in a scripted scene). After every
// `m_waves_before_quiet` packs the zone keeps quiet for `m_quiet_seconds`; every pack
// is `m_count_growth` bigger than the one before, so a fight builds up, and a pack
// waits for the next interval while `m_max_alive` (above 0) living enemies are already
// after the players (within `m_max_distance` of one, or hunting one from afar), so
// zones that overlap or a player who falls behind meet a crowd, not a pile (two
// players' crowd is as much bigger as their packs). The packs stop
// when the level is won, or after `m_max_waves` packs when that is above 0. They do
// not count for the level goal unless `m_is_ignore_target_level` is false. A zone with
// `m_is_hold_level` and a count of packs holds the level until its last pack is out:
// the kill-all goal is met only then, so the fight lasts as long as its waves (such a
// zone must lie where the players set out).
class HordeWaves : public Component {
  ZR_CLASS(HordeWaves)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  int WavesReleased() const { return m_waves_released; }
  bool HoldsLevel() const { return m_is_hold_level && m_max_waves > 0; }
  // The zones in play that hold the level and still have packs to send.
  static int ZonesHoldingLevel();
  // The size of the pack after `released` packs, before the players' share.
  float PackCount(int released) const;

  static void Describe(Fields<HordeWaves>& f);

 private:
  Routine Waves();
  // The spawn point for the next pack; none when no living player has one in reach.
  Object* ChooseSpawnPoint() const;
  // Living enemies within `m_max_distance` of a living player, or zombies anywhere
  // that hunt one (a pack on its way counts before it arrives).
  int EnemiesAfterPlayers() const;
  void OnNextLevel();

  std::vector<Ref<Object>> m_enemys;
  std::vector<Ref<Object>> m_spawn_points;
  float m_count_per_wave = 4.0f;
  float m_count_growth = 0.0f;
  float m_timer_spawn = 0.4f;
  float m_wave_interval = 10.0f;
  int m_waves_before_quiet = 4;
  float m_quiet_seconds = 20.0f;
  int m_max_waves = 0;
  int m_max_alive = 0;
  float m_min_distance = 11.0f;
  float m_max_distance = 20.0f;
  bool m_is_ignore_target_level = true;
  bool m_is_hold_level = false;
  int m_health = 0;
  bool m_is_activate = false;
  bool m_is_won = false;
  int m_waves_released = 0;
  bool m_is_spent = false;

  static inline PerRun<std::vector<Ref<HordeWaves>>, struct HoldingZonesTag> m_holding;
};

}  // namespace zr
