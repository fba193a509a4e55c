/*
 * Checks small panel components on hand-made objects, without a shipped scene or template. Game
 * events and queued keys go in, frames are stepped, and the image, button or text is read back.
 * Each step is 1/50 of a second, so the frame counts stand for exact times.
 */
#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/virtual_button.hpp"
#include "ui/panels/button_activate_animation.hpp"
#include "ui/panels/fps_script.hpp"
#include "ui/panels/text_blink.hpp"

namespace zr {
namespace {

class PanelUtilitiesTest : public ::testing::Test {
 protected:
  // Only the press gets a frame here; the release stays queued until the caller steps again.
  void TapKey(Key key) {
    Engine::Current().Module<InputModule>().QueueKey(key, true);
    test::Step(engine);
    Engine::Current().Module<InputModule>().QueueKey(key, false);
  }
  Engine engine;
};

TEST_F(PanelUtilitiesTest, ActivateButtonFadesInOnGameTimeAndOnlyThenTakesTheKey) {
  Object* o = engine.CreateObject("ButtonActivate");
  o->SetActive(false);
  // The authored alpha of 0.9 is where the fade-in must end, not at 1.
  o->AddComponent<Image>()->SetColor({1, 1, 1, 0.9f});
  auto* button = o->AddComponent<Button>();
  o->AddComponent<VirtualButton>();
  o->AddComponent<ButtonActivateAnimation>();
  o->SetActive(true);
  EXPECT_FALSE(o->GetComponent<Image>()->Enabled());
  EXPECT_FALSE(button->Interactable());

  Messenger::Broadcast(GameEvents::PL_ENTRY);
  test::Step(engine, 5);
  TapKey(Key::E);  // still fading in
  EXPECT_FALSE(Input::GetButtonDown("Activate"));
  // With the earlier 5 frames and the one in TapKey this makes 31, or 0.62 seconds, enough for the
  // fade to end.
  test::Step(engine, 25);
  ASSERT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(o->GetComponent<Image>()->GetColor().a, 0.9f);
  TapKey(Key::M);
  // The button is read one frame after the key, when the press has passed through the virtual
  // button.
  test::Step(engine);
  EXPECT_TRUE(Input::GetButtonDown("Activate"));

  Messenger::Broadcast(GameEvents::PL_EXIT);
  // Leaving disables the button at once, while the image needs frames to fade away.
  EXPECT_FALSE(button->Interactable());
  test::Step(engine, 30);
  EXPECT_FALSE(o->GetComponent<Image>()->Enabled());
}

TEST_F(PanelUtilitiesTest, BlinkHoldsFiveSecondsThenFadesBackAndTheCounterShowsTheFrameRate) {
  Object* label = engine.CreateObject("Label");
  auto* text = label->AddComponent<Text>();
  auto* blink = label->AddComponent<TextBlink>();
  label->AddComponent<FPS_Script>();
  blink->Blink();
  test::Step(engine, 240);  // 4.8 s
  EXPECT_FLOAT_EQ(text->GetColor().r, 0.0f);
  // 240 and 300 frames make 540, or 10.8 seconds, so both five-second phases are over.
  test::Step(engine, 300);  // past 10 s
  EXPECT_FLOAT_EQ(text->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(text->GetColor().g, 1.0f);
  EXPECT_EQ(text->GetText(), "50");  // 540 frames of 1/50 s
}

}  // namespace
}  // namespace zr
