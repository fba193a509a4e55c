/*
 * Plays the first level's opening on a small street, from the moment the player steps on its
 * trigger until he has control again. SetUp loads the scene and clicks past the mission panel. The
 * test then places the player by hand, lets time pass and checks cameras, blocked controls,
 * dialogue, kills and sounds stage by stage. The stages build on each other, so their order and
 * running times matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "enemies/npc/nps_stats.hpp"
#include "foundations/constants.hpp"
#include "level/scripted/manager_level_1.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/button.hpp"
#include "player/player_stat.hpp"

namespace zr {
namespace {

// A street with the whole opening cast of the first level, built on the level
// scaffolding: the player starts at x = -8, the opening's trigger stands at x = -4.
class OpeningStreet : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(3);
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      // A missing scene file returns false, which makes the load in SetUp fail at once.
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    ASSERT_TRUE(engine.LoadSceneNow("opening_street"));
    // Past the fade-in, then the mission panel's play button: the street runs at speed 1.
    test::Step(engine, 65);
    Object* play = Find("Level/Canvas/PanelBoost/Panel/ButtonPlay");
    ASSERT_NE(play, nullptr);
    play->GetComponent<Button>()->Click();
    test::Step(engine, 35);
    ASSERT_FLOAT_EQ(Time::TimeScale(), 1.0f);
  }
  // The part before the first slash names a root object, and the rest is looked up below it:
  // "Level/Goal/Enemy/ZombieYellow" starts at root "Level". Without a slash the root itself is the
  // answer. Switched-off objects are found too; a missing root gives null.
  Object* Find(const char* path) {
    const std::string_view p(path);
    const std::size_t slash = p.find('/');
    Object* root = engine.ActiveScene().FindRoot(p.substr(0, slash));
    return !root || slash == std::string_view::npos ? root : root->Find(p.substr(slash + 1));
  }
  // Rounds to the nearest whole number of fixed steps.
  void Run(double seconds) { test::Step(engine, static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5)); }
  // Speaker and text of each line broadcast so far, in the order spoken.
  std::vector<std::pair<std::string, std::string>> Lines() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& args : bus.Args("Monolog")) out.emplace_back(args[0]["speaker"], args[0]["text"]);
    return out;
  }

  Engine engine;
  test::BusLog bus;
};

TEST_F(OpeningStreet, ThePlayerWalkingInRunsTheWholeOpeningOnceAndGetsTheStreetBack) {
  PlayerStat* player = PlayerStat::GetPlayerStat_ONE();
  ASSERT_NE(player, nullptr);
  Object* scene_camera = Find("SceneCamera");
  Object* player_camera = Find("Level/CameraRig1/Pivot/Main Camera");
  Object* yellow = Find("Level/Goal/Enemy/ZombieYellow");
  ASSERT_FALSE(scene_camera->ActiveSelf()) << "the scene camera waits switched off";
  // Off beforehand, so finding it active at the end is the opening's work.
  ASSERT_FALSE(yellow->ActiveSelf());

  // Puts the player straight onto the trigger at x = -4.
  player->GetTransform().SetPosition({-4, 0, 0});
  Run(0.2);
  auto* opening = Find("Opening")->GetComponent<ManagerLevel_1>();
  ASSERT_TRUE(opening->IsActivate());
  EXPECT_TRUE(Constants::IS_BLOCK_CONTROLL);
  EXPECT_TRUE(scene_camera->ActiveSelf());
  EXPECT_FALSE(player_camera->ActiveSelf());
  // The glide starts where the player's view was: on its way from -8 to the player.
  const float start_x = scene_camera->GetTransform().Position().x;
  // The bounds are the player's old and new x, -8 and -4, with 0.1 of slack on each side.
  EXPECT_GE(start_x, -8.1f);
  EXPECT_LE(start_x, -3.9f);

  // Walking out and in again changes nothing.
  player->GetTransform().SetPosition({-8, 0, 0});
  Run(0.5);
  // A second entry while the opening runs. Were it to start over, lines would turn up twice in the
  // list compared below.
  player->GetTransform().SetPosition({-4, 0, 0});
  Run(10.0);
  EXPECT_NEAR(scene_camera->GetTransform().Position().x, 8.0f, 0.15f) << "glided to its spot";
  EXPECT_TRUE(Constants::IS_BLOCK_CONTROLL) << "the controls stay blocked through the dialogue";

  // Lets the remaining dialogue, the death and the hand-back play out.
  Run(30.0);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Dori", "Гражданский!"},
      {"Dori", "Сэр!"},
      {"Dori", "С вами все впорядке?"},
      {"Dori", "Как вы выжили?"},
      {"Dori", "Сэр!"},
      {"Dori", "ААА!"},
      {"Witness", "НЕТ!"},
      {"Survivor1", "Оно убило Dori!"},
      {"Survivor2", "Сволочь!"},
      {"Survivor1", "Ликвидировать!"},
  };
  // Compares order and wording exactly, so one extra, missing or changed line fails.
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(bus.Count("KILL"), 1) << "Dori dies";
  // Null means that Dori was removed altogether, since an object merely switched off would still
  // be found.
  EXPECT_EQ(Find("Dori"), nullptr);
  int roars = 0;
  for (const PlayRecord& play : engine.Module<AudioSystem>().PlayLog()) roars += play.clip == "zombie_roar";
  EXPECT_EQ(roars, 1);

  // From here the state set at the trigger must be undone: controls free, scene camera off, player
  // camera on.
  EXPECT_FALSE(Constants::IS_BLOCK_CONTROLL);
  EXPECT_FALSE(scene_camera->ActiveSelf());
  EXPECT_TRUE(player_camera->ActiveSelf());
  EXPECT_FALSE(Find("DanceZombie")->ActiveSelf());
  EXPECT_TRUE(yellow->ActiveSelf()) << "the yellow zombie is let loose";
  // The test left him at x = -4, so standing near x = 2 shows that the opening moved him.
  EXPECT_LT(Vector2::Distance(player->GetTransform().Position().XY(), {2, 0}), 0.5f)
      << "the player stands at his point";
}

}  // namespace
}  // namespace zr
