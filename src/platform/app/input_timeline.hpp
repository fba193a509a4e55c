#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/input/scripted_input.hpp"

namespace zr {

// The --input file: a JSON list of timed events by real time, delivered at the
// start of the first frame whose real time reaches them.
//   {"t":0.5,"key":"D","down":true}
//   {"t":1.2,"button":"Shoot","down":true}
//   {"t":2,"click":"Canvas/PanelPause/ButtonPlay"}
//   {"t":2.5,"touch":{"id":0,"phase":"began","x":100,"y":500}}
//   {"t":3,"mouse":{"x":640,"y":360,"button":0,"down":true}}
//   {"t":3.5,"pad":{"id":0,"button":"a","down":true}}     controller buttons and axes,
//   {"t":3.6,"pad":{"id":0,"axis":"leftx","value":0.8}}   by SDL's names
//   {"t":4,"pad":{"id":1,"connected":false}}
// Times run from 0 to kMaxTime seconds, positions within a million pixels of the
// origin, ids and buttons are ints.
class InputTimeline : public EngineModule {
 public:
  static constexpr double kMaxTime = 1e7;
  // The largest file read as a timeline: an hour of busy play is a few megabytes.
  static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

  // None and a reason when the text is not a valid timeline.
  static std::optional<std::vector<ScriptedInputEvent>> Parse(const std::string& text, std::string& error);

  void SetEvents(std::vector<ScriptedInputEvent> events);
  std::size_t Pending() const { return m_events.size() - m_next; }
  void OnInput() override;

 private:
  std::vector<ScriptedInputEvent> m_events;
  std::size_t m_next = 0;
};

}  // namespace zr
