/*
 * Plays the shop scene through its own buttons and checks what is shown, what is paid and what is
 * saved. Tests of the fixture write the saved values they need first, then open the scene, click
 * objects by path and let frames pass so that panels can change before the next step. Some call a
 * panel's method directly to get past the dialog or a disabled button. Two further tests need no
 * scene: one applies weapon upgrades to a bare item, the other checks the number patterns of the
 * price and damage texts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "menu_scene_support.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/load_context.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/ui/image.hpp"
#include "player/weapon_manager.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/shop/number_format.hpp"
#include "ui/shop/panel_buy_dialog.hpp"
#include "ui/shop/panel_select_player_2.hpp"
#include "ui/shop/panel_shop_player_1.hpp"
#include "ui/shop/panel_shop_weapons_player_1.hpp"
#include "ui/shop/shop_wallet.hpp"

namespace zr {
namespace {

using TP = Constants::TypePlayer;
using test::Step;
const std::string kCanvas = "SelectCharacter/Canvas/";
const std::string kShop = kCanvas + "PanelShopPlayer_1/";
const std::string kWeapons = kCanvas + "PanelShopWeaponsPlayer_1/";
const std::string kDialog = kCanvas + "PanelBuyDialog/";

class LoadoutTest : public test::ShippedScenes {
 protected:
  // Lets 0.6 s of frames run after the load, before a test reads or clicks anything.
  void OpenLoadout() {
    Open("SelectCharacter");
    Seconds(0.6f);
  }
  // Looked up anew on each call, so no test holds a panel from a scene that has been replaced.
  PanelShopPlayer_1* Shop() { return Part<PanelShopPlayer_1>(kCanvas + "PanelShopPlayer_1"); }
  PanelShopWeaponsPlayer_1* Weapons() { return Part<PanelShopWeaponsPlayer_1>(kCanvas + "PanelShopWeaponsPlayer_1"); }
  PanelSelectPlayer_2* Second() { return Part<PanelSelectPlayer_2>(kCanvas + "PanelSelectPlayer_2"); }
  void ShowCharacter(const std::string& name) {
    // The limit of 20 clicks turns a name that is not on the shelf into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 20 && Shop()->CurrentBody()->Name() != name; ++i) Click(kShop + "Panel/ButtonCharacterNext");
    ASSERT_EQ(Shop()->CurrentBody()->Name(), name);
  }
  // Taps buy in the dialog twice, as an impatient player does.
  void Confirm() {
    // The waits give the dialog time to open and to finish. No frame passes between the two taps,
    // so the second arrives before the game has had a chance to step.
    Seconds(0.4f);
    Click(kDialog + "Panel/ButtonBuy");
    Click(kDialog + "Panel/ButtonBuy");
    Seconds(0.6f);
  }
};

TEST_F(LoadoutTest, OneUpgradeRaisesHealthArmourAndSpeedAtTheHealthPriceAndStopsAtSeven) {
  // Enough money that the level cap, and not the wallet, ends the upgrades.
  SavedGame::SetMoney(100000);
  OpenLoadout();
  BodyItem* body = Shop()->CurrentBody();
  ASSERT_EQ(body->Name(), "VUZAV");
  // Read before the purchase, so the check below uses the price as it stood when the button was
  // pressed.
  const int price = body->PriceLevelHealth();
  Click(kShop + "Panel/PanelLevelPlayer/ButtonAddLevelPlayer");
  Confirm();
  EXPECT_EQ(SavedGame::Money(), 100000 - price);  // paid once for two taps
  EXPECT_EQ(TextAt(kCanvas + "PanelMoney/TextCurrMoney"), std::to_string(100000 - price));
  // One payment raises all three saved levels; the keys are the character's name followed by the
  // stat.
  for (const char* key : {"VUZAVbuyhealth", "VUZAVbuyarmor", "VUZAVbuyspeed"})
    EXPECT_EQ(SavedState::GetInt(key), 1) << key;
  EXPECT_EQ(TextAt(kShop + "Panel/PanelStats/TextArmor"), NumberFormat::OneDecimal(body->Arrmor()));

  // The click above bought level 1, so these six calls lead to level 7. They go to the panel
  // directly and need no dialog.
  for (int level = 2; level <= 7; ++level) Shop()->BuyLevelPlayer();
  EXPECT_EQ(SavedState::GetInt("VUZAVbuyhealth"), 7);
  const int money_at_cap = SavedGame::Money();
  // An eighth purchase must be refused by the method itself, not only by the disabled button, and
  // must cost nothing.
  Shop()->BuyLevelPlayer();
  EXPECT_EQ(SavedGame::Money(), money_at_cap);
  EXPECT_EQ(SavedState::GetInt("VUZAVbuyhealth"), 7);
  EXPECT_FALSE(Part<Button>(kShop + "Panel/PanelLevelPlayer/ButtonAddLevelPlayer")->Interactable());
  EXPECT_NEAR(Part<Image>(kShop + "Panel/PanelLevelPlayer/ImageBarLevelPlayer/Bar")->FillAmount(), 1.0f, 1e-5f);
}

TEST_F(LoadoutTest, ACharacterForSaleIsBoughtOnceAndThenCanBeSelected) {
  // Leaves 500 after the price of 1500, too little for a second purchase.
  SavedGame::SetMoney(2000);
  OpenLoadout();
  ShowCharacter("KVARD");
  // Until the character is owned, the buy button stands in place of the select button and upgrades
  // are disabled.
  EXPECT_FALSE(At(kShop + "Panel/ButtonSelectCharacter")->ActiveSelf());
  EXPECT_TRUE(At(kShop + "Panel/ButtonBuyCharacterGold")->ActiveSelf());
  EXPECT_EQ(TextAt(kShop + "Panel/ButtonBuyCharacterGold/TextGold"), "1500");
  EXPECT_FALSE(Part<Button>(kShop + "Panel/PanelLevelPlayer/ButtonAddLevelPlayer")->Interactable());
  Click(kShop + "Panel/ButtonBuyCharacterGold");
  Confirm();
  EXPECT_EQ(SavedGame::Money(), 500);
  // Zero is the value that marks a character as bought. The fallback of 1 makes a missing key fail
  // here instead of passing as bought.
  EXPECT_EQ(SavedState::GetInt("KVARDisbuy", 1), 0);
  EXPECT_TRUE(At(kShop + "Panel/ButtonSelectCharacter")->ActiveSelf());
  EXPECT_EQ(TextAt(kShop + "Panel/ButtonSelectCharacter/Text"), "Select");
  Shop()->BuyCharacter();  // already owned: no second charge
  EXPECT_EQ(SavedGame::Money(), 500);
  EXPECT_FALSE(SavedState::HasKey(Constants::CHARACTER_SELECTED));  // buying does not select
  Click(kShop + "Panel/ButtonSelectCharacter");
  EXPECT_EQ(SavedState::GetString(Constants::CHARACTER_SELECTED), "KVARD");
  EXPECT_EQ(TextAt(kShop + "Panel/ButtonSelectCharacter/Text"), "Ok!");
}

TEST_F(LoadoutTest, TooLittleMoneyBuysNothing) {
  SavedGame::SetMoney(100);
  OpenLoadout();
  ShowCharacter("KVARD");
  Click(kShop + "Panel/ButtonBuyCharacterGold");
  Seconds(0.4f);
  // The dialog opens even when the money is short; it is the dialog that reports that the purchase
  // is not possible.
  EXPECT_FALSE(Part<PanelBuyDialog>(kCanvas + "PanelBuyDialog")->CanBuy());
  Shop()->BuyCharacter();  // the money changed in between: refused
  EXPECT_EQ(SavedGame::Money(), 100);
  // Asks for the key itself, so a refused purchase must not leave any value behind.
  EXPECT_FALSE(SavedState::HasKey("KVARDisbuy"));
  // A negative price counts as 1.
  EXPECT_TRUE(ShopWallet::Pay(-40));
  // 100 - 1 leaves 99, whereas subtracting -40 would have raised the money to 140.
  EXPECT_EQ(SavedGame::Money(), 99);
}

TEST_F(LoadoutTest, ASavedCharacterOrSlotWithoutAnAssetShowsTheDefaultsInstead) {
  // None of these names has an asset behind it. Two are shaped like paths, and "null" is plain
  // text here, not an empty slot.
  SavedGame::SetCharacterSelected(TP::PLAYERONE, "../../etc/passwd");
  SavedGame::SetWeaponNameSlot(TP::PLAYERONE, 0, "NoSuchGun");
  SavedGame::SetWeaponNameSlot(TP::PLAYERONE, 1, "../SPARK");
  SavedGame::SetWeaponNameSlot(TP::PLAYERONE, 2, "null");
  OpenLoadout();
  ASSERT_NE(Shop()->CurrentBody(), nullptr);
  EXPECT_EQ(Shop()->CurrentBody()->Name(), "BRAVEK");  // the first on the shelf
  // An unknown weapon leaves its slot empty, unlike an unknown character, which is replaced by one
  // from the shelf.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Weapons()->SlotWeapon(i), nullptr) << i;
  ASSERT_NE(Weapons()->CurrentWeapon(), nullptr);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0), "NoSuchGun");  // nothing rewritten
}

TEST_F(LoadoutTest, AFreshSaveShowsThePistolInTheFirstSlotWithoutSavingIt) {
  OpenLoadout();
  ASSERT_NE(Weapons()->SlotWeapon(0), nullptr);
  EXPECT_EQ(Weapons()->SlotWeapon(0)->Name(), "Ps_7");
  EXPECT_EQ(Weapons()->CurrentWeapon()->Name(), "Ps_7");
  // The empty optional tells a slot that was never saved from one that holds a name, so the pistol
  // shown above is only a default on the screen.
  EXPECT_FALSE(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0).has_value());
}

TEST_F(LoadoutTest, AWeaponPutIntoASlotIsSavedForThatPlayerOnly) {
  SavedGame::SetMoney(5000);
  OpenLoadout();
  Click(kCanvas + "ButtonNext");
  Seconds(0.6f);
  ASSERT_TRUE(Weapons()->isActivePanel());
  while (Weapons()->CurrentWeapon()->Name() != "VRK9") Click(kWeapons + "Panel/ButtonWeaponNext");
  EXPECT_FALSE(At(kWeapons + "Panel/ButtonSelectWeapons")->ActiveSelf());
  Click(kWeapons + "Panel/ButtonBuyWeaponsGold");
  Confirm();
  // The weapon costs 1200, taken once although Confirm taps twice: 5000 - 1200 = 3800.
  EXPECT_EQ(SavedGame::Money(), 3800);
  Click(kWeapons + "Panel/ButtonSelectWeapons");
  Seconds(0.4f);
  // Buttons and slot images count from 1 and saved slots from 0, so ButtonSlot_3 writes slot 2.
  Click(kCanvas + "PanelSelectWeapon/Panel/ButtonSlot_3");
  Seconds(0.5f);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 2), "VRK9");
  EXPECT_FALSE(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 2).has_value());
  Image* third = Part<Image>(kWeapons + "Panel/SlotWeapons_3/Image");
  EXPECT_EQ(third->GetSprite(), WeaponItem::LoadByName("VRK9")->Icon());
}

TEST(WeaponUpgradeTest, EachLevelLiftsItsRowAndMeleeWeaponsOnlyTheirDamage) {
  struct Case {
    const char* what;
    int from;
    bool melee;
    std::map<std::string, int> saved;
  };
  // `saved` lists every key the upgrade may write. Level and damage go up by one: from level 7
  // with damage level 6 they become 8 and 7. The other stats start at zero here, so their numbers
  // are what the upgrade itself brings, and a stat that stays out of the map must not be saved.
  const Case cases[] = {
      {"ranged 1 to 2", 1, false, {{"level", 2}, {"damage", 1}, {"fire_rate", 1}, {"critical", 2}}},
      {"ranged 7 to 8",
       7,
       false,
       {{"level", 8},
        {"damage", 7},
        {"fire_rate", 3},
        {"critical", 9},
        {"clip_size", 3},
        {"accuracy", 6},
        {"pierce_armor", 6},
        {"reload_speed", 4}}},
      {"melee 3 to 4", 3, true, {{"level", 4}, {"damage", 3}}},
  };
  for (const Case& c : cases) {
    // A new engine for each case, because the comparison at the end allows no keys from the case
    // before.
    Engine engine;
    WeaponItem weapon;
    LoadContext ctx("test");
    // The fields are filled through the class description, as loading an asset would do. The name
    // becomes the prefix of the saved keys.
    weapon.Class().FindField("m_name")->read(&weapon, "Blade", ctx);
    // Type 1 stands for the melee case and 3 for the ranged ones.
    weapon.Class().FindField("m_type_wepon")->read(&weapon, c.melee ? 1 : 3, ctx);
    weapon.SetLevel(c.from);
    // The damage level starts one below the weapon level, which is why the expected damage is
    // always one less than the expected level.
    weapon.SetLevelDamage(c.from - 1);
    PanelShopWeaponsPlayer_1::ApplyUpgrade(weapon);
    std::map<std::string, int> saved;
    for (const auto& [key, value] : SavedState::Store().Values()) {
      // Keeps the keys that start with "Blade" and cuts off those five letters, so "Bladelevel"
      // becomes "level". std::get throws if a value was saved as anything but an int.
      if (key.rfind("Blade", 0) == 0) saved[key.substr(5)] = std::get<int>(value);
    }
    EXPECT_EQ(saved, c.saved) << c.what;
  }
}

TEST_F(LoadoutTest, TheSecondPlayerChoosesOnlyFromWhatIsOwnedAndKeepsTheirOwnKeys) {
  // Only KVARD is marked as bought; VUZAV is listed below without it.
  SavedGame::SetBought("KVARD");
  SavedGame::SetCharacterSelected(TP::PLAYERONE, "VUZAV");
  OpenLoadout();
  PanelSelectPlayer_2* second = Second();
  std::vector<std::string> names;
  for (const BodyItem* b : second->Characters()) names.push_back(b->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"KVARD", "VUZAV"}));
  for (const WeaponItem* w : second->WeaponsListed()) EXPECT_TRUE(SavedGame::IsOwned(*w)) << w->Name();
  second->StepCharacter(-1);
  second->SelectCharacter();
  // Compared with whatever the panel now shows, so the test does not depend on where a step back
  // from the first entry leads. Player one's key must keep its value.
  EXPECT_EQ(SavedState::GetString(Constants::CHARACTER_SELECTED_2), second->CurrentBody()->Name());
  EXPECT_EQ(SavedState::GetString(Constants::CHARACTER_SELECTED), "VUZAV");
  second->PutIntoSlot(0);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 0), second->CurrentWeapon()->Name());
  EXPECT_FALSE(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0).has_value());
}

// What both players put into their slots is what their weapon managers carry next.
TEST_F(LoadoutTest, SlotsChosenInTheShopsReachBothPlayersWeaponManagers) {
  SavedGame::SetBought("VRK9");
  OpenLoadout();
  while (Weapons()->CurrentWeapon()->Name() != "VRK9") Weapons()->Next();
  Weapons()->PutIntoSlot(1);
  while (Second()->CurrentWeapon()->Name() != "SPARK") Second()->StepWeapon(1);
  // The same weapon goes into two slots, and both must keep it.
  Second()->PutIntoSlot(0);
  Second()->PutIntoSlot(2);
  // The bodies are created after the slots have been saved, so their weapon managers find the new
  // choice when they start.
  Object* one = Instantiate(*Resources::LoadTemplate("Prefabs/WeaponTest/Body"), {}, 0.0f);
  Object* two = Instantiate(*Resources::LoadTemplate("Prefabs/WeaponTest/BodyTwo"), {3, 0, 0}, 0.0f);
  // Gives the new components two frames to start before their slots are read.
  Step(engine, 2);
  WeaponManager* first = one->GetComponent<WeaponManager>();
  WeaponManager* second = two->GetComponent<WeaponManager>();
  ASSERT_TRUE(first && second);
  ASSERT_NE(first->GetWeaponSlot(1), nullptr);
  EXPECT_EQ(first->GetWeaponSlot(1)->Name(), "VRK9");
  ASSERT_NE(second->GetWeaponSlot(0), nullptr);
  EXPECT_EQ(second->GetWeaponSlot(0)->Name(), "SPARK");
  ASSERT_NE(second->GetWeaponSlot(2), nullptr);
  EXPECT_EQ(second->GetWeaponSlot(2)->Name(), "SPARK");
}

TEST_F(LoadoutTest, NextStepsThroughTheShopsToTheStoredLevelAndMenuStepsBack) {
  for (bool two : {false, true}) {
    // This engine hides the fixture's member of the same name, so the three helpers below are
    // written again to act on it.
    Engine engine;
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      if (name == "level_4") return true;  // the level itself is not what this test is about
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      // A scene without a file makes the builder answer false, which the check on LoadSceneNow
      // reports.
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
    // Set before the scene is loaded, so the panels find the number of players when they start.
    Constants::SetTwoPlayer(two);
    NextLoadScene::Get()->SetNextScene("level_4");
    ASSERT_TRUE(engine.LoadSceneNow("SelectCharacter"));
    // Turns seconds into whole frames, with any fraction dropped.
    auto seconds = [&](float s) { test::Step(engine, static_cast<int>(s / Time::kFixedDeltaTime)); };
    auto click = [&](const std::string& path) { engine.ActiveScene().Find(path)->GetComponent<Button>()->Click(); };
    // What is switched on and off is the child named "Panel", not the object that carries the shop
    // component.
    auto shown = [&](const char* panel) { return engine.ActiveScene().Find(kCanvas + panel + "/Panel")->ActiveSelf(); };
    seconds(0.6f);
    click(kCanvas + "ButtonNext");
    seconds(0.6f);
    EXPECT_TRUE(shown("PanelShopWeaponsPlayer_1"));
    click(kCanvas + "ButtonToMenu");  // one step back
    seconds(0.6f);
    EXPECT_TRUE(shown("PanelShopPlayer_1"));
    click(kCanvas + "ButtonNext");
    seconds(0.6f);
    click(kCanvas + "ButtonNext");
    seconds(0.6f);
    // With two players the same click leads to one more panel, and only the next one leaves for
    // the level. With one player that click has already started the change.
    if (two) {
      EXPECT_TRUE(shown("PanelSelectPlayer_2"));
      EXPECT_EQ(engine.ActiveScene().Name(), "SelectCharacter");
      click(kCanvas + "ButtonNext");
      seconds(0.6f);
    }
    seconds(1.2f);
    EXPECT_EQ(engine.ActiveScene().Name(), "level_4") << (two ? "two players" : "one player");
  }
  // The flag does not belong to the engine, so it would carry over into the tests that follow.
  Constants::SetTwoPlayer(false);
}

TEST(NumberFormatTest, PricesAndDamageUseTheShopPatterns) {
  struct Case {
    double value;
    const char* whole;
    const char* one_decimal;
  };
  // Whole rounds halves away from zero: 2.5 gives 3 and -1.5 gives -2, where rounding to even
  // would turn 2.5 into 2. OneDecimal drops every zero that is not needed, so 2.04 gives "2", 0.5
  // gives ".5" and 0 gives an empty text.
  const Case cases[] = {{0, "0", ""},     {2, "2", "2"},        {2.5, "3", "2.5"}, {3.5, "4", "3.5"},
                        {0.5, "1", ".5"}, {13.8, "14", "13.8"}, {2.04, "2", "2"},  {-1.5, "-2", "-1.5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NumberFormat::Whole(c.value), c.whole) << c.value;
    EXPECT_EQ(NumberFormat::OneDecimal(c.value), c.one_decimal) << c.value;
  }
}

}  // namespace
}  // namespace zr
