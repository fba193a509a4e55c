/*
 * Shows the in-game panels one at a time on a test canvas, taps their buttons and checks the
 * effects on time scale, events, texts and rewards. The panels animate on real time, so tests step
 * frames to points just before and just after a slide or fade ends and compare the two. Many tests
 * tap twice or tap a second button to show that only the first choice counts. Video rewards run
 * through the local advert networks: a panel opens the watch dialog, the advert plays and is
 * closed, and the reward then reaches the panel. Time scale, the respawn pool and the player mode
 * are shared static state, not owned by one panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundations/constants.hpp"
#include "foundations/weapon_item.hpp"
#include "panel_test_support.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "player/buff.hpp"
#include "player/buff_manager.hpp"
#include "player/player_stat.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/panel_boost.hpp"
#include "ui/panels/panel_control_info.hpp"
#include "ui/panels/panel_game_over.hpp"
#include "ui/panels/panel_pause.hpp"
#include "ui/panels/panel_respawn_player.hpp"
#include "ui/panels/panel_safe_money.hpp"
#include "ui/panels/panel_watch_ad.hpp"
#include "ui/panels/panel_weapon_take_ok.hpp"

namespace zr {
namespace {

using test::SetField;

class PanelsTest : public test::PanelWorld {
 protected:
  // The child named "Panel" is the part that slides; its local position tells how far the slide
  // has come.
  static Vector3 ContentAt(const Component* panel) {
    return panel->GetObject()->Find("Panel")->GetTransform().LocalPosition();
  }
};

// Game time stands still while the panel is up, so its slide must be driven by real time or it
// would never arrive.
TEST_F(PanelsTest, PauseSlidesOnRealTimeAndResumesTheGameOnlyAfterSlidingOut) {
  auto* pause = AddPanel<PanelPause>("PanelPause");
  EXPECT_FALSE(pause->isActivePanel());
  pause->ShowPanel(nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  // The content starts 5000 units to the right and travels to the origin.
  EXPECT_EQ(ContentAt(pause), Vector3(5000, 0, 0));
  const double game_time = Time::GameTime();
  Seconds(0.4f);
  // The slide is still under way at 0.4 seconds and finished at 0.6, which brackets its length
  // without tying the test to one exact frame.
  EXPECT_GT(ContentAt(pause).x, 0.0f);
  Seconds(0.2f);
  EXPECT_EQ(ContentAt(pause), Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(pause->GetObject()->Find("ImageFade")->GetComponent<Image>()->GetColor().a, 0.7f);
  // Exact comparison is right here: at time scale 0 nothing may be added to the game clock during
  // the slide.
  EXPECT_EQ(Time::GameTime(), game_time);

  Click(pause, "Panel/ButtonPlay");
  Seconds(0.4f);
  // Play was pressed 0.4 seconds ago, but the game stays frozen and the panel counts as active
  // until it has left.
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(pause->isActivePanel());
  Seconds(0.2f);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(pause->isActivePanel());
  EXPECT_FALSE(pause->GetObject()->Find("ImageFade")->ActiveSelf());
}

TEST_F(PanelsTest, PauseButtonsRaiseTheirEventOnceEvenWhenTappedDuringTheSlide) {
  auto* pause = AddPanel<PanelPause>("PanelPause");
  auto* help = AddPanel<PanelControlInfo>("PanelControlInfo");
  int to_menu = 0, restart = 0;
  PanelPause::OnToMenu->Add(this, [&] { ++to_menu; });
  PanelPause::OnRestart->Add(this, [&] { ++restart; });

  pause->ShowPanel(nullptr);
  // This tap arrives before the slide-in is over and must still be accepted; the later taps find a
  // choice already made.
  Click(pause, "Panel/ButtonExit");
  Seconds(0.2f);
  Click(pause, "Panel/ButtonExit");
  Click(pause, "Panel/ButtonRestartGame");
  Seconds(1.0f);
  // One Exit out of two taps is reported, and Restart is dropped because Exit was first.
  EXPECT_EQ(to_menu, 1);
  EXPECT_EQ(restart, 0);

  // The control help opens from the pause panel's completion; the pause panel's time
  // scale 1 comes last, so the help is read with the game running.
  pause->ShowPanel(nullptr);
  // Showing the panel again has cleared the previous choice, otherwise this tap would be ignored
  // as well.
  Click(pause, "Panel/ButtonControlInfo");
  Seconds(0.6f);
  EXPECT_EQ(bus.Count("ControlInfoShow"), 1);
  EXPECT_TRUE(help->GetObject()->Find("ImageFade")->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  // The help text is the default part, an empty line and the controller part, in that order.
  EXPECT_EQ(TextAt(help, "ImageFade/Text"),
            std::string(PanelControlInfo::kDefaultHelp) + "\n\n" + PanelControlInfo::kControllerHelp);
  Click(help, "ImageFade/ButtonBack");
  Seconds(0.6f);
  EXPECT_FALSE(help->GetObject()->Find("ImageFade")->ActiveSelf());
}

// Covers the limits of the alpha value and what happens when a new fade starts before the running
// one is done.
TEST_F(PanelsTest, FadeImageLastFadeWinsAndAlphaStaysInRange) {
  Object* o = engine.CreateObject("Fade");
  o->AddComponent<Image>()->SetColor({0, 0, 0, 1});
  auto* fade = o->AddComponent<FadeImage>();
  // Each pair is the value written and the value read back: 1.5 is held to 1, -1 is held to 0, and
  // 0.4 passes unchanged.
  for (auto [written, read] : {std::pair{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.4f, 0.4f}}) {
    fade->SetAlphaFade(written);
    EXPECT_FLOAT_EQ(fade->AlphaFade(), read) << written;
  }
  fade->SetAlphaFade(1.0f);

  bool first_done = false, second_done = false;
  fade->SetFade(true, [&] { first_done = true; });
  // Stops in the middle of the first fade, so that the second one has something to replace.
  Seconds(0.5f);
  fade->SetFade(false, [&] { second_done = true; });
  // The clearing starts from full darkness, not from where the first fade was.
  EXPECT_FLOAT_EQ(o->GetComponent<Image>()->GetColor().a, 1.0f);
  Seconds(1.1f);
  // The replaced fade never reports completion, so code waiting on its callback must not count on
  // being called if another fade may start.
  EXPECT_FALSE(first_done);
  EXPECT_TRUE(second_done);
  // Once fully clear the image is disabled, not just drawn with zero alpha.
  EXPECT_FALSE(o->GetComponent<Image>()->Enabled());
}

TEST_F(PanelsTest, GameOverContinuesAndTheVideoAddsTwo) {
  Adverts();
  auto* game_over = AddPanel<PanelGameOver>("PanelGameOver");
  auto* watch_ad = AddPanel<PanelWatchAd>("PanelWatchAd");
  // In two-player mode one continue revives both players, which is why two ResetLife messages are
  // expected below.
  Constants::IS_TWO_PLAYER = true;
  Time::SetTimeScale(1.0f);
  game_over->ShowPanel(nullptr);
  EXPECT_EQ(Time::TimeScale(), 1.0f);  // the level goes on behind it
  EXPECT_EQ(TextAt(game_over, "ImageFade/TextLife"), "X1");
  EXPECT_TRUE(Interactable(game_over, "ImageFade/ButtonContinue"));
  EXPECT_TRUE(Interactable(game_over, "ImageFade/ButtonADRestartGame"));

  Click(game_over, "ImageFade/ButtonContinue");
  Click(game_over, "ImageFade/ButtonContinue");  // a second tap while fading out
  // The two messages are one for each player, with arguments 0 and 1. Had the second tap counted
  // as well, there would be four.
  ASSERT_EQ(bus.Count("ResetLife"), 2);
  EXPECT_EQ(bus.Args("ResetLife")[0][0], 0);
  EXPECT_EQ(bus.Args("ResetLife")[1][0], 1);
  EXPECT_EQ(TextAt(game_over, "ImageFade/TextLife"), "X0");
  // The only continue is spent, so the button is off at once, before the fade-out ends.
  EXPECT_FALSE(Interactable(game_over, "ImageFade/ButtonContinue"));
  Seconds(0.6f);
  EXPECT_FALSE(game_over->GetObject()->Find("ImageFade")->ActiveSelf());

  // The next death: no continue left, a video gives two.
  game_over->ShowPanel(nullptr);
  Click(game_over, "ImageFade/ButtonADRestartGame");
  // The video button does not start the advert itself; it opens the watch dialog with a text for
  // this reward.
  EXPECT_EQ(watch_ad->TextInfo(), "Watch ads to continue playing.");
  Click(watch_ad, "Panel/ButtonAd");
  // The second tap on the advert button must not earn a second reward.
  Click(watch_ad, "Panel/ButtonAd");
  // The local video lasts 1 second, so watching for 1.2 seconds takes it past its end before it is
  // closed.
  WatchAdvert(ADS_manager::Instance()->Primary(), 1.2f);
  // The count goes from 0 to 2, for one video, and the continue button comes back.
  EXPECT_EQ(TextAt(game_over, "ImageFade/TextLife"), "X2");
  EXPECT_TRUE(Interactable(game_over, "ImageFade/ButtonContinue"));
}

TEST_F(PanelsTest, GameOverRestartAndMenuAreRaisedAfterTheFadeOut) {
  auto* game_over = AddPanel<PanelGameOver>("PanelGameOver");
  int restart = 0, to_menu = 0;
  PanelGameOver::OnRestart->Add(this, [&] { ++restart; });
  PanelGameOver::OnToMenu->Add(this, [&] { ++to_menu; });
  game_over->ShowPanel(nullptr);
  Click(game_over, "ImageFade/ButtonRestartGame");
  Click(game_over, "ImageFade/ButtonExit");
  // Nothing is raised on the tap; the event waits for the fade-out, and the Exit tapped after
  // Restart is dropped.
  EXPECT_EQ(restart, 0);
  Seconds(0.6f);
  EXPECT_EQ(restart, 1);
  EXPECT_EQ(to_menu, 0);
  game_over->ShowPanel(nullptr);
  Click(game_over, "ImageFade/ButtonExit");
  Seconds(0.6f);
  EXPECT_EQ(to_menu, 1);
}

TEST_F(PanelsTest, GameOverVideoButtonWaitsForAVideo) {
  ADS_manager* ads = Adverts();
  // With loading switched off on both networks, the advert dropped from the primary one below
  // cannot be replaced during the wait.
  Local(ads->Primary())->SetLoadable(false);
  Local(ads->Secondary())->SetLoadable(false);
  ads->Primary()->Destroy();
  auto* game_over = AddPanel<PanelGameOver>("PanelGameOver");
  game_over->ShowPanel(nullptr);
  Seconds(2.0f);
  EXPECT_FALSE(Interactable(game_over, "ImageFade/ButtonADRestartGame"));
  // Loading is allowed again before Load is called, since the request would otherwise fail like
  // the earlier ones.
  Local(ads->Primary())->SetLoadable(true);
  ads->Primary()->Load({});
  // The open panel notices the new video by itself within this wait; it does not have to be shown
  // again.
  Seconds(1.1f);
  EXPECT_TRUE(Interactable(game_over, "ImageFade/ButtonADRestartGame"));
}

TEST_F(PanelsTest, RespawnPoolIsSharedByBothPanels) {
  Adverts();
  auto* one = AddPanel<PanelRespawnPlayer>("PanelRespawnPlayer");
  auto* two = AddPanel<PanelRespawnPlayer>("PanelRespawnPlayer");
  // Players are counted from 0, so this makes the second panel belong to player two.
  SetField(two, "m_type_player", 1);
  one->Show(nullptr);
  two->Show(nullptr);
  EXPECT_EQ(TextAt(one, "Panel/TextLive"), "X 52");

  Click(two, "Panel/ButtonRespawn");
  Click(two, "Panel/ButtonRespawn");
  // Two taps give one respawn, for the player of the panel that was tapped.
  ASSERT_EQ(bus.Count("ResetLife"), 1);
  EXPECT_EQ(bus.Args("ResetLife")[0][0], 1);
  // The respawn was taken on the second panel, yet the first one now shows 51 instead of 52: both
  // draw on one pool and refresh together.
  EXPECT_EQ(TextAt(one, "Panel/TextLive"), "X 51");

  // An empty pool disables respawning until a video refills it.
  one->UpdateLife(0);
  EXPECT_FALSE(Interactable(one, "Panel/ButtonRespawn"));
  Click(one, "Panel/ButtonRespawn");
  // The count is still 1 from before, so a tap on the disabled button had no effect.
  EXPECT_EQ(bus.Count("ResetLife"), 1);
  Seconds(1.1f);
  ASSERT_TRUE(Interactable(one, "Panel/ButtonAdLife"));
  Click(one, "Panel/ButtonAdLife");
  WatchAdvert(ADS_manager::Instance()->Primary(), 1.2f);
  // The video adds a single life to the empty pool, enough to turn the respawn button on again.
  EXPECT_EQ(PanelRespawnPlayer::m_curr_life.Value(), 1);
  EXPECT_EQ(TextAt(one, "Panel/TextLive"), "X 1");
  EXPECT_TRUE(Interactable(one, "Panel/ButtonRespawn"));

  // The panel it was pressed on slides back to its authored place.
  Seconds(1.1f);
  EXPECT_FALSE(two->isActivePanel());
}

TEST_F(PanelsTest, BoostsArePutOnPlayerOneOncePerShowingWhileAVideoIsReady) {
  ADS_manager* ads = Adverts();
  Object* player = engine.CreateObject("Player");
  // Held inactive until both components are attached, so that neither wakes up without the other
  // on the object.
  player->SetActive(false);
  player->AddComponent<PlayerStat>();
  auto* buffs = player->AddComponent<BuffManager>();
  player->SetActive(true);
  test::Step(engine, 2);
  // Confirms that this object is registered as player one, the one who receives the boosts.
  ASSERT_EQ(PlayerStat::GetPlayerStat_ONE(), player->GetComponent<PlayerStat>());

  auto* boost = AddPanel<PanelBoost>("PanelBoost");
  boost->Show("MISSION-3", "KILL ALL ENEMY", nullptr);
  EXPECT_FLOAT_EQ(Time::TimeScale(), PanelBoost::kSlowMotion);
  EXPECT_EQ(TextAt(boost, "Panel/TextMission"), "MISSION-3");
  // Right after showing, the boost buttons are off; the ready video is noticed only during the
  // wait that follows.
  EXPECT_FALSE(Interactable(boost, "Panel/ButtonBoostMoney"));
  Seconds(1.1f);
  ASSERT_TRUE(Interactable(boost, "Panel/ButtonBoostMoney"));

  Click(boost, "Panel/ButtonBoostMoney");
  ASSERT_EQ(buffs->Buffs().size(), 1u);
  EXPECT_EQ(buffs->Buffs()[0]->Name(), "BoostMoney");
  Seconds(1.1f);
  // The used boost stays off for this showing even though the other one is still offered.
  EXPECT_FALSE(Interactable(boost, "Panel/ButtonBoostMoney"));
  EXPECT_TRUE(Interactable(boost, "Panel/ButtonBoostDamage"));

  // Without a video both stay off.
  ads->Primary()->Destroy();
  // The secondary network must be stopped as well, because a video from either one could keep the
  // buttons on.
  Local(ads->Secondary())->SetLoadable(false);
  Seconds(1.1f);
  EXPECT_FALSE(Interactable(boost, "Panel/ButtonBoostDamage"));

  // Play before the slide-in has finished: normal speed once the panel is gone.
  boost->ShowPanel(nullptr);
  Seconds(0.2f);
  Click(boost, "Panel/ButtonPlay");
  Seconds(0.4f);
  // Only 0.4 seconds have passed since Play, so slow motion still holds; normal speed returns when
  // the slide-out is complete.
  EXPECT_FLOAT_EQ(Time::TimeScale(), PanelBoost::kSlowMotion);
  Seconds(0.2f);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(boost->isActivePanel());
}

TEST_F(PanelsTest, SafeDialogPaysTheShownAmountOnceAfterTheVideo) {
  Adverts();
  auto* safe = AddPanel<PanelSafeMoney>("PanelSafeMoney");
  auto* watch_ad = AddPanel<PanelWatchAd>("PanelWatchAd");
  // Counts calls of the callback, not gold: the dialog reports that payment is due, and the amount
  // appears only in its texts.
  int paid = 0;

  // Leaving pays nothing.
  safe->Show(150, [&] { ++paid; });
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(TextAt(safe, "Panel/TextMoney"), "150");
  Click(safe, "Panel/ButtonExit");
  Seconds(1.1f);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  safe->Show(150, [&] { ++paid; });
  // The earlier visit ended with Exit, and the offer must be available again on the next showing.
  ASSERT_TRUE(Interactable(safe, "Panel/ButtonAD"));
  Click(safe, "Panel/ButtonAD");
  // The amount passed to Show is carried into the question of the watch dialog.
  EXPECT_EQ(watch_ad->TextInfo(), "Watch ads to get 150 gold.");
  Click(watch_ad, "Panel/ButtonAd");
  Click(watch_ad, "Panel/ButtonAd");
  WatchAdvert(ADS_manager::Instance()->Primary(), 1.2f);
  EXPECT_EQ(paid, 0);  // paid when the dialog has slid away
  Seconds(1.1f);
  // Two taps on the advert button and one video lead to exactly one payment.
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(safe->isActivePanel());
}

TEST_F(PanelsTest, WeaponDialogNamesTheWeaponAndRoundsItsDamage) {
  auto* dialog = AddPanel<PanelWeaponTakeOk>("PanelWeaponTakeOk");
  WeaponItem weapon;
  SetField(&weapon, "m_name", "RIKO5");
  // 12.6 tells rounding from cutting off: rounded it shows 13, cut off it would show 12.
  SetField(&weapon, "m_damage", 12.6);
  // Zero for the level's share leaves 12.6 as the only damage that enters the result.
  SetField(&weapon, "m_level_damage", 0);
  SetField(&weapon, "m_icon", {{"sprite", "Sprites/Icons/Weapons/RIKO5"}});
  dialog->Show(&weapon, nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(TextAt(dialog, "Panel/ImageBgNameWeapon/Text"), "RIKO5");
  EXPECT_EQ(TextAt(dialog, "Panel/TextDamage"), "13");
  EXPECT_EQ(dialog->GetObject()->Find("Panel/ImageBgWeapons/ImageAvatar")->GetComponent<Image>()->GetSprite(),
            weapon.Icon());
  // Without a weapon the dialog keeps what it showed.
  dialog->SetWeaponItem(nullptr);
  // Refreshing after the weapon was set to null must neither fail nor blank the texts.
  dialog->UpdateUI();
  EXPECT_EQ(TextAt(dialog, "Panel/ImageBgNameWeapon/Text"), "RIKO5");
  Click(dialog, "Panel/ButtonPlay");
  Seconds(0.6f);
  // Closing with Play gives the game back its normal speed, as the dialog had stopped time while
  // it was open.
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(dialog->isActivePanel());
}

}  // namespace
}  // namespace zr
