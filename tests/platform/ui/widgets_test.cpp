#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout_cache.hpp"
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
    // Both anchors are the same point, so the size delta is the whole size of the rectangle. A
    // test that wants a stretched widget spreads the anchors afterwards.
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
    // The listener holds a reference to the caller's counter, so that integer must outlive every
    // tick that can deliver a click.
    b->OnClick().Add(o, [&clicks] { ++clicks; });
    return b;
  }
  // Window pixels, y down.
  void Tap(Vector2 at) {
    auto& input = engine.Module<InputModule>();
    // Move, press and release are all queued before the first tick, so the press lands at the new
    // position. A click must have been counted by the end of the second tick.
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
  // With the anchors spread over the whole parent, the size delta becomes a difference from the
  // parent's size: 300 - 8 = 292 wide and 40 - 8 = 32 high.
  fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  engine.Tick(kFrame);
  const RectTransform* rt = fill->GetComponent<RectTransform>();
  EXPECT_EQ(rt->RectSize(), (Vector2{292, 32}));
  // Canvas units: 1280 x 720 centred, so the corner's top-right is (620, 340).
  const Vector2 top_right = rt->ToCanvas().Apply(rt->RectMin() + rt->RectSize());
  // The 8 units taken off are split between opposite sides, so the fill's corner lies 4 inside its
  // parent's: 620 - 4 = 616 and 340 - 4 = 336.
  EXPECT_NEAR(top_right.x, 616, 1e-3f);
  EXPECT_NEAR(top_right.y, 336, 1e-3f);
  // Sliding is writing the local position.
  corner->GetTransform().SetLocalPosition({-3020, -20, 0});
  engine.Tick(kFrame);
  // The canvas's right edge is at 640, so the parent's right edge is now 640 - 3020 = -2380, and
  // the fill ends 4 further left. The child follows although only its parent was written.
  EXPECT_NEAR(rt->ToCanvas().Apply(rt->RectMin() + rt->RectSize()).x, -2384, 1e-3f);
}

TEST_F(WidgetsTest, ClickGoesToTheTopmostWidgetAndAnImageAboveBlocksIt) {
  int clicks = 0;
  ButtonAt("Play", {0, 0}, clicks);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
  // This is canvas (-540, 260), far outside a button that reaches 100 units sideways and 50 up or
  // down.
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  // Created after the button under the same parent, so it lies above it. It covers the whole
  // canvas and has no Button of its own, yet its Image is enough to stop the tap.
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
  // The button's own flag goes back on first, so that the last tap can be refused only because of
  // the group.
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
  // Window x 340 is canvas -300, the centre of A, and 940 is canvas 300, the centre of B. A press
  // on one and release on the other must click neither.
  input.QueueTouch(0, TouchPhase::Began, {340, 360});
  engine.Tick(kFrame);
  input.QueueTouch(0, TouchPhase::Ended, {940, 360});
  engine.Tick(kFrame);
  EXPECT_EQ(a + b, 0);
  input.QueueTouch(1, TouchPhase::Began, {940, 360});
  engine.Tick(kFrame);
  // The finger drifts 5 pixels across and 2 down but stays over B, so this still counts as a
  // click.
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
  // The scripted click names its target by the path from the root object and needs no pointer
  // position. With the tap before it the count reaches 2.
  engine.Module<InputModule>().QueueClick("Canvas/Resume");
  engine.Tick(kFrame);
  EXPECT_EQ(clicks, 2);
  // The capture has to exist before the tick that looks the path up, since the unknown path is
  // reported then.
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
  // No tick has run yet, so listeners are called inside the setter. The first call changed nothing
  // and must leave no entry.
  EXPECT_EQ(heard, (std::vector<bool>{false}));
  Tap({640, 360});
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, OnScreenButtonHoldsItsVirtualButtonWhileTouched) {
  Object* o = Widget("Shoot", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
  o->AddComponent<Image>();
  auto* vb = o->AddComponent<VirtualButton>();
  LoadContext ctx("test");
  // The name is written through the class's field table, as loading would do, and before the first
  // tick.
  vb->Class().FindField("m_name")->read(vb, "Shoot", ctx);
  engine.Tick(kFrame);
  auto& input = engine.Module<InputModule>();
  input.QueueTouch(0, TouchPhase::Began, {640, 360});
  engine.Tick(kFrame);
  engine.Tick(kFrame);
  EXPECT_TRUE(Input::GetButton("Shoot"));
  // Window (800, 100) is canvas (160, 260), well outside a button that reaches 50 units each way.
  // The hold belongs to the finger and ends only when that finger lifts.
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
  // The cap is far above what a box 50 high can hold, so the box decides the size and not the
  // limit.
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

// A scrolling window: a masked view whose "Content" is a long text with a button on
// it. What lies outside the window is neither drawn there nor clickable, the content
// is as tall as its text, and scrolling stays between the top and the text's end.
TEST_F(WidgetsTest, AMaskedScrollWindowCutsItsContentAndScrollsWithinItsLength) {
  Object* view = Widget("View", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
  view->AddComponent<Image>();
  view->AddComponent<RectMask>();
  Object* content = Widget("Content", view, {0, 1}, {0, 0}, {0, 200});
  content->GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1});
  content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  auto* text = content->AddComponent<Text>();
  text->SetFontSize(20);
  std::string long_text;
  for (int i = 0; i < 30; ++i) long_text += "line " + std::to_string(i) + "\n";
  text->SetText(long_text);
  auto* scroll = view->AddComponent<ScrollRect>();
  int clicks = 0;
  Object* below = Widget("Below", content, {0.5f, 1}, {0, -300}, {200, 60});
  below->AddComponent<Image>();
  below->AddComponent<Button>()->OnClick().Add(below, [&clicks] { ++clicks; });
  engine.Tick(kFrame);
  engine.Tick(kFrame);

  const float height = text->BlockHeight();
  EXPECT_GT(height, 500.0f);
  EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->SizeDelta().y, height);
  EXPECT_FLOAT_EQ(scroll->MaxOffset(), height - 200.0f);

  // Every batch of the content is clipped to the window: x 440..840, y 260..460.
  DrawList list;
  engine.Module<UiModule>().DrawOverlay(list);
  int clipped = 0;
  for (const DrawList::Batch& b : list.Batches()) {
    if (b.texture.kind != TextureKey::Kind::Text) continue;
    EXPECT_EQ(b.clip, (PixelRect{440, 260, 400, 200}));
    ++clipped;
  }
  EXPECT_GT(clipped, 0);

  // The button hangs 300 below the window's top, past its bottom: cut off, a tap on it
  // goes nowhere; scrolled up into the window, it clicks.
  Tap({640, 560});
  EXPECT_EQ(clicks, 0);

  scroll->ScrollPage(-1);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0.0f);
  scroll->ScrollBy(1e6f);
  EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
  scroll->ScrollToTop();

  // A finger dragged 120 pixels up over the window scrolls the text 120 units.
  auto& input = engine.Module<InputModule>();
  input.QueueTouch(3, TouchPhase::Began, {640, 400});
  engine.Tick(kFrame);
  input.QueueTouch(3, TouchPhase::Moved, {640, 280});
  engine.Tick(kFrame);
  input.QueueTouch(3, TouchPhase::Ended, {640, 280});
  engine.Tick(kFrame);
  EXPECT_NEAR(scroll->Offset(), 120.0f, 0.5f);

  scroll->ScrollBy(200.0f - 120.0f);
  engine.Tick(kFrame);
  Tap({640, 360});
  EXPECT_EQ(clicks, 1);
}

// A text laid out again at a size it had before (a panel opening and closing, best fit
// probing sizes) comes out the same without shaping a line anew, and drawing it each
// frame measures nothing; another text, width or size is laid out for itself.
TEST_F(WidgetsTest, TheTextCacheReturnsTheSameLayoutWithoutShapingAgain) {
  Object* o = Widget("Label", canvas, {0.5f, 0.5f}, {0, 0}, {300, 200});
  auto* text = o->AddComponent<Text>();
  text->SetText("The quick brown fox jumps over the lazy dog, twice over");
  text->SetBestFit(true);
  FontCache& fonts = engine.Module<FontCache>();
  engine.Tick(kFrame);
  const std::vector<std::string> wide = text->Lines();
  const int wide_size = text->ChosenFontSize();
  ASSERT_GT(wide.size(), 1u);
  o->GetComponent<RectTransform>()->SetSizeDelta({150, 200});
  engine.Tick(kFrame);
  EXPECT_NE(text->Lines(), wide);
  o->GetComponent<RectTransform>()->SetSizeDelta({300, 200});
  const std::size_t shaped = fonts.ShapedCount();
  for (int i = 0; i < 3; ++i) engine.Tick(kFrame);
  EXPECT_EQ(text->Lines(), wide);
  EXPECT_EQ(text->ChosenFontSize(), wide_size);
  EXPECT_EQ(fonts.ShapedCount(), shaped);

  TextLayoutCache& layouts = engine.Module<TextLayoutCache>();
  const std::string file = FontCache::DefaultFontFile();
  const std::string line = "one two three four five six";
  const auto first = layouts.Wrap(file, 20, 120.0f, line, true);
  struct Case {
    int pixels;
    float width;
    std::string text;
    bool wrap;
    bool same;
  };
  for (const Case& c :
       {Case{20, 120.0f, line, true, true}, Case{20, 1000.0f, line, true, false}, Case{40, 120.0f, line, true, false},
        Case{20, 120.0f, line, false, false}, Case{20, 120.0f, line + " seven", true, false}}) {
    SCOPED_TRACE(std::to_string(c.pixels) + " " + std::to_string(c.width) + " " + c.text);
    EXPECT_EQ(layouts.Wrap(file, c.pixels, c.width, c.text, c.wrap).lines == first.lines, c.same);
  }
  EXPECT_TRUE(first.fits);
  EXPECT_FALSE(layouts.Wrap(file, 20, 10.0f, line, true).fits);
}

// Best fit probing sizes does not keep a font open per size: the least recently used
// ones are closed, one in use stays open, and a closed size opens again as it was.
TEST_F(WidgetsTest, OnlyTheMostRecentlyUsedFontSizesStayOpen) {
  FontCache& fonts = engine.Module<FontCache>();
  const std::string file = FontCache::DefaultFontFile();
  const std::string line = "Measure me at every size";
  std::vector<Vector2> sizes;
  for (int pixels = 10; pixels < 10 + 3 * static_cast<int>(FontCache::kMostOpenFonts); ++pixels) {
    sizes.push_back(fonts.Measure(file, pixels, line));
    ASSERT_NE(fonts.Get(file, 20), nullptr);  // in use all along
    EXPECT_LE(fonts.OpenFontCount(), FontCache::kMostOpenFonts);
  }
  EXPECT_EQ(fonts.OpenFontCount(), FontCache::kMostOpenFonts);
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_GT(sizes[i].x, sizes[i - 1].x);
  int w = 0, h = 0;
  TTF_Font* reopened = fonts.Get(file, 10);
  ASSERT_NE(reopened, nullptr);
  ASSERT_EQ(TTF_SizeUTF8(reopened, line.c_str(), &w, &h), 0);
  EXPECT_EQ(static_cast<float>(w), sizes.front().x);
  EXPECT_EQ(static_cast<float>(h), sizes.front().y);
}

// An outlined text draws a dark rim around every line, under the glyphs, in the rim's
// colour; a text without one draws its lines alone.
TEST_F(WidgetsTest, AnOutlinedTextDrawsItsRimUnderEveryLine) {
  Object* o = Widget("Line", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
  auto* text = o->AddComponent<Text>();
  text->SetText("It killed Dori!\nYou bastard!");
  text->SetFontSize(34);
  text->SetColor({0, 1, 0, 1});
  engine.Tick(kFrame);
  ASSERT_EQ(text->Lines().size(), 2u);
  auto draw = [&] {
    DrawList list;
    text->DrawWidget(list, {0, 0, 1280, 720}, Affine2::TRS({0, 0}, 0.0f, {1, 1}), {0, 0}, {600, 200}, 1.0f,
                     {1, 1, 1, 1});
    return list;
  };
  EXPECT_EQ(draw().QuadCount(), 2u);
  text->SetOutline({0, 0, 0, 0.85f}, 2.5f);
  const DrawList outlined = draw();
  ASSERT_EQ(outlined.QuadCount(), 18u) << "eight rim copies and the line itself, per line";
  // The first vertex is a rim's, in the rim's colour; the line comes after its rim.
  EXPECT_NEAR(outlined.Vertices().front().a, 0.85f * 255.0f, 1.0f);
  EXPECT_EQ(outlined.Vertices().front().g, 0);
}

}  // namespace
}  // namespace zr
