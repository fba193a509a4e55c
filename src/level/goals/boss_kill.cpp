/*
 * Turns the boss's death message into the level's win message after a delay, listening just while
 * enabled.
 */
#include "level/goals/boss_kill.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(BossKill);

void BossKill::OnEnable() { Messenger::AddListener(GameEvents::BOSS_IS_DEAD, this, &BossKill::BossIsDead); }

void BossKill::OnDisable() { Messenger::RemoveListener(GameEvents::BOSS_IS_DEAD, this, &BossKill::BossIsDead); }

void BossKill::BossIsDead() {
  // A repeated death message restarts the three seconds, so one win is announced, counted from the
  // last message.
  StopAllRoutines();
  StartRoutine(WinAfterDelay());
}

Routine BossKill::WinAfterDelay() {
  co_await Wait(kWinDelaySeconds);
  Messenger::Broadcast(GameEvents::NEXT_LEVEL);
}

void BossKill::Describe(Fields<BossKill>& /*f*/) {}

}  // namespace zr
