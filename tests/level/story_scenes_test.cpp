/*
 * Checks the story scenes between the levels: the logo, the two comics and the congratulation,
 * together with the UTF-8 stepping that caption typing relies on. The logo test builds its script
 * in a bare engine, while the comic and congratulation tests open shipped scenes, let time run or
 * click buttons, and then read the shown text and the scene reached. A language is stored before
 * its scene opens, because the expected texts come from that language's tables.
 */
#include <gtest/gtest.h>

#include "../ui/menu_scene_support.hpp"
#include "foundations/saved_game.hpp"
#include "level/story/comics_scene.hpp"
#include "level/story/logo_script.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/utf8_text.hpp"
#include "platform/core/engine.hpp"
#include "platform/data/saved_state.hpp"
#include "shared/progress/next_load_scene.hpp"

namespace zr {
namespace {

TEST(LogoScriptTest, EachPassThroughTheLogoCountsOneStartAndOpensTheMenu) {
  Engine engine;
  SavedGame::SetGameStartCount(4);
  LogoScript* logo = engine.CreateObject("Logo")->AddComponent<LogoScript>();
  logo->go_to_main_menu();
  // The count goes from 4 to 5 and not to 6, so a repeated call must not count again.
  logo->go_to_main_menu();  // the animation event of a replayed state
  EXPECT_EQ(SavedGame::GameStartCount(), 5);
  EXPECT_TRUE(engine.HasPendingSceneLoad());
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// True when `text` ends on a whole UTF-8 character.
bool EndsOnWholeLetter(const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t next = Utf8Text::NextBoundary(text, pos);
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    // The lead byte tells how long the letter should be. A text cut after 0xD0 wants 2 bytes but
    // the step covers only 1, so it is reported as broken; an empty text passes.
    const std::size_t want = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
    if (next - pos != want) return false;
    pos = next;
  }
  return true;
}

TEST(Utf8TextTest, StepsByWholeLettersAndOverBrokenBytesOneAtATime) {
  const std::string russian = "Сэр!";
  // Three Cyrillic letters of two bytes each and one ASCII sign: 7 bytes, but 4 letters.
  EXPECT_EQ(Utf8Text::CodePointCount(russian), 4u);
  EXPECT_EQ(Utf8Text::NextBoundary(russian, 0), 2u);
  EXPECT_EQ(Utf8Text::CodePointCount("Şafak ğ"), 7u);
  EXPECT_EQ(Utf8Text::NextBoundary("\xD0", 0), 1u);  // a cut-off letter ends the text
  // A continuation byte without a lead is stepped over alone.
  EXPECT_EQ(Utf8Text::NextBoundary("a\x80", 1), 2u);
  // A position past the end gives the text's size.
  EXPECT_EQ(Utf8Text::NextBoundary("ab", 5), 2u);
}

class ComicsTest : public test::ShippedScenes {};

TEST_F(ComicsTest, RussianCaptionsAreTypedByWholeLettersAtTwentyPerSecond) {
  SavedState::SetString("Languages", "Russian");
  Open("Comics_1");
  Seconds(2.0f);  // the fade, then one second before the first caption
  const std::string caption = LanguageManager::Text(LanguageManager::TypeLanguage::COMICS_1, "1", "");
  ASSERT_FALSE(caption.empty());
  const std::size_t letters = Utf8Text::CodePointCount(caption);
  int frames = 0;
  // The limit of 500 frames, about 8.3 s, ends the loop if the caption never completes.
  while (TextAt("Comics_1/Canvas/TextMessage") != caption && frames < 500) {
    EXPECT_TRUE(EndsOnWholeLetter(TextAt("Comics_1/Canvas/TextMessage")));
    engine.Tick(1.0 / 60.0);
    ++frames;
  }
  // At 60 frames a second each letter's wait is three frames.
  EXPECT_NEAR(frames / 60.0, letters * ComicsScene::kLetterSeconds, 0.1);
}

TEST_F(ComicsTest, RapidNextPressesWalkThroughTheCaptionsAndTheTwelfthLeadsToTheLoadout) {
  // A different level is stored first, so the level_1 found at the end must have been set by the
  // comic.
  NextLoadScene::Get()->SetNextScene("level_7");
  Open("Comics_1");
  ComicsScene* comic = Part<ComicsScene>("Comics_1");
  ASSERT_NE(comic, nullptr);
  EXPECT_EQ(comic->Captions().size(), 11u);
  for (int press = 1; press <= 11; ++press) {
    Click("Comics_1/Canvas/ButtonNext");
    test::Step(engine, 2);
    EXPECT_EQ(comic->CurrFrame(), press);
  }
  // Three clicks with no step between them: only the first may count, leaving the frame at 12 and
  // not 14.
  Click("Comics_1/Canvas/ButtonNext");
  Click("Comics_1/Canvas/ButtonNext");
  Click("Comics_1/Canvas/ButtonNext");
  EXPECT_EQ(comic->CurrFrame(), 12);
  EXPECT_EQ(TextAt("Comics_1/Canvas/TextMessage"), "");
  Seconds(1.3f);
  EXPECT_EQ(SceneName(), "SelectCharacter");
  EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_1");
}

TEST_F(ComicsTest, TheSecondComicRunsItsSevenStepsOnItsOwnAndLeadsToTheThirdLevel) {
  Open("Comics_2");
  // No button is pressed, so the comic has to advance by its own timing.
  Seconds(60.0f);
  EXPECT_EQ(SceneName(), "SelectCharacter");
  EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_3");
}

TEST_F(ComicsTest, TheCongratulationShowsItsTableTextsAndLeadsBackToTheLogo) {
  SavedState::SetString("Languages", "German");
  LanguageManager::Get()->LoadCongratulation();
  Open("Congratulation");
  EXPECT_EQ(TextAt("Congratulation/Canvas/PanelText/TextGoodLuck"),
            LanguageManager::Text(LanguageManager::TypeLanguage::CONGRATULATION, "2", "?"));
  // Rules out the English wording, which would mean the German table was not applied.
  EXPECT_NE(TextAt("Congratulation/Canvas/PanelText/TextGoodLuck"), "Thanks for playing!");
  Click("Congratulation/Canvas/ButtonToLogo");
  Seconds(1.3f);
  EXPECT_EQ(SceneName(), "Logo");
}

}  // namespace
}  // namespace zr
