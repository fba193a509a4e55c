#pragma once

namespace zr {

class InputModule;

// What the window losing its focus does to a run: the game is stored at once and
// every held key, button and finger is let go. An interactive touch run (a phone
// going to the background) also stands still until the focus returns; a scripted
// run (--seconds, --frames, --input) never does, so it ends on time under a window
// manager that takes the focus away, or under none that ever gives it.
class FocusPolicy {
 public:
  FocusPolicy(InputModule& input, bool touch_run, bool scripted_run)
      : m_input(input), m_touch_run(touch_run), m_scripted_run(scripted_run) {}

  void OnFocusChanged(bool focused);
  // True while the run's clock stands still.
  bool Suspended() const { return m_suspended; }

 private:
  InputModule& m_input;
  bool m_touch_run;
  bool m_scripted_run;
  bool m_suspended = false;
};

}  // namespace zr
