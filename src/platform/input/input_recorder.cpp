/*
 * Appends input events to a JSON array on disk that is closed again after each write. Open writes
 * an empty list, Add stamps events and holds them in memory, and Flush writes the held ones over
 * the closing bracket and closes the list anew. Flush relies on the exact bytes that Open and the
 * Flush before it left at the end.
 */
#include "platform/input/input_recorder.hpp"

namespace zr {

bool InputRecorder::Open(const std::string& path, std::string& error) {
  m_file.open(path, std::ios::out | std::ios::trunc);
  if (!m_file) {
    error = "cannot be written";
    return false;
  }
  // The list starts out empty but closed; its last two bytes, "]" and the line end, are what the
  // first Flush overwrites.
  m_file << "[\n]\n";
  m_file.flush();
  m_first = true;
  return true;
}

void InputRecorder::Add(ScriptedInputEvent event, double real_time) {
  if (!m_file.is_open()) return;
  // Replaces whatever time the event came with.
  event.t = real_time;
  m_waiting.push_back(std::move(event));
}

// With no entry yet the write starts 2 bytes before the end, at "]\n"; after an entry it starts 3
// bytes before, at "\n]\n", so the comma lands right behind the last entry. The new text is longer
// than what it covers, so nothing of the old ending remains.
void InputRecorder::Flush() {
  if (!m_file.is_open() || m_waiting.empty()) return;
  // Over the closing "]" (and the line end before it), which follows again.
  m_file.seekp(m_first ? -2 : -3, std::ios::end);
  for (const ScriptedInputEvent& e : m_waiting) {
    m_file << (m_first ? "" : ",\n") << ToJson(e).dump();
    m_first = false;
  }
  m_file << "\n]\n";
  m_file.flush();
  m_waiting.clear();
}

nlohmann::json InputRecorder::ToJson(const ScriptedInputEvent& e) {
  using Kind = ScriptedInputEvent::Kind;
  nlohmann::json j = {{"t", e.t}};
  switch (e.kind) {
    case Kind::Key: j["key"] = e.name, j["down"] = e.down; break;
    case Kind::Button: j["button"] = e.name, j["down"] = e.down; break;
    case Kind::Click: j["click"] = e.name; break;
    case Kind::Touch:
      j["touch"] = {{"id", e.touch_id}, {"phase", e.phase}, {"x", e.position.x}, {"y", e.position.y}};
      break;
    case Kind::Mouse:
      j["mouse"] = {{"x", e.position.x}, {"y", e.position.y}};
      // A negative button, the default, marks a plain move, which gets no "button" or "down".
      if (e.mouse_button >= 0) j["mouse"]["button"] = e.mouse_button, j["mouse"]["down"] = e.down;
      break;
    case Kind::PadButton: j["pad"] = {{"id", e.pad}, {"button", e.name}, {"down", e.down}}; break;
    case Kind::PadAxis: j["pad"] = {{"id", e.pad}, {"axis", e.name}, {"value", e.value}}; break;
    case Kind::PadConnection: j["pad"] = {{"id", e.pad}, {"connected", e.down}}; break;
  }
  return j;
}

}  // namespace zr
