/*
 * Plays short scenes in the test yard to pin down how zombies notice, chase, lose and hurt
 * players. A test places players and walls, puts in enemies mostly through Sentry, which fixes the
 * view direction on the still inactive copy, and moves time with Run or RunUntil before it reads
 * the state of the AI components. AttackImmediately skips the noticing step where the chase or the
 * strike is what counts. The engine owns the placed objects, so a raw pointer holds only until its
 * object is removed or the yard is reloaded; tests that outlive an enemy keep a Ref.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/ai/ai_attack_clown.hpp"
#include "enemies/ai/ai_attack_player.hpp"
#include "enemies/ai/ai_shoot_attack_player.hpp"
#include "enemies/ai/ai_zombie.hpp"
#include "enemies/ai/ai_zombie_random_behaviour.hpp"
#include "foundations/take_damage.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/abstract_gun.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;
using EyeDir = Constants::EyeDir;
using StateAI = AIZombie::StateAI;

// Zombies that stand still (no wandering) looking one way, and test players.
class ZombieSight : public ZombieYard {
 protected:
  // The callback runs before the copy joins the engine, so the AI starts with this direction
  // already in place. The template must carry both AIZombie and AIZombieRandomBehaviour, because
  // SetLook writes to both.
  Object* Sentry(const char* kind, Vector2 at, EyeDir look) {
    return Place(std::string("Prefabs/Enemies/") + kind, at, [&](Object& o) { SetLook(o, look); });
  }
  // Writes through the readers in the class's field table instead of setters; the enum goes in as
  // its integer value.
  static void SetLook(Object& o, EyeDir look) {
    auto* zombie = o.GetComponent<AIZombie>();
    const FieldInfo* eye = zombie->Class().FindField("m_eye_direction");
    LoadContext ctx("test");
    eye->read(zombie, static_cast<int>(look), ctx);
    auto* wander = o.GetComponent<AIZombieRandomBehaviour>();
    LoadContext ctx2("test");
    // A cooldown of 100 s outlasts the few seconds a test plays, so the zombie does not turn by
    // itself and keeps the direction set above.
    wander->Class().FindField("m_colldown_update")->read(wander, 100.0, ctx2);
  }
  // Covers both ways an enemy leaves play: a removed object empties the Ref, while a pooled one
  // lives on but is inactive.
  static bool Gone(const Ref<Object>& o) { return !o || !o->ActiveInHierarchy(); }
  PlayerStat* Player(Vector2 at) { return Place("Prefabs/EnemyTest/Player", at)->GetComponent<PlayerStat>(); }
};

TEST_F(ZombieSight, SeesOnlyInFrontWithinTheRadiusAndNotThroughWalls) {
  struct Case {
    const char* what;
    Vector2 player;
    EyeDir look;
    bool wall_between;
    bool noticed;
  };
  // The two "behind" rows share one position and differ only in the view direction, so the
  // direction alone decides them. Likewise the wall row repeats the first row with a wall added.
  const Case cases[] = {
      {"in front, in the open", {5, 0}, EyeDir::RIGHT, false, true},
      {"behind it", {-5, 0}, EyeDir::RIGHT, false, false},
      {"behind it, looking that way", {-5, 0}, EyeDir::LEFT, false, true},
      {"in front beyond the radius", {12.5f, 0}, EyeDir::RIGHT, false, false},
      {"in front behind a wall", {5, 0}, EyeDir::RIGHT, true, false},
  };
  for (const Case& c : cases) {
    Reload();
    // The wall spans x 2.2 to 2.8 and y -3 to 3, which cuts the straight line from the zombie at 0
    // to the player at 5.
    if (c.wall_between) Wall({2.5f, 0}, {0.6f, 6});
    PlayerStat* player = Player(c.player);
    Object* zombie = Sentry("Walker", {0, 0}, c.look);
    Run(1.2);
    auto* ai = zombie->GetComponent<AIZombie>();
    EXPECT_EQ(ai->GetStateAI() == StateAI::ATTACK_PLAYER, c.noticed) << c.what;
    // The target is compared only when the zombie should have noticed someone; in the other rows
    // the state check is enough.
    if (c.noticed) {
      EXPECT_EQ(ai->TargetPlayer(), player) << c.what;
    }
  }
}

TEST_F(ZombieSight, AHitFromBehindTurnsItOnTheShooter) {
  PlayerStat* player = Player({-5, 0});
  Object* zombie = Sentry("Walker", {0, 0}, EyeDir::RIGHT);
  Run(1.2);
  auto* ai = zombie->GetComponent<AIZombie>();
  // Proves that the player behind has gone unnoticed for 1.2 s, so the attack state below can only
  // come from the hit.
  ASSERT_EQ(ai->GetStateAI(), StateAI::FIND_PLAYER);
  DamageBox shot;
  shot.SetDamage(5);
  // ObjectDamage names the side to be hurt: ENEMY for a shot at a zombie, PLAYER where a test
  // kills a player.
  shot.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  shot.SetFromObject(player->GetObject());
  zombie->GetComponent<TakeDamage>()->Damage(shot);
  // No tick runs between the hit and this check: the zombie must react inside the Damage call
  // itself.
  EXPECT_EQ(ai->GetStateAI(), StateAI::ATTACK_PLAYER);
  EXPECT_EQ(ai->TargetPlayer(), player);
}

TEST_F(ZombieSight, AHitWithoutSourceInTwoPlayerModeGoesForTheLivingPlayer) {
  Constants::IS_TWO_PLAYER = true;
  PlayerStat* one = Player({2, 0});
  // The player type is set on the inactive copy, so the second player is created as type 1 and not
  // as another copy of the first.
  PlayerStat* two = Place("Prefabs/EnemyTest/Player", {9, 0}, [](Object& o) {
                      auto* stat = o.GetComponent<PlayerStat>();
                      LoadContext ctx("test");
                      stat->Class().FindField("m_type_player")->read(stat, 1, ctx);
                    })->GetComponent<PlayerStat>();
  Run(0.6);  // past the immunity after enabling
  DamageBox kill;
  kill.SetDamage(5000);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  one->GetObject()->GetComponent<TakeDamage>()->Damage(kill);
  ASSERT_TRUE(one->IsDead());
  // Looking left, the zombie has both players behind it, so sight cannot pick the target. The dead
  // player at 2 is nearer than the living one at 9, so a choice by distance alone would fail the
  // test.
  Object* zombie = Sentry("Walker", {0, 0}, EyeDir::LEFT);
  zombie->GetComponent<AIZombie>()->OnDamage(nullptr);
  EXPECT_EQ(zombie->GetComponent<AIZombie>()->TargetPlayer(), two);
}

TEST_F(ZombieSight, AProvokedZombieThatLostItsPlayerComesBackWithinThreeSeconds) {
  // The player stands in a closed pen: the chase gives up, the zombie wanders, and
  // provoked as it is, it tries again by itself.
  Wall({8, 2}, {4, 0.5f});
  // The four walls overlap at the corners: the long ones cover x 6 to 10 at y 2 and -2, the side
  // ones reach y -2.25 to 2.25 at x 6 and 10. A gap would give the chase a path and the zombie
  // would not give up.
  Wall({8, -2}, {4, 0.5f});
  Wall({6, 0}, {0.5f, 4.5f});
  Wall({10, 0}, {0.5f, 4.5f});
  Player({8, 0});
  Run(0.1);
  Object* zombie = Sentry("Walker", {0, 0}, EyeDir::RIGHT);
  auto* ai = zombie->GetComponent<AIZombie>();
  ai->AttackImmediately();
  ASSERT_EQ(ai->GetStateAI(), StateAI::ATTACK_PLAYER);
  ASSERT_TRUE(RunUntil(2.0, [&] { return ai->GetStateAI() == StateAI::FIND_PLAYER; })) << "never gave up";
  // Attack mode outlasts the chase: the state is back to searching, yet the zombie still counts as
  // provoked, while wandering has taken over from the attack component.
  EXPECT_TRUE(ai->InAttackMode());
  EXPECT_TRUE(zombie->GetComponent<AIZombieRandomBehaviour>()->Enabled());
  EXPECT_FALSE(zombie->GetComponent<AIAttackPlayer>()->Enabled());
  // The extra 0.05 s is slack for the steps in which time advances.
  EXPECT_TRUE(RunUntil(3.05, [&] { return ai->GetStateAI() == StateAI::ATTACK_PLAYER; }));
}

TEST_F(ZombieSight, ADeadTargetSendsItBackToSearchingWithinASecond) {
  PlayerStat* player = Player({1.5f, 0});
  // Lets the player's immunity after enabling run out; otherwise the killing blow would not count.
  Run(0.6);
  Object* zombie = Sentry("Walker", {0, 0}, EyeDir::RIGHT);
  auto* ai = zombie->GetComponent<AIZombie>();
  ai->AttackImmediately();
  DamageBox kill;
  kill.SetDamage(5000);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  player->GetObject()->GetComponent<TakeDamage>()->Damage(kill);
  EXPECT_TRUE(RunUntil(1.05, [&] { return ai->GetStateAI() == StateAI::FIND_PLAYER; }));
}

TEST_F(ZombieSight, ShortSearchIntervalIsRaisedAfterTheFirstSearch) {
  Object* zombie = Place("Prefabs/Enemies/Walker", {0, 0}, [](Object& o) {
    auto* ai = o.GetComponent<AIZombie>();
    LoadContext ctx("test");
    ai->Class().FindField("m_time_find_target")->read(ai, 0.2, ctx);
  });
  Run(0.1);
  // The authored 0.2 s has become 0.5 s after 0.1 s of play, so the first search does not wait for
  // a full interval.
  EXPECT_FLOAT_EQ(zombie->GetComponent<AIZombie>()->TimeFindTarget(), 0.5f);
}

// Melee: the strike lands at the hit frame if the target is still within reach.
TEST_F(ZombieSight, AMeleeStrikeLandsAtOneAndAHalfAndMissesAtTwoAndAHalf) {
  struct Case {
    float step_back_to;
    bool hit;
  };
  // Both rows start the strike from 0.9, within reach, and differ only in where the player stands
  // when the blow lands.
  for (const Case c : {Case{1.5f, true}, Case{2.5f, false}}) {
    Reload();
    PlayerStat* player = Player({0.9f, 0});
    Run(0.6);
    Object* zombie = Sentry("Walker", {0, 0}, EyeDir::RIGHT);
    zombie->GetComponent<AIZombie>()->AttackImmediately();
    auto* attack = zombie->GetComponent<AIAttackPlayer>();
    ASSERT_TRUE(RunUntil(0.5, [&] { return attack->GetStateAttack() == AIAttackPlayer::StateAttack::ATTACK; }));
    // Moved after the attack has begun but before the hit frame, so the reach must be measured
    // again at that frame.
    player->GetTransform().SetPosition({c.step_back_to, 0, 0});
    const float before = player->GetStat(StatType::HEALTH)->CurrValue();
    Run(0.4);  // past the hit frame at 0.26 s
    EXPECT_EQ(player->GetStat(StatType::HEALTH)->CurrValue() < before, c.hit) << c.step_back_to;
  }
}

TEST_F(ZombieSight, AClownShotDeadBlowsUpAndTakesTheGroupWithIt) {
  Player({12, 0});
  Run(0.1);
  Object* clown = Sentry("Clown", {0, 0}, EyeDir::RIGHT);
  clown->GetComponent<AIZombie>()->AttackImmediately();
  // Distances from the clown: this one 2, the armoured one about 1.92 (the root of 1.5² + 1.2²),
  // the far one 8. The blast must reach the first two and spare the third.
  Object* near_a = Sentry("Walker", {2, 0}, EyeDir::RIGHT);
  Object* near_b = Sentry("ArmoredPhysical", {1.5f, 1.2f}, EyeDir::RIGHT);
  Object* far = Sentry("Walker", {-8, 0}, EyeDir::LEFT);
  Run(0.1);
  DamageBox shot;
  shot.SetDamage(1000);
  shot.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  // Taken before the damage, because the raw pointers may not be used once the dead have been
  // removed.
  const Ref<Object> clown_ref(clown), a(near_a), b(near_b), f(far);
  clown->GetComponent<TakeDamage>()->Damage(shot);
  // Read before the next tick, while the clown can still be reached through its pointer.
  EXPECT_TRUE(clown->GetComponent<AIAttackClown>()->IsBoom());
  Run(0.05);
  // Placed enemies that die are removed; pooled ones would go back to the pool.
  EXPECT_TRUE(Gone(a));
  EXPECT_TRUE(Gone(b));
  EXPECT_FALSE(Gone(f));
  EXPECT_TRUE(Gone(clown_ref));
  // It screamed when it came into play and blew up with its blast sound.
  std::vector<std::string> clips;
  for (const PlayRecord& r : Engine::Current().Module<AudioSystem>().PlayLog()) clips.push_back(r.clip);
  EXPECT_NE(std::find(clips.begin(), clips.end(), "clown_scream"), clips.end());
  EXPECT_NE(std::find(clips.begin(), clips.end(), "expl"), clips.end());
}

TEST_F(ZombieSight, AClownReachingItsTargetBlowsUpAndHitsItself) {
  PlayerStat* player = Player({3, 0});
  // Past the player's immunity, so that the blast can lower the health compared below.
  Run(0.6);
  Object* clown = Sentry("Clown", {0, 0}, EyeDir::RIGHT);
  clown->GetComponent<AIZombie>()->AttackImmediately();
  const float before = player->GetStat(StatType::HEALTH)->CurrValue();
  const Ref<Object> clown_ref(clown);
  ASSERT_TRUE(RunUntil(3.0, [&] { return Gone(clown_ref); }));
  EXPECT_LT(player->GetStat(StatType::HEALTH)->CurrValue(), before);
}

TEST_F(ZombieSight, AClownFromThePoolChasesAnew) {
  Player({3, 0});
  Run(0.6);
  const Object* tmpl = Resources::LoadTemplate("Prefabs/Enemies/Clown");
  // Spawned from the pool and not placed, so the blast switches the clown off instead of removing
  // it, and the pointer stays usable for the checks below.
  Object* clown = SimplePool::Spawn(tmpl, {0, 0, 0});
  clown->GetComponent<AIZombie>()->AttackImmediately();
  ASSERT_TRUE(RunUntil(3.0, [&] { return !clown->ActiveSelf(); }));
  Object* again = SimplePool::Spawn(tmpl, {-6, 0, 0});
  // The second spawn must return the very same object; with a new one the test would not show
  // whether state from the first life was reset.
  ASSERT_EQ(again, clown);
  again->GetComponent<AIZombie>()->AttackImmediately();
  Run(0.1);
  // The new start is 9 units from the player, so after 0.1 s the clown must still be on its way
  // and not blown up.
  EXPECT_EQ(again->GetComponent<AIAttackClown>()->GetStateAttack(), AIAttackClown::StateAttack::MOVE_TO_PLAYER);
  EXPECT_TRUE(again->ActiveSelf());
}

// Shooters: counted shots with the target near, far, and behind a wall.
TEST_F(ZombieSight, AShooterFiresOnlyWithinRangeAndWithAClearLine) {
  struct Case {
    const char* what;
    float distance;
    bool wall;
    bool fires;
  };
  const Case cases[] = {{"15 units, open", 15, false, true},
                        {"25 units, open", 25, false, false},
                        {"15 units, wall between", 15, true, false}};
  for (const Case& c : cases) {
    Reload();
    // The shooter stands at -18 and the player at -3, so a wall at -6 that spans y -4 to 4 blocks
    // the line of fire.
    if (c.wall) Wall({-6, 0}, {0.6f, 8});
    Player({-18 + c.distance, 0});
    Run(0.1);
    Object* shooter = Sentry("ShooterPistol", {-18, 0}, EyeDir::RIGHT);
    // Pinned in place: only the aim and the trigger are under test.
    shooter->GetComponent<NavMeshAgent>()->SetEnabled(false);
    int shots = 0;
    AbstractGun* gun = shooter->GetComponent<AIShootAttackPlayer>()->Gun();
    ASSERT_NE(gun, nullptr);
    // The handler captures the local counter by reference, so it has to be removed under the same
    // owner before the loop body ends.
    gun->OnShotFired.Add(this, std::function<void()>([&] { ++shots; }));
    shooter->GetComponent<AIZombie>()->AttackImmediately();
    Run(3.0);
    EXPECT_EQ(shots > 0, c.fires) << c.what << ": " << shots;
    gun->OnShotFired.RemoveOwner(this);
  }
}

}  // namespace
}  // namespace zr
