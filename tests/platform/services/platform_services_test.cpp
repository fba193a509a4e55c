/*
 * Exercises the services between the game and its host system: language detection, opening
 * addresses, focus changes, quitting and the queue that brings callbacks to the main thread.
 * Several of these act on state shared by the whole process, such as environment variables, the
 * headless flag and the quit request, so the tests put that state back when done. The queue tests
 * post callbacks and then tick an engine, because posted work runs only inside a tick.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../../support/program_run.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/services/main_thread_queue.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {
namespace {

TEST(SystemLanguageTest, NamesRoundTripAndOnlyExactNamesParse) {
  // The loop relies on Unknown being the last enumerator and on the values running from 0 without
  // gaps; a language placed after Unknown would go untested.
  for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<SystemLanguage>(i);
    EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language) << SystemLanguageName(language);
  }
  // The stored names: renaming one would reset players' choices.
  EXPECT_EQ(SystemLanguageName(SystemLanguage::Russian), "Russian");
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  for (const char* wrong : {"russian", "RUSSIAN", " Russian", "Russian ", "ru", "0", "", "Chinese Simplified"}) {
    EXPECT_FALSE(ParseSystemLanguage(wrong).has_value()) << '"' << wrong << '"';
  }
}

TEST(SystemLanguageTest, LocalesMapToTheGamesLanguages) {
  struct Case {
    const char* language;
    const char* country;
    SystemLanguage expected;
  };
  // Case does not matter, and "in" is the older code for Indonesian. Chinese needs more than the
  // language: a bare "zh" stays general, TW and HK select Traditional, CN and SG Simplified. A
  // script or country inside the language string works as well, with either a hyphen or an
  // underscore, as in "zh-Hant" and "zh_TW".
  const Case cases[] = {
      {"ru", "RU", SystemLanguage::Russian},
      {"be", "", SystemLanguage::Belarusian},
      {"uk", "UA", SystemLanguage::Ukrainian},
      {"en", "US", SystemLanguage::English},
      {"EN", "gb", SystemLanguage::English},
      {"es", "MX", SystemLanguage::Spanish},
      {"pt", "BR", SystemLanguage::Portuguese},
      {"de", "AT", SystemLanguage::German},
      {"fr", "CA", SystemLanguage::French},
      {"tr", "", SystemLanguage::Turkish},
      {"it", "IT", SystemLanguage::Italian},
      {"id", "", SystemLanguage::Indonesian},
      {"in", "ID", SystemLanguage::Indonesian},
      {"vi", "VN", SystemLanguage::Vietnamese},
      {"ko", "KR", SystemLanguage::Korean},
      {"ja", "JP", SystemLanguage::Japanese},
      {"zh", "", SystemLanguage::Chinese},
      {"zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh", "HK", SystemLanguage::ChineseTraditional},
      {"zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh", "SG", SystemLanguage::ChineseSimplified},
      {"zh-Hant", "", SystemLanguage::ChineseTraditional},
      {"zh_Hans_CN", "", SystemLanguage::ChineseSimplified},
      {"zh_TW", "", SystemLanguage::ChineseTraditional},
      {"hi", "IN", SystemLanguage::Hindi},
      {"th", "TH", SystemLanguage::Thai},
      {"ar", "EG", SystemLanguage::Arabic},
      {"pl", "PL", SystemLanguage::Unknown},
      {"C", "", SystemLanguage::Unknown},
      {"", "", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfLocale({c.language, c.country}), c.expected) << c.language << "_" << c.country;
  }
  // The first preferred locale is the system language, even when the game lacks it.
  EXPECT_EQ(LanguageOfPreferredLocales({{"de", "DE"}, {"en", "US"}}), SystemLanguage::German);
  EXPECT_EQ(LanguageOfPreferredLocales({{"pl", ""}, {"en", "US"}}), SystemLanguage::Unknown);
  EXPECT_EQ(LanguageOfPreferredLocales({}), SystemLanguage::Unknown);
}

TEST(SystemLanguageTest, TheDeviceLanguageComesFromTheSystemLocale) {
  const char* saved_lang = std::getenv("LANG");
  const char* saved_language = std::getenv("LANGUAGE");
  // The values are copied because setenv and unsetenv may invalidate the pointers getenv returned.
  const std::string lang = saved_lang ? saved_lang : "";
  const std::string language = saved_language ? saved_language : "";
  ::unsetenv("LANGUAGE");
  ::setenv("LANG", "uk_UA.UTF-8", 1);
  EXPECT_EQ(PlatformServices::DeviceLanguage(), SystemLanguage::Ukrainian);
  ::setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(PlatformServices::DeviceLanguage(), SystemLanguage::ChineseTraditional);
  // A variable that was absent is removed again rather than left empty. LANGUAGE was already unset
  // above, so it needs work only if it had a value.
  saved_lang ? ::setenv("LANG", lang.c_str(), 1) : ::unsetenv("LANG");
  if (saved_language) ::setenv("LANGUAGE", language.c_str(), 1);
}

TEST(PlatformServicesTest, OnlyWebAndMailAddressesOpen) {
  const bool was = Application::IsHeadless();
  // Headless mode logs an accepted address instead of launching anything, which gives the test
  // something to check.
  Application::SetHeadless(true);
  LogCapture log;
  for (const char* good :
       {"https://example.org/game", "http://example.org", "HTTPS://example.org", "mailto:support@example.org"}) {
    EXPECT_TRUE(PlatformServices::OpenUrl(good)) << good;
    EXPECT_TRUE(log.Contains(std::string("Open URL (headless, nothing opened): ") + good));
  }
  // Besides other schemes, this covers a scheme with nothing after it, whitespace or a line break
  // inside the address, and text in front of the scheme.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "example.org", "https://",
                          "mailto:", "https://example.org/a b", "https://example.org/\n; rm -rf", "",
                          " https://example.org", "xdg-open https://example.org"}) {
    // Without this, the lines logged for the accepted addresses would fail the "Open URL" check,
    // and an earlier refusal could satisfy the other one.
    log.Clear();
    EXPECT_FALSE(PlatformServices::OpenUrl(bad)) << bad;
    EXPECT_TRUE(log.Contains("Refused to open the address")) << bad;
    EXPECT_FALSE(log.Contains("Open URL")) << bad;
  }
  Application::SetHeadless(was);
}

TEST(PlatformServicesTest, LosingFocusFlushesTheStoreAndClampsTheNextFrame) {
  // Declared before the engine so that it is destroyed after it, as the store is opened inside
  // this directory.
  const ScratchDir dir("zr_focus");
  Engine engine;
  SavedState::Store().Open((dir / "data").string());
  SavedState::SetInt("progress_level", 3);
  // Cleared by hand so that the check below can only pass if the focus change sets it.
  engine.Clock().clamp_next_frame = false;

  PlatformServices::OnFocusChanged(false);
  EXPECT_TRUE(std::filesystem::exists(SavedState::Store().FilePath()));
  EXPECT_TRUE(engine.Clock().clamp_next_frame);
  engine.Tick(5.0);  // the time spent in the background
  EXPECT_LE(engine.Clock().unscaled_delta, Engine::kMaxFrameTimeAfterLoad);

  PlatformServices::OnFocusChanged(true);
  // Regaining focus limits the next frame too. The limit covers one frame: the 0.1 s tick after it
  // passes through unchanged.
  engine.Tick(5.0);
  EXPECT_LE(engine.Clock().unscaled_delta, Engine::kMaxFrameTimeAfterLoad);
  engine.Tick(0.1);  // ordinary frames are not clamped that hard
  EXPECT_DOUBLE_EQ(engine.Clock().unscaled_delta, 0.1);
  engine.Shutdown();
}

TEST(PlatformServicesTest, VersionFrameRateAndQuitReachTheApplication) {
  Engine engine;
  EXPECT_EQ(PlatformServices::Version(), Application::Version());
  EXPECT_FALSE(PlatformServices::Version().empty());
  PlatformServices::SetTargetFrameRate(30);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  PlatformServices::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  // The request outlives this engine, so it is reset to keep it from reaching later tests in the
  // same process.
  Application::ResetQuit();
}

TEST(MainThreadQueueTest, CallbacksFromOtherThreadsRunOnTheMainThreadAtFrameStart) {
  Engine engine;
  engine.Module<MainThreadQueue>();
  const std::thread::id main = std::this_thread::get_id();
  // No lock guards this vector or the flag below; that is sound only while callbacks run on the
  // main thread.
  std::vector<int> order;  // touched on the main thread only
  bool all_on_main = true;
  std::vector<std::thread> services;
  for (int t = 0; t < 4; ++t) {
    // The thread number is captured by value because the loop variable moves on while the worker
    // runs. The references stay valid since the threads are joined before those locals go away.
    services.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        MainThreadQueue::Post([&, t, i] {
          all_on_main = all_on_main && std::this_thread::get_id() == main;
          // The value encodes its origin: 203 is callback 3 of thread 2. With i below 25, dividing
          // by 100 recovers the thread.
          order.push_back(t * 100 + i);
        });
      }
    });
  }
  // Joining first guarantees that all 4 * 25 callbacks are queued before the tick, so exactly 100
  // must run in it.
  for (std::thread& s : services) s.join();
  EXPECT_TRUE(order.empty());  // nothing runs before the frame
  engine.Tick(1.0 / 60);
  EXPECT_EQ(order.size(), 100u);
  EXPECT_TRUE(all_on_main);
  // Each thread's callbacks keep their posting order.
  for (int t = 0; t < 4; ++t) {
    // Starts below 0 because the first value from thread 0 is 0. Only the order within a thread is
    // checked, as the threads may interleave freely.
    int last = -1;
    for (int v : order) {
      if (v / 100 == t) {
        EXPECT_GT(v, last);
        last = v;
      }
    }
  }

  // A callback that posts again runs a frame later.
  int runs = 0;
  MainThreadQueue::Post([&] {
    ++runs;
    // The inner post happens while the queue is being run. Deferring it to the next tick keeps a
    // callback that reposts itself from holding up a frame forever.
    MainThreadQueue::Post([&] { ++runs; });
  });
  engine.Tick(1.0 / 60);
  EXPECT_EQ(runs, 1);
  engine.Tick(1.0 / 60);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, CallbacksOfAFinishedRunAreDropped) {
  // Lives outside the inner scope, so a callback that survived its engine would raise a valid
  // counter and fail the test cleanly.
  int runs = 0;
  {
    Engine engine;
    engine.Module<MainThreadQueue>();
    // Posting is static, so the callback is not tied to an engine object by the call. The engine
    // goes away with it still pending, and the next engine's tick must not run it.
    MainThreadQueue::Post([&] { ++runs; });
  }
  Engine next;
  next.Module<MainThreadQueue>();
  next.Tick(1.0 / 60);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(MainThreadQueue::Pending(), 0u);
}

}  // namespace
}  // namespace zr
