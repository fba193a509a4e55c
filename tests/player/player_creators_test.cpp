/*
 * Spawns creator fixtures in a fresh engine and checks which character they build from the saved
 * state, with which stats, and which camera, icon and name-tag events go out. Saved keys, resource
 * roots and the two-player flag have to be set before the spawn, because the tests read the
 * finished player straight after it. Events are counted after a few frames have run, so their logs
 * are opened before the creator exists. Names that lead to no usable character are expected to end
 * in VUZAV plus a logged message, with the saved key left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/program_run.hpp"
#include "../support/resource_root_first.hpp"
#include "foundations/body_item.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"
#include "player/player_controller.hpp"
#include "player/player_creators.hpp"
#include "player/player_stat.hpp"
#include "player_test_support.hpp"

namespace zr {
namespace {

using player_test::EventLog;
using player_test::PlayerWorld;

class PlayerCreatorsTest : public ::testing::Test {
 protected:
  // Character assets are shared for the run: put back the levels a test loaded into one.
  void TearDown() override {
    // Without this the speed level 5 that one test loads into ZELTA would still be there for the
    // next user of the asset, since a missing key leaves the asset's level as it is.
    for (const char* name : {"VUZAV", "ZELTA"}) {
      BodyItem* item = BodyItem::LoadByName(name);
      item->SetLevelHealth(0);
      item->SetLevelArmor(0);
      item->SetLevelSpeed(0);
    }
  }
  // The fixture name must load, as Spawn answers null for an unknown template. The creator comes
  // back with its player already made, if its slot is in play.
  PlayerCreators* Create(const char* fixture, Vector3 at = {}) {
    return world.Spawn(fixture, at)->GetComponent<PlayerCreators>();
  }

  // Destroyed after TearDown has run, so the assets are reset while an engine still exists.
  PlayerWorld world;
};

TEST_F(PlayerCreatorsTest, WithoutASavedChoiceTheDefaultCharacterIsCreatedWithItsStats) {
  EventLog<Object*> follow(GameEvents::SET_TRSF_TO_CAM);
  EventLog<Constants::TypePlayer, Sprite*> icon(GameEvents::SUPER_WEAPON_ICON_UPDATE);
  PlayerCreators* creator = Create("Creator", {3, 2, 0});
  ASSERT_NE(creator->GetPlayer(), nullptr);
  EXPECT_EQ(creator->GetCharacterSelected(), "VUZAV");
  EXPECT_EQ(creator->GetPlayer()->GetTransform().Position(), (Vector3{3, 2, 0}));
  PlayerStat* stat = creator->GetPlayer()->GetComponent<PlayerStat>();
  EXPECT_EQ(stat->GetTypePlayer(), Constants::TypePlayer::PLAYERONE);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::SPEED)->BaseValue(), 3500);
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::CHARGE)->CurrValue(), 100);
  // 0.05 s rounds to three frames (0.05 * 60 + 0.5 = 3.5, cut to 3). A count of one after them
  // shows that the events are sent once and not per frame.
  world.Run(0.05);
  ASSERT_EQ(follow.calls.size(), 1u);
  EXPECT_EQ(std::get<0>(follow.calls[0]), creator->GetPlayer()->Find("AIM/CameraTarget"));
  ASSERT_EQ(icon.calls.size(), 1u);
  EXPECT_EQ(std::get<1>(icon.calls[0]), creator->GetBodyItem()->SuperWeaponIcon());
}

TEST_F(PlayerCreatorsTest, SavedUpgradesRaiseTheStatsAndAbsentKeysKeepTheAssetLevels) {
  SavedState::SetString(Constants::CHARACTER_SELECTED, "ZELTA");
  // The key is the character's name followed by "buyspeed". The health key stays unset, which is
  // what the level 0 below relies on.
  SavedState::SetInt("ZELTAbuyspeed", 5);
  PlayerCreators* creator = Create("Creator");
  BodyItem* zelta = creator->GetBodyItem();
  ASSERT_NE(zelta, nullptr);
  EXPECT_EQ(zelta->Name(), "ZELTA");
  EXPECT_EQ(zelta->LevelSpeed(), 5);
  EXPECT_EQ(zelta->LevelHealth(), 0);
  PlayerStat* stat = creator->GetPlayer()->GetComponent<PlayerStat>();
  EXPECT_FLOAT_EQ(stat->GetStat(StatType::SPEED)->BaseValue(), static_cast<float>(zelta->Speed()));
  // The check above takes both sides from the item, so this one adds a fixed number to hold the
  // raised speed against.
  EXPECT_GT(zelta->Speed(), 3800);
}

TEST_F(PlayerCreatorsTest, ASavedNameWithoutACharacterFallsBackToTheDefaultAndKeepsTheKey) {
  // The second name is a relative path out of the character directory, so a name made of path
  // parts must fall back just like an unknown one.
  for (const char* saved : {"NOBODY", "../Weapons/MIP400"}) {
    PlayerWorld fresh;
    SavedState::SetString(Constants::CHARACTER_SELECTED, saved);
    LogCapture log;
    PlayerCreators* creator = fresh.Spawn("Creator")->GetComponent<PlayerCreators>();
    ASSERT_NE(creator->GetPlayer(), nullptr) << saved;
    EXPECT_EQ(creator->GetBodyItem()->Name(), "VUZAV") << saved;
    EXPECT_TRUE(log.Contains("playing VUZAV instead")) << saved;
    EXPECT_EQ(SavedState::GetString(Constants::CHARACTER_SELECTED), saved);
  }
}

// A character whose body template is gone plays the default character's body, in
// either slot, and the error names the template.
TEST_F(PlayerCreatorsTest, ACharacterWithoutItsBodyPlaysTheDefaultBody) {
  ScratchDir dir("zr_body");
  std::filesystem::create_directories(dir / "Items/Body");
  dir.Write("Items/Body/HOLLOW.json", R"({"class": "BodyItem", "m_name": "HOLLOW", "m_is_buy": false,
      "m_body_prefab": {"template": "Prefabs/Bodies/HOLLOW"}, "m_body_prefab_2": {"template": "Prefabs/Bodies/HOLLOW_2"},
      "m_health": 10, "m_armor": 1, "m_speed": 3000, "m_charge": 100})");
  // The scratch root holds the HOLLOW item but neither of its two body templates. VUZAV and the
  // creator fixtures still come from the usual resources behind it.
  const ResourceRootFirst first(dir.Path().string());
  struct Slot {
    const char* creator;
    const char* key;
    // The quotes belong to the text, because the logged message puts the template name in quotes.
    const char* template_name;
  };
  for (const Slot& slot : {Slot{"Creator", Constants::CHARACTER_SELECTED, "\"Prefabs/Bodies/HOLLOW\""},
                           Slot{"Creator_2", Constants::CHARACTER_SELECTED_2, "\"Prefabs/Bodies/HOLLOW_2\""}}) {
    PlayerWorld fresh;
    // Set after the new world, which starts with one-player flags. Without it Creator_2 would make
    // no player at all.
    Constants::IS_TWO_PLAYER = true;
    SavedState::SetString(slot.key, "HOLLOW");
    LogCapture log;
    PlayerCreators* creator = fresh.Spawn(slot.creator)->GetComponent<PlayerCreators>();
    ASSERT_NE(creator->GetPlayer(), nullptr) << slot.creator;
    EXPECT_EQ(creator->GetBodyItem()->Name(), "VUZAV");
    // 3500 is VUZAV's speed. HOLLOW's own 3000 here would mean that the body was replaced but not
    // the stats.
    EXPECT_FLOAT_EQ(creator->GetPlayer()->GetComponent<PlayerStat>()->GetStat(StatType::SPEED)->BaseValue(), 3500);
    EXPECT_TRUE(log.Contains(std::string("Character \"HOLLOW\" has no body for this player slot (template ") +
                             slot.template_name + " did not load); playing VUZAV instead"))
        << slot.creator;
    // The choice stays saved, for the shop to put right.
    EXPECT_EQ(SavedState::GetString(slot.key), "HOLLOW");
  }
}

TEST_F(PlayerCreatorsTest, TheSecondSlotExistsOnlyInTwoPlayerGames) {
  EventLog<Object*> follow_two(GameEvents::SET_TRSF_TO_CAM_2);
  EventLog<Object*, std::string, bool> tags(GameEvents::SHOW_NAME_PLAYER);
  Create("Creator");
  // In a one-player game this creator switches its own object off and makes no player.
  PlayerCreators* absent = Create("Creator_2");
  world.Run(0.05);
  EXPECT_FALSE(absent->GetObject()->ActiveSelf());
  EXPECT_EQ(absent->GetPlayer(), nullptr);
  EXPECT_TRUE(follow_two.calls.empty());
  EXPECT_TRUE(tags.calls.empty()) << "one player needs no name tag";

  // The flag is read when a creator starts, so a new one is spawned for the two-player half; the
  // absent one stays as it was.
  Constants::IS_TWO_PLAYER = true;
  SavedState::SetString(Constants::CHARACTER_SELECTED_2, "ZELTA");
  PlayerCreators* second = Create("Creator_2");
  world.Run(0.05);
  ASSERT_NE(second->GetPlayer(), nullptr);
  EXPECT_EQ(second->GetPlayer()->GetComponent<PlayerStat>()->GetTypePlayer(), Constants::TypePlayer::PLAYERTWO);
  ASSERT_EQ(follow_two.calls.size(), 1u);
  EXPECT_EQ(std::get<0>(follow_two.calls[0]), second->GetPlayer()->Find("AIM"));  // the whole pivot in split screen
  PlayerCreators* first = Create("Creator");
  world.Run(0.05);
  // The tag log was empty until the flag changed, so it holds the tags in order of creation: P2
  // first, then P1.
  ASSERT_EQ(tags.calls.size(), 2u);
  EXPECT_EQ(tags.calls[0], std::make_tuple(second->GetPlayer(), std::string("P2"), false));
  EXPECT_EQ(tags.calls[1], std::make_tuple(first->GetPlayer(), std::string("P1"), false));
}

// The two fixtures are compared with each other: the plain one gives a radius of 10, the doubling
// one 2 * 10 = 20.
TEST_F(PlayerCreatorsTest, TheDoublingFlagDoublesTheAutoAimRadius) {
  PlayerCreators* plain = Create("Creator");
  PlayerCreators* doubled = Create("CreatorDouble");
  EXPECT_FLOAT_EQ(plain->GetPlayer()->GetComponent<PlayerController>()->GetRadiusFindEnemy(), 10);
  EXPECT_FLOAT_EQ(doubled->GetPlayer()->GetComponent<PlayerController>()->GetRadiusFindEnemy(), 20);
}

}  // namespace
}  // namespace zr
