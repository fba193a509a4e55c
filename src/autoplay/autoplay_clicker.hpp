#pragma once

#include <map>
#include <string>

namespace zr {

class Button;

// Presses on-screen buttons by their object paths, as a player taps them: only a
// button that is shown and interactable, one press at a time with a pause after it
// (panels slide and fade), and at most a few presses of the same button while it
// stays up, so that a button that does nothing gives way to the next choice.
class AutoplayClicker {
 public:
  static constexpr double kInterval = 0.6;
  static constexpr int kPressesPerButton = 3;

  // Whether the object at `path` in the open scene or among the survivors is shown.
  static bool Shown(const std::string& path);
  // The button at `path` in the open scene or among the survivors, when it is shown
  // and can be pressed.
  static Button* Pressable(const std::string& path);
  // No press for `seconds` from now (a scene fading in wires its buttons meanwhile).
  void Pause(double seconds);
  // Whether the pause after the last press is over.
  bool Ready() const;
  // Presses the button when it is pressable, the pause is over and it was not pressed
  // too often yet; true when it was pressed.
  bool Press(const std::string& path);
  // Whether `path` was pressed as often as it may be since the last Forget.
  bool Spent(const std::string& path) const;
  // Counts `path` as pressed as often as it may be (its work is done).
  void Exhaust(const std::string& path) { m_presses[path] = kPressesPerButton; }
  // Starts the press counts afresh (the panel that held the buttons is gone).
  void Forget() { m_presses.clear(); }

 private:
  double m_next = 0.0;
  std::map<std::string, int> m_presses;
};

}  // namespace zr
