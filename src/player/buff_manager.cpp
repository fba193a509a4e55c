/*
 * Keeps the list of a player's running buffs: AddBuff starts or restarts one, OnUpdate ticks them,
 * and they leave by completing, by RestartLife or with the manager itself. The list holds plain
 * pointers, and dropping one deletes nothing here. Other code learns of a new buff through
 * ADD_BUFF and of the manager through the delayed BUFF_MANAGER broadcast.
 */
#include "player/buff_manager.hpp"

#include <algorithm>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "player/buff.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(BuffManager);

void BuffManager::OnCreate() { m_player_stat.Reset(GetObject()->GetComponent<PlayerStat>()); }

void BuffManager::OnEnable() { Messenger::AddListener(GameEvents::RESTART_LIFE, this, &BuffManager::RestartLife); }

void BuffManager::OnStart() { StartRoutine(Announce()); }

void BuffManager::OnDisable() { Messenger::RemoveListener(GameEvents::RESTART_LIFE, this, &BuffManager::RestartLife); }

void BuffManager::OnDestroy() {
  // Some buffs change shared state, such as MoneyBuff's factors, which would outlast the manager
  // if they were not stopped.
  for (Buff* buff : m_buffs) buff->Stop();
  m_buffs.clear();
}

Routine BuffManager::Announce() {
  co_await Wait(kAnnounceDelay);
  Messenger::Broadcast(GameEvents::BUFF_MANAGER, this);
}

void BuffManager::AddBuff(Buff* buff) {
  if (!buff || (m_player_stat && m_player_stat->IsDead())) return;
  // Buffs are matched by name, so a second object of the same name is not stored: the one in the
  // list restarts with its own number, and no ADD_BUFF goes out.
  auto same = std::find_if(m_buffs.begin(), m_buffs.end(), [&](Buff* b) { return b->Name() == buff->Name(); });
  if (same != m_buffs.end()) {
    (*same)->Activate((*same)->Number());
    return;
  }
  // The number is chosen while the buff is still outside the list, so that one left from an
  // earlier run cannot count as taken.
  buff->Activate(FreeNumber());
  m_buffs.push_back(buff);
  Messenger::Broadcast(GameEvents::ADD_BUFF, buff);
}

// The lowest icon slot no running buff holds. Walking the list for the first index
// whose buff does not carry it would hand out a slot twice once buffs are out of
// order ([0, 2, 1] gives 1 again).
int BuffManager::FreeNumber() const {
  // The loop always ends: n buffs hold at most n numbers, so one of 0 to n is free.
  for (int number = 0;; ++number) {
    const bool taken = std::any_of(m_buffs.begin(), m_buffs.end(), [&](Buff* b) { return b->Number() == number; });
    if (!taken) return number;
  }
}

void BuffManager::OnUpdate() {
  std::erase_if(m_buffs, [](Buff* b) { return b->IsCompleted(); });
  const float dt = Time::DeltaTime();
  const std::uint64_t frame = Time::FrameCount();
  for (Buff* buff : m_buffs) {
    if (buff->ClaimTick(frame)) buff->Process(dt);
  }
}

void BuffManager::RestartLife(Constants::TypePlayer) {
  for (Buff* buff : m_buffs) {
    if (buff->IsClearIfDead()) buff->Stop();
  }
  // The same flag picks the buffs to stop and to erase, so the stopped ones leave at once and not
  // at the next update.
  std::erase_if(m_buffs, [](Buff* b) { return b->IsClearIfDead(); });
}

void BuffManager::Describe(Fields<BuffManager>& f) { f("m_buffs", &BuffManager::m_buffs); }

}  // namespace zr
