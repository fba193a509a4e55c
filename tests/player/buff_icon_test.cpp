/*
 * Checks that a row of icons follows the buffs held by a player's manager. A buff's number picks
 * its slot, the remaining time drives the green fill, and an ended buff fades out before its slot
 * is emptied. The row learns about the manager from a broadcast message, so the fixture runs a few
 * frames before any test adds a buff. The buffs are shared assets, which is why each test must
 * leave them stopped.
 */
#include <gtest/gtest.h>

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/image.hpp"
#include "player/buff.hpp"
#include "player/buff_icon.hpp"
#include "player/buff_manager.hpp"
#include "player/panel_buff_icon.hpp"
#include "player_test_support.hpp"

namespace zr {
namespace {

using State = BuffIcon::State;

// Loading the same name again gives the same object, so tests can compare pointers and stop a buff
// without having kept it.
Buff* LoadBuff(const char* name) { return Resources::Load<Buff>(std::string("Buffs/Test/") + name); }

class BuffIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Spawn("Body");
    const Object* row = Resources::LoadTemplate("Prefabs/PlayerTest/IconRow");
    panel = Instantiate(*row)->GetComponent<PanelBuffIcon>();
    // Only one body has been spawned, so the first manager found is that body's.
    manager = world.engine.FindObjectsOfType<BuffManager>().front();
    world.Run(0.05);
  }
  void TearDown() override {
    for (const char* name : {"Speed", "Damage", "Armor", "Health"}) LoadBuff(name)->Stop();
  }
  BuffIcon* Slot(int i) { return panel->Icons()[i]; }

  player_test::PlayerWorld world;
  PanelBuffIcon* panel = nullptr;
  BuffManager* manager = nullptr;
};

// Numbers follow the order of pickup: Speed 0, Armor 1, Damage 2, Health 3. The row has three
// slots, so number 3 must be passed over without indexing beyond the end.
TEST_F(BuffIconTest, EachBuffShowsInTheSlotOfItsNumberAndBeyondTheLastSlotRunsWithoutIcon) {
  ASSERT_EQ(panel->Icons().size(), 3u);
  for (const char* name : {"Speed", "Armor", "Damage", "Health"}) manager->AddBuff(LoadBuff(name));
  EXPECT_EQ(Slot(0)->CurrBuff(), LoadBuff("Speed"));
  EXPECT_EQ(Slot(1)->CurrBuff(), LoadBuff("Armor"));
  EXPECT_EQ(Slot(2)->CurrBuff(), LoadBuff("Damage"));
  EXPECT_EQ(LoadBuff("Health")->Number(), 3);  // runs, but has no slot
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i)->GetState(), State::ENABLE);
}

TEST_F(BuffIconTest, ARestartKeepsTheSlotAndFillsTheGreenAgain) {
  manager->AddBuff(LoadBuff("Speed"));  // 3 s
  world.Run(1.5);
  Image* green = Slot(0)->GetObject()->Find("Green")->GetComponent<Image>();
  // Half of the 3 seconds is gone, so the fill is 1.5 / 3 = 0.5.
  EXPECT_NEAR(green->FillAmount(), 0.5f, 0.03f);
  EXPECT_EQ(green->GetFillMethod(), Image::FillMethod::Vertical);
  manager->AddBuff(LoadBuff("Speed"));
  world.Run(1.0 / 60.0);
  // One frame after the restart the fill is (3 - 1/60) / 3, about 0.994, hence the tolerance.
  EXPECT_NEAR(green->FillAmount(), 1.0f, 0.02f);
  EXPECT_EQ(Slot(0)->CurrBuff(), LoadBuff("Speed"));
}

TEST_F(BuffIconTest, AnEndedBuffFadesOutUnlessANewBuffTakesItsSlot) {
  manager->AddBuff(LoadBuff("Speed"));
  LoadBuff("Speed")->Stop();
  world.Run(0.1);
  EXPECT_EQ(Slot(0)->GetState(), State::HIDE);
  Image* icon = Slot(0)->GetObject()->GetComponent<Image>();
  EXPECT_LT(icon->GetColor().a, 1.0f);
  EXPECT_TRUE(icon->Enabled());

  // A buff starting in the same slot cuts the fade short at once.
  manager->AddBuff(LoadBuff("Armor"));
  // Stopping Speed freed number 0 although its icon was still fading, so Armor lands in the slot
  // that is busy hiding.
  EXPECT_EQ(LoadBuff("Armor")->Number(), 0);
  EXPECT_EQ(Slot(0)->GetState(), State::ENABLE);
  EXPECT_FLOAT_EQ(icon->GetColor().a, 1.0f);
  // Long enough for the first fade to have finished, as the same wait below shows. The abandoned
  // fade must not empty the slot that Armor now holds.
  world.Run(0.6);
  EXPECT_EQ(Slot(0)->CurrBuff(), LoadBuff("Armor"));
  EXPECT_TRUE(icon->Enabled());

  LoadBuff("Armor")->Stop();
  world.Run(0.6);
  EXPECT_EQ(Slot(0)->GetState(), State::DISABLE);
  EXPECT_EQ(Slot(0)->CurrBuff(), nullptr);
  EXPECT_FALSE(icon->Enabled());
  // The image is off but its alpha is back at 1, so the next buff in this slot doesn't start out
  // transparent.
  EXPECT_FLOAT_EQ(icon->GetColor().a, 1.0f);
}

TEST_F(BuffIconTest, ARowThatComesLateCatchesUpWithTheManager) {
  manager->AddBuff(LoadBuff("Armor"));
  const Object* row = Resources::LoadTemplate("Prefabs/PlayerTest/IconRow");
  PanelBuffIcon* late = Instantiate(*row)->GetComponent<PanelBuffIcon>();
  // Armor is already running, but a fresh row shows nothing until a manager is announced. The
  // broadcast fills it at once, with no frame in between.
  EXPECT_EQ(late->Icons()[0]->CurrBuff(), nullptr);
  Messenger::Broadcast(GameEvents::BUFF_MANAGER, manager);
  EXPECT_EQ(late->Icons()[0]->CurrBuff(), LoadBuff("Armor"));
}

}  // namespace
}  // namespace zr
