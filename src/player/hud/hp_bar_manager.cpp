/*
 * Registers the health bar and lists two fields inherited from PlayerBar, which does all the
 * filling.
 */
#include "player/hud/hp_bar_manager.hpp"

#include "platform/data/fields.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(HPBarManager);

void HPBarManager::Describe(Fields<HPBarManager>& f) {
  f("m_type_player", &HPBarManager::m_type_player);
  f("m_player_stat", &HPBarManager::m_player_stat);
}

}  // namespace zr
