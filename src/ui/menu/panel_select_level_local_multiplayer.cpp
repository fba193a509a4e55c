/*
 * Registers the class; its behaviour comes from PanelSelectLevel and its own prefix.
 */
#include "ui/menu/panel_select_level_local_multiplayer.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectLevelLocalMultiplayer);

}  // namespace zr
