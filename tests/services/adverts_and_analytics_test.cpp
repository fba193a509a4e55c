/*
 * Runs rewarded adverts, consent dialogs and analytics in a stepped engine and checks what the
 * player is given, what the networks are told and what reaches the analytics file. An advert
 * passes from a loaded video to a screen that must be watched past its countdown, then to the
 * reward, a delayed reload and a delayed report. The tests therefore step time by hand and look on
 * both sides of a delay. Saved state and analytics share one scratch directory, opened in SetUp
 * before the analytics object is made. The consent form is tested with a scripted service,
 * installed through a factory that must be taken out again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "../ui/panel_test_support.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "level/safe_with_money.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/consent_services.hpp"
#include "services/app_analytics.hpp"
#include "services/gdpr_manager.hpp"
#include "services/trigger_analytic.hpp"
#include "ui/panels/panel_gdpr.hpp"

namespace zr {
namespace {

class AdvertsTest : public test::PanelWorld {
 protected:
  // The order matters: the store is opened on the scratch directory before the analytics object
  // exists, and the scene name set here is the ending that the advert events carry, as in
  // "AD_R_level_3".
  void SetUp() override {
    PanelWorld::SetUp();
    SavedState::Store().Open(dir.Path().string());
    engine.ActiveScene().SetName("level_3");
    AppAnalytics::Instance();  // made early in the game, by the first scene
  }

  // Reads the whole file again on each call, so lines written since the last call are seen. A file
  // that does not exist yet gives an empty list, while a line that is not valid JSON throws and
  // fails the test.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Both fields must match exactly. They are read from const objects, so a line has to contain
  // both keys.
  bool Sent(const std::string& service, const std::string& event) const {
    for (const auto& l : AnalyticsLines()) {
      if (l["service"] == service && l["event"] == event) return true;
    }
    return false;
  }

  ScratchDir dir{"zr_adverts"};
};

TEST_F(AdvertsTest, EarnedClosedEarlyAndNotReady) {
  // With this setting 0.5 s of watching earns nothing and 1.2 s earns the reward.
  ADS_manager* ads = Adverts(1.0f);
  auto* primary = Local(ads->Primary());
  ASSERT_TRUE(ads->CheckIsLoadedRewardedVideo());

  // Closed before the countdown ends: nothing, and the next video loads anyway.
  int rewards = 0;
  ASSERT_TRUE(ads->ShowRewardedVideo([&] { ++rewards; }));
  // Showing a video uses it up, so none is ready until the replacement has loaded, about 2 s after
  // closing.
  EXPECT_FALSE(ads->CheckIsLoadedRewardedVideo());
  WatchAdvert(primary, 0.5f);
  EXPECT_EQ(rewards, 0);
  Seconds(2.1f);
  EXPECT_TRUE(ads->CheckIsLoadedRewardedVideo());

  // Watched to the end: the reward runs once.
  ASSERT_TRUE(ads->ShowRewardedVideo([&] { ++rewards; }));
  WatchAdvert(primary, 1.2f);
  EXPECT_EQ(rewards, 1);

  // Neither network has a video: nothing is shown and the reward never runs.
  primary->SetLoadable(false);
  // Both networks have to be stopped, or the secondary would step in for the primary.
  Local(ads->Secondary())->SetLoadable(false);
  // Long enough to outlast the primary's 2 s reload and the secondary's first request at about 5
  // s, so neither can still deliver a video later.
  Seconds(6.0f);
  EXPECT_FALSE(ads->CheckIsLoadedRewardedVideo());
  EXPECT_FALSE(ads->ShowRewardedVideo([&] { ++rewards; }));
  EXPECT_EQ(primary->Screen(), nullptr);
  Seconds(2.0f);
  EXPECT_EQ(rewards, 1);
}

// The advert covers the level: the game stands still behind it, even when the reward
// resumes play (as a safe's does), and gets its time back only when the screen closes.
TEST_F(AdvertsTest, TheGameStandsStillWhileTheAdvertCoversIt) {
  struct Case {
    const char* what;
    float before;       // the time scale when the advert opens
    float on_reward;    // what the reward sets, below 0 for nothing
    float after_close;  // what the game runs at once the screen is gone
  };
  const Case cases[] = {
      {"a safe's reward resumes play", 0.0f, 1.0f, 1.0f},
      {"the mission panel's slow motion", 0.05f, -1.0f, 0.05f},
      {"game over leaves time running", 1.0f, -1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ADS_manager* ads = Adverts(1.0f);
    // Set before the advert opens, because this is the value to come back if the reward sets none.
    Time::SetTimeScale(c.before);
    ASSERT_TRUE(ads->ShowRewardedVideo([&] {
      if (c.on_reward >= 0.0f) Time::SetTimeScale(c.on_reward);
    }));
    LocalAdvertScreen* screen = Local(ads->Primary())->Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Time scale is 0 here and the advert is still earned, so its countdown does not run on scaled
    // game time.
    Seconds(1.3f);  // the reward is earned; the screen still covers the view
    ASSERT_TRUE(screen->IsEarned());
    // In the first case the reward asks for 1, yet the game must stay at 0 until the screen is
    // gone.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Click(screen, "Panel/ButtonClose");
    test::Step(engine, 2);
    // A value set by the reward wins over the earlier one: the safe case goes 0, then 1 on reward,
    // and ends at 1. The mission case sets nothing and returns to 0.05.
    EXPECT_FLOAT_EQ(Time::TimeScale(), c.after_close);
    // The cases share one engine, so the next one needs normal time and a loaded video.
    Time::SetTimeScale(1.0f);
    Seconds(2.5f);  // the next video loads
  }
}

TEST_F(AdvertsTest, PrimaryIsPreferredAndEachClosingReloadsAndReports) {
  ADS_manager* ads = Adverts(1.0f);
  auto* primary = Local(ads->Primary());
  auto* secondary = Local(ads->Secondary());
  Seconds(5.1f);  // the secondary network's first request
  ASSERT_EQ(secondary->LoadCount(), 1);

  // An advert can be shown without a reward; reload and report still follow.
  ASSERT_TRUE(ads->ShowRewardedVideo(nullptr));
  EXPECT_NE(primary->Screen(), nullptr);
  EXPECT_EQ(secondary->Screen(), nullptr);
  const int loads = primary->LoadCount();
  WatchAdvert(primary, 1.2f);
  // 1.9 s and then 2.1 s after closing enclose the 2 s reload delay: no new request at the first,
  // exactly one at the second.
  Seconds(1.9f);
  EXPECT_EQ(primary->LoadCount(), loads);
  Seconds(0.2f);
  EXPECT_EQ(primary->LoadCount(), loads + 1);
  EXPECT_FALSE(Sent("app", "AD_R_level_3"));
  // The report comes about a second after the reload: absent at 2.1 s, present at 3.2 s.
  Seconds(1.1f);
  EXPECT_TRUE(Sent("app", "AD_R_level_3"));

  // Only the secondary network ready: it is shown, replaced 1 s after dismissal and
  // reported 1 s after that.
  primary->Destroy();
  // Both steps are needed: Destroy drops the video already loaded, and this keeps another from
  // loading in its place.
  primary->SetLoadable(false);
  int rewards = 0;
  ASSERT_TRUE(ads->ShowRewardedVideo([&] { ++rewards; }));
  ASSERT_NE(secondary->Screen(), nullptr);
  WatchAdvert(secondary, 1.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads->CheckIsLoadedRewardedVideo());
  Seconds(1.1f);
  EXPECT_EQ(secondary->LoadCount(), 2);
  EXPECT_FALSE(Sent("app", "AD_RY_level_3"));
  Seconds(1.1f);
  EXPECT_TRUE(Sent("app", "AD_RY_level_3"));
}

TEST_F(AdvertsTest, ARewardNeverRunsOnceItsSceneWasLeft) {
  ADS_manager* ads = Adverts(1.0f);
  int rewards = 0;
  ASSERT_TRUE(ads->ShowRewardedVideo([&] { ++rewards; }));
  // The reward belongs to the scene that asked for it and could act on objects that this load
  // removes, so it must be dropped even though the video is then watched to its end.
  engine.LoadSceneNow("menu");
  WatchAdvert(ads->Primary(), 1.2f);  // the advert itself survives the load
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdvertsTest, BothNetworksGetTheConsentAnswer) {
  for (int declined : {0, 1}) {
    Engine run;
    SavedState::Store().Open(dir.Path().string());
    // Saved before the manager is created, so that its start finds the answer. 1 means declined,
    // the same value the dialog's No button stores.
    SavedGame::SetConsentSdkResult(declined);
    ADS_manager* ads = ADS_manager::Instance();
    // Runs past the secondary network's first request at about 5 s, so that both networks have
    // been given the answer and have made a request.
    test::Step(run, static_cast<int>(5.1f / Time::kFixedDeltaTime));
    auto* primary = Local(ads->Primary());
    auto* secondary = Local(ads->Secondary());
    EXPECT_EQ(primary->PersonalisedConsent(), declined == 0) << declined;
    EXPECT_EQ(secondary->PersonalisedConsent(), declined == 0) << declined;
    const auto& extras = primary->LastRequest().extras;
    // A refusal must put "1" under "npa". With consent the key may be missing, and the count check
    // keeps at() from throwing then.
    EXPECT_EQ(extras.count("npa") ? extras.at("npa") : "", declined ? "1" : "") << declined;
    EXPECT_EQ(secondary->LoadCount(), 1);
  }
}

TEST_F(AdvertsTest, ASeededRunKeepsItsNumbersWhenTheAdvertManagerStarts) {
  Random::Seed(77);
  const float first = Random::Value();
  Random::Seed(77);
  // Locked after seeding and before the manager exists, as its start would otherwise replace the
  // seed 77.
  Random::LockSeed(true);
  ADS_manager::Instance();
  test::Step(engine);  // its start reseeds from the clock, unless locked
  Random::LockSeed(false);
  // A number drawn from the same sequence during the manager's start would also make this differ
  // from the first value.
  EXPECT_EQ(Random::Value(), first);
}

TEST_F(AdvertsTest, ConsentDialogAsksUntilAnsweredSavesTheAnswerAndSlidesOut) {
  auto* dialog = AddPanel<PanelGDPR>("PanelGDPR");
  test::SetField(dialog, "m_ask_until_answered", true);
  Seconds(0.7f);
  ASSERT_TRUE(dialog->isActivePanel()) << "asks by itself before any answer";
  Click(dialog, "Panel/ButtonNo");
  EXPECT_TRUE(SavedGame::IsConsentAnswered());
  EXPECT_EQ(SavedGame::ConsentSdkResult(), 1);
  // The slide takes between 0.3 s and 0.6 s: at this point the panel is off to the right but on
  // its way, and after the second wait it is inactive.
  Seconds(0.3f);
  EXPECT_GT(dialog->GetObject()->Find("Panel")->GetTransform().LocalPosition().x, 0.0f);
  Seconds(0.3f);
  EXPECT_FALSE(dialog->isActivePanel());
  // Opened by hand, the dialog appears even though an answer is saved, and the new answer replaces
  // the old one: 1 becomes 0.
  dialog->ShowPanel();
  Seconds(0.6f);
  Click(dialog, "Panel/ButtonYES");
  EXPECT_EQ(SavedGame::ConsentSdkResult(), 0);
  Seconds(0.6f);
  EXPECT_FALSE(dialog->isActivePanel());

  // Answered once, the next menu does not ask again.
  auto* next_menu = AddPanel<PanelGDPR>("PanelGDPR");
  test::SetField(next_menu, "m_ask_until_answered", true);
  Seconds(0.7f);
  EXPECT_FALSE(next_menu->isActivePanel());
}

// A consent service that answers as told and counts the forms it shows.
class ScriptedConsentService : public ConsentService {
 public:
  // Kept outside the service, because the factory's product belongs to the code under test while
  // the test still has to read the counts. It must outlive the service and its forms, which hold
  // references to it.
  struct Script {
    ConsentError update_error;
    bool form_available = true;
    ConsentStatus status = ConsentStatus::Required;
    int forms_shown = 0;
    int forms_loaded = 0;
  };
  class Form : public ConsentForm {
   public:
    explicit Form(Script& script) : m_script(script) {}
    // The status changes before the callback runs, so code that asks for it inside the callback
    // already sees Obtained and has no reason to show a second form.
    void Show(std::function<void(ConsentError)> dismissed) override {
      ++m_script.forms_shown;
      m_script.status = ConsentStatus::Obtained;  // the user answered
      dismissed(std::nullopt);
    }

   private:
    Script& m_script;
  };
  explicit ScriptedConsentService(Script& script) : m_script(script) {}
  // Answers within the call itself, so a script that sets an error reports it before the caller
  // goes on.
  void RequestConsentInfoUpdate(const ConsentRequest&, std::function<void(ConsentError)> done) override {
    done(m_script.update_error);
  }
  bool IsConsentFormAvailable() const override { return m_script.form_available; }
  // Counts a load and hands over a new form without an error; failures are scripted in the update
  // step instead.
  void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override {
    ++m_script.forms_loaded;
    done(std::make_shared<Form>(m_script), std::nullopt);
  }
  ConsentStatus Status() const override { return m_script.status; }

 private:
  Script& m_script;
};

TEST_F(AdvertsTest, TheNetworksConsentFormIsShownOnlyWhenConsentIsRequired) {
  struct Case {
    ConsentError update_error;
    ConsentStatus status;
    int shown;
    int loaded;
    bool error_logged;
  };
  // A successful update loads a form even when it is not needed. In the first case that form is
  // shown, the status turns to Obtained, and the second load stays unshown: 1 shown, 2 loaded. A
  // failed update ends before the first load.
  const Case cases[] = {
      {std::nullopt, ConsentStatus::Required, 1, 2, false},  // shown, then a fresh form is kept ready
      {std::nullopt, ConsentStatus::NotRequired, 0, 1, false},
      {std::string("offline"), ConsentStatus::Required, 0, 0, true},
  };
  for (const Case& c : cases) {
    ScriptedConsentService::Script script;
    script.update_error = c.update_error;
    script.status = c.status;
    // Installed before the component is added. The lambda refers to this round's script, so the
    // factory is reset before the script goes out of scope.
    ConsentServices::SetFactory([&script] { return std::make_unique<ScriptedConsentService>(script); });
    bool error_logged = false;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error && line.find("offline") != std::string_view::npos) error_logged = true;
    });
    Object* o = engine.CreateObject("Consent");
    o->AddComponent<GDPRManager>();
    test::Step(engine, 8);
    Log::RemoveSink(sink);
    ConsentServices::SetFactory(nullptr);
    EXPECT_EQ(script.forms_shown, c.shown);
    EXPECT_EQ(script.forms_loaded, c.loaded);
    EXPECT_EQ(error_logged, c.error_logged);
    // Removed, with a frame to finish, while the script still exists and before the next round
    // adds its own manager.
    engine.Destroy(o);
    test::Step(engine);
  }
}

TEST_F(AdvertsTest, AnOpenedSafeAndAZoneEachWriteOneAnalyticsLine) {
  Object* player = engine.CreateObject("Player");
  player->SetTag("Player");
  auto* player_collider = player->AddComponent<CircleCollider2D>();
  Object* safe_object = engine.CreateObject("Safe");
  safe_object->AddComponent<SpriteRenderer>();
  auto* safe = safe_object->AddComponent<SafeWithMoney>();
  GameEvents::Callback pay_out;
  // Takes the place of the safe's panel and keeps the callback, so the test decides when and how
  // often the payout happens.
  Messenger::AddListener(
      GameEvents::PANEL_SAFE_MONEY.name, this,
      std::function<void(int, GameEvents::Callback)>([&](int, GameEvents::Callback cb) { pay_out = std::move(cb); }));
  // The player has to be in the safe's trigger before the button is pressed, as the press opens
  // the safe he stands at.
  safe->OnTriggerEnter(*player_collider);
  Input::PressVirtualButton("Activate");
  test::Step(engine, 2);
  ASSERT_TRUE(pay_out);
  pay_out();
  pay_out();

  Object* zone = engine.CreateObject("Zone");
  zone->AddComponent<BoxCollider2D>();
  auto* trigger = zone->AddComponent<TriggerAnalytic>();
  // Set before the zone's first frame, since a zone that has no name by then removes itself.
  test::SetField(trigger, "m_event_name", "yard");
  Object* silent = engine.CreateObject("SilentZone");
  silent->AddComponent<TriggerAnalytic>();
  // Taken while the object still exists; it reads as false once the object is destroyed.
  const Ref<Object> silent_ref(silent);
  test::Step(engine);
  EXPECT_FALSE(silent_ref) << "a zone without an event name removes itself";
  trigger->OnTriggerEnter(*player_collider);
  trigger->OnTriggerEnter(*player_collider);

  const auto lines = AnalyticsLines();
  // Two payouts and two entries into the zone make four calls but two lines, so a repeat writes
  // nothing. The lines stand in the order of the events, the safe first.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["service"], "engine");
  EXPECT_EQ(lines[0]["event"], "safe");
  EXPECT_EQ(lines[1]["event"], "yard");
}

}  // namespace
}  // namespace zr
