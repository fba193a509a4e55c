/*
 * Applies each focus change in full: the suspended flag is recomputed every time, so regaining the
 * focus clears it.
 */
#include "platform/app/focus_policy.hpp"

#include "platform/input/input_module.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

void FocusPolicy::OnFocusChanged(bool focused) {
  PlatformServices::OnFocusChanged(focused);
  if (!focused) m_input.ReleaseAll();
  m_suspended = !focused && m_touch_run && !m_scripted_run;
}

}  // namespace zr
