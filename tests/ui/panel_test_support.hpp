#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"
#include "services/local_advert_screen.hpp"
#include "services/local_rewarded_ad_network.hpp"

namespace zr::test {

// A level canvas with the shipped panel templates instanced into it, as the level
// scaffolding holds them.
class PanelWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  template <class T>
  T* AddPanel(const std::string& template_name) {
    const Object* tmpl = Resources::LoadTemplate("Prefabs/UI/Panels/" + template_name);
    EXPECT_NE(tmpl, nullptr) << template_name;
    if (!tmpl) return nullptr;
    Object* o = Instantiate(*tmpl, canvas);
    o->SetName(template_name);
    return o->GetComponent<T>();
  }

  static Button* ButtonAt(const Component* panel, const std::string& path) {
    Object* o = panel->GetObject()->Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
  }
  static void Click(const Component* panel, const std::string& path) {
    Button* b = ButtonAt(panel, path);
    ASSERT_NE(b, nullptr) << path;
    b->Click();
  }
  static std::string TextAt(const Component* panel, const std::string& path) {
    Object* o = panel->GetObject()->Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : "<no text at " + path + ">";
  }
  static bool Interactable(const Component* panel, const std::string& path) {
    Button* b = ButtonAt(panel, path);
    return b && b->Interactable();
  }

  // Real seconds of frames at 50 frames per second.
  void Seconds(float seconds) { Step(engine, static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5f)); }

  // The advert manager with its local networks; `seconds` is the local video length.
  ADS_manager* Adverts(float seconds = 1.0f) {
    ADS_manager* ads = ADS_manager::Instance();
    Local(ads->Primary())->SetSeconds(seconds);
    Local(ads->Secondary())->SetSeconds(seconds);
    return ads;
  }
  static LocalRewardedAdNetwork* Local(RewardedAdNetwork* network) {
    return dynamic_cast<LocalRewardedAdNetwork*>(network);
  }
  // Watches the local advert on screen for `seconds` of real time, then closes it
  // and lets the network's reports arrive.
  void WatchAdvert(RewardedAdNetwork* network, float seconds) {
    Seconds(seconds);
    LocalAdvertScreen* screen = Local(network)->Screen();
    ASSERT_NE(screen, nullptr);
    Click(screen, "Panel/ButtonClose");
    Step(engine, 2);
  }

  Engine engine;
  BusLog bus;
  Object* canvas = nullptr;
};

}  // namespace zr::test
