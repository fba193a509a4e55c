/*
 * Looks up the fill image and starts a routine that polls for the player's stat block; after that
 * OnUpdate reads the stat every frame, without events. Until both are there the fill stays as it
 * was.
 */
#include "player/hud/player_bar.hpp"

#include "platform/core/math_utils.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "player/player_stat.hpp"

namespace zr {

void PlayerBar::OnStart() {
  if (Object* fill = GetObject()->Find(m_fill_path)) m_fill.Reset(fill->GetComponent<Image>());
  StartRoutine(FindPlayer());
}

Routine PlayerBar::FindPlayer() {
  for (;;) {
    PlayerStat* stat =
        m_type_player == TypePlayer::PLAYERONE ? PlayerStat::GetPlayerStat_ONE() : PlayerStat::GetPlayerStat_TWO();
    if (stat) {
      // Stored before the hook runs, because ChargeBarManager's hook reads m_player_stat.
      m_player_stat.Reset(stat);
      OnPlayerFound(*stat);
      co_return;
    }
    co_await Wait(kLookupRetrySeconds);
  }
}

void PlayerBar::OnUpdate() {
  PlayerStat* stat = m_player_stat.Get();
  Image* fill = m_fill.Get();
  if (!stat || !fill) return;
  const StatValue* value = stat->GetStat(m_stat_type);
  // A current value of 30 with a full value of 120 fills a quarter.
  if (value) fill->SetFillAmount(math::SafeRatio(value->CurrValue(), value->Value()));
}

}  // namespace zr
