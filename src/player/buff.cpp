/*
 * Keeps the timer state that concrete buffs share: Start refills it, and ClaimTick lets one caller
 * per frame advance it.
 */
#include "player/buff.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_DEFINE_CLASS(Buff);

void Buff::Start(int number) {
  m_number = number;
  m_is_completed = false;
  m_curr_time = m_time_of_action;
}

void Buff::Describe(Fields<Buff>& f) {
  f("m_number", &Buff::m_number, DumpOnly);
  f("m_is_clear_if_dead", &Buff::m_is_clear_if_dead);
  f("m_name", &Buff::m_name);
  f("m_icon", &Buff::m_icon);
  f("m_time_of_action", &Buff::m_time_of_action);
  f("m_curr_time", &Buff::m_curr_time, DumpOnly);
  f("m_is_completed", &Buff::m_is_completed, DumpOnly);
}

bool Buff::ClaimTick(std::uint64_t frame) {
  // The field starts at the largest possible value, so a first call with frame 0 still succeeds.
  if (m_ticked_frame == frame) return false;
  m_ticked_frame = frame;
  return true;
}

}  // namespace zr
