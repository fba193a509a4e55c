/*
 * Checks the item assets and the rules the item classes apply to them. The asset tests load the
 * real folders and fail on log output, then check the items the code refers to by name and how
 * unusable names are turned down. The getter and price tests build items in memory, set a level
 * and compare with hand-calculated numbers. The last test goes through SavedGame to see which
 * levels an item takes over from saved data.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {
namespace {

// Counts warnings as well as errors, since the comparison starts at LogLevel::Warning.
int ErrorLines(const LogCapture& capture) {
  int n = 0;
  for (const auto& line : capture.Lines()) n += line.level >= LogLevel::Warning;
  return n;
}

TEST(ItemAssets, EveryItemLoadsStrictlyAndIsNamedAfterItsFile) {
  Engine engine;
  LogCapture capture;
  const auto bodies = Resources::LoadAll<BodyItem>(BodyItem::kFolder);
  const auto weapons = Resources::LoadAll<WeaponItem>(WeaponItem::kFolder);
  for (const auto& line : capture.Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(ErrorLines(capture), 0);
  EXPECT_EQ(bodies.size(), 10u);
  EXPECT_EQ(weapons.size(), 12u);

  // One set takes the names of bodies and weapons alike, so a weapon called the same as a
  // mercenary is reported as a duplicate too.
  std::set<std::string> names;
  std::set<Constants::TypeWeapon> families;
  std::set<Constants::TypeDamage> kinds;
  int hidden_bodies = 0, hidden_weapons = 0;
  for (const BodyItem* b : bodies) {
    EXPECT_EQ(b->Name(), b->ResourceName());
    EXPECT_EQ(b->GetTypeItem(), ItemType::Type::BODY) << b->Name();
    EXPECT_NE(b->Icon(), nullptr) << b->Name();
    EXPECT_NE(b->SuperWeaponIcon(), nullptr) << b->Name();
    EXPECT_TRUE(names.insert(b->Name()).second) << "duplicate " << b->Name();
    hidden_bodies += b->IsHide();
    // A hidden mercenary is owned once found; everyone for sale has a price.
    EXPECT_EQ(b->IsBuy(), b->Cost() > 0) << b->Name();
  }
  for (const WeaponItem* w : weapons) {
    EXPECT_EQ(w->Name(), w->ResourceName());
    EXPECT_EQ(w->GetTypeItem(), ItemType::Type::WEAPON) << w->Name();
    EXPECT_NE(w->Icon(), nullptr) << w->Name();
    EXPECT_TRUE(names.insert(w->Name()).second) << "duplicate " << w->Name();
    // A spread in degrees: anything wide misses at range.
    EXPECT_LE(w->GetAccuracy(), 12.0f) << w->Name();
    EXPECT_GT(w->GetEnergy(), 0.0f) << w->Name();
    // A damage kind without a stat would make the weapon useless, because ShotDamageRoll gives 0
    // damage for it.
    EXPECT_NE(Constants::ConvertTypeDamageToStatType(w->GetTypeDamage()), StatType::NONE) << w->Name();
    families.insert(w->GetTypeWeapon());
    kinds.insert(w->GetTypeDamage());
    hidden_weapons += w->IsHide();
  }
  EXPECT_EQ(hidden_bodies, 2);
  EXPECT_EQ(hidden_weapons, 4);
  // Every gun family (melee aside) and every damage kind can be played.
  using TW = Constants::TypeWeapon;
  for (TW f : {TW::PISTOL, TW::RIFLE, TW::SMG, TW::SNIPER, TW::SHOOTGUN, TW::LASER, TW::ROCKET}) {
    EXPECT_TRUE(families.count(f)) << static_cast<int>(f);
  }
  EXPECT_EQ(kinds.size(), 3u);
}

TEST(ItemAssets, ItemsTheCodeNamesExistAndTheDefaultsAreOwned) {
  Engine engine;
  const BodyItem* vuzav = BodyItem::LoadByName(SavedGame::kDefaultCharacter);
  ASSERT_NE(vuzav, nullptr);
  EXPECT_TRUE(SavedGame::IsOwned(*vuzav));
  EXPECT_FALSE(SavedGame::IsHidden(*vuzav));
  for (const auto& slot : SavedGame::kDefaultSlots) {
    const WeaponItem* w = WeaponItem::LoadByName(slot.weapon);
    ASSERT_NE(w, nullptr) << slot.weapon;
    EXPECT_TRUE(SavedGame::IsOwned(*w)) << slot.weapon;
    EXPECT_FALSE(SavedGame::IsHidden(*w)) << slot.weapon;
  }
  using TW = Constants::TypeWeapon;
  EXPECT_EQ(WeaponItem::LoadByName("MIP400")->GetTypeWeapon(), TW::SMG);
  EXPECT_EQ(WeaponItem::LoadByName("SPARK")->GetTypeWeapon(), TW::PISTOL);
  EXPECT_EQ(WeaponItem::LoadByName("Shotgun")->GetTypeWeapon(), TW::SHOOTGUN);
  ASSERT_NE(WeaponItem::LoadByName("Ps_7"), nullptr);
  // The same path gives the same shared object.
  EXPECT_EQ(Resources::Load<WeaponItem>("Items/Weapons/MIP400"), WeaponItem::LoadByName("MIP400"));
  for (const char* mercenary : {"MIRZAK", "DUSKAR"}) {
    const BodyItem* b = BodyItem::LoadByName(mercenary);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(SavedGame::IsHidden(*b));
    EXPECT_TRUE(SavedGame::IsOwned(*b));
  }
}

TEST(ItemNames, ASavedNameIsUsedOnlyAsAPlainAssetName) {
  Engine engine;
  // The list covers the empty name, folder separators of both styles, a drive prefix, two dots in
  // a row even inside a word, and the control characters newline and 0x7f.
  const char* rejected[] = {"",         "../Weapons/MIP400", "Weapons/MIP400", "..",     "MIP..400", "/etc/passwd",
                            "C:MIP400", "MIP\\400",          "MIP\n400",       "MIP\x7f"};
  for (const char* name : rejected) {
    // A fresh capture per name ties the expected single message to that name.
    LogCapture capture;
    EXPECT_EQ(WeaponItem::LoadByName(name), nullptr) << name;
    EXPECT_EQ(capture.Count("not a plain asset name"), 1) << name;
  }
  // Never reaches a character through a folder step either.
  EXPECT_EQ(WeaponItem::LoadByName("../Body/VUZAV"), nullptr);
  // A well-formed name without an asset also gives null, but with a different message, so the log
  // tells the two cases apart.
  LogCapture capture;
  EXPECT_EQ(BodyItem::LoadByName("NOBODY"), nullptr);
  EXPECT_EQ(capture.Count("No item \"NOBODY\""), 1);
}

// Builds a weapon without an asset file by running the given values through the field readers.
// Fields that are not listed keep their defaults. A value that a reader reports as an error fails
// the calling test.
WeaponItem MakeWeapon(const nlohmann::json& fields) {
  WeaponItem w;
  LoadContext ctx("test weapon");
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    w.Class().FindField(it.key())->read(&w, it.value(), ctx);
  }
  EXPECT_EQ(ctx.ErrorCount(), 0);
  return w;
}

TEST(WeaponItemGetters, LevelScaledValuesAndTheirLimits) {
  WeaponItem w = MakeWeapon({{"m_damage", 20},
                             {"m_fire_rate", 0.2},
                             {"m_accuracy", 30},
                             {"m_clip_size", 30},
                             {"m_pierce_armor", 8},
                             {"m_critical", 4},
                             {"m_reload_speed", 1.6}});
  EXPECT_FLOAT_EQ(w.GetFireRate(), 0.2f);
  // A level takes 0.025 off the interval: 0.2 - 3 * 0.025 = 0.125. The lower limit of 0.09 applies
  // to the result, not to the level.
  w.SetLevelFireRate(3);
  EXPECT_FLOAT_EQ(w.GetFireRate(), 0.125f);
  w.SetLevelFireRate(9);  // would be -0.025
  EXPECT_FLOAT_EQ(w.GetFireRate(), 0.09f);

  w.SetLevelAccuracy(6);
  EXPECT_FLOAT_EQ(w.GetAccuracy(), 27);
  // The view value is 100 - 5 * accuracy, so a spread of 27 gives -35 and a spread of 0 gives 100.
  // It is not held at 0, while the spread itself is: 2 - 6 * 0.5 would be -1.
  EXPECT_FLOAT_EQ(w.GetAccuracyView(), -35);
  WeaponItem precise = MakeWeapon({{"m_accuracy", 2}});
  precise.SetLevelAccuracy(6);
  EXPECT_FLOAT_EQ(precise.GetAccuracy(), 0);
  EXPECT_FLOAT_EQ(precise.GetAccuracyView(), 100);

  w.SetLevelClipSize(3);
  EXPECT_EQ(w.GetClipSize(), 43);  // 30 + 13.5, cut
  w.SetLevelDamage(2);
  // Damage grows by 15% of its base per level, here 3, so level 2 gives 20 + 6 = 26. Clip size
  // uses the same share but is cut to a whole number.
  EXPECT_FLOAT_EQ(w.GetDamage(), 26);
  w.SetLevelPierceArmor(2);
  EXPECT_FLOAT_EQ(w.GetPierceArmor(), 12);
  w.SetLevelCritical(1);
  EXPECT_FLOAT_EQ(w.GetCritical(), 5);
  w.SetLevelReloadSpeed(10);  // no lower bound
  EXPECT_FLOAT_EQ(w.GetReloadSpeed(), -0.4f);
}

TEST(ItemPrices, OverallLevelsUseTheSteepScaleAttributesDoNot) {
  WeaponItem w;
  // The factors on 500 rise unevenly: 3000 at level 3 is six times the base and 40000 at level 8
  // is eighty times. Level 9 is outside that scale and costs 9 * 500 = 4500.
  const std::pair<int, int> overall[] = {{1, 500}, {2, 1000}, {3, 3000}, {4, 6000}, {8, 40000}, {9, 4500}};
  for (auto [level, price] : overall) {
    w.SetLevel(level);
    EXPECT_EQ(w.PriceLevel(), price) << "level " << level;
  }
  w.SetLevelDamage(3);
  // Weapon attributes cost their base times level + 1, so level 3 is 350 * 4 = 1400 and level 0
  // already costs the base of 100.
  EXPECT_EQ(w.PriceLevelDamage(), 350 * 4);
  w.SetLevelAccuracy(0);
  EXPECT_EQ(w.PriceLevelAccuracy(), 100);

  BodyItem b;
  // Health has its own factors, indexed by the current level. They match level + 1 up to level 2
  // and then climb faster: level 3 costs 300 * 7 = 2100.
  const int factors[] = {1, 2, 3, 7, 13, 21, 37, 57};
  for (int level = 0; level <= 7; ++level) {
    b.SetLevelHealth(level);
    EXPECT_EQ(b.PriceLevelHealth(), 300 * factors[level]) << "health level " << level;
  }
  b.SetLevelSpeed(2);
  EXPECT_EQ(b.PriceLevelSpeed(), 400 * 3);
}

TEST(BodyItemGetters, LevelScaledStatsAreCutToWholeNumbers) {
  BodyItem b;
  b.SetLevelHealth(3);
  EXPECT_EQ(b.Health(), 87);  // 50 + 37.5
  b.SetLevelSpeed(1);
  // Speed rises by 280 per level from 3500, which gives 3780 at level 1 and 4340 at level 3.
  EXPECT_EQ(b.Speed(), 3780);
  b.SetLevelSpeed(3);
  EXPECT_EQ(b.Speed(), 4340);
  b.SetLevelArmor(2);
  EXPECT_FLOAT_EQ(b.Arrmor(), 2);
  b.SetLevelCharge(2);
  EXPECT_FLOAT_EQ(b.Charge(), 120);
}

TEST(WeaponItemLoadLevel, ReadsSavedAttributeLevelsAndZeroesTheRest) {
  Engine engine;
  WeaponItem* w = WeaponItem::LoadByName("VRK9");
  ASSERT_NE(w, nullptr);
  // The levels are first set to values that differ from the saved ones, so a level that LoadLevel
  // failed to overwrite would show up below.
  w->SetLevelDamage(5);
  w->SetLevelFireRate(4);
  w->SetLevelReloadSpeed(2);
  w->SetLevel(6);
  SavedGame::SetWeaponAttributeLevel("VRK9", Constants::FIRE_RATE, 2);
  SavedGame::SetWeaponAttributeLevel("VRK9", Constants::ACCURACY, 3);
  SavedGame::SetWeaponAttributeLevel("LZR3", Constants::DAMAGE, 7);  // another weapon's key
  w->LoadLevel();
  // VRK9 has no saved damage level, so the 5 set above must become 0. Getting 7 would mean that
  // the key of the other weapon was read.
  EXPECT_EQ(w->LevelDamage(), 0);
  EXPECT_EQ(w->LevelFireRate(), 2);
  EXPECT_EQ(w->LevelAccuracy(), 3);
  EXPECT_EQ(w->LevelReloadSpeed(), 0);
  EXPECT_EQ(w->LevelCritical(), 0);
  EXPECT_EQ(w->Level(), 6);  // the overall level is not the loader's business
}

}  // namespace
}  // namespace zr
