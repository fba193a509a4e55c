#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundations/game_events.hpp"
#include "platform/core/engine.hpp"

namespace zr {
namespace {

// Two catalogue entries with one name but different payloads would turn every
// broadcast of one of them into a payload error for the other's listeners.
TEST(GameEventsTest, EveryEventNameIsDeclaredOnce) {
  using E = GameEvents;
  const std::string_view names[] = {
      E::DESTROY_PLAYER.name, E::RESTART_LIFE.name, E::RESET_LIFE.name, E::NEXT_WEAPONS.name,
      E::SET_CURR_WEAPONS.name, E::CURR_GUN_CHANGED.name, E::DMG.name, E::KILL.name, E::EHP.name,
      E::SUPER_WEAPON_ACTIVATE.name, E::SUPER_WEAPON_FULL.name, E::SUPER_WEAPON_ICON_UPDATE.name, E::SHAKE.name,
      E::BOSS1_ROAR.name, E::BOSS_IS_DEAD.name, E::TX_N.name, E::TX_R.name, E::TX_G.name, E::TX_GL.name,
      E::TX_CL.name, E::SHOW_NAME_PLAYER.name, E::DELETE_NAME_PLAYER.name, E::NEXT_LEVEL.name, E::LOAD_SCENE.name,
      E::SCENE_ENTERED.name, E::CHMONEY.name, E::PANEL_SAFE_MONEY.name, E::PANEL_WEAPON_TAKE_OK.name,
      E::PL_ENTRY.name, E::PL_EXIT.name, E::RATE_US_SHOW.name, E::CONTROL_INFO_SHOW.name, E::SET_TRSF_TO_CAM.name,
      E::SET_TRSF_TO_CAM_2.name, E::SET_TRSF_AND_GUN_TO_CAM.name, E::CAM_INSTANTLY.name,
      E::RESIZE_CAMERA_ORTO.name, E::BOOM.name};
  std::set<std::string_view> seen;
  for (std::string_view n : names) EXPECT_TRUE(seen.insert(n).second) << n;
}

TEST(GameEventsTest, ATypedBroadcastReachesAListenerOfThePlainName) {
  Engine engine;
  int credited = 0;
  int owner = 0;
  Messenger::AddListener<int>(Constants::CHANGE_MONEY, &owner, std::function<void(int)>([&](int m) { credited += m; }));
  Messenger::Broadcast(GameEvents::CHMONEY, 25);
  EXPECT_EQ(credited, 25);
  Messenger::RemoveListener<int>(Constants::CHANGE_MONEY, &owner);
}

}  // namespace
}  // namespace zr
