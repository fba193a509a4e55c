#include "ui/menu/panel_world_local_multi_player.hpp"

#include "foundations/saved_game.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelWorldLocalMultiPlayer);

int PanelWorldLocalMultiPlayer::Progress() const { return SavedGame::ProgressMulti(); }

}  // namespace zr
