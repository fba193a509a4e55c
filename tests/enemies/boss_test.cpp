// The boss's cycle, its volleys and roars, and the arena pieces that wake it and
// answer its roars, on the shipped templates in an open yard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "enemies/boss/activate_choo_cho.hpp"
#include "enemies/boss/ai_boss_davi_zezo_atack_player.hpp"
#include "enemies/boss/boss_davi_zezo.hpp"
#include "enemies/boss/boss_roar_activator.hpp"
#include "enemies/boss/ring_volley.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/progress/target_level.hpp"
#include "weapons/projectiles/bullet.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;
using State = BossDaviZezo::BossState;

class BossArena : public ZombieYard {
 protected:
  BossDaviZezo* Boss(Vector2 at = {0, 0}) {
    boss_object = Place("Prefabs/Boss/Boss", at);
    return boss_object->GetComponent<BossDaviZezo>();
  }
  static void SetField(Component* c, const char* name, const nlohmann::json& value) {
    LoadContext ctx("test");
    c->Class().FindField(name)->read(c, value, ctx);
  }
  PlayerStat* Player(Vector2 at) { return Place("Prefabs/EnemyTest/Player", at)->GetComponent<PlayerStat>(); }
  static void Hit(Object* o, float damage) {
    DamageBox box;
    box.SetDamage(damage);
    box.SetObjectDamage(Constants::ObjectDamage::ENEMY);
    box.SetPierceArmor(100);
    o->GetComponent<TakeDamage>()->Damage(box);
  }
  // The projectiles in play, and their bearings.
  std::vector<float> Shots() const {
    std::vector<float> bearings;
    for (const Bullet* b : engine.FindObjectsOfType<Bullet>()) bearings.push_back(b->GetTransform().Rotation());
    return bearings;
  }
  // Runs until the boss asks for a phase other than "busy"; false on time out.
  bool RunUntilRequest(BossDaviZezo* boss, double seconds) {
    return RunUntil(seconds, [&] { return boss->GetCurrState() != State::IDLE; });
  }

  Object* boss_object = nullptr;
};

TEST_F(BossArena, EveryPhaseEndsInTheNextStateOfTheCycle) {
  struct Case {
    const char* what;
    State phase;
    int number;
    bool with_player;
    State next;
    int next_number;
  };
  const Case cases[] = {
      {"wandering, first of the cycle", State::RANDOM_MOVE, 0, true, State::KICK_PLAYER, 1},
      {"wandering, second", State::RANDOM_MOVE, 1, true, State::SHOOT_CIRCLE, 2},
      {"wandering, third", State::RANDOM_MOVE, 2, true, State::KICK_PLAYER, 3},
      {"wandering, fourth", State::RANDOM_MOVE, 3, true, State::SHOOT_RANDOM, 4},
      {"wandering, last", State::RANDOM_MOVE, 4, true, State::CALL_ENEMY, 0},
      {"a bite", State::KICK_PLAYER, 1, true, State::RANDOM_MOVE, 1},
      {"a bite with nobody to bite", State::KICK_PLAYER, 1, false, State::RANDOM_MOVE, 1},
      {"a ring", State::SHOOT_CIRCLE, 2, true, State::RANDOM_MOVE, 2},
      {"a spray", State::SHOOT_RANDOM, 4, true, State::RANDOM_MOVE, 4},
      {"a roar", State::CALL_ENEMY, 0, true, State::RANDOM_MOVE, 0},
  };
  for (const Case& c : cases) {
    Reload();
    // Far off, so the bite chases and never ends the phase early.
    if (c.with_player) Player({18, 8});
    BossDaviZezo* boss = Boss();
    SetField(boss, "m_number_state", c.number);
    SetField(boss, "m_curr_state", static_cast<int>(c.phase));
    Run(0.05);
    ASSERT_EQ(boss->GetCurrState(), State::IDLE) << c.what;
    ASSERT_TRUE(RunUntilRequest(boss, 30.0)) << c.what;
    EXPECT_EQ(boss->GetCurrState(), c.next) << c.what;
    EXPECT_EQ(boss->NumberState(), c.next_number) << c.what;
    EXPECT_FALSE(boss_object->GetComponent<AIBossDaviZezoAtackPlayer>()->Enabled()) << c.what;
  }
}

TEST_F(BossArena, ItSleepsUntilAPlayerCrossesItsActivator) {
  BossDaviZezo* boss = Boss({-10, 0});
  Object* zone = Place("Prefabs/EnemyTest/Wall", {10, 0}, [](Object& o) {
    o.SetLayer(3);  // "Trigger": players only
    o.GetComponent<BoxCollider2D>()->SetTrigger(true);
    o.AddComponent<ActivateChooCho>();
  });
  LoadContext ctx("test");
  ctx.SetSceneRoots({boss_object});
  auto* activator = zone->GetComponent<ActivateChooCho>();
  activator->Class().FindField("m_boss")->read(activator, nlohmann::json{{"path", "Boss"}}, ctx);
  ctx.RunDeferred();
  Ref<Object> zone_ref(zone);
  PlayerStat* player = Player({0, 0});
  Run(10.0);
  EXPECT_EQ(boss->GetCurrState(), State::BEGIN);
  EXPECT_LT(Vector3::Distance(boss_object->GetTransform().Position(), {-10, 0, 0}), 0.01f);
  player->GetTransform().SetPosition({10, 0, 0});
  Run(0.1);
  EXPECT_FALSE(zone_ref && zone_ref->ActiveInHierarchy()) << "zone";
  EXPECT_NE(boss->GetCurrState(), State::BEGIN);
  EXPECT_EQ(boss->GetNextState(), State::RANDOM_MOVE);
  Run(0.1);
  EXPECT_FALSE(zone_ref && zone_ref->ActiveInHierarchy());
}

TEST_F(BossArena, ARingIsNineteenShotsTwentyDegreesApartTurningFiveEachVolley) {
  const Object* bullet = Resources::LoadTemplate("Prefabs/Boss/BossBullet");
  Object* origin = engine.CreateObject("Mouth");
  RingVolley ring;
  DamageBox packet;
  packet.SetDamage(4);
  ring.Fire(bullet, *origin, 0.0f, packet);
  std::vector<int> bearings;
  for (float b : Shots()) bearings.push_back(static_cast<int>(std::lround(std::fmod(b + 720.0f, 360.0f))));
  ASSERT_EQ(bearings.size(), 19u);
  std::sort(bearings.begin(), bearings.end());
  // 20, 40 ... 380: every multiple of 20 once, and 20 twice (the 19th flies as the first).
  std::vector<int> expected{0};
  for (int a = 20; a <= 340; a += 20) expected.push_back(a);
  expected.insert(expected.begin() + 1, 20);
  EXPECT_EQ(bearings, expected);
  for (const Bullet* b : engine.FindObjectsOfType<Bullet>()) {
    ASSERT_NE(b->Damage(), nullptr);
    EXPECT_FLOAT_EQ(b->Damage()->Damage(), packet.Damage());  // each carries its own copy
  }

  std::vector<float> offsets{ring.Offset()};
  for (int volley = 2; volley <= 22; ++volley) {
    ring.Fire(nullptr, *origin, 0.0f, packet);
    offsets.push_back(ring.Offset());
  }
  EXPECT_FLOAT_EQ(offsets[0], 5.0f);     // the second volley's turn
  EXPECT_FLOAT_EQ(offsets[19], 100.0f);  // the 21st
  EXPECT_FLOAT_EQ(offsets[20], 0.0f);    // the 22nd starts again
}

TEST_F(BossArena, TheBiteTargetFollowsTheDrawInTwoPlayerGames) {
  PlayerStat* one = Player({5, 0});
  PlayerStat* two = Place("Prefabs/EnemyTest/Player", {-5, 0}, [](Object& o) {
                      SetField(o.GetComponent<PlayerStat>(), "m_type_player", 1);
                    })->GetComponent<PlayerStat>();
  struct Case {
    bool two_players;
    int draw;
    PlayerStat* target;
  };
  Run(0.05);  // players take their slots in their first frame
  const Case cases[] = {{true, 0, one}, {true, 50, one}, {true, 51, two}, {true, 99, two}, {false, 99, one}};
  for (const Case& c : cases) {
    Constants::IS_TWO_PLAYER = c.two_players;
    EXPECT_EQ(BossDaviZezo::ChooseTarget(c.draw), c.target) << c.draw;
  }
}

TEST_F(BossArena, ARoarReportsTheHealthAndEachActivatorAnswersOneRoar) {
  std::vector<float> roars;
  Messenger::AddListener(GameEvents::BOSS1_ROAR.name, &roars,
                         std::function<void(float)>([&roars](float percent) { roars.push_back(percent); }));
  BossDaviZezo* boss = Boss();
  EnemyStat* stat = boss_object->GetComponent<EnemyStat>();
  stat->GetHealth().SetCurrValue(stat->GetHealth().Value() * 0.4f);
  std::vector<Ref<BossRoarActivator>> activators;
  for (int i = 0; i < 2; ++i) {
    Object* a = engine.CreateObject("Roar" + std::to_string(i));
    a->SetActive(false);
    for (int k = 0; k < 2; ++k) {
      engine.CreateObject("Point", a)->GetTransform().SetPosition({-8.0f + 3.0f * k, 6.0f * i - 3.0f, 0});
    }
    auto* roar = a->AddComponent<BossRoarActivator>();
    SetField(roar, "m_enemys", nlohmann::json::array({{{"template", "Prefabs/Enemies/Walker"}}}));
    SetField(roar, "m_count_zombie_spawn", 2);
    a->SetActive(true);
    activators.emplace_back(roar);
  }
  Object* enemies = TargetLevel::GetTargetLevel()->GetEnemyTransform();
  boss->CallEnemy();
  ASSERT_EQ(roars.size(), 1u);
  EXPECT_NEAR(roars[0], 40.0f, 1e-3f);
  Run(0.9);
  EXPECT_TRUE(enemies->Children().empty());  // the horde comes a second after the roar
  Run(1.0);
  EXPECT_EQ(enemies->Children().size(), 4u);
  for (const auto& a : activators) EXPECT_FALSE(a);  // spent
  boss->CallEnemy();
  Run(2.0);
  EXPECT_EQ(enemies->Children().size(), 4u);
  Messenger::RemoveListener(GameEvents::BOSS1_ROAR.name, &roars);
}

TEST_F(BossArena, KilledMidVolleyItStopsAtOnceAndDiesOnce) {
  int deaths = 0;
  Messenger::AddListener(GameEvents::BOSS_IS_DEAD.name, &deaths, std::function<void()>([&deaths] { ++deaths; }));
  Player({18, 8});
  BossDaviZezo* boss = Boss();
  SetField(boss, "m_curr_state", static_cast<int>(State::SHOOT_CIRCLE));
  ASSERT_TRUE(RunUntil(5.0, [&] { return !Shots().empty(); }));
  Hit(boss_object, 1e6f);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(deaths, 1);
  Hit(boss_object, 1e6f);
  EXPECT_EQ(deaths, 1);
  // The shots in the air fly out; no volley follows.
  Run(3.5);
  EXPECT_TRUE(Shots().empty());
  Run(5.0);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(boss->GetCurrState(), State::IDLE);
  EXPECT_FALSE(boss_object->GetComponent<AIBossDaviZezoAtackPlayer>()->Enabled());
  EXPECT_TRUE(boss_object->ActiveInHierarchy());  // the body stays
  Messenger::RemoveListener(GameEvents::BOSS_IS_DEAD.name, &deaths);
}

TEST_F(BossArena, TheScriptedWalkEndsAtThePointOrWhereTheMeshEnds) {
  for (Vector2 point : {Vector2{6, 2}, Vector2{60, 0}}) {
    Reload();
    BossDaviZezo* boss = Boss();
    boss->MoveToPointAndSetState(point);
    EXPECT_EQ(boss->GetStateMove(), BossDaviZezo::StateMove::MOVE);
    ASSERT_TRUE(RunUntil(10.0, [&] { return boss->GetStateMove() == BossDaviZezo::StateMove::IDLE; })) << point.x;
    EXPECT_EQ(boss->GetCurrState(), State::MOVE_TO_POINT);
    if (point.x < 20.0f) EXPECT_LT(Vector2::Distance(boss_object->GetTransform().Position().XY(), point), 0.5f);
  }
}

// The bite chases a player who then dies: the boss goes back to wandering.
TEST_F(BossArena, LosingItsPreyMidBiteSendsItWandering) {
  PlayerStat* player = Player({6, 0});
  BossDaviZezo* boss = Boss();
  boss->AttackOnlyPlayerState();
  Run(0.6);
  EXPECT_EQ(boss->GetCurrState(), State::KICK_PLAYER_ALL_THE_TIME);
  DamageBox kill;
  kill.SetDamage(1e6f);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  player->GetObject()->GetComponent<TakeDamage>()->Damage(kill);
  ASSERT_TRUE(player->IsDead());
  ASSERT_TRUE(RunUntil(1.5, [&] { return boss->GetCurrState() != State::KICK_PLAYER_ALL_THE_TIME; }));
  EXPECT_NE(boss->GetCurrState(), State::KICK_PLAYER_ALL_THE_TIME);
  EXPECT_FALSE(boss_object->GetComponent<AIBossDaviZezoAtackPlayer>()->Enabled());
}

}  // namespace
}  // namespace zr
