// Shakes in the shipped levels: every player's own view shakes, in one and two
// players, and after the station's opening (whose scene camera also carries a shake).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "level/camera/camera_shake.hpp"
#include "level/scripted/scripted_opening.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/button.hpp"
#include "player/player_stat.hpp"

namespace zr {
namespace {

struct ShakeCase {
  const char* scene;
  bool two_players;
  bool through_opening;  // walk player one into the level's opening and wait for its end
};

// GoogleTest finds this function by its name and argument type, and uses it to print the parameter
// in readable form.
void PrintTo(const ShakeCase& c, std::ostream* os) {
  *os << c.scene << (c.two_players ? ", two players" : ", one player")
      << (c.through_opening ? ", after the opening" : "");
}

class ShakeReach : public ::testing::TestWithParam<ShakeCase> {
 protected:
  void SetUp() override {
    Random::Seed(5);
    Constants::SetTwoPlayer(GetParam().two_players);
    Constants::DEVICE = Constants::Device::DESKTOP;
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
    Run(1.3);
    Object* play = Find("Level/Canvas/PanelBoost/Panel/ButtonPlay");
    ASSERT_NE(play, nullptr);
    play->GetComponent<Button>()->Click();
    Run(0.7);
  }
  // The two player setting is static and would otherwise carry over into the next test.
  void TearDown() override { Constants::SetTwoPlayer(false); }
  // Splits the path at its first slash: "Level/Canvas/PanelBoost" looks up the root "Level" and
  // then "Canvas/PanelBoost" below it. A path without a slash names a root, and a missing root
  // gives null.
  Object* Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    Object* root = engine.ActiveScene().FindRoot(path.substr(0, slash));
    return !root || slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest whole step, so a quotient of 77.999 runs 78 ticks and not
    // 77.
    for (int i = 0; i < static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5); ++i)
      engine.Tick(Time::kFixedDeltaTime);
  }

  Engine engine;
};

TEST_P(ShakeReach, EveryPlayersViewShakesAndComesBackToRest) {
  const ShakeCase& c = GetParam();
  if (c.through_opening) {
    ScriptedOpening* opening = engine.FindObjectsOfType<ScriptedOpening>().front();
    // Puts the player straight onto the opening's own position instead of steering there.
    PlayerStat::GetPlayerStat_ONE()->GetTransform().SetPosition(opening->GetTransform().Position());
    Run(0.5);
    ASSERT_TRUE(Constants::IS_BLOCK_CONTROLL) << "the opening holds the players";
    // Waits at most 120 * 0.5 = 60 seconds and stops early once control returns, so an opening
    // that never ends fails the next check instead of hanging.
    for (int i = 0; i < 120 && Constants::IS_BLOCK_CONTROLL; ++i) Run(0.5);
    ASSERT_FALSE(Constants::IS_BLOCK_CONTROLL) << "the opening handed back";
    Run(1.0);
  }
  std::vector<Object*> views{Find("Level/CameraRig1/Pivot/Main Camera")};
  if (c.two_players) views.push_back(Find("Level/CameraRig2/Pivot/Main Camera"));
  // Rest positions are taken before the broadcast, since both the size of the shake and the return
  // are measured against them.
  std::vector<Vector3> rest;
  for (Object* v : views) {
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->ActiveInHierarchy());
    rest.push_back(v->GetTransform().LocalPosition());
  }

  Messenger::Broadcast(GameEvents::SHAKE, 0.3f, 1.0f);
  std::vector<float> largest(views.size(), 0.0f);
  for (int frame = 0; frame < 9; ++frame) {  // 0.15 s: half the shake
    engine.Tick(1.0 / 60.0);
    for (std::size_t i = 0; i < views.size(); ++i) {
      // The largest offset over all nine frames counts, because a shaking view may pass close to
      // its rest position in a single frame.
      largest[i] = std::max(largest[i], Vector3::Distance(views[i]->GetTransform().LocalPosition(), rest[i]));
    }
  }
  for (std::size_t i = 0; i < views.size(); ++i) EXPECT_GT(largest[i], 0.05f) << "view " << i + 1 << " shook";
  // Progress is read from one static function, not per view. Nine frames are half of the 0.3 s
  // shake; if each of two views advanced it, they would count as eighteen frames and the shake
  // would already be complete.
  EXPECT_LT(CameraShake::PercentComplete(), 1.0f) << "two views do not run the shake twice as fast";
  // With the nine frames before, this makes 29 frames or about 0.48 s, well past the end of the
  // shake.
  for (int frame = 0; frame < 20; ++frame) engine.Tick(1.0 / 60.0);
  for (std::size_t i = 0; i < views.size(); ++i) {
    // Compared exactly, so even a small offset left over from the shake fails.
    EXPECT_EQ(views[i]->GetTransform().LocalPosition(), rest[i]) << "view " << i + 1 << " back at rest";
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShakeReach,
                         ::testing::Values(ShakeCase{"level_1", false, false}, ShakeCase{"level_1", true, false},
                                           ShakeCase{"level_2", false, true}, ShakeCase{"level_2", true, true}),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // readable text of PrintTo cannot serve here.
                           return std::string(info.param.scene) + (info.param.two_players ? "_two" : "_one") +
                                  (info.param.through_opening ? "_after_opening" : "");
                         });

}  // namespace
}  // namespace zr
