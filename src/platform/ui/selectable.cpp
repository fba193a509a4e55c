/*
 * Turns pointer events and the interactable state into a tint, worked out at each call, so a
 * change of state shows without an event.
 */
#include "platform/ui/selectable.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void Selectable::Describe(Fields<Selectable>& f) {
  f("m_interactable", &Selectable::m_interactable);
  f("m_normal_color", &Selectable::m_normal_color);
  f("m_pressed_color", &Selectable::m_pressed_color);
  f("m_disabled_color", &Selectable::m_disabled_color);
  f("m_focusable", &Selectable::m_focusable);
  f("m_focus_primary", &Selectable::m_focus_primary);
  f("m_focus_back", &Selectable::m_focus_back);
}

Color Selectable::Tint() const {
  if (!IsInteractable()) return m_disabled_color;
  return m_pressed ? m_pressed_color : m_normal_color;
}

// A press that lands while not interactable stays ignored, even if the widget becomes interactable
// during it.
void Selectable::OnPointerDown() { m_pressed = IsInteractable(); }
void Selectable::OnPointerUp() { m_pressed = false; }

}  // namespace zr
