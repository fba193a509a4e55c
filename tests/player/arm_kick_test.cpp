// The bare-hand kick of a shipped body: its animation swings with a sound and hits
// what stands ahead of the arm, one hit sound for each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundations/get_layer_mask.hpp"
#include "foundations/take_damage.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "player/arm_kick.hpp"

namespace zr {
namespace {

// Plays the kick twice against the same three enemies, once with the body mirrored, and compares
// the ordered list of sounds. Facing right expects one swing and two hits, facing left one swing
// and one hit.
TEST(ArmKickSounds, TheKickSwingsWithItsSoundThenSoundsOnceForEachEnemyAheadOfTheArm) {
  struct Case {
    const char* facing;
    float scale_x;
    int hits;
  };
  // Two enemies stand ahead of a body facing right, one behind it.
  for (const Case c : {Case{"right", 1.0f, 2}, Case{"left", -1.0f, 1}}) {
    SCOPED_TRACE(c.facing);
    Engine engine;
    engine.Module<AudioSystem>().UseBackend(std::make_unique<NullAudioBackend>());
    const Object* tmpl = Resources::LoadTemplate("Prefabs/Bodies/VUZAV");
    ASSERT_NE(tmpl, nullptr);
    Object* body = Instantiate(*tmpl, {0, 0, 0}, 0.0f);
    // A negative x scale mirrors the body with its arm, so what counts as ahead changes side while
    // the enemies' places are still worked out along world x.
    body->GetTransform().SetLocalScale({c.scale_x, 1, 1});
    // Half a second of frames lets the weapon manager equip and put the arm away, which the check
    // below relies on.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60.0);
    Object* arm_object = body->Find("Sprites/Arm");
    ASSERT_NE(arm_object, nullptr);
    ASSERT_FALSE(arm_object->ActiveInHierarchy()) << "the weapon manager puts the arm away when it equips";
    arm_object->SetActive(true);
    ArmKick* arm = arm_object->GetComponent<ArmKick>();
    ASSERT_NE(arm, nullptr);

    const Vector3 at = arm_object->GetTransform().Position();
    const float up = at.y + ArmKick::kReachUp;
    // The two enemies ahead are 0.6 apart and 0.4 wide, so their boxes leave a gap of 0.2 and
    // count as separate hits.
    for (const float x :
         {at.x + ArmKick::kReachAhead - 0.3f, at.x + ArmKick::kReachAhead + 0.3f, at.x - ArmKick::kReachAhead}) {
      Object* enemy = engine.CreateObject("Enemy");
      enemy->SetLayer(GetLayerMask::Instance()->GetEnemy());
      enemy->GetTransform().SetPosition({x, up, 0});
      enemy->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
      enemy->AddComponent<TakeDamage>();
    }
    // One frame passes with the enemies in place before the kick. The log is cleared after it, so
    // sounds from the set-up can't enter the comparison.
    engine.Tick(1.0 / 60.0);
    ASSERT_TRUE(arm_object->ActiveInHierarchy());
    engine.Module<AudioSystem>().ClearPlayLog();

    DamageBox packet;
    packet.SetDamage(10);
    packet.SetTypeWeapon(Constants::TypeWeapon::ARM);
    arm->Kick(packet);
    for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60.0);

    std::vector<std::string> clips;
    for (const PlayRecord& r : engine.Module<AudioSystem>().PlayLog()) {
      // Other clips may play in the same half second; only the swing and the hits are judged.
      if (r.clip != "swing" && r.clip != "kick_hit") continue;
      clips.push_back(r.clip);
      EXPECT_TRUE(r.one_shot) << r.clip;
      EXPECT_GE(r.pitch, 0.8f) << r.clip;
      EXPECT_LE(r.pitch, 1.0f) << r.clip;
    }
    std::vector<std::string> expected{"swing"};
    expected.insert(expected.end(), static_cast<std::size_t>(c.hits), "kick_hit");
    EXPECT_EQ(clips, expected);
  }
}

}  // namespace
}  // namespace zr
