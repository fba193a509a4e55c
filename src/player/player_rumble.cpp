/*
 * Both events share one helper that ignores NPS characters, sends player two's pulse to input 2
 * and the rest to input 1, and makes a hit the shorter, weaker shake.
 */
#include "player/player_rumble.hpp"

#include "foundations/saved_game.hpp"
#include "platform/input/input.hpp"

namespace zr {
namespace {

void Rumble(Constants::TypePlayer player, float strength, float seconds) {
  if (player == Constants::TypePlayer::NPS || !SavedGame::IsRumbleOn()) return;
  Input::Rumble(player == Constants::TypePlayer::PLAYERTWO ? 2 : 1, strength, seconds);
}

}  // namespace

void PlayerRumble::Hit(Constants::TypePlayer player) { Rumble(player, 0.45f, 0.15f); }
void PlayerRumble::SuperWeapon(Constants::TypePlayer player) { Rumble(player, 0.9f, 0.4f); }

}  // namespace zr
