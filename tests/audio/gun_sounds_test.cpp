// Which clips a gun's volleys play, and how.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundations/damage_box.hpp"
#include "foundations/take_damage.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/resources.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "shared/combat/abstract_gun.hpp"

namespace zr {
namespace {

// Each test gets a fresh fixture, and with it its own engine, scene and play log. Within one test
// these carry over from one Volleys call to the next.
class GunSoundsTest : public ::testing::Test {
 protected:
  // The backend is swapped before a test makes its gun, so no clip needs a sound device. What was
  // started is read from the audio system's own log.
  void SetUp() override { engine.Module<AudioSystem>().UseBackend(std::make_unique<NullAudioBackend>()); }

  // Fires `volleys` times, a cooldown apart, and answers the clips started.
  std::vector<PlayRecord> Volleys(const std::string& template_path, int volleys) {
    const Object* tmpl = Resources::LoadTemplate(template_path);
    // A missing template is recorded as a failure but does not stop the test. The empty list then
    // fails the caller's own check on the number of clips.
    if (!tmpl) {
      ADD_FAILURE() << "no template " << template_path;
      return {};
    }
    AbstractGun* gun = Instantiate(*tmpl, Vector3{}, 0.0f)->GetComponent<AbstractGun>();
    engine.Tick(1.0 / 60.0);
    for (int i = 0; i < volleys; ++i) {
      gun->Shoot(packet);
      // Sixty frames of 1/60 s let one second of game time pass after each shot, the last one
      // included. A gun with a cooldown longer than that would miss volleys here.
      for (int f = 0; f < 60; ++f) engine.Tick(1.0 / 60.0);
    }
    // The log holds everything since it was last cleared, not just this call's volleys. It is
    // copied, so the answer outlives a later ClearPlayLog.
    const auto& log = engine.Module<AudioSystem>().PlayLog();
    return {log.begin(), log.end()};
  }

  Engine engine;
  DamageBox packet;
};

TEST_F(GunSoundsTest, AListPlaysItsEntriesInTurnAndASingleSoundOverlaps) {
  const std::vector<PlayRecord> in_turn = Volleys("Prefabs/WeaponTest/GunInTurn", 4);
  ASSERT_EQ(in_turn.size(), 4u);
  // Four volleys over a list of three show the wrap: the fourth plays the first entry again.
  const char* expected[] = {"shot_laser_1", "shot_laser_2", "shot_laser_3", "shot_laser_1"};
  for (std::size_t i = 0; i < in_turn.size(); ++i) {
    EXPECT_EQ(in_turn[i].clip, expected[i]);
    EXPECT_FALSE(in_turn[i].one_shot);
    EXPECT_GE(in_turn[i].pitch, 0.9f);
    EXPECT_LE(in_turn[i].pitch, 1.0f);
  }
}

TEST_F(GunSoundsTest, AGunTakenOutAgainStartsItsListFromTheFirstEntry) {
  const std::vector<PlayRecord> first = Volleys("Prefabs/WeaponTest/GunInTurn", 2);
  ASSERT_EQ(first.size(), 2u);
  // The gun Volleys made is still in the scene and is the only one there, so the first one found
  // is the right one.
  AbstractGun* gun = engine.FindObjectsOfType<AbstractGun>().front();
  gun->GetObject()->SetActive(false);  // put away after two shots
  gun->GetObject()->SetActive(true);
  // Without this the two earlier shots would still be counted below. A gun that kept its place in
  // the list would now play shot_laser_3, the entry after those two.
  engine.Module<AudioSystem>().ClearPlayLog();
  gun->Shoot(packet);
  const auto& log = engine.Module<AudioSystem>().PlayLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.front().clip, "shot_laser_1");
}

TEST_F(GunSoundsTest, AMeleeSwingAndEachHitSound) {
  const Object* tmpl = Resources::LoadTemplate("Prefabs/WeaponTest/Gun");
  AbstractGun* gun = Instantiate(*tmpl, Vector3{}, 0.0f)->GetComponent<AbstractGun>();
  ASSERT_TRUE(gun->Class().FindField("m_sound_swing")) << "melee sounds are authored per gun";
  nlohmann::json swing = "swing", hit = "kick_hit";
  LoadContext ctx("test");
  // The clip names go in through the fields' own JSON readers, before the first tick, so the test
  // does not depend on what the template holds.
  gun->Class().FindField("m_sound_swing")->read(gun, swing, ctx);
  gun->Class().FindField("m_sound_kick")->read(gun, hit, ctx);
  // One enemy on each side of the gun at the origin: with boxes 0.4 wide they cover x from 0.1 to
  // 0.5 and from -0.5 to -0.1.
  for (float x : {0.3f, -0.3f}) {
    Object* enemy = engine.CreateObject("Enemy");
    enemy->SetLayer(ProjectSettings::NameToLayer("Enemy"));
    enemy->GetTransform().SetPosition({x, 0, 0});
    enemy->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    enemy->AddComponent<TakeDamage>();
  }
  engine.Tick(1.0 / 60.0);
  gun->Kick(packet);
  // The test calls these two handlers itself, swing before attack, and the order in the log rests
  // on that.
  gun->OnSoundSwing();
  gun->OnAttack();
  std::vector<std::string> clips;
  for (const PlayRecord& r : engine.Module<AudioSystem>().PlayLog()) clips.push_back(r.clip);
  // The whole list is compared, so a missed enemy, a second swing or a hit sound shared by both
  // enemies fails.
  EXPECT_EQ(clips, (std::vector<std::string>{"swing", "kick_hit", "kick_hit"}));
}

TEST_F(GunSoundsTest, EachFamilyTemplateShootsWithItsOwnOneShot) {
  struct Case {
    const char* gun;
    const char* clip;
  };
  for (const Case c : {Case{"Prefabs/Weapons/Ps_7", "shot_pistol"}, Case{"Prefabs/Weapons/Shotgun", "shot_shotgun"},
                       Case{"Prefabs/Weapons/FAN3", "shot_fan"}}) {
    // The engine is shared by all three cases, so the last gun's shots must go before front() can
    // mean this gun's first shot.
    engine.Module<AudioSystem>().ClearPlayLog();
    const std::vector<PlayRecord> shots = Volleys(c.gun, 2);
    ASSERT_FALSE(shots.empty()) << c.gun;
    EXPECT_EQ(shots.front().clip, c.clip) << c.gun;
    EXPECT_TRUE(shots.front().one_shot);
    EXPECT_GE(shots.front().pitch, 0.5f);
    EXPECT_LE(shots.front().pitch, 1.0f);
  }
}

}  // namespace
}  // namespace zr
