/*
 * Holds the named input button from press to release; the m_held check means that a pointer
 * release followed by disabling lets go only once.
 */
#include "platform/ui/virtual_button.hpp"

#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"

namespace zr {

ZR_REGISTER_CLASS(VirtualButton);

void VirtualButton::Describe(Fields<VirtualButton>& f) { f("m_name", &VirtualButton::m_name); }

void VirtualButton::Press() {
  m_held = true;
  Input::PressVirtualButton(m_name);
}

void VirtualButton::Release() {
  if (!m_held) return;
  m_held = false;
  Input::ReleaseVirtualButton(m_name);
}

}  // namespace zr
