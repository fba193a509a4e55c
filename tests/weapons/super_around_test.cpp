// The super weapons that act around the player: orbiting knives and the healing wave.
#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "foundations/take_damage.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "super_weapon_world.hpp"

namespace zr {
namespace {

using super_test::SuperYard;

// Returns the live stat by reference, so a test can both read and set it; neither lookup is
// checked, so the body must carry a PlayerStat with a HEALTH entry.
StatValue& HealthOf(Object* body) { return *body->GetComponent<PlayerStat>()->GetStat(StatType::HEALTH); }

TEST_F(SuperYard, KnivesCircleThePlayerCutEnemiesAndPushThePartnerUnhurt) {
  Object* body = Body("DUSKAR", {0, 0});
  TrainingDummy* enemy = Dummy({1.7f, -0.2f});
  Object* partner = Body("KVARD_2", {-1.9f, 0.2f});
  // Forty frames let the bodies' first immunity run out; otherwise the partner's unchanged health
  // would prove nothing.
  RunFrames(40);
  const float partner_health = HealthOf(partner).CurrValue();
  const Vector2 partner_start = Flat(*partner);
  Release(TypePlayer::PLAYERONE);
  Object* knife = body->Find("SuperWeapon/Weapons/Knife_1");
  ASSERT_TRUE(knife->ActiveSelf());
  const Vector2 centre = Flat(*body->Find("SuperWeapon/Weapons"));
  std::vector<Vector2> seen;
  // Fifty fixed steps cover the one-second turn; the pivot was read once, so the distance check
  // also relies on it staying put.
  for (int f = 0; f < 50; ++f) {
    RunFrames(1);
    seen.push_back(Flat(*knife));
  }
  // Always 1.7 from the pivot, and all the way round in a second.
  for (const Vector2& p : seen) EXPECT_NEAR(Vector2::Distance(p, centre), 1.7f, 0.05f);
  EXPECT_GT(enemy->Hits(), 3);
  EXPECT_NE(Flat(*partner).x, partner_start.x);
  EXPECT_EQ(HealthOf(partner).CurrValue(), partner_health) << "players are pushed, not hurt";
}

TEST_F(SuperYard, KnivesStopTurningInAPauseButTheirFifteenSecondsRunInRealTime) {
  Object* body = Body("DUSKAR", {0, 0});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  Object* pivot = body->Find("SuperWeapon/Weapons");
  Object* knife = body->Find("SuperWeapon/Weapons/Knife_3");
  Run(1);
  Time::SetTimeScale(0.0f);
  const float angle = pivot->GetTransform().LocalRotation();
  Run(5);
  EXPECT_EQ(pivot->GetTransform().LocalRotation(), angle);
  EXPECT_TRUE(knife->ActiveSelf());
  Time::SetTimeScale(1.0f);
  // The fade-out began in the pause (real time ran out); one second of play ends it.
  Run(8.5);
  // Counting the pause, 1 + 5 + 8.5 = 14.5 s have passed, just short of fifteen.
  EXPECT_TRUE(knife->ActiveSelf());
  Run(1.5);
  // Now 16 s have passed but only 11 of them in play, so a timer that stood still during the pause
  // would leave the knife active here.
  EXPECT_FALSE(knife->ActiveSelf());
}

TEST_F(SuperYard, ASecondReleaseRestartsTheKnivesEvenWhileTheyFadeOut) {
  Object* body = Body("DUSKAR", {0, 0});
  RunFrames(2);
  Release(TypePlayer::PLAYERONE);
  Object* knife = body->Find("SuperWeapon/Weapons/Knife_2");
  Run(14.5);  // fading out
  Release(TypePlayer::PLAYERONE);
  Run(10);
  // Ten seconds after the second release the first spin is 24.5 s old, so a leftover hide from it
  // would already have struck.
  EXPECT_TRUE(knife->ActiveSelf()) << "the new spin lost its knives to the old fade-out";
  Run(6);
  EXPECT_FALSE(knife->ActiveSelf());
}

TEST_F(SuperYard, TheHealingWaveHealsLivingPlayersInReachAndHurtsEnemiesNearItsCentre) {
  Object* healer = Body("ZELTA", {0, 0});
  Object* partner = Body("KVARD_2", {7, 0});
  Object* far_one = Body("VUZAV", {-8.6f, 0});
  TrainingDummy* close_enemy = Dummy({0, -4});
  TrainingDummy* outer_enemy = Dummy({0, 6});
  RunFrames(2);
  // Lowered first so that healing shows, and so that the far player's untouched 10 stands apart
  // from a refill.
  for (Object* b : {healer, partner, far_one}) HealthOf(b).SetCurrValue(10);
  test::BusLog bus;
  // No frame runs before the checks below, so healing, messages and damage must all happen within
  // the broadcast itself.
  Release(TypePlayer::PLAYERONE);
  // Healed up to their maximum (500 is more than they can hold), and said so in green.
  EXPECT_EQ(HealthOf(healer).CurrValue(), HealthOf(healer).Value());
  EXPECT_EQ(HealthOf(partner).CurrValue(), HealthOf(partner).Value());
  EXPECT_EQ(HealthOf(far_one).CurrValue(), 10);
  EXPECT_EQ(bus.Count("TxG"), 2);
  // Damage has a shorter reach than healing: the dummy 4 units away is hit and the one at 6 is
  // not, while the partner at 7 is healed.
  EXPECT_EQ(close_enemy->Hits(), 1);
  EXPECT_EQ(outer_enemy->Hits(), 0);
  // The hit charges the meters, as a hit on any enemy does.
  ASSERT_EQ(bus.Count("Dmg"), 1);
  EXPECT_FLOAT_EQ(bus.Args("Dmg")[0][0].get<float>(), close_enemy->DamageTaken());
  ASSERT_EQ(Active("HealingWave").size(), 1u);
  Run(3);
  EXPECT_TRUE(Active("HealingWave").empty()) << "the wave returns when its crosses are gone";
}

TEST_F(SuperYard, TheHealingWaveSkipsADeadPartnerAndADeadHealerReleasesNothing) {
  Object* healer = Body("ZELTA", {0, 0});
  Object* partner = Body("KVARD_2", {3, 0});
  RunFrames(40);
  DamageBox lethal;
  lethal.SetDamage(1000);
  lethal.SetObjectDamage(Constants::ObjectDamage::PLAYER);
  lethal.SetPierceArmor(100);
  partner->GetComponent<TakeDamage>()->Damage(lethal);
  ASSERT_TRUE(partner->GetComponent<PlayerStat>()->IsDead());
  const float dead_health = HealthOf(partner).CurrValue();
  Release(TypePlayer::PLAYERONE);
  EXPECT_EQ(HealthOf(partner).CurrValue(), dead_health);

  healer->GetComponent<TakeDamage>()->Damage(lethal);
  ASSERT_TRUE(healer->GetComponent<PlayerStat>()->IsDead());
  // Lets the first wave finish, so that a wave found afterwards could only come from the dead
  // healer's release.
  Run(3);
  Release(TypePlayer::PLAYERONE);
  EXPECT_TRUE(Active("HealingWave").empty());
}

}  // namespace
}  // namespace zr
