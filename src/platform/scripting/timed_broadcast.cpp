/*
 * Starts a routine on enable that waits out the delay, then broadcasts once or repeatedly; without
 * an event name it only warns.
 */
#include "platform/scripting/timed_broadcast.hpp"

#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(TimedBroadcast);

void TimedBroadcast::Describe(Fields<TimedBroadcast>& f) {
  f("m_event", &TimedBroadcast::m_event);
  f("m_delay", &TimedBroadcast::m_delay);
  f("m_interval", &TimedBroadcast::m_interval);
  f("m_broadcasts", &TimedBroadcast::m_broadcasts);
}

void TimedBroadcast::OnEnable() {
  if (m_event.empty()) {
    Log::Warning("TimedBroadcast on '" + GetObject()->Name() + "' has no event name");
    return;
  }
  StartRoutine(Run());
}

Routine TimedBroadcast::Run() {
  co_await Wait(m_delay);
  for (;;) {
    // Counted first, so a listener that reads BroadcastCount finds the current broadcast included.
    ++m_broadcasts;
    Messenger::Broadcast(m_event);
    // A delay of 3 and an interval of 2 broadcast at about 3, 5 and 7 s; a negative interval ends
    // here like 0.
    if (m_interval <= 0.0f) co_return;
    co_await Wait(m_interval);
  }
}

}  // namespace zr
