#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_module.hpp"
#include "platform/ui/virtual_button.hpp"

namespace zr {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectSettings::Load();
    Screen::SetSize(1280, 720);
    engine.Module<InputModule>();
    engine.Module<UiModule>();
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // A widget of `size` whose pivot sits `at` from the anchors' point.
  Object* Widget(const char* name, Object* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    Object* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    return o;
  }
  Button* ButtonAt(const char* name, Vector2 at, int& clicks) {
    Object* o = Widget(name, canvas, {0.5f, 0.5f}, at, {200, 100});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->OnClick().Add(o, [&clicks] { ++clicks; });
    return b;
  }
  // Window pixels, y down.
  void Tap(Vector2 at) {
    auto& input = engine.Module<InputModule>();
    input.QueueMouseMove(at);
    input.QueueMouseButton(0, true);
    input.QueueMouseButton(0, false);
    engine.Tick(kFrame);
    engine.Tick(kFrame);
  }
  Engine engine;
  Object* canvas = nullptr;
};

TEST_F(WidgetsTest, AnchorsPivotAndLocalPositionPlaceTheRectangle) {
  Object* corner = Widget("Corner", canvas, {1, 1}, {-20, -20}, {300, 40});
  corner->GetComponent<RectTransform>()->SetPivot({1, 1});
  Object* fill = Widget("Fill", corner, {0, 0}, {0, 0}, {-8, -8});
  fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  engine.Tick(kFrame);
  const RectTransform* rt = fill->GetComponent<RectTransform>();
  EXPECT_EQ(rt->RectSize(), (Vector2{292, 32}));
  // Canvas units: 1280 x 720 centred, so the corner's top-right is (620, 340).
  const Vector2 top_right = rt->ToCanvas().Apply(rt->RectMin() + rt->RectSize());
  EXPECT_NEAR(top_right.x, 616, 1e-3f);
  EXPECT_NEAR(top_right.y, 336, 1e-3f);
  // Sliding is writing the local position.
  corner->GetTransform().SetLocalPosition({-3020, -20, 0});
  engine.Tick(kFrame);
  EXPECT_NEAR(rt->ToCanvas().Apply(rt->RectMin() + rt->RectSize()).x, -2384, 1e-3f);
}

TEST_F(WidgetsTest, ClickGoesToTheTopmostWidgetAndAnImageAboveBlocksIt) {
  int clicks = 0;
  ButtonAt("Play", {0, 0}, clicks);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  Object* dim = Widget("Dim", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
  dim->AddComponent<Image>();
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  dim->GetComponent<Image>()->SetEnabled(false);
  Tap({640, 360});
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ATransparentGroupStillClicksButANonInteractableButtonDoesNot) {
  int clicks = 0;
  Button* b = ButtonAt("Settings", {0, 0}, clicks);
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->SetAlpha(0.0f);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(false);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(true);
  group->SetInteractable(false);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, PressAndReleaseMustHappenOverTheSameButton) {
  int a = 0, b = 0;
  ButtonAt("A", {-300, 0}, a);
  ButtonAt("B", {300, 0}, b);
  auto& input = engine.Module<InputModule>();
  input.QueueTouch(0, TouchPhase::Began, {340, 360});
  engine.Tick(kFrame);
  input.QueueTouch(0, TouchPhase::Ended, {940, 360});
  engine.Tick(kFrame);
  EXPECT_EQ(a + b, 0);
  input.QueueTouch(1, TouchPhase::Began, {940, 360});
  engine.Tick(kFrame);
  input.QueueTouch(1, TouchPhase::Ended, {945, 362});
  engine.Tick(kFrame);
  EXPECT_EQ(b, 1);
}

TEST_F(WidgetsTest, ClicksAndScriptedClicksWorkWhileTheGameIsPaused) {
  int clicks = 0;
  ButtonAt("Resume", {0, 0}, clicks);
  Time::SetTimeScale(0.0f);
  engine.Tick(kFrame);
  Tap({640, 360});
  engine.Module<InputModule>().QueueClick("Canvas/Resume");
  engine.Tick(kFrame);
  EXPECT_EQ(clicks, 2);
  LogCapture log;
  engine.Module<InputModule>().QueueClick("Canvas/Missing");
  engine.Tick(kFrame);
  EXPECT_TRUE(log.Contains("Canvas/Missing"));
}

TEST_F(WidgetsTest, ToggleNotifiesAtOnceOnlyWhenItsValueChanges) {
  Object* o = Widget("Sound", canvas, {0.5f, 0.5f}, {0, 0}, {60, 60});
  o->AddComponent<Image>();
  auto* t = o->AddComponent<Toggle>();
  std::vector<bool> heard;
  t->OnValueChanged().Add(o, [&](bool v) { heard.push_back(v); });
  t->SetIsOn(true);  // already on
  t->SetIsOn(false);
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  Tap({640, 360});
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, OnScreenButtonHoldsItsVirtualButtonWhileTouched) {
  Object* o = Widget("Shoot", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
  o->AddComponent<Image>();
  auto* vb = o->AddComponent<VirtualButton>();
  LoadContext ctx("test");
  vb->Class().FindField("m_name")->read(vb, "Shoot", ctx);
  engine.Tick(kFrame);
  auto& input = engine.Module<InputModule>();
  input.QueueTouch(0, TouchPhase::Began, {640, 360});
  engine.Tick(kFrame);
  engine.Tick(kFrame);
  EXPECT_TRUE(Input::GetButton("Shoot"));
  input.QueueTouch(0, TouchPhase::Moved, {800, 100});  // dragged off: still held
  engine.Tick(kFrame);
  EXPECT_TRUE(Input::GetButton("Shoot"));
  input.QueueTouch(0, TouchPhase::Ended, {800, 100});
  engine.Tick(kFrame);
  engine.Tick(kFrame);
  EXPECT_FALSE(Input::GetButton("Shoot"));
}

TEST_F(WidgetsTest, BestFitPicksTheLargestSizeThatFitsAfterTheLayoutPass) {
  Object* o = Widget("Label", canvas, {0.5f, 0.5f}, {0, 0}, {400, 50});
  auto* text = o->AddComponent<Text>();
  text->SetText("Işık güneş — Привет");
  text->SetBestFit(true);
  text->SetMaxSize(1000);
  EXPECT_EQ(text->ChosenFontSize(), 0);  // nothing laid out yet
  engine.Tick(kFrame);
  const int chosen = text->ChosenFontSize();
  EXPECT_GT(chosen, 15);
  EXPECT_LT(chosen, 50);
  ASSERT_EQ(text->Lines().size(), 1u);
  o->GetComponent<RectTransform>()->SetSizeDelta({400, 200});  // room for wrapping into more lines
  engine.Tick(kFrame);
  EXPECT_GT(text->ChosenFontSize(), chosen);
}

// The large text setting: sizes grow at the next layout, best fit still keeps to its box.
TEST_F(WidgetsTest, TheTextSizeScaleGrowsTextsAtOnceWithinTheirBoxes) {
  Object* fixed = Widget("Fixed", canvas, {0.5f, 0.5f}, {0, 100}, {800, 200});
  auto* plain = fixed->AddComponent<Text>();
  plain->SetText("PLAY");
  plain->SetFontSize(20);
  Object* fitted = Widget("Fitted", canvas, {0.5f, 0.5f}, {0, -100}, {120, 40});
  auto* fit = fitted->AddComponent<Text>();
  fit->SetText("A LONG BUTTON LABEL");
  fit->SetBestFit(true);
  fit->SetMaxSize(30);
  engine.Tick(kFrame);
  const int fit_normal = fit->ChosenFontSize();
  EXPECT_EQ(plain->ChosenFontSize(), 20);
  Text::SetSizeScale(1.25f);
  engine.Tick(kFrame);
  EXPECT_EQ(plain->ChosenFontSize(), 25);
  EXPECT_EQ(fit->ChosenFontSize(), fit_normal);  // it already filled its box
  Text::SetSizeScale(1.0f);
  engine.Tick(kFrame);
  EXPECT_EQ(plain->ChosenFontSize(), 20);
}

}  // namespace
}  // namespace zr
