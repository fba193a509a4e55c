/*
 * Sends text and speech events over the bus and checks what the level's text manager shows: which
 * colour and place a number gets, when numbers are added together, how a text rises and returns to
 * the pool, and how lines share a speech bubble. ShownTexts is the common probe, and the cases
 * hand texts back or step the engine to control what is still on screen. The last case stands
 * apart from the manager: it walks a player through a trigger and reads the recorded bus traffic.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "level/texts/manager_text_render.hpp"
#include "level/texts/monolog_trriger.hpp"
#include "level/texts/text_hide.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/resources.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/circle_collider2d.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "shared/texts/simple_monolog.hpp"

namespace zr {
namespace {

// The level's text manager on its world canvas, with the shipped templates.
class FloatingTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(5);
    Object* o = engine.CreateObject("Texts");
    o->SetActive(false);
    o->AddComponent<Canvas>()->SetMode(Canvas::RenderMode::WorldSpace);
    manager = o->AddComponent<ManagerTextRender>();
    o->SetActive(true);
  }
  // Only active direct children with a TextHide count, so texts resting in the pool are left out.
  // The Text is expected on the same object.
  std::vector<Text*> ShownTexts() const {
    std::vector<Text*> out;
    for (Object* child : manager->GetObject()->Children()) {
      if (child->ActiveSelf() && child->GetComponent<TextHide>()) out.push_back(child->GetComponent<Text>());
    }
    return out;
  }

  Engine engine;
  ManagerTextRender* manager = nullptr;
};

TEST_F(FloatingTexts, EachEventRisesInItsColourOverOneOfEightSlots) {
  struct Case {
    const char* event;
    Color colour;
  };
  const Color custom{0.2f, 0.4f, 0.6f, 1.0f};
  for (const Case c : {Case{"TxN", {1, 1, 1, 1}}, Case{"TxR", {1, 0, 0, 1}}, Case{"TxG", {0, 1, 0, 1}},
                       Case{"TxGL", {1, 0.95f, 0, 1}}, Case{"TxCl", custom}}) {
    SCOPED_TRACE(c.event);
    // This event carries its colour as a third argument, so it cannot share the two-argument
    // broadcast by name used for the others.
    if (std::string(c.event) == "TxCl") {
      Messenger::Broadcast(GameEvents::TX_CL, Vector3{10, 5, 0}, std::string("CRIT"), custom);
    } else {
      Messenger::Broadcast(c.event, Vector3{10, 5, 0}, std::string("12"));
    }
    const std::vector<Text*> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetColor(), c.colour);
    // Given back by hand so that the next case finds exactly one text on screen.
    shown[0]->GetObject()->GetComponent<TextHide>()->destroy_object();
  }
  std::set<int> slots;
  // With eight evenly drawn slots, 400 draws leave practically no chance of missing one.
  for (int i = 0; i < 400; ++i) {
    Messenger::Broadcast(GameEvents::TX_N, Vector3{10, 5, 0}, std::string("1"));
    for (Text* t : ShownTexts()) {
      // Slots lie 0.2 units apart, so multiplying by 5 turns the offset into a whole number: x =
      // 9.2 gives -4 and x = 10.6 gives 3. Rounding absorbs float error.
      slots.insert(static_cast<int>(std::lround((t->GetTransform().Position().x - 10.0f) * 5.0f)));
      EXPECT_NEAR(t->GetTransform().Position().y, 5.0f, 1e-4);
      // Without this, the next number on the same spot could be added to this text instead of
      // drawing a slot of its own.
      t->GetObject()->GetComponent<TextHide>()->destroy_object();
    }
  }
  EXPECT_EQ(slots, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
}

// Sustained fire on one target: the numbers add up in one text that stays low while
// it grows, and the next window starts a text of its own. Other colours, other spots
// and words are never added in.
TEST_F(FloatingTexts, NumbersLandingOnOneSpotInQuickSuccessionAddUp) {
  for (int shot = 0; shot < 5; ++shot) {
    Messenger::Broadcast(GameEvents::TX_N, Vector3{10, 5, 0}, std::string("11"));
    test::Step(engine, 3);  // a shot every 0.1 s
  }
  std::vector<Text*> shown = ShownTexts();
  ASSERT_EQ(shown.size(), 1u);
  // Five shots of 11 have become one text reading 55.
  EXPECT_EQ(shown[0]->GetText(), "55");
  EXPECT_LT(shown[0]->GetTransform().Position().y, 5.3f) << "still low while it grows";

  Messenger::Broadcast(GameEvents::TX_R, Vector3{10, 5, 0}, std::string("4"));  // another colour
  Messenger::Broadcast(GameEvents::TX_N, Vector3{14, 5, 0}, std::string("7"));  // another target
  Messenger::Broadcast(GameEvents::TX_CL, Vector3{10, 5, 0}, std::string("CRIT"), Color{1, 1, 0, 1});
  // The running sum, the red number, the number four units away and the word each keep a text of
  // their own.
  EXPECT_EQ(ShownTexts().size(), 4u);

  test::Step(engine, 40);  // past the window
  Messenger::Broadcast(GameEvents::TX_N, Vector3{10, 5, 0}, std::string("11"));
  int elevens = 0;
  // Had the new number joined the old sum, it would read 66 and no text would show 11.
  for (const Text* t : ShownTexts()) elevens += t->GetText() == "11";
  EXPECT_EQ(elevens, 1) << "a new window, a new text";
}

TEST_F(FloatingTexts, ARisingTextSlowsAndReturnsToThePoolNearItsEnd) {
  Messenger::Broadcast(GameEvents::TX_R, Vector3{0, 2, 0}, std::string("7"));
  Text* text = ShownTexts().at(0);
  const float start_y = text->GetTransform().Position().y;
  engine.Tick(0.02);
  // Two units a second over a 0.02 s frame: 4 % of the remaining unit.
  EXPECT_NEAR(text->GetTransform().Position().y - start_y, 0.04f, 1e-3);
  // Starts at 1 because one tick has already run above.
  int frames = 1;
  // The limit ends the loop even if the text never goes back to the pool.
  while (text->GetObject()->ActiveSelf() && frames < 1000) {
    engine.Tick(0.02);
    ++frames;
  }
  EXPECT_FALSE(text->GetObject()->ActiveSelf());
  // The text leaves once less than a tenth of its one-unit rise remains: 0.96^56 is about 0.102
  // and 0.96^57 about 0.098.
  EXPECT_GT(text->GetTransform().Position().y - start_y, 0.9f);
  // 0.96^n < 0.1 from n = 57.
  EXPECT_EQ(frames, 57);
}

TEST_F(FloatingTexts, LinesOfOneSpeakerStackWhileTheBubbleIsUp) {
  Object* speaker = engine.CreateObject("Civilian");
  speaker->GetTransform().SetPosition({4, 1, 0});
  SimpleMonolog::Param first;
  first.m_transform.Reset(speaker);
  first.m_pos = {0, 2.5f, 0};
  first.m_text = "Sir!";
  first.m_time = 3.0f;
  Messenger::Broadcast(MONOLOG, first);
  SimpleMonolog* bubble = manager->BubbleOf(speaker);
  ASSERT_NE(bubble, nullptr);
  // One second passes, so the first line, given 3 s, is still up when the second arrives.
  for (int i = 0; i < 50; ++i) engine.Tick(0.02);
  SimpleMonolog::Param second = first;
  second.m_text = "Are you all right?";
  second.m_time = 4.0f;
  Messenger::Broadcast(MONOLOG, second);
  EXPECT_EQ(manager->BubbleOf(speaker), bubble);
  EXPECT_EQ(bubble->GetText()->GetText(), "Sir!\nAre you all right?\n");
  // Speaker height 1 plus the offset 2.5. The second line does not move the bubble.
  EXPECT_NEAR(bubble->GetTransform().Position().y, 3.5f, 1e-4);
  // It stays for the newest line's time, then empties.
  for (int i = 0; i < 195; ++i) engine.Tick(0.02);
  EXPECT_TRUE(bubble->IsShown());
  for (int i = 0; i < 10; ++i) engine.Tick(0.02);
  EXPECT_FALSE(bubble->IsShown());
  EXPECT_EQ(bubble->GetText()->GetText(), "");

  // A speaker who is gone takes the bubble with him.
  Messenger::Broadcast(MONOLOG, first);
  engine.Destroy(speaker);
  // Two steps are far less than the line's 3 s, so the bubble closes because the speaker is gone
  // and not because its time ran out.
  test::Step(engine, 2);
  EXPECT_FALSE(bubble->IsShown());
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(LineTrigger, APlayerWalkingInSaysTheLineOnceAndTheTriggerIsGone) {
  Engine engine;
  test::BusLog bus;
  Object* zone = engine.CreateObject("LineStreet");
  zone->SetActive(false);
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({2, 2});
  box->SetTrigger(true);
  auto* line = zone->AddComponent<MonologTrriger>();
  test::SetField(line, "m_base_text", "Watch out!");
  zone->SetActive(true);
  // Taken while the zone exists. The raw pointer must not be used after the walk, whereas the
  // reference can still be asked whether the object is there.
  const Ref<Object> zone_ref(zone);
  Object* player = engine.CreateObject("Player");
  player->SetTag("Player");
  player->GetTransform().SetPosition({10, 0, 0});
  player->AddComponent<CircleCollider2D>();
  // The crate sits inside the 2 by 2 box from the start but lacks the Player tag, so it must not
  // set off the line. The player waits at x = 10, well outside.
  Object* stranger = engine.CreateObject("Crate");
  stranger->GetTransform().SetPosition({0.5f, 0, 0});
  stranger->AddComponent<CircleCollider2D>();
  test::Step(engine, 3);
  EXPECT_EQ(bus.Count("Monolog"), 0);
  // Going in and out three times shows that the line is not repeated on a later entry.
  for (int i = 0; i < 3; ++i) {
    player->GetTransform().SetPosition({0, 0, 0});
    test::Step(engine, 3);
    player->GetTransform().SetPosition({10, 0, 0});
    test::Step(engine, 3);
  }
  ASSERT_EQ(bus.Count("Monolog"), 1);
  // The first index picks the broadcast, the second its argument.
  EXPECT_EQ(bus.Args("Monolog")[0][0]["text"], "Watch out!");
  EXPECT_EQ(bus.Args("Monolog")[0][0]["speaker"], "Player");
  // Placed by hand rather than taken from a pool, it is destroyed.
  EXPECT_FALSE(zone_ref);
}

}  // namespace
}  // namespace zr
