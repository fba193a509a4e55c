#pragma once

#include "platform/core/color.hpp"
#include "platform/data/class_info.hpp"
#include "platform/ui/pointer_target.hpp"

namespace zr {

// The common part of buttons and toggles: the interactable flag and the tint of the
// graphics on the same object (normal, pressed, not interactable). A widget is
// interactable only when its flag and every canvas group above it allow it.
class Selectable : public Component, public PointerTarget {
 public:
  static void Describe(Fields<Selectable>& f);

  // Its part in moving the focus by keys and controllers: the primary action a
  // dialog's focus starts on, the dialog's back (Escape and the controller's B press
  // it), or out of the focus order altogether (a level's on-screen controls).
  bool IsFocusPrimary() const { return m_focus_primary; }
  bool IsFocusBack() const { return m_focus_back; }
  bool IsFocusable() const { return m_focusable; }
  void SetFocusPrimary(bool primary) { m_focus_primary = primary; }
  void SetFocusBack(bool back) { m_focus_back = back; }
  void SetFocusable(bool focusable) { m_focusable = focusable; }

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  // The flag, the groups above and being active and enabled.
  bool IsInteractable() const { return m_interactable && m_groups_allow && IsActiveAndEnabled(); }
  bool IsPressed() const { return m_pressed; }
  // The colour multiplied into the graphics of this object now.
  Color Tint() const;
  // Set by the layout pass from the canvas groups above.
  void SetGroupsAllow(bool allow) { m_groups_allow = allow; }

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnDisable() override { m_pressed = false; }

 protected:
  bool m_interactable = true;
  Color m_normal_color{1.0f, 1.0f, 1.0f, 1.0f};
  Color m_pressed_color{0.78f, 0.78f, 0.78f, 1.0f};
  Color m_disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  bool m_focusable = true;
  bool m_focus_primary = false;
  bool m_focus_back = false;

 private:
  bool m_pressed = false;
  bool m_groups_allow = true;
};

}  // namespace zr
