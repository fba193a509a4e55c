#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/ui/selectable.hpp"

namespace zr {

class InputModule;

// Menus without a pointer: one widget of the dialogs on screen has the focus and is
// drawn with a frame. Arrows, the D-pad and the left stick move the focus to the
// nearest widget in that direction; Enter, Space and the controller's A press it;
// Escape and B press the dialog's back. The focus starts on the primary action of
// what is on screen and jumps to the primary action of a dialog that appears. Using
// the pointer hides the frame until the next key or button.
class FocusNavigator {
 public:
  enum class Direction { Up, Down, Left, Right };
  // A widget the focus can reach now, with its box in window pixels (y down).
  struct Candidate {
    Ref<Selectable> widget;
    Vector2 min;
    Vector2 max;
  };
  using Press = std::function<void(Selectable&)>;

  // The candidate nearest to `from` in the direction (window pixels, y down), or -1
  // when none lies that way.
  static int Nearest(const Candidate& from, Direction direction, const std::vector<Candidate>& candidates);

  // One frame: `candidates` are the widgets reachable now in hierarchy order.
  void Update(const InputModule& input, std::vector<Candidate> candidates, float real_dt, const Press& press);
  // The pointer was used: the frame hides.
  void HideHighlight() { m_shown = false; }
  void Draw(DrawList& list, const PixelRect& clip) const;

  Selectable* Focused() const { return m_focused.Get(); }
  bool HighlightShown() const { return m_shown && m_focused; }

 private:
  void Move(Direction direction);
  // The stick leaning one way moves once, then again while it is held.
  bool StickStep(const InputModule& input, float real_dt, Direction& direction);

  std::vector<Candidate> m_candidates;
  std::vector<Ref<Selectable>> m_primaries;
  Ref<Selectable> m_focused;
  Vector2 m_focused_min{};
  Vector2 m_focused_max{};
  bool m_shown = true;
  int m_stick_direction = -1;
  float m_stick_wait = 0.0f;
};

}  // namespace zr
