#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/scripted_input.hpp"

namespace zr {

// Writes every input of a run (devices and the scripted timeline, not what the game
// makes of them) as an input timeline that --input plays again. Each event gets the
// real time of the frame it arrives in (a device's, between two frames, that of the
// one before), which is when the timeline hands it over again: a headless replay
// with the same seed samples it in the same frame. The file is a valid timeline
// after every frame.
class InputRecorder {
 public:
  // False, with the reason, when the file cannot be written.
  bool Open(const std::string& path, std::string& error);
  bool IsOpen() const { return m_file.is_open(); }
  // At `real_time`; kept until the next Flush.
  void Add(ScriptedInputEvent event, double real_time);
  void Flush();

  // The timeline entry of an event (times in seconds, positions in window pixels).
  static nlohmann::json ToJson(const ScriptedInputEvent& event);

 private:
  std::ofstream m_file;
  std::vector<ScriptedInputEvent> m_waiting;
  bool m_first = true;
};

}  // namespace zr
