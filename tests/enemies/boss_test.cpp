// The boss's cycle, its volleys and roars, and the arena pieces that wake it and
// answer its roars, on the shipped templates in an open yard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "enemies/boss/activate_choo_cho.hpp"
#include "enemies/boss/ai_boss_davi_zezo_atack_player.hpp"
#include "enemies/boss/boss_bar.hpp"
#include "enemies/boss/boss_davi_zezo.hpp"
#include "enemies/boss/boss_roar_activator.hpp"
#include "enemies/boss/ring_volley.hpp"
#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/ui/image.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"
#include "shared/progress/target_level.hpp"
#include "weapons/projectiles/bullet.hpp"
#include "zombie_world.hpp"

namespace zr {
namespace {

using enemy_test::ZombieYard;
using State = BossDaviZezo::BossState;

// Fixture for the boss tests. It places the shipped boss in the yard, writes its serialized fields
// directly to start it in a chosen phase, and reads the bullets in play to see what it fired.
// Tests that loop over cases call Reload() and then place the boss again for each case.
class BossArena : public ZombieYard {
 protected:
  BossDaviZezo* Boss(Vector2 at = {0, 0}) {
    boss_object = Place("Prefabs/Boss/Boss", at);
    return boss_object->GetComponent<BossDaviZezo>();
  }
  // Writes a field through the same reader the loader uses, so the value has the form it has in an
  // asset: enums go in as integers. The name must exist, since the result of FindField is used
  // unchecked. Deferred work is not run here, so references to scene objects need a context of
  // their own with scene roots and RunDeferred(), as the activator test does.
  static void SetField(Component* c, const char* name, const nlohmann::json& value) {
    LoadContext ctx("test");
    c->Class().FindField(name)->read(c, value, ctx);
  }
  PlayerStat* Player(Vector2 at) { return Place("Prefabs/EnemyTest/Player", at)->GetComponent<PlayerStat>(); }
  // Marks the damage as meant for enemies. The test that kills a player builds its own box with
  // PLAYER instead.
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

  // Set by Boss() and null before the first call. The tests reach the boss's other components,
  // such as EnemyStat and TakeDamage, through it.
  Object* boss_object = nullptr;
};

// The cycle number moves on when wandering picks the next attack, and stays put when that attack
// ends. Wandering at 0 asks for a bite with number 1; the bite returns to wandering still at 1;
// wandering at 1 then asks for a ring with number 2. Wandering at 4 wraps round to the roar with
// number 0.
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
    // Lets the boss take up the phase and turn IDLE, its busy state. Without this step
    // RunUntilRequest would return at once on the phase just written, not on the one that follows
    // it.
    Run(0.05);
    ASSERT_EQ(boss->GetCurrState(), State::IDLE) << c.what;
    ASSERT_TRUE(RunUntilRequest(boss, 30.0)) << c.what;
    EXPECT_EQ(boss->GetCurrState(), c.next) << c.what;
    EXPECT_EQ(boss->NumberState(), c.next_number) << c.what;
    // Checked for the other phases too, not just bites: the chase must be off whenever a phase has
    // handed over.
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
  // The boss is named by path, so the context needs the roots to search. The lookup is completed
  // by RunDeferred(), which must come before the zone is used.
  ctx.SetSceneRoots({boss_object});
  auto* activator = zone->GetComponent<ActivateChooCho>();
  activator->Class().FindField("m_boss")->read(activator, nlohmann::json{{"path", "Boss"}}, ctx);
  ctx.RunDeferred();
  // A Ref can be tested after its object is gone, so the checks below accept a zone that was
  // destroyed as well as one that was switched off.
  Ref<Object> zone_ref(zone);
  PlayerStat* player = Player({0, 0});
  // The player stands at x 0, between the boss at -10 and the zone at 10, so for ten seconds
  // nothing should wake the boss. Moving the player onto the zone then does.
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
  // Brings negative or large bearings into one turn before comparing: -20 becomes 700, then 340.
  for (float b : Shots()) bearings.push_back(static_cast<int>(std::lround(std::fmod(b + 720.0f, 360.0f))));
  ASSERT_EQ(bearings.size(), 19u);
  std::sort(bearings.begin(), bearings.end());
  // 20, 40 ... 380: every multiple of 20 once, and 20 twice (the 19th flies as the first).
  std::vector<int> expected{0};
  // Adds 20 to 340, which makes 18 bearings with the 0. The extra 20 goes in right after the 0 so
  // that the list stays sorted like the measured one.
  for (int a = 20; a <= 340; a += 20) expected.push_back(a);
  expected.insert(expected.begin() + 1, 20);
  EXPECT_EQ(bearings, expected);
  for (const Bullet* b : engine.FindObjectsOfType<Bullet>()) {
    ASSERT_NE(b->Damage(), nullptr);
    EXPECT_FLOAT_EQ(b->Damage()->Damage(), packet.Damage());  // each carries its own copy
  }

  // Offset() is read after a volley, so it is the turn of the next one: offsets[i] belongs to
  // volley i + 2. At five degrees a volley the 21st is turned by 20 x 5 = 100, and the one after
  // it is back at 0.
  std::vector<float> offsets{ring.Offset()};
  for (int volley = 2; volley <= 22; ++volley) {
    // The bullet is null because only the turning matters from here on.
    ring.Fire(nullptr, *origin, 0.0f, packet);
    offsets.push_back(ring.Offset());
  }
  EXPECT_FLOAT_EQ(offsets[0], 5.0f);     // the second volley's turn
  EXPECT_FLOAT_EQ(offsets[19], 100.0f);  // the 21st
  EXPECT_FLOAT_EQ(offsets[20], 0.0f);    // the 22nd starts again
}

TEST_F(BossArena, InATwoPlayerGameItHasTheHordesShareMoreHealth) {
  for (const bool two_players : {false, true}) {
    Reload();
    // Set before the boss is placed, so that it starts its life in the right kind of game. With
    // two players both base and current health must be 10000 x 1.75 = 17500; raising the base
    // alone would leave it hurt from the start.
    Constants::IS_TWO_PLAYER = two_players;
    Boss();
    Run(0.05);
    const auto& health = boss_object->GetComponent<EnemyStat>()->GetHealth();
    const float expected = 10000.0f * (two_players ? 1.75f : 1.0f);
    EXPECT_FLOAT_EQ(health.BaseValue(), expected) << two_players;
    EXPECT_FLOAT_EQ(health.CurrValue(), expected) << two_players;
  }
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
  // Draws up to 50 pick the first player and draws from 51 the second. In a single-player game
  // even 99 gives the first, although a second player stands in the yard.
  const Case cases[] = {{true, 0, one}, {true, 50, one}, {true, 51, two}, {true, 99, two}, {false, 99, one}};
  for (const Case& c : cases) {
    Constants::IS_TWO_PLAYER = c.two_players;
    EXPECT_EQ(BossDaviZezo::ChooseTarget(c.draw), c.target) << c.draw;
  }
}

TEST_F(BossArena, ARoarReportsTheHealthAndEachActivatorAnswersOneRoar) {
  std::vector<float> roars;
  // The address of roars is the listener's identity and is passed again to RemoveListener. The
  // removal matters because the callback holds a reference to a local of this test.
  Messenger::AddListener(GameEvents::BOSS1_ROAR.name, &roars,
                         std::function<void(float)>([&roars](float percent) { roars.push_back(percent); }));
  BossDaviZezo* boss = Boss();
  EnemyStat* stat = boss_object->GetComponent<EnemyStat>();
  stat->GetHealth().SetCurrValue(stat->GetHealth().Value() * 0.4f);
  std::vector<Ref<BossRoarActivator>> activators;
  for (int i = 0; i < 2; ++i) {
    Object* a = engine.CreateObject("Roar" + std::to_string(i));
    // Kept off until its points, enemy list and count are in place, then switched on fully set up.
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
  // Two activators with a count of 2 give four walkers. The count is for the activator as a whole,
  // not for each of its two points, which would give eight.
  EXPECT_EQ(enemies->Children().size(), 4u);
  for (const auto& a : activators) EXPECT_FALSE(a);  // spent
  // With both activators spent nobody answers the second roar, so the number of walkers must stay
  // at four.
  boss->CallEnemy();
  Run(2.0);
  EXPECT_EQ(enemies->Children().size(), 4u);
  Messenger::RemoveListener(GameEvents::BOSS1_ROAR.name, &roars);
}

// The shipped boss sweeps its way wider than its agent keeps it from walls; standing
// where the agent put it beside a wall, it must still find somewhere to wander.
TEST_F(BossArena, BesideAWallItStillWanders) {
  // This first boss is placed just to read its two radii, from which the walls below are laid out.
  BossDaviZezo* boss = Boss();
  const float agent = boss_object->GetComponent<NavMeshAgent>()->Radius();
  ASSERT_GT(boss->SweepRadius(), agent) << "the shipped sweep is the wider one";
  struct Case {
    const char* what;
    Vector2 wall_centre, wall_size;
  };
  // Both obstacles have their near face exactly one agent radius from the origin: the long wall's
  // lower edge is at agent + 0.5 - 0.5, the crate's left edge at agent + 0.6 - 0.6. The boss
  // therefore fits where it stands while its wider sweep already overlaps them. The open case is
  // the control.
  const Case cases[] = {
      {"open", {0, 9}, {1, 1}},
      {"a long wall above", {0, agent + 0.5f}, {30, 1}},
      {"a crate to the right", {agent + 0.6f, 0}, {1.2f, 1.2f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reload();
    Wall(c.wall_centre, c.wall_size);
    boss = Boss();
    boss->ActivateBoss();
    Run(3.0);
    EXPECT_GT(Vector2::Distance(boss_object->GetTransform().Position().XY(), {0, 0}), 1.0f) << "pinned";
  }
}

// With its shooting point inside the wall it stands under, a volley starts short of
// the wall: most of a ring flies, and the rest flies into the wall, not out of it.
TEST_F(BossArena, AVolleyUnderAWallStartsShortOfIt) {
  Player({18, -8});
  Wall({0, 2.5f}, {30, 1});  // the shooting point, 2.1 up, is inside it
  BossDaviZezo* boss = Boss();
  SetField(boss, "m_curr_state", static_cast<int>(State::SHOOT_CIRCLE));
  ASSERT_TRUE(RunUntil(5.0, [&] { return !Shots().empty(); }));
  // Gives shots aimed at the wall a moment to strike it, so that those still counted are the ones
  // that got clear. The wall's lower face is at y 2.0, the limit checked below.
  Run(2.0 / 60.0);
  const std::vector<Bullet*> flying = engine.FindObjectsOfType<Bullet>();
  EXPECT_GE(flying.size(), 10u) << "of a ring of 19";
  for (const Bullet* b : flying) EXPECT_LT(b->GetTransform().Position().y, 2.0f) << "outside the wall";
}

// After the level's opening the fight begins with a roar for the first wave; the
// cycle goes on with its bite.
TEST_F(BossArena, TheFightBeginsWithARoarAndGoesOnWithTheCycle) {
  Player({8, 0});
  BossDaviZezo* boss = Boss();
  boss->MoveToPointAndSetState({2, 0});
  boss->AnimationAttackState();
  Run(0.5);
  // Counting starts after the scripted opening, so the single roar expected at the end is the one
  // BeginFight() brings.
  int roars = 0;
  Messenger::AddListener(GameEvents::BOSS1_ROAR.name, &roars, std::function<void(float)>([&roars](float) { ++roars; }));
  boss->BeginFight();
  ASSERT_TRUE(RunUntil(5.0, [&] { return roars > 0; }));
  ASSERT_TRUE(RunUntil(10.0, [&] { return boss->GetCurrState() == State::KICK_PLAYER; }));
  // A bite numbered 1 is what wandering asks for at number 0, so the opening roar leaves the cycle
  // at its start.
  EXPECT_EQ(boss->NumberState(), 1);
  EXPECT_EQ(roars, 1);
  Messenger::RemoveListener(GameEvents::BOSS1_ROAR.name, &roars);
}

// Waves for later roars wait switched off; each is switched on by the wave before it
// once that one has answered, so each roar calls its own wave.
TEST_F(BossArena, EachRoarCallsTheNextWave) {
  BossDaviZezo* boss = Boss();
  std::vector<Object*> waves;
  for (int i = 0; i < 3; ++i) {
    Object* a = engine.CreateObject("Wave" + std::to_string(i));
    a->SetActive(false);
    engine.CreateObject("Point", a)->GetTransform().SetPosition({-8.0f + 4.0f * i, 4.0f, 0});
    auto* roar = a->AddComponent<BossRoarActivator>();
    SetField(roar, "m_enemys", nlohmann::json::array({{{"template", "Prefabs/Enemies/Walker"}}}));
    // Each wave has its own size, so the running total shows which one answered: 1, then 1 + 2 =
    // 3, then 3 + 3 = 6. The fourth roar finds no wave left and the total stays at 6.
    SetField(roar, "m_count_zombie_spawn", i + 1);
    waves.push_back(a);
  }
  // Links each wave to its successor; the last one keeps no m_after. The next wave is itself the
  // root of the context, so its bare name serves as the path.
  for (int i = 0; i < 2; ++i) {
    LoadContext ctx("test");
    ctx.SetSceneRoots({waves[i + 1]});
    BossRoarActivator* wave = waves[i]->GetComponent<BossRoarActivator>();
    wave->Class().FindField("m_after")->read(wave, {{"path", waves[i + 1]->Name()}}, ctx);
    ctx.RunDeferred();
  }
  // Only the first wave is switched on by hand, after the links are made.
  waves[0]->SetActive(true);
  Object* enemies = TargetLevel::GetTargetLevel()->GetEnemyTransform();
  std::vector<std::size_t> after_each;
  for (int roar = 0; roar < 4; ++roar) {
    boss->CallEnemy();
    Run(3.0);
    after_each.push_back(enemies->Children().size());
  }
  EXPECT_EQ(after_each, (std::vector<std::size_t>{1, 3, 6, 6}));
}

// The level's boss bar: hidden while the boss sleeps or plays the scripted scene,
// shown through its fight with the health left, and gone at its death.
TEST_F(BossArena, TheLevelsBossBarFollowsTheFight) {
  BossDaviZezo* boss = Boss();
  Object* holder = engine.CreateObject("BossBar");
  holder->SetActive(false);
  Object* bar = engine.CreateObject("Bar", holder);
  Image* fill = engine.CreateObject("Fill", bar)->AddComponent<Image>();
  auto* ui = holder->AddComponent<BossBar>();
  LoadContext ctx("test");
  // Two roots are needed, since the bar refers to the boss outside its own tree and to the fill
  // image inside it. The holder stays off until both references are resolved.
  ctx.SetSceneRoots({boss_object, holder});
  ui->Class().FindField("m_boss")->read(ui, {{"path", boss_object->Name()}}, ctx);
  ui->Class().FindField("m_fill")->read(ui, {{"path", "BossBar/Bar/Fill"}}, ctx);
  ctx.RunDeferred();
  holder->SetActive(true);
  Run(0.1);
  EXPECT_FALSE(ui->IsShown()) << "asleep";
  boss->MoveToPointAndSetState({3, 0});
  Run(0.1);
  EXPECT_FALSE(ui->IsShown()) << "scripted";
  boss->BeginFight();
  Run(0.1);
  EXPECT_TRUE(ui->IsShown());
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
  StatValue& health = boss_object->GetComponent<EnemyStat>()->GetHealth();
  health.SetCurrValue(health.Value() * 0.75f);
  Run(0.1);
  EXPECT_NEAR(fill->FillAmount(), 0.75f, 0.01f);
  // Far more than the boss's health, so one hit kills. The bar must then hide although the boss's
  // body remains in the scene.
  Hit(boss_object, 1e6f);
  Run(0.1);
  EXPECT_FALSE(ui->IsShown()) << "dead";
}

TEST_F(BossArena, KilledMidVolleyItStopsAtOnceAndDiesOnce) {
  int deaths = 0;
  Messenger::AddListener(GameEvents::BOSS_IS_DEAD.name, &deaths, std::function<void()>([&deaths] { ++deaths; }));
  Player({18, 8});
  BossDaviZezo* boss = Boss();
  SetField(boss, "m_curr_state", static_cast<int>(State::SHOOT_CIRCLE));
  // Waits for the first shots so that the death falls in the middle of the attack, when further
  // volleys could still be due.
  ASSERT_TRUE(RunUntil(5.0, [&] { return !Shots().empty(); }));
  Hit(boss_object, 1e6f);
  EXPECT_TRUE(boss->IsDead());
  EXPECT_EQ(deaths, 1);
  // A hit on the dead body must not announce the death again.
  Hit(boss_object, 1e6f);
  EXPECT_EQ(deaths, 1);
  // The shots in the air fly out; no volley follows.
  Run(3.5);
  EXPECT_TRUE(Shots().empty());
  // The first wait empties the air, the second shows that it stays empty: a volley left running
  // would put new shots into play.
  Run(5.0);
  EXPECT_TRUE(Shots().empty());
  EXPECT_EQ(boss->GetCurrState(), State::IDLE);
  EXPECT_FALSE(boss_object->GetComponent<AIBossDaviZezoAtackPlayer>()->Enabled());
  EXPECT_TRUE(boss_object->ActiveInHierarchy());  // the body stays
  Messenger::RemoveListener(GameEvents::BOSS_IS_DEAD.name, &deaths);
}

TEST_F(BossArena, TheScriptedWalkEndsAtThePointOrWhereTheMeshEnds) {
  // The first point can be reached; the second lies beyond the yard's mesh, so the walk must end
  // by itself instead of going on for good. Arrival is checked for the near point only.
  for (Vector2 point : {Vector2{6, 2}, Vector2{60, 0}}) {
    Reload();
    BossDaviZezo* boss = Boss();
    boss->MoveToPointAndSetState(point);
    // The walk is under way as soon as the call returns, so the wait for IDLE below cannot succeed
    // before the boss has set off.
    EXPECT_EQ(boss->GetStateMove(), BossDaviZezo::StateMove::MOVE);
    ASSERT_TRUE(RunUntil(10.0, [&] { return boss->GetStateMove() == BossDaviZezo::StateMove::IDLE; })) << point.x;
    // Arriving does not change the phase: the boss stays in the scripted state and does not start
    // its cycle by itself.
    EXPECT_EQ(boss->GetCurrState(), State::MOVE_TO_POINT);
    if (point.x < 20.0f) {
      EXPECT_LT(Vector2::Distance(boss_object->GetTransform().Position().XY(), point), 0.5f);
    }
  }
}

// The bite chases a player who then dies: the boss goes back to wandering.
TEST_F(BossArena, LosingItsPreyMidBiteSendsItWandering) {
  PlayerStat* player = Player({6, 0});
  BossDaviZezo* boss = Boss();
  boss->AttackOnlyPlayerState();
  Run(0.6);
  EXPECT_EQ(boss->GetCurrState(), State::KICK_PLAYER_ALL_THE_TIME);
  // Hit() marks its damage for enemies, so the player needs a box of its own.
  DamageBox kill;
  kill.SetDamage(1e6f);
  kill.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  player->GetObject()->GetComponent<TakeDamage>()->Damage(kill);
  ASSERT_TRUE(player->IsDead());
  // The boss gets a short while, not a single frame, to notice that its prey is dead.
  ASSERT_TRUE(RunUntil(1.5, [&] { return boss->GetCurrState() != State::KICK_PLAYER_ALL_THE_TIME; }));
  EXPECT_NE(boss->GetCurrState(), State::KICK_PLAYER_ALL_THE_TIME);
  EXPECT_FALSE(boss_object->GetComponent<AIBossDaviZezoAtackPlayer>()->Enabled());
}

}  // namespace
}  // namespace zr
