#pragma once

#include <string>

#include "platform/data/class_info.hpp"
#include "platform/ui/pointer_target.hpp"

namespace zr {

// An on-screen button that holds a named input button ("Shoot", "Activate") while a
// pointer presses it. Code may press and release it too; a press released at once
// still reads "went down" for one whole frame.
class VirtualButton : public Component, public PointerTarget {
  ZR_CLASS(VirtualButton)
 public:
  static void Describe(Fields<VirtualButton>& f);

  const std::string& ButtonName() const { return m_name; }
  void Press();
  void Release();
  bool IsHeld() const { return m_held; }

  void OnPointerDown() override { Press(); }
  void OnPointerUp() override { Release(); }
  void OnDisable() override { Release(); }

 private:
  std::string m_name = "Activate";
  bool m_held = false;
};

}  // namespace zr
