/*
 * Checks how the game picks its language, looks up keyed texts in JSON tables and puts them into
 * labels. The tests build an Engine and then write the saved "Languages" key before they first ask
 * for LanguageGame or LanguageManager, because the start language is taken from that key. From
 * there a language goes into the path of each table that is loaded, and the tables feed the label
 * components. A change of language does not replace a loaded table by itself: a section has to be
 * loaded again, or ReloadForNewLanguage called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "localisation/language_game.hpp"
#include "localisation/language_json.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/ui_text_language.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/ui/text.hpp"

namespace zr {
namespace {

using L = SystemLanguage;
using TypeLanguage = LanguageManager::TypeLanguage;

// rfind with start position 0 can match at index 0 alone, so this is a "starts with" test. Other
// log lines are dropped and the order is kept, which lets a test compare the whole list with the
// loads it made.
std::vector<std::string> LoadFalseLines(const LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.Lines()) {
    if (line.text.rfind("LOAD FALSE: ", 0) == 0) out.push_back(line.text);
  }
  return out;
}

TEST(LanguageGameTest, StartLanguageFromTheSavedChoiceOrTheDevice) {
  struct Case {
    std::optional<std::string> saved;
    L device;
    L expected;
    bool saves;
  };
  // A saved value decides alone, whatever the device says: "klingon" on a German device gives
  // English, not German. It is also not written back, even where it maps to another language, as
  // "Ukrainian" does to Russian. Without a saved value the device language is mapped the same way
  // (Belarusian to Russian, Italian to English) and the result is to be saved.
  const Case cases[] = {
      {"German", L::English, L::German, false},     {"Ukrainian", L::English, L::Russian, false},
      {"Japanese", L::Russian, L::English, false},  {"klingon", L::German, L::English, false},
      {"", L::German, L::English, false},           {std::nullopt, L::Belarusian, L::Russian, true},
      {std::nullopt, L::Italian, L::English, true}, {std::nullopt, L::Unknown, L::English, true},
      {std::nullopt, L::Turkish, L::Turkish, true}, {std::nullopt, L::Portuguese, L::Portuguese, true},
  };
  for (const Case& c : cases) {
    const auto choice = LanguageGame::ChooseAtStart(c.saved, c.device);
    EXPECT_EQ(choice.language, c.expected) << c.saved.value_or("<none>") << " / " << SystemLanguageName(c.device);
    EXPECT_EQ(choice.save, c.saves) << c.saved.value_or("<none>");
  }
}

TEST(LanguageGameTest, FirstStartSavesTheLanguageAndAChoiceIsKept) {
  Engine engine;
  // A key left in the saved state would make this a later start, and the test would prove nothing.
  ASSERT_FALSE(SavedState::HasKey("Languages"));
  LanguageGame* game = LanguageGame::Get();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(SavedState::GetString("Languages"), SystemLanguageName(game->Language()));
  // The language depends on the device the test runs on, so it is not named here. Mapping it once
  // more must give the same language, which shows that an unsupported one was not kept.
  EXPECT_EQ(game->Language(), LanguageGame::Supported(game->Language()));

  game->SetLanguage(L::French);
  EXPECT_EQ(SavedState::GetString("Languages"), "French");
  EXPECT_EQ(LanguageGame::Current(), L::French);
}

TEST(LanguageGameTest, ASavedChoiceStartsTheGameInThatLanguage) {
  Engine engine;
  SavedState::SetString("Languages", "Ukrainian");
  EXPECT_EQ(LanguageGame::Current(), L::Russian);
  EXPECT_EQ(SavedState::GetString("Languages"), "Ukrainian");  // nothing written back
}

TEST(LanguageJsonTest, LooksUpStringMembersAndFallsBackToTheDefault) {
  LanguageJson table;
  EXPECT_EQ(table.Get("1", "abc"), "abc");  // nothing loaded yet
  ASSERT_TRUE(table.Load("Json/Language/level_test/English"));
  EXPECT_EQ(table.Get("1"), "Hold the gate!");
  EXPECT_EQ(table.Get("2"), "Line one\nline two");
  EXPECT_EQ(table.Get("x"), "");
  EXPECT_EQ(table.Get("x", "abc"), "abc");
  EXPECT_EQ(table.Get("3", "not a text"), "not a text");

  // A failed load also drops the table held before: key "1" gave "Hold the gate!" above and now
  // falls back to the default.
  EXPECT_FALSE(table.Load("Json/Language/level_broken/English"));
  EXPECT_EQ(table.Get("1", "def"), "def");
  EXPECT_FALSE(table.Load("Json/Language/nowhere/English"));
  EXPECT_FALSE(table.IsLoaded());
  EXPECT_FALSE(table.Parse("[1, 2"));
  EXPECT_TRUE(table.Parse("[1, 2]"));  // parses, but holds no keys
  EXPECT_EQ(table.Get("1", "def"), "def");
}

TEST(LanguageManagerTest, AFailedLoadLogsThePathAndStillFillsTheSection) {
  Engine engine;
  SavedState::SetString("Languages", "Turkish");
  LanguageManager* manager = LanguageManager::Get();
  ASSERT_NE(manager, nullptr);
  // No level table exists before the first LoadLevel. After two failed loads there is one, without
  // texts, so callers can still ask it for a key and get their own default.
  EXPECT_EQ(manager->Level(), nullptr);
  LogCapture log;
  manager->LoadLevel("level_missing");
  manager->LoadLevel("level_broken");
  ASSERT_NE(manager->Level(), nullptr);
  EXPECT_EQ(manager->Level()->Get("1", "built in"), "built in");
  EXPECT_EQ(LoadFalseLines(log), (std::vector<std::string>{"LOAD FALSE: Json/Language/level_missing/Turkish",
                                                           "LOAD FALSE: Json/Language/level_broken/Turkish"}));
}

TEST(LanguageManagerTest, AnotherLanguageReachesOnlyTheSectionsLoadedAgain) {
  Engine engine;
  SavedState::SetString("Languages", "English");
  LanguageManager* manager = LanguageManager::Get();
  manager->LoadLevel("level_test");
  manager->LoadComics_1();
  // Holding the pointers lets the test tell a table that was loaded again (another pointer) from
  // one that was left alone (the same pointer).
  const LanguageManager::TablePtr english_level = manager->Level();
  const LanguageManager::TablePtr english_comic = manager->Comics_1();

  LanguageGame::Get()->SetLanguage(L::German);
  manager->LoadComics_1();
  EXPECT_EQ(manager->Level(), english_level);
  EXPECT_EQ(LanguageManager::Text(TypeLanguage::LEVEL, "1", ""), "Hold the gate!");
  EXPECT_NE(manager->Comics_1(), english_comic);

  manager->LoadLevel("level_test");
  EXPECT_EQ(LanguageManager::Text(TypeLanguage::LEVEL, "1", ""), "Haltet das Tor!");
  EXPECT_EQ(english_level->Get("1"), "Hold the gate!");  // a table handed out never changes
}

class UITextLanguageTest : public ::testing::Test {
 protected:
  // Builds the label on an inactive object, so that the authored text, m_type and m_key are in
  // place before the filler becomes active. Activating first would let it start with an unset key.
  Text* Widget(TypeLanguage type, const std::string& key, const std::string& authored) {
    Object* o = engine.CreateObject("Label " + key);
    o->SetActive(false);
    Text* text = o->AddComponent<Text>();
    text->SetText(authored);
    UITextLanguage* filler = o->AddComponent<UITextLanguage>();
    test::SetField(filler, "m_type", static_cast<int>(type));
    test::SetField(filler, "m_key", key);
    o->SetActive(true);
    return text;
  }
  Engine engine;
};

TEST_F(UITextLanguageTest, FillsMenuSideWidgetsBeforeTheFirstFrameAndKeepsTheAuthoredTextOtherwise) {
  SavedState::SetString("Languages", "German");
  // Key "1" has a German text in this table, so the level label below keeps its authored text
  // because of its section, not because the lookup fails.
  LanguageManager::Get()->LoadLevel("level_test");
  Text* from_level = Widget(TypeLanguage::LEVEL, "1", "authored level line");
  Text* missing_key = Widget(TypeLanguage::MENU, "no such key", "authored menu text");
  Text* start = Widget(TypeLanguage::MENU, "7", "PLAY");
  Text* select = Widget(TypeLanguage::SELECTPLAYER, "15", "Select");
  test::Step(engine);
  EXPECT_EQ(start->GetText(), "SPIELEN");
  EXPECT_EQ(select->GetText(), "Wählen");
  EXPECT_EQ(from_level->GetText(), "authored level line");
  EXPECT_EQ(missing_key->GetText(), "authored menu text");
  // The empty Menu section was loaded on demand.
  ASSERT_NE(LanguageManager::Get()->Menu(), nullptr);
}

// After a language change the menu-side sections and the ending's table load again in
// the new language and every keyed label follows, also one on a hidden panel; a level's
// table stays until its level loads, and the lines of other sections stay untouched.
TEST_F(UITextLanguageTest, ANewLanguageReachesShownAndHiddenLabelsAtOnce) {
  SavedState::SetString("Languages", "English");
  LanguageManager* manager = LanguageManager::Get();
  manager->LoadMenu();
  manager->LoadCongratulation();
  manager->LoadLevel("level_test");
  Text* shown = Widget(TypeLanguage::MENU, "16", "SOUND");
  Text* hidden = Widget(TypeLanguage::LEVEL_UI, "1", "PAUSE");
  Text* level_line = Widget(TypeLanguage::LEVEL, "1", "authored level line");
  test::Step(engine);
  // Hidden after the first frame, so the label has already been active once and the reload has to
  // reach it while its object is inactive.
  hidden->GetObject()->SetActive(false);
  const LanguageManager::TablePtr english_level = manager->Level();

  LanguageGame::Get()->SetLanguage(L::Turkish);
  // The language must be set first, since the reload reads tables for the current one. No frame
  // runs before the checks, so the labels have to change inside this call.
  manager->ReloadForNewLanguage();
  EXPECT_EQ(shown->GetText(), "SES");
  EXPECT_EQ(hidden->GetText(), "DURAKLAT");
  EXPECT_EQ(level_line->GetText(), "authored level line");
  EXPECT_EQ(LanguageManager::Text(TypeLanguage::CONGRATULATION, "3", ""), "ZAFER");
  EXPECT_EQ(manager->Level(), english_level);

  // Going back shows that a label is looked up by its key each time, and still follows after its
  // authored text has been replaced.
  LanguageGame::Get()->SetLanguage(L::English);
  manager->ReloadForNewLanguage();
  EXPECT_EQ(shown->GetText(), "SOUND");
  EXPECT_EQ(hidden->GetText(), "PAUSE");
}

// Russian and Turkish captions need a font with Cyrillic and Turkish letters: the game's
// own copy of DejaVu Sans, found among the resources rather than in a system folder.
TEST(GameFontTest, TheDefaultFontIsTheGamesOwnResource) {
  Engine engine;
  const std::string file = FontCache::DefaultFontFile();
  EXPECT_NE(file.find("Fonts/DejaVuSans.ttf"), std::string::npos) << file;
  // rfind from position 0 gives npos when the path does not begin with the system folder; the same
  // text further inside the path would not count.
  EXPECT_EQ(file.rfind("/usr/share/", 0), std::string::npos) << file;
  FontCache& fonts = engine.Module<FontCache>();
  EXPECT_NE(fonts.Get(file, 20), nullptr);
}

}  // namespace
}  // namespace zr
