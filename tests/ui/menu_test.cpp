/*
 * Drives the real menu scene through its buttons and compares what ends up on screen, in the saved
 * state and in the loaded scene with what is expected. Most tests open "menu", let frames pass
 * until fades and slides are over, click objects by their scene path and then read results back.
 * Saved values are written before the scene is loaded where the scene has to react to them. Cases
 * that need a clean save build their own Engine. The last tests skip the scene and exercise
 * control scheme, web links and the two-player level list directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/sound_manager.hpp"
#include "foundations/constants.hpp"
#include "foundations/saved_game.hpp"
#include "localisation/language_game.hpp"
#include "menu_scene_support.hpp"
#include "platform/core/application.hpp"
#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/services/platform_services.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/toggle.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/menu/control_scheme_setting.hpp"
#include "ui/menu/game_links.hpp"
#include "ui/menu/menu.hpp"
#include "ui/menu/panel_select_level_local_multiplayer.hpp"
#include "ui/menu/panel_world.hpp"
#include "ui/menu/panel_world_local_multi_player.hpp"

namespace zr {
namespace {

using TP = Constants::TypePlayer;
// Leading part of the object paths used below; the trailing slash lets panel paths be appended
// directly.
const std::string kCanvas = "Menu/Canvas/";

class MenuTest : public test::ShippedScenes {
 protected:
  // Play, one or two players, then the level selection is up.
  void ToLevelSelection(bool two_players = false) {
    Seconds(1.2f);
    Click(kCanvas + "PanelMainMenu/Panel/ButtonSelectLevel");
    Seconds(0.5f);
    Click(kCanvas +
          (two_players ? "PanelSelectPlayerMode/Panel/ButtonPlayer_2" : "PanelSelectPlayerMode/Panel/ButtonPlayer_1"));
    Seconds(0.8f);
  }
  std::string Level(int n) { return kCanvas + "PanelSelectLevel/World_1/PanelLevelButtons/Level_" + std::to_string(n); }
};

// Opening the menu must fill the save for both players, while a direct CheckWeapons call shows
// what is kept when some of it already exists.
TEST_F(MenuTest, AFreshSaveGetsTheDefaultSlotsOfBothPlayersAndLaterRunsKeepTheirs) {
  Open("menu");
  for (TP player : {TP::PLAYERONE, TP::PLAYERTWO}) {
    // The prefix is joined to the ammunition keys without a separator, so the same key name exists
    // once per player.
    const std::string p = SavedGame::PlayerPrefix(player);
    EXPECT_EQ(SavedGame::WeaponNameSlot(player, 0), "MIP400") << p;
    EXPECT_EQ(SavedGame::WeaponNameSlot(player, 1), "SPARK") << p;
    EXPECT_EQ(SavedGame::WeaponNameSlot(player, 2), "Shotgun") << p;
    EXPECT_EQ(SavedState::GetInt(p + "ammo_smg"), 500) << p;
    EXPECT_EQ(SavedState::GetInt(p + "ammo_pistol"), 120) << p;
    EXPECT_EQ(SavedState::GetInt(p + "ammo_shotgun"), 50) << p;
  }
  // A later run: a configured player is left alone; one whose third slot is missing gets
  // only the shotgun and its ammunition.
  SavedGame::SetWeaponNameSlot(TP::PLAYERONE, 0, "VRK9");
  // Seven differs from the default 500, so a refill of an already configured player would show up
  // in the check below.
  SavedState::SetInt("pl_1ammo_smg", 7);
  menu::CheckWeapons(TP::PLAYERONE);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0), "VRK9");
  EXPECT_EQ(SavedState::GetInt("pl_1ammo_smg"), 7);
  Engine fresh;  // a save where player two configured two slots only
  SavedGame::SetWeaponNameSlot(TP::PLAYERTWO, 0, "LZR3");
  // The text "null" is a stored value like any other: the slot counts as configured and must
  // survive, unlike the third slot, which has no entry.
  SavedGame::SetWeaponNameSlot(TP::PLAYERTWO, 1, "null");
  menu::CheckWeapons(TP::PLAYERTWO);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 0), "LZR3");
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 1), "null");
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 2), "Shotgun");
  EXPECT_EQ(SavedState::GetInt("pl_2ammo_shotgun"), 50);
  // The menu opened at the top had written this key as 500. Its absence here shows both that the
  // new engine began with an empty save and that filling the third slot adds no ammunition for
  // other weapons.
  EXPECT_FALSE(SavedState::HasKey("pl_2ammo_smg"));
}

TEST_F(MenuTest, LevelButtonsShowExactlyTheLevelsTheProgressReached) {
  struct Case {
    int progress;  // 0: never saved
    int open;
  };
  // Without a saved progress level 1 is still open; 4 opens levels 1 to 4; 25 is beyond the ten
  // buttons and simply opens all ten.
  for (const Case& c : {Case{0, 1}, Case{4, 4}, Case{25, 10}}) {
    // Each case gets its own engine, so the progress saved for one case cannot leak into the
    // "never saved" condition of another.
    Engine engine;
    // A local engine needs its own way to turn a scene name into objects: "menu" is looked up as
    // Scenes/menu with the .json extension, and a missing file makes the builder return false.
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    // Zero must leave the key unwritten; storing 0 would test a different state from a save that
    // has no progress.
    if (c.progress) SavedGame::SetProgressLevel(c.progress);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    Object* world = engine.ActiveScene().Find(kCanvas + "PanelSelectLevel/World_1");
    ASSERT_NE(world, nullptr);
    // The world is switched on by hand because this test does not click its way through the main
    // menu.
    world->SetActive(true);
    world->GetComponent<PanelWorld>()->ShowPanel(nullptr);
    for (int n = 1; n <= 10; ++n) {
      Object* o = world->Find("PanelLevelButtons/Level_" + std::to_string(n));
      ASSERT_NE(o, nullptr);
      const bool open = n <= c.open;
      // ActiveSelf reads the button's own flag, so the result does not depend on whether the
      // panels above it are showing.
      EXPECT_EQ(o->ActiveSelf(), open) << "progress " << c.progress << " level " << n;
      EXPECT_EQ(o->GetComponent<Button>()->Interactable(), open) << "progress " << c.progress << " level " << n;
    }
  }
  // The number is taken from the end of the name: two digits must be read whole, and the text
  // before the underscore does not matter.
  EXPECT_EQ(PanelWorld::LevelOfName("Level_10"), 10);
  EXPECT_EQ(PanelWorld::LevelOfName("Btn_7"), 7);
}

// Follows a click on a level to the scene that comes up first, and checks that the level itself is
// remembered for later.
TEST_F(MenuTest, AChosenLevelTravelsThroughItsComicOrStraightToTheLoadout) {
  struct Case {
    int level;
    const char* scene;
  };
  // Levels 1 and 3 pass through a comic, Comics_1 and Comics_2, while level 5 goes directly to the
  // character selection.
  for (const Case& c : {Case{1, "Comics_1"}, Case{3, "Comics_2"}, Case{5, "SelectCharacter"}}) {
    Engine engine;
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    // Progress 10 opens all ten buttons, so each of the chosen levels can be clicked.
    SavedGame::SetProgressLevel(10);
    ASSERT_TRUE(engine.LoadSceneNow("menu"));
    // Converts seconds to whole fixed steps, since the engine advances by frames and not by the
    // clock.
    auto seconds = [&](float s) { test::Step(engine, static_cast<int>(s / Time::kFixedDeltaTime)); };
    // ASSERT_NE needs a function returning void, and a failure leaves only this lambda; the path
    // is printed so the missing object can be identified.
    auto click = [&](const std::string& path) {
      Object* o = engine.ActiveScene().Find(path);
      ASSERT_NE(o, nullptr) << path;
      o->GetComponent<Button>()->Click();
    };
    seconds(1.2f);
    click(kCanvas + "PanelMainMenu/Panel/ButtonSelectLevel");
    seconds(0.5f);
    click(kCanvas + "PanelSelectPlayerMode/Panel/ButtonPlayer_2");
    // The mode is already set by the player button, before a level has been picked.
    EXPECT_TRUE(Constants::IS_TWO_PLAYER);
    seconds(0.8f);
    click(kCanvas + "PanelSelectLevel/World_1/PanelLevelButtons/Level_" + std::to_string(c.level));
    seconds(1.5f);
    EXPECT_EQ(engine.ActiveScene().Name(), c.scene) << c.level;
    // The target level is held apart from the scene now showing: for level 5 the active scene is
    // SelectCharacter while the next scene is "level_5".
    EXPECT_EQ(NextLoadScene::Get()->NextScene(), "level_" + std::to_string(c.level));
  }
}

TEST_F(MenuTest, SoundAndMusicSwitchesAreSavedAndComeBackOnTheNextStart) {
  Open("menu");
  // First start: both keys are created as on, the toggles keep their scene state.
  EXPECT_EQ(SavedState::GetInt(Constants::SOUND_ON, -1), 1);
  // The fallback of -1 tells a key that was never written from one stored as 0.
  EXPECT_EQ(SavedState::GetInt(Constants::MUSIC_ON, -1), 1);
  Toggle* sound = Part<Toggle>(kCanvas + "PanelSettings/Panel/ToggleSound");
  ASSERT_NE(sound, nullptr);
  sound->SetIsOn(false);
  EXPECT_EQ(SavedState::GetInt(Constants::SOUND_ON, -1), 0);
  EXPECT_FLOAT_EQ(SoundManager::Get()->GetSoundVolume(), 0.0f);
  // Switching sound off must not touch the music, which keeps its full volume.
  EXPECT_FLOAT_EQ(SoundManager::Get()->GetMusicVolume(), 1.0f);

  // Loading the scene again in the same engine stands for the next start: the saved keys remain
  // while the menu is built anew.
  ASSERT_TRUE(engine.LoadSceneNow("menu"));
  // The toggle has to be looked up again, because the earlier pointer belongs to the scene that
  // was just replaced.
  sound = Part<Toggle>(kCanvas + "PanelSettings/Panel/ToggleSound");
  EXPECT_FALSE(sound->IsOn());
  EXPECT_TRUE(Part<Toggle>(kCanvas + "PanelSettings/Panel/ToggleMusic")->IsOn());
  EXPECT_FLOAT_EQ(SoundManager::Get()->GetSoundVolume(), 0.0f);
}

TEST_F(MenuTest, ChoosingALanguageRefreshesTheSettingsAtOnce) {
  // Stored before the scene opens, so the English text expected below does not depend on the
  // language of the machine.
  SavedState::SetString("Languages", "English");
  Open("menu");
  Click(kCanvas + "PanelMainMenu/Panel/ButtonSettings");  // still fading in: ignored
  Seconds(0.2f);
  EXPECT_FALSE(At(kCanvas + "PanelSettings/Panel")->ActiveSelf());
  Seconds(1.0f);
  Click(kCanvas + "PanelMainMenu/Panel/ButtonSettings");
  Seconds(0.6f);
  EXPECT_EQ(TextAt(kCanvas + "PanelSettings/Panel/TextSettings"), "SETTINGS");
  EXPECT_EQ(TextAt(kCanvas + "PanelSettings/Panel/TextVersion"), "V " + PlatformServices::Version());
  Click(kCanvas + "PanelSettings/Panel/ButtonLanguage");
  Seconds(1.1f);
  Click(kCanvas + "PanelSelectLanguage/Panel/ButtonRus");
  EXPECT_EQ(SavedState::GetString("Languages"), "Russian");
  // No frames pass between the click and these checks, so the settings texts must change within
  // the click itself, although the language panel is still in front.
  EXPECT_EQ(TextAt(kCanvas + "PanelSettings/Panel/TextSettings"), "НАСТРОЙКИ");
  EXPECT_EQ(TextAt(kCanvas + "PanelSettings/Panel/TextLanguage"), "ЯЗЫК");
}

// "No ES" is written on a device language without the consent form while the consent
// dialog was never answered ("result_gdpr" 0), whatever the stored advert answer is.
TEST_F(MenuTest, NoEsFollowsTheConsentDialogsAnswerOnADeviceWithoutTheForm) {
  struct Case {
    int result_gdpr;
    int result_gdpr_sdk;
    bool logged;
  };
  // The device's language comes from the locale settings, LANGUAGE first.
  const char* const saved_language = std::getenv("LANGUAGE");
  // Copied into a string before setenv runs, because the pointer from getenv may no longer be
  // valid once the environment changes.
  const std::string restore = saved_language ? saved_language : "";
  setenv("LANGUAGE", "tr", 1);
  ASSERT_EQ(PlatformServices::DeviceLanguage(), SystemLanguage::Turkish);
  // The pairs vary both stored answers: 0/0 and 0/1 log the message, 1/0 and 1/1 do not, so only
  // the first value decides.
  for (const Case c : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 0, false}, Case{1, 1, false}}) {
    SavedState::SetInt("result_gdpr", c.result_gdpr);
    SavedState::SetInt("result_gdpr_sdk", c.result_gdpr_sdk);
    // Created before the menu opens, since the message is written while it opens, and anew in each
    // round so that earlier lines are not counted.
    LogCapture log;
    Open("menu");
    EXPECT_EQ(log.Contains("No ES"), c.logged) << c.result_gdpr << " / " << c.result_gdpr_sdk;
  }
  // A variable that was unset is removed again instead of being left empty, which is a different
  // state for whoever reads it next.
  if (saved_language) {
    setenv("LANGUAGE", restore.c_str(), 1);
  } else {
    unsetenv("LANGUAGE");
  }
}

// Both privacy buttons, the consent dialog's and the settings', open the game's own
// privacy text from its top; back closes it and the consent answer is untouched.
TEST_F(MenuTest, ThePrivacyButtonsShowTheGamesOwnPrivacyText) {
  SavedState::SetString("Languages", "German");
  Open("menu");
  Seconds(1.0f);
  const std::string privacy = kCanvas + "PanelPrivacy/ImageFade";
  EXPECT_FALSE(At(privacy)->ActiveSelf());
  Click(kCanvas + "PanelGDPR/Panel/ButtonPrivacy");
  Seconds(0.6f);
  ASSERT_TRUE(At(privacy)->ActiveInHierarchy());
  EXPECT_EQ(TextAt(privacy + "/TextTitle"), "DATENSCHUTZERKLÄRUNG");
  EXPECT_NE(TextAt(privacy + "/View/Content").find("Nichts verlässt das Gerät"), std::string::npos);
  auto* scroll = Part<ScrollRect>(privacy + "/View");
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->MaxOffset(), 0.0f);  // longer than its window
  Click(privacy + "/ButtonDown");
  // Moves the text away from the top, which gives the check for a zero offset at the end of the
  // test its meaning.
  EXPECT_GT(scroll->Offset(), 0.0f);
  Click(privacy + "/ButtonBack");
  Seconds(0.6f);
  EXPECT_FALSE(At(privacy)->ActiveSelf());
  EXPECT_FALSE(SavedGame::IsConsentAnswered());

  // Answering the consent dialog clears the way to the main menu, from which the second privacy
  // button is reached.
  Click(kCanvas + "PanelGDPR/Panel/ButtonYES");
  Seconds(0.6f);
  Click(kCanvas + "PanelMainMenu/Panel/ButtonSettings");
  Seconds(0.6f);
  Click(kCanvas + "PanelSettings/Panel/ButtonGDPR");
  Seconds(0.6f);
  EXPECT_TRUE(At(privacy)->ActiveInHierarchy());
  // The earlier scroll position must be gone: each opening begins at the top.
  EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
}

// Checks three levels of priority: a command line request beats the saved choice, and the saved
// choice beats what the machine offers.
TEST(ControlSchemeTest, TheSavedChoiceWinsOverTheMachineUnlessTheCommandLineAsked) {
  Engine engine;
  Application::SetRequestedControlScheme(Application::ControlScheme::Automatic);
  Application::SetHasTouchScreen(false);
  EXPECT_EQ(ControlSchemeSetting::Apply(), Constants::Device::DESKTOP);
  // The machine has no touch screen, so a MOBILE result can come only from the saved choice.
  ControlSchemeSetting::Choose(Constants::Device::MOBILE);
  EXPECT_EQ(ControlSchemeSetting::Apply(), Constants::Device::MOBILE);
  Application::SetRequestedControlScheme(Application::ControlScheme::Desktop);
  EXPECT_EQ(ControlSchemeSetting::Apply(), Constants::Device::DESKTOP);
  // The request is set through static functions and not on this engine, so it is put back for the
  // tests that run afterwards.
  Application::SetRequestedControlScheme(Application::ControlScheme::Automatic);
}

TEST(GameLinksTest, OnlyHttpsAddressesFromTheSettingsAreOpened) {
  Engine engine;
  for (const char* name : {GameLinks::STORE_PAGE, GameLinks::DEVELOPER_PAGE, GameLinks::TWITTER, GameLinks::VK}) {
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(GameLinks::Address(name).rfind("https://", 0), 0u) << name;
  }
  LogCapture log;
  // Three refusals: plain http, a local file, and a name that has no address.
  EXPECT_FALSE(GameLinks::OpenHttps("http://example.org"));
  EXPECT_FALSE(GameLinks::OpenHttps("file:///etc/passwd"));
  EXPECT_FALSE(GameLinks::Open("no_such_link"));
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// The separate two-player list: its own progress capped at eight, "net_level_" scenes.
TEST(LocalMultiplayerLevelsTest, OpensUpToEightLevelsOfItsOwnProgressAsNetScenes) {
  Engine engine;
  SavedState::SetInt(Constants::PROGRESSMULTI, 25);
  // The single-player progress is set to a different value; reading it by mistake would open two
  // levels instead of eight.
  SavedGame::SetProgressLevel(2);
  Object* list = engine.CreateObject("PanelSelectLevelLocalMultiplayer");
  // Kept inactive while it is put together, so the components come to life only when the buttons
  // and the listener are in place.
  list->SetActive(false);
  Object* world = engine.CreateObject("World_1", list);
  Object* buttons = engine.CreateObject("PanelLevelButtons", world);
  // Ten buttons are made although eight may open, so the cap shows on levels 9 and 10.
  for (int n = 1; n <= 10; ++n) engine.CreateObject("Level_" + std::to_string(n), buttons)->AddComponent<Button>();
  world->AddComponent<PanelWorldLocalMultiPlayer>();
  auto* select = list->AddComponent<PanelSelectLevelLocalMultiplayer>();
  std::vector<std::string> loaded;
  select->OnLoadLevel.Add(&loaded, [&loaded](std::string scene) { loaded.push_back(scene); });
  list->SetActive(true);
  select->ShowPanel();
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(buttons->Find("Level_" + std::to_string(n))->ActiveSelf(), n <= 8) << n;
  }
  buttons->Find("Level_3")->GetComponent<Button>()->Click();
  // The button's number is joined to the net prefix, so Level_3 asks for "net_level_3", and one
  // click reports one scene.
  EXPECT_EQ(loaded, (std::vector<std::string>{"net_level_3"}));
}

}  // namespace
}  // namespace zr
