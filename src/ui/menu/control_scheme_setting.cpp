/*
 * Picks the control scheme at run time and stores the player's choice. Apply starts from what
 * SelectDevice returns and lets a valid saved choice replace it.
 */
#include "ui/menu/control_scheme_setting.hpp"

#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {

Constants::Device ControlSchemeSetting::Apply() {
  const Constants::Device machine = Constants::SelectDevice();
  // A requested scheme outranks a choice saved by Choose, which is ignored for this run but stays
  // stored.
  if (Application::RequestedControlScheme() != Application::ControlScheme::Automatic) return machine;
  if (!SavedState::HasKey(kKey)) return machine;
  const std::string saved = SavedState::GetString(kKey);
  if (saved == kDesktop) {
    Constants::DEVICE = Constants::Device::DESKTOP;
  } else if (saved == kTouch) {
    Constants::DEVICE = Constants::Device::MOBILE;
  } else {
    Log::Warning("Control scheme: unknown saved value '" + saved + "', using the machine's own");
  }
  return Constants::DEVICE;
}

void ControlSchemeSetting::Choose(Constants::Device device) {
  // Any device other than DESKTOP is stored as touch.
  SavedState::SetString(kKey, device == Constants::Device::DESKTOP ? kDesktop : kTouch);
  SavedState::Flush();
  Constants::DEVICE = device;
}

}  // namespace zr
