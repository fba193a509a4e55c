/*
 * Follows one rewarded video through the shipped menu scene, from the add-money button to the paid
 * reward, by clicking the buttons a player would. The waits between the clicks let the panels move
 * and the video's countdown run out.
 */
#include <gtest/gtest.h>

#include "foundations/saved_game.hpp"
#include "menu_scene_support.hpp"
#include "services/ads_manager.hpp"
#include "services/local_advert_screen.hpp"
#include "services/local_rewarded_ad_network.hpp"

namespace zr {
namespace {

const std::string kCanvas = "SelectCharacter/Canvas/";

class AddMoneyTest : public test::ShippedScenes {
 protected:
  bool AdButtonLive() {
    return Part<Button>(kCanvas + "PanelAddMoney/Panel/PanelAdMoney/ButtonAdMoney")->Interactable();
  }
};

TEST_F(AddMoneyTest, TheOfferIsLiveWhileAVideoIsLoadedAndAWatchedVideoPaysExactly200) {
  // Saved before the scene opens, so the final 240 is 40 plus one reward of 200.
  SavedGame::SetMoney(40);
  Open("SelectCharacter");
  ADS_manager* ads = ADS_manager::Instance();
  ASSERT_NE(ads, nullptr);
  auto* primary = dynamic_cast<LocalRewardedAdNetwork*>(ads->Primary());
  ASSERT_NE(primary, nullptr);
  primary->SetSeconds(1.0f);
  Seconds(3.0f);
  ASSERT_TRUE(ads->CheckIsLoadedRewardedVideo());
  Click(kCanvas + "PanelMoney/ButtonAddMoney");
  Seconds(0.1f);
  EXPECT_TRUE(AdButtonLive());

  Click(kCanvas + "PanelAddMoney/Panel/PanelAdMoney/ButtonAdMoney");
  EXPECT_FALSE(AdButtonLive());  // one offer at a time
  Seconds(0.6f);
  Click(kCanvas + "PanelAD200Money/Panel/ButtonAd");
  // Longer than the 1 s video set above, so closing it counts as watched to the end.
  Seconds(1.5f);
  LocalAdvertScreen* screen = primary->Screen();
  ASSERT_NE(screen, nullptr);
  Object* close = screen->GetObject()->Find("Panel/ButtonClose");
  ASSERT_NE(close, nullptr);
  close->GetComponent<Button>()->Click();
  Seconds(0.2f);
  EXPECT_EQ(SavedGame::Money(), 240);
  EXPECT_EQ(TextAt(kCanvas + "PanelMoney/TextCurrMoney"), "240");
}

}  // namespace
}  // namespace zr
