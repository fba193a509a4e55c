#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "label_walk.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/time.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/button.hpp"
#include "services/ads_manager.hpp"

namespace zr {
namespace {

using test::SameInEveryLanguage;
using test::SeenLabel;

// What a player saw on a tour of the game in one language: every shown label by
// "where | object path", and every label that did not fit.
struct Tour {
  std::map<std::string, std::string> seen;
  std::vector<std::string> misfits;
};

// Drives the shipped scenes the way a player meets them, and notes what is shown.
class Guide {
 public:
  explicit Guide(std::string language) : m_language(std::move(language)) {
    m_engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    SavedState::SetString("Languages", m_language);
  }

  Engine& GetEngine() { return m_engine; }
  void Seconds(float seconds) { test::Step(m_engine, static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5f)); }
  void Open(const std::string& scene, float seconds) {
    ASSERT_TRUE(m_engine.LoadSceneNow(scene)) << scene;
    Seconds(seconds);
  }
  void Click(const std::string& path) {
    Object* o = m_engine.ActiveScene().Find(path);
    Button* button = o ? o->GetComponent<Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path;
    button->Click();
  }

  // Notes every label shown now under `where`, and each one that does not fit at
  // 1280x720 or 640x360 (the canvases' reference size and its half).
  void Look(const std::string& where, Tour& tour) {
    for (const SeenLabel& label : test::VisibleLabels(m_engine)) {
      tour.seen[where + " | " + label.path] = label.text;
      for (const float scale : {1.0f, 0.5f}) {
        const std::string problem = test::FitProblem(*label.widget, scale);
        if (!problem.empty()) {
          tour.misfits.push_back(m_language + " at " + std::to_string(static_cast<int>(1280 * scale)) + ": " + where +
                                 " | " + label.path + " \"" + label.text + "\": " + problem);
        }
      }
    }
  }

  // Opens every panel of the open scene in turn (data-driven: a panel added to a
  // scene is visited too), looks, and closes it again.
  void EveryPanel(const std::string& scene, Tour& tour) {
    for (AbstractPanel* panel : test::ScenePanels(m_engine)) {
      const Ref<AbstractPanel> keep(panel);
      const std::string name = panel->GetObject()->Name();
      panel->ShowPanel(nullptr);
      Seconds(1.2f);
      Look(scene + " with " + name, tour);
      if (keep) keep->HidePanel(nullptr);
      Seconds(1.2f);
    }
  }

 private:
  std::string m_language;
  Engine m_engine;
};

// The menu with the consent dialog and the privacy text, every menu panel, the logo,
// the loadout with its panels and the advert screen, both comics, a level with each of
// its panels and its won banner, and the ending.
Tour TakeTour(const std::string& language) {
  Tour tour;
  Guide guide(language);
  guide.Open("Logo", 0.5f);
  guide.Look("Logo", tour);

  guide.Open("menu", 1.2f);
  guide.Look("menu, consent", tour);
  guide.Click("Menu/Canvas/PanelGDPR/Panel/ButtonPrivacy");
  guide.Seconds(0.7f);
  guide.Look("menu, privacy text", tour);
  guide.Click("Menu/Canvas/PanelPrivacy/ImageFade/ButtonBack");
  guide.Seconds(0.7f);
  guide.Click("Menu/Canvas/PanelGDPR/Panel/ButtonYES");
  guide.Seconds(0.7f);
  guide.Look("menu", tour);
  guide.EveryPanel("menu", tour);

  guide.Open("SelectCharacter", 1.2f);
  guide.Look("loadout", tour);
  guide.EveryPanel("loadout", tour);
  if (ADS_manager* ads = ADS_manager::Instance()) {
    ads->ShowRewardedVideo([] {});
    guide.Seconds(0.5f);
    guide.Look("loadout, advert", tour);
  }

  for (const char* comic : {"Comics_1", "Comics_2"}) {
    guide.Open(comic, 3.0f);
    guide.Look(comic, tour);
    guide.Click(std::string(comic) + "/Canvas/ButtonNext");
    guide.Seconds(3.0f);
    guide.Look(std::string(comic) + ", second caption", tour);
  }

  guide.Open("level_1", 2.5f);
  guide.Look("level_1", tour);
  guide.EveryPanel("level_1", tour);
  Messenger::Broadcast(GameEvents::NEXT_LEVEL);
  guide.Seconds(1.5f);
  guide.Look("level_1, won", tour);

  guide.Open("Congratulation", 1.5f);
  guide.Look("Congratulation", tour);
  return tour;
}

class EveryLabel : public ::testing::TestWithParam<std::string> {};

// In every scene and panel, a label shows its language's text: one that reads as in
// English is a fault unless the language's own table gives it so. Every label fits
// its box and the screen at both window sizes.
TEST_P(EveryLabel, SpeaksThePlayersLanguageAndFits) {
  const std::string language = GetParam();
  const Tour tour = TakeTour(language);
  ASSERT_GT(tour.seen.size(), 100u);
  for (const std::string& misfit : tour.misfits) ADD_FAILURE() << misfit;
  if (language == "English") return;

  const Tour english = TakeTour("English");
  const SameInEveryLanguage same(language);
  int compared = 0;
  for (const auto& [where, text] : tour.seen) {
    const auto it = english.seen.find(where);
    if (it == english.seen.end()) continue;
    ++compared;
    if (it->second == text && !same.Allows(text))
      ADD_FAILURE() << language << ": " << where << " reads \"" << text << "\"";
  }
  EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLabel, ::testing::ValuesIn(test::kLanguages),
                         [](const auto& info) { return info.param; });

std::map<std::string, std::string> Shown(Engine& engine) {
  std::map<std::string, std::string> out;
  for (const SeenLabel& label : test::VisibleLabels(engine)) out[label.path] = label.text;
  return out;
}

// Every menu panel in turn, as `Shown` sees it with the panel up.
std::map<std::string, std::map<std::string, std::string>> ShownWithEachPanel(Guide& guide) {
  std::map<std::string, std::map<std::string, std::string>> out;
  for (AbstractPanel* panel : test::ScenePanels(guide.GetEngine())) {
    const Ref<AbstractPanel> keep(panel);
    const std::string name = panel->GetObject()->Name();
    panel->ShowPanel(nullptr);
    guide.Seconds(1.2f);
    out[name] = Shown(guide.GetEngine());
    if (keep) keep->HidePanel(nullptr);
    guide.Seconds(1.2f);
  }
  return out;
}

// Labels of `now` that still read as in `before`, where the new language's tables do
// not give them so.
void ExpectNoneLeftBehind(const std::map<std::string, std::string>& before,
                          const std::map<std::string, std::string>& now, const std::string& where) {
  const SameInEveryLanguage same("Russian");
  for (const auto& [path, text] : now) {
    const auto it = before.find(path);
    if (it != before.end() && it->second == text && !same.Allows(text)) {
      ADD_FAILURE() << where << " | " << path << " still reads \"" << text << "\"";
    }
  }
}

// Choosing Russian in the settings turns every label of the menu scene Russian at
// once: the settings on screen, and every panel when it is opened afterwards. Choosing
// English again turns them all back.
TEST(LanguageSwitchTest, AChoiceInTheSettingsReachesEveryLabelOfTheMenuAtOnce) {
  Guide guide("English");
  SavedGame::SetConsentAnswered();
  guide.Open("menu", 1.2f);
  guide.Click("Menu/Canvas/PanelMainMenu/Panel/ButtonSettings");
  guide.Seconds(0.7f);
  const auto english_settings = Shown(guide.GetEngine());
  ASSERT_EQ(english_settings.at("Menu/Canvas/PanelSettings/Panel/ToggleSound/Label"), "SOUND");
  const auto english_panels = ShownWithEachPanel(guide);

  auto choose = [&](const char* button) {
    Object* settings = guide.GetEngine().ActiveScene().Find("Menu/Canvas/PanelSettings");
    ASSERT_NE(settings, nullptr);
    settings->GetComponent<AbstractPanel>()->ShowPanel(nullptr);
    guide.Seconds(0.7f);
    guide.Click("Menu/Canvas/PanelSettings/Panel/ButtonLanguage");
    guide.Seconds(1.1f);
    guide.Click(std::string("Menu/Canvas/PanelSelectLanguage/Panel/") + button);
    guide.Seconds(1.1f);
  };
  choose("ButtonRus");
  const auto russian_settings = Shown(guide.GetEngine());
  EXPECT_EQ(russian_settings.at("Menu/Canvas/PanelSettings/Panel/ToggleSound/Label"), "ЗВУК");
  ExpectNoneLeftBehind(english_settings, russian_settings, "settings");
  for (const auto& [panel, shown] : ShownWithEachPanel(guide))
    ExpectNoneLeftBehind(english_panels.at(panel), shown, panel);

  choose("ButtonEn");
  for (const auto& [panel, shown] : ShownWithEachPanel(guide)) {
    for (const auto& [path, text] : shown) {
      const auto it = english_panels.at(panel).find(path);
      if (it != english_panels.at(panel).end()) {
        EXPECT_EQ(text, it->second) << panel << " | " << path;
      }
    }
  }
}

TEST(SameInEveryLanguageTest, NamesNumbersAndTheTablesOwnTextsStandAsTheyAre) {
  const SameInEveryLanguage russian("Russian");
  EXPECT_TRUE(russian.Allows("X 52"));
  EXPECT_TRUE(russian.Allows("+2"));
  EXPECT_TRUE(russian.Allows("▲"));
  EXPECT_TRUE(russian.Allows("ZED RUSH"));
  EXPECT_TRUE(russian.Allows("MIP400"));
  EXPECT_FALSE(russian.Allows("PAUSE"));
  EXPECT_FALSE(russian.Allows("Ok!"));
  EXPECT_FALSE(russian.Allows("MISSION-1"));
  EXPECT_TRUE(SameInEveryLanguage("German").Allows("MISSION-1"));
  EXPECT_TRUE(SameInEveryLanguage::HasWord("ЯЗЫК"));
  EXPECT_TRUE(SameInEveryLanguage::HasWord("Çİ"));
  EXPECT_FALSE(SameInEveryLanguage::HasWord("x2"));
}

}  // namespace
}  // namespace zr
