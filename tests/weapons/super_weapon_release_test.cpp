// Every character's super weapon answers its own player's meter only.
#include <gtest/gtest.h>

#include "super_weapon_cast.hpp"
#include "super_weapon_world.hpp"
#include "weapons/super/drone_manager.hpp"

namespace zr {
namespace {

using super_test::SuperYard;

TEST_F(SuperYard, EachCharactersSuperWeaponActsOnlyOnItsOwnPlayersRelease) {
  const Vector2 one{-12, 0};
  const Vector2 two{12, 0};
  for (const super_test::CastMember& c : super_test::kCast) {
    SCOPED_TRACE(c.character);
    Reload();
    Body(c.character, one);
    Body(std::string(c.character) + "_2", two);
    RunFrames(2);
    ASSERT_TRUE(ActiveNear(c.shows, one, 3).empty());

    Release(TypePlayer::PLAYERTWO);
    EXPECT_FALSE(ActiveNear(c.shows, two, 3).empty()) << "player two's weapon did not act";
    EXPECT_TRUE(ActiveNear(c.shows, one, 3).empty()) << "player one's weapon answered player two";

    Release(TypePlayer::PLAYERONE);
    EXPECT_FALSE(ActiveNear(c.shows, one, 3).empty()) << "player one's weapon did not act";
  }
}

TEST_F(SuperYard, ASuperWeaponWithoutAStatBlockAboveItNeverActs) {
  // A manager placed on its own (a content mistake) stays quiet instead of guessing a slot.
  Object* holder = engine.CreateObject("Holder", nullptr);
  holder->AddComponent<DroneManager>();
  holder->SetActive(true);
  Release(TypePlayer::PLAYERONE);
  Release(TypePlayer::PLAYERTWO);
  EXPECT_TRUE(Active("Drone").empty());
}

}  // namespace
}  // namespace zr
