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

 private:
  bool m_pressed = false;
  bool m_groups_allow = true;
};

}  // namespace zr
