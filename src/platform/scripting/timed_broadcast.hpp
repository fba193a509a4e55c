#pragma once

#include <string>

#include "platform/data/class_info.hpp"

namespace zr {

// Broadcasts a bus event without payload after a delay in game seconds, once or
// every `m_interval` seconds: a scene's way to say "the alarm goes off at 3 s".
class TimedBroadcast : public Component {
  ZR_CLASS(TimedBroadcast)
 public:
  static void Describe(Fields<TimedBroadcast>& f);

  void OnEnable() override;
  int BroadcastCount() const { return m_broadcasts; }

 private:
  Routine Run();

  std::string m_event;
  float m_delay = 1.0f;
  // 0 broadcasts once; above 0 repeats at that interval.
  float m_interval = 0.0f;
  int m_broadcasts = 0;
};

}  // namespace zr
