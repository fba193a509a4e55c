#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace zr {

class Object;

// Records what a run did (bus events, log lines) and writes the --dump file: the
// scene, clock, saved state, every object with its described fields, the events and
// the log.
class StateDump {
 public:
  StateDump();
  ~StateDump();
  StateDump(const StateDump&) = delete;
  StateDump& operator=(const StateDump&) = delete;

  // True once a bus event of that name was broadcast.
  bool SawEvent(const std::string& name) const;
  nlohmann::json Build() const;
  bool Write(const std::string& file) const;

  static nlohmann::json DescribeObject(const Object& o);

 private:
  LogCapture m_log;
  nlohmann::json m_events = nlohmann::json::array();
  // The names among m_events: a run stopped by an event asks every frame, and a scan of
  // all events grew slower with every minute of play.
  std::set<std::string, std::less<>> m_event_names;
};

}  // namespace zr
