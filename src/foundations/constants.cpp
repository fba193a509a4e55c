/*
 * Provides small value helpers and sets the run-wide device and two-player flags. The startup hook
 * and later callers go through the same two setters, so a run started in a level and one started
 * from the menu are set up alike.
 */
#include "foundations/constants.hpp"

#include "platform/core/application.hpp"
#include "platform/input/input.hpp"

namespace zr {

float Constants::linear(float x, float x0, float x1, float y0, float y1) {
  if (x1 - x0 == 0.0f) return (y0 + y1) * 0.5f;
  // Not clamped: linear(15, 0, 10, 0, 100) gives 150.
  return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

StatType Constants::ConvertTypeDamageToStatType(TypeDamage type_damage) {
  switch (type_damage) {
    case TypeDamage::PHYSICAL: return StatType::DAMAGE;
    case TypeDamage::PLASMA: return StatType::DAMAGE_PLASMA;
    case TypeDamage::ACID: return StatType::DAMAGE_ACID;
    // Combined kinds land here too: PHYSICAL with PLASMA is 3, which matches no case.
    default: return StatType::NONE;
  }
}

bool Constants::HasBits(ObjectDamage value, ObjectDamage bits) {
  // One shared bit is enough. ALL is a bit of its own, 4, so testing ALL against PLAYER (1) gives
  // false.
  return (static_cast<int>(value) & static_cast<int>(bits)) != 0;
}

void Constants::SetTwoPlayer(bool two) {
  IS_TWO_PLAYER = two;
  Input::SetTwoPlayers(two);
}

// A run started straight in a level (--two-players, --desktop, --touch) gets its
// flags before the first scene, as the menu would have set them.
static const bool kRunFlagsHooked = Application::AddStartupHook([] {
  Constants::SetTwoPlayer(Application::TwoPlayersRequested());
  Constants::SelectDevice();
});

Constants::Device Constants::SelectDevice() {
  switch (Application::RequestedControlScheme()) {
    case Application::ControlScheme::Desktop: DEVICE = Device::DESKTOP; break;
    case Application::ControlScheme::Touch: DEVICE = Device::MOBILE; break;
    case Application::ControlScheme::Automatic:
      DEVICE = Application::HasTouchScreen() ? Device::MOBILE : Device::DESKTOP;
      break;
  }
  return DEVICE;
}

}  // namespace zr
