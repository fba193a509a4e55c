/*
 * Sends packs of enemies at intervals once something has entered its trigger. OnTriggerEnter
 * starts the Waves routine once; each round waits, asks EnemiesAfterPlayers whether there is room,
 * lets ChooseSpawnPoint pick a place and hands the pack to EnemyHorde. m_is_activate guards the
 * start, m_is_won ends the packs when NEXT_LEVEL is broadcast, and m_is_spent tells that none are
 * left. Zones that hold the level also enter themselves in the shared m_holding while enabled, and
 * ZonesHoldingLevel counts those still pending.
 */
#include "enemies/horde_waves.hpp"

#include <limits>
#include <utility>

#include "enemies/ai/ai_zombie.hpp"
#include "enemies/enemy_horde.hpp"
#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/navigation.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(HordeWaves);

void HordeWaves::Describe(Fields<HordeWaves>& f) {
  f("m_enemys", &HordeWaves::m_enemys);
  f("m_count_per_wave", &HordeWaves::m_count_per_wave);
  f("m_count_growth", &HordeWaves::m_count_growth, AtLeast(0.0f));
  f("m_timer_spawn", &HordeWaves::m_timer_spawn, AtLeast(0.05f));
  f("m_wave_interval", &HordeWaves::m_wave_interval, AtLeast(1.0f));
  f("m_waves_before_quiet", &HordeWaves::m_waves_before_quiet, AtLeast(1));
  f("m_quiet_seconds", &HordeWaves::m_quiet_seconds, AtLeast(0.0f));
  // Zero means no limit, both here and for m_max_alive.
  f("m_max_waves", &HordeWaves::m_max_waves, AtLeast(0));
  f("m_max_alive", &HordeWaves::m_max_alive, AtLeast(0));
  f("m_min_distance", &HordeWaves::m_min_distance, AtLeast(0.0f));
  f("m_max_distance", &HordeWaves::m_max_distance, AtLeast(0.0f));
  f("m_is_ignore_target_level", &HordeWaves::m_is_ignore_target_level);
  f("m_is_hold_level", &HordeWaves::m_is_hold_level);
  f("m_health", &HordeWaves::m_health);
  f("m_is_activate", &HordeWaves::m_is_activate, DumpOnly);
  f("m_waves_released", &HordeWaves::m_waves_released, DumpOnly);
  f("m_is_spent", &HordeWaves::m_is_spent, DumpOnly);
}

void HordeWaves::OnCreate() {
  m_spawn_points.clear();
  for (Object* child : GetObject()->Children()) m_spawn_points.emplace_back(child);
  if (m_enemys.empty() || m_spawn_points.empty()) {
    Log::Warning("HordeWaves on '" + GetObject()->Path() +
                 "' needs enemy templates and spawn points (children): it never starts");
    // Marked as already started, so the trigger is ignored, and as spent, so a zone that cannot
    // send anything does not hold the level for good.
    m_is_activate = true;
    m_is_spent = true;
  }
  m_count_per_wave = EnemyHorde::ClampCount(m_count_per_wave);
}

float HordeWaves::PackCount(int released) const {
  // Growth is added per pack already released: 4 per wave with a growth of 0.5 gives 4 for the
  // first pack and 5.5 for the fourth (`released` is 3), before the clamp.
  return EnemyHorde::ClampCount(m_count_per_wave + m_count_growth * static_cast<float>(released));
}

void HordeWaves::OnEnable() {
  Messenger::AddListener(GameEvents::NEXT_LEVEL, this, &HordeWaves::OnNextLevel);
  if (HoldsLevel()) m_holding->emplace_back(this);
}

void HordeWaves::OnDisable() {
  Messenger::RemoveListener(GameEvents::NEXT_LEVEL, this, &HordeWaves::OnNextLevel);
  // Also clears out entries whose zone no longer exists.
  std::erase_if(m_holding.Value(), [this](const Ref<HordeWaves>& zone) { return !zone || zone.Get() == this; });
}

int HordeWaves::ZonesHoldingLevel() {
  int holding = 0;
  for (const Ref<HordeWaves>& zone : m_holding.Value()) {
    // A zone that nobody has entered yet counts as well, since it is not spent.
    if (const HordeWaves* waves = zone.Get(); waves && !waves->m_is_spent && !waves->m_is_won) ++holding;
  }
  return holding;
}

void HordeWaves::OnNextLevel() {
  // Stopping the routine keeps Waves from reaching the line that sets m_is_spent, so this flag is
  // what releases a holding zone after a win.
  m_is_won = true;
  StopAllRoutines();
}

void HordeWaves::OnTriggerEnter(Collider2D& /*other*/) {
  // The collider itself is not examined: the first one to enter an enabled zone starts it, and
  // later ones change nothing.
  if (m_is_activate || m_is_won || !IsActiveAndEnabled()) return;
  m_is_activate = true;
  StartRoutine(Waves());
}

// Tests each point against each living player, with both distance limits included. A point that
// suits both players is listed twice, so it is drawn twice as often as one that suits a single
// player.
Object* HordeWaves::ChooseSpawnPoint() const {
  std::vector<Object*> fitting;
  for (const PlayerStat* player : {PlayerStat::GetPlayerStat_ONE(), PlayerStat::GetPlayerStat_TWO()}) {
    if (!player || player->IsDead()) continue;
    const Vector2 from = player->GetTransform().Position().XY();
    for (const Ref<Object>& ref : m_spawn_points) {
      Object* point = ref.Get();
      if (!point) continue;
      const Vector2 at = point->GetTransform().Position().XY();
      const float distance = Vector2::Distance(from, at);
      if (distance < m_min_distance || distance > m_max_distance) continue;
      // Without a navigation mesh the walk cannot be checked, and distance alone decides.
      if (Navigation::Current().HasMesh() && !Navigation::Current().Reachable(from, at)) continue;
      fitting.push_back(point);
    }
  }
  if (fitting.empty()) return nullptr;
  return fitting[static_cast<std::size_t>(Random::Range(0, static_cast<int>(fitting.size())))];
}

int HordeWaves::EnemiesAfterPlayers() const {
  std::vector<Vector2> players;
  for (const PlayerStat* player : {PlayerStat::GetPlayerStat_ONE(), PlayerStat::GetPlayerStat_TWO()}) {
    if (player && !player->IsDead()) players.push_back(player->GetTransform().Position().XY());
  }
  int after = 0;
  for (const EnemyStat* enemy : Engine::Current().FindObjectsOfType<EnemyStat>()) {
    if (enemy->GetHealth().CurrValue() <= 0.0f) continue;
    const AIZombie* zombie = enemy->GetObject()->GetComponent<AIZombie>();
    bool counts = zombie && zombie->GetStateAI() == AIZombie::StateAI::ATTACK_PLAYER;
    const Vector2 at = enemy->GetTransform().Position().XY();
    // Joined with "or", so an enemy near both players, or both near and hunting, still adds just
    // one.
    for (const Vector2& player : players) counts = counts || Vector2::Distance(player, at) <= m_max_distance;
    after += counts;
  }
  return after;
}

Routine HordeWaves::Waves() {
  int since_quiet = 0;
  RoutineHandle last_pack;
  while (!m_is_won && (m_max_waves <= 0 || m_waves_released < m_max_waves)) {
    // The first pack comes an interval after the players set out, not on top of them,
    // and no pack comes while a scripted scene holds the players.
    while (Constants::IS_BLOCK_CONTROLL) co_await NextFrame();
    co_await Wait(m_wave_interval);
    while (Constants::IS_BLOCK_CONTROLL) co_await NextFrame();
    // Two players hold off a bigger crowd, as they meet bigger packs.
    const float crowd = EnemyHorde::ForPlayers(static_cast<float>(m_max_alive), EnemyHorde::PlayersInPlay());
    // Goes back to a full interval of waiting. The skipped pack is not counted as released, so a
    // zone with a limit still has it to send; the same holds when no spawn point fits.
    if (m_max_alive > 0 && static_cast<float>(EnemiesAfterPlayers()) >= crowd) continue;
    if (Object* point = ChooseSpawnPoint()) {
      EnemyHorde::Params pack{m_enemys, {Ref<Object>(point)},     m_timer_spawn, PackCount(m_waves_released),
                              true,     m_is_ignore_target_level, m_health};
      // Not awaited here: the pack trickles out while the next interval already runs. The handle
      // is kept for the wait after the loop.
      last_pack = StartRoutine(EnemyHorde::Release(std::move(pack)));
      ++m_waves_released;
      // Leaves before the quiet pause, which would otherwise keep a holding zone unspent for
      // m_quiet_seconds after its last pack.
      if (m_max_waves > 0 && m_waves_released >= m_max_waves) break;
      if (++since_quiet >= m_waves_before_quiet) {
        since_quiet = 0;
        // The pause adds to the next interval: with the defaults, 20 + 10 = 30 seconds pass after
        // every fourth pack at the least.
        co_await Wait(m_quiet_seconds);
      }
    }
  }
  // Once the last pack is out the zone lets the level go.
  co_await WaitFor(last_pack);
  m_is_spent = true;
}

}  // namespace zr
