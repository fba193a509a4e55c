/*
 * Checks how SavedGame turns named settings into string keys and what it reads back when a key is
 * absent, out of range or already set. The key test needs no engine, while each of the others
 * builds its own Engine first, so it begins with an empty store and nothing leaks from one test to
 * the next. Values go in through the SavedGame setters or straight through SavedState, and are
 * read back through the SavedGame accessors, which apply the defaults and limits under test.
 */
#include <gtest/gtest.h>

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {
namespace {

using TP = Constants::TypePlayer;

TEST(SavedGameKeys, AreConcatenatedWithoutSeparators) {
  EXPECT_EQ(SavedGame::SlotKey(TP::PLAYERONE, Constants::WEAPON_NAME_SLOT, 1), "pl_1weapon_name_slot1");
  EXPECT_EQ(SavedGame::SlotKey(TP::PLAYERTWO, Constants::WEAPON_LEVEL_SLOT, 0), "pl_2weapon_level_slot0");
  // Friendly characters use player one's prefix.
  EXPECT_EQ(SavedGame::PlayerKey(TP::NPS, Constants::WEAPON_CURR), "pl_1weapon_curr");
  EXPECT_EQ(SavedGame::ItemKey("SPARK", Constants::DAMAGE), "SPARKdamage");
}

TEST(SavedGameDefaults, AFreshInstallReadsTheTableDefaults) {
  Engine engine;
  EXPECT_EQ(SavedGame::Money(), 0);
  EXPECT_TRUE(SavedGame::IsSoundOn());
  EXPECT_TRUE(SavedGame::IsMusicOn());
  EXPECT_FALSE(SavedGame::Language().has_value());
  EXPECT_EQ(SavedGame::ProgressLevel(), 1);
  EXPECT_EQ(SavedGame::ProgressMulti(), 1);
  EXPECT_EQ(SavedGame::CharacterSelected(TP::PLAYERONE), "VUZAV");
  EXPECT_EQ(SavedGame::CharacterSelected(TP::PLAYERTWO), "VUZAV");
  EXPECT_FALSE(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0).has_value());
  // With no weapon in the slot its level still reads 1, not 0, so a caller can use the level
  // without first testing for a missing key.
  EXPECT_EQ(SavedGame::WeaponLevelSlot(TP::PLAYERONE, 0), 1);
  EXPECT_EQ(SavedGame::WeaponCurr(TP::PLAYERTWO), 0);
  EXPECT_EQ(SavedGame::WeaponLevel("MIP400"), 1);
  // Nothing is stored for this item, and the 2 passed in comes back as the level.
  EXPECT_EQ(SavedGame::BodyUpgradeLevel("KVARD", Constants::BUY_HEALTH, 2), 2);
  EXPECT_FALSE(SavedGame::IsConsentAnswered());
}

TEST(SavedGameDefaults, MissingSlotsGetTheirDefaultWeaponAndAmmunitionOnly) {
  Engine engine;
  // The empty marker has to be stored before the defaults are written: it is what makes this slot
  // count as configured.
  SavedGame::SetWeaponNameSlot(TP::PLAYERTWO, 1, Constants::EMPTY_SLOT);
  SavedGame::WriteMissingDefaultSlots();
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0), "MIP400");
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 1), "SPARK");
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 2), "Shotgun");
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 0), "MIP400");
  // A configured slot, even an empty one, is left alone, and so is its ammunition.
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 1), "null");
  // Slot 1 would have received SPARK with its pistol ammunition, as player one's did, so the
  // absent key shows that the skipped slot got neither.
  EXPECT_FALSE(SavedState::HasKey("pl_2ammo_pistol"));
  EXPECT_EQ(SavedState::GetInt("pl_1ammo_smg"), 500);
  EXPECT_EQ(SavedState::GetInt("pl_1ammo_pistol"), 120);
  EXPECT_EQ(SavedState::GetInt("pl_2ammo_shotgun"), 50);

  // Running again changes nothing that is already there.
  SavedGame::SetWeaponNameSlot(TP::PLAYERONE, 0, "VRK9");
  SavedGame::WriteMissingDefaultSlots();
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0), "VRK9");
}

TEST(SavedGameReading, SwitchesLevelsAndOwnershipFollowTheirReadingRules) {
  Engine engine;
  struct Case {
    int stored;
    bool on;
  };
  // A switch is on for any stored number above zero, not just for 1, and a negative number reads
  // as off.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, false}}) {
    SavedState::SetInt(Constants::SOUND_ON, c.stored);
    EXPECT_EQ(SavedGame::IsSoundOn(), c.on) << c.stored;
  }
  // Levels below 1 are raised to 1 on reading, so -1 and 0 both give 1, while larger numbers such
  // as 7 pass through without an upper limit here.
  for (const auto& [stored, read] : {std::pair{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {7, 7}}) {
    SavedGame::SetWeaponLevelSlot(TP::PLAYERONE, 2, stored);
    EXPECT_EQ(SavedGame::WeaponLevelSlot(TP::PLAYERONE, 2), read) << stored;
  }

  // An item whose asset needs no purchase is owned whatever its key says.
  const BodyItem* vuzav = BodyItem::LoadByName("VUZAV");
  // The key is written out in full: the item name joined directly to its suffix, as ItemKey builds
  // it.
  SavedState::SetInt("VUZAVisbuy", 1);
  EXPECT_TRUE(SavedGame::IsOwned(*vuzav));
  const BodyItem* kvard = BodyItem::LoadByName("KVARD");
  EXPECT_FALSE(SavedGame::IsOwned(*kvard));
  SavedGame::SetBought("KVARD");
  EXPECT_TRUE(SavedGame::IsOwned(*kvard));

  const WeaponItem* chest_weapon = WeaponItem::LoadByName("RIKO5");
  // This item starts hidden, and unlocking it by name is enough to change the answer for the asset
  // object already loaded.
  EXPECT_TRUE(SavedGame::IsHidden(*chest_weapon));
  SavedGame::SetUnlocked("RIKO5");
  EXPECT_FALSE(SavedGame::IsHidden(*chest_weapon));
}

}  // namespace
}  // namespace zr
