/*
 * Feeds the two-player progress into the base page, which does the rest: button setup, events and
 * sliding.
 */
#include "ui/menu/panel_world_local_multi_player.hpp"

#include "foundations/saved_game.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelWorldLocalMultiPlayer);

void PanelWorldLocalMultiPlayer::Describe(Fields<PanelWorldLocalMultiPlayer>& f) { f.Base<PanelWorld>(); }

int PanelWorldLocalMultiPlayer::Progress() const { return SavedGame::ProgressMulti(); }

}  // namespace zr
