/*
 * Deactivates the listed objects once, at start, on a desktop with one player, and leaves them as
 * they are in any other case. Nothing here turns them on again.
 */
#include "player/hud/check_pc_hide_button.hpp"

#include "foundations/constants.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CheckPcHideButton);

void CheckPcHideButton::OnStart() {
  if (Constants::DEVICE != Constants::Device::DESKTOP || Constants::IS_TWO_PLAYER) return;
  for (const Ref<Object>& o : m_disable_game_object) {
    if (Object* object = o.Get()) object->SetActive(false);
  }
}

void CheckPcHideButton::Describe(Fields<CheckPcHideButton>& f) {
  f("m_disable_game_object", &CheckPcHideButton::m_disable_game_object);
}

}  // namespace zr
