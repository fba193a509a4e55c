// Every character's super weapon answers its own player's meter only.
#include <gtest/gtest.h>

#include "super_weapon_world.hpp"
#include "weapons/super/drone_manager.hpp"

namespace zr {
namespace {

using super_test::SuperYard;

TEST_F(SuperYard, EachCharactersSuperWeaponActsOnlyOnItsOwnPlayersRelease) {
  struct Case {
    const char* character;
    const char* shows;  // what the release puts next to its body
  };
  const Case cases[] = {
      {"VUZAV", "Grenade"},      {"KVARD", "Drone"},         {"ZELTA", "HealingWave"}, {"TISKAV", "FireBottle"},
      {"BRAVEK", "SawBlade"},    {"ORMUN", "SuperRocket"},   {"FENNIK", "RingBullet"}, {"GOLTAR", "Turret"},
      {"MIRZAK", "SawDrone"},    {"DUSKAR", "Knife_1"},
  };
  const Vector2 one{-12, 0};
  const Vector2 two{12, 0};
  for (const Case& c : cases) {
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
