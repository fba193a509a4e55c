#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/focus_navigator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace zr {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using Direction = FocusNavigator::Direction;

FocusNavigator::Candidate Box(float x, float y, float w = 100, float h = 60) {
  return {Ref<Selectable>(), {x - w / 2, y - h / 2}, {x + w / 2, y + h / 2}};
}

// Window pixels, y down. Candidates without a widget are told apart by their index;
// `from` is never in the list.
TEST(FocusNavigatorTest, TheNearestWidgetInTheDirectionWinsInAGridAndAColumn) {
  // A 3 x 3 grid, 200 px apart, row by row from the top left.
  std::vector<FocusNavigator::Candidate> grid;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) grid.push_back(Box(200.0f + 200 * col, 200.0f + 200 * row));
  }
  // A pause panel: a wide button over a row of two and a wide one below; down from the
  // top goes to the row, not to the wide one straight below it.
  const std::vector<FocusNavigator::Candidate> panel = {Box(640, 330, 420, 100), Box(530, 460, 200, 90),
                                                        Box(750, 460, 200, 90), Box(640, 570, 420, 80)};
  // A column whose buttons are not quite aligned, and a wide button far off to the side.
  const std::vector<FocusNavigator::Candidate> column = {Box(640, 100), Box(650, 200), Box(630, 300),
                                                         Box(1100, 210, 300)};
  struct Case {
    const char* what;
    const std::vector<FocusNavigator::Candidate>* list;
    FocusNavigator::Candidate from;
    Direction direction;
    int expected;
  };
  const Case cases[] = {
      {"grid centre up", &grid, Box(400, 400), Direction::Up, 1},
      {"grid centre down", &grid, Box(400, 400), Direction::Down, 7},
      {"grid centre left", &grid, Box(400, 400), Direction::Left, 3},
      {"grid centre right", &grid, Box(400, 400), Direction::Right, 5},
      {"grid top left, left: nothing there", &grid, Box(200, 200), Direction::Left, -1},
      {"grid top left, up: no wrapping", &grid, Box(200, 200), Direction::Up, -1},
      {"grid, off the rows: the nearest of the row", &grid, Box(260, 420), Direction::Right, 4},
      {"panel down from the top: the row", &panel, Box(640, 330, 420, 100), Direction::Down, 1},
      {"panel right along the row", &panel, Box(530, 460, 200, 90), Direction::Right, 2},
      {"panel down from the row", &panel, Box(750, 460, 200, 90), Direction::Down, 3},
      {"column down", &column, Box(640, 100), Direction::Down, 1},
      {"column up from the bottom", &column, Box(630, 300), Direction::Up, 1},
      {"column right: the far button is the only one that way", &column, Box(650, 200), Direction::Right, 3},
      {"column bottom, down", &column, Box(630, 300), Direction::Down, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FocusNavigator::Candidate> others;
    int expected = c.expected;
    for (std::size_t i = 0; i < c.list->size(); ++i) {
      const auto& o = (*c.list)[i];
      if (o.min == c.from.min && o.max == c.from.max) {
        if (expected > static_cast<int>(i)) --expected;
        continue;
      }
      others.push_back(o);
    }
    EXPECT_EQ(FocusNavigator::Nearest(c.from, c.direction, others), expected);
  }
}

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectSettings::Load();
    Screen::SetSize(1280, 720);
    input = &engine.Module<InputModule>();
    ui = &engine.Module<UiModule>();
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Frame();
  }
  // A button at canvas units from the centre (y up) that counts its clicks.
  Button* AddButton(const std::string& name, Object* parent, Vector2 at) {
    Object* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 80});
    o->GetTransform().SetLocalPosition({at.x, at.y, 0});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->OnClick().Add(o, [this, name] { clicks.push_back(name); });
    return b;
  }
  // A dialog: a full-screen dimming image that catches the pointer, and its buttons.
  Object* AddDialog() {
    Object* dialog = engine.CreateObject("Dialog", canvas);
    auto* rt = dialog->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    dialog->AddComponent<Image>();
    return dialog;
  }
  void Frame() { engine.Tick(kFrame); }
  void Press(Key key) {
    input->QueueKey(key, true);
    input->QueueKey(key, false);
    Frame();
    Frame();
  }
  void PadPress(const std::string& button) {
    input->QueuePadButton(0, button, true);
    input->QueuePadButton(0, button, false);
    Frame();
    Frame();
  }
  std::string Focused() const {
    const Selectable* s = ui->Focus().Focused();
    return s ? s->GetObject()->Name() : "";
  }

  Engine engine;
  InputModule* input = nullptr;
  UiModule* ui = nullptr;
  Object* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(FocusTest, KeysMoveAndPressAndTheFocusStartsOnThePrimaryAction) {
  AddButton("Settings", canvas, {0, 100});
  AddButton("Play", canvas, {0, 0})->SetFocusPrimary(true);
  AddButton("Credits", canvas, {0, -100});
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "Play");
  EXPECT_TRUE(ui->Focus().HighlightShown());
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Credits");
  Press(Key::Down);  // nothing below: it stays
  EXPECT_EQ(Focused(), "Credits");
  Press(Key::Up);
  Press(Key::Up);
  EXPECT_EQ(Focused(), "Settings");
  Press(Key::Return);
  Press(Key::Space);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Settings", "Settings"}));
  // Alt+Enter is the window's: it presses nothing.
  input->QueueKey(Key::LeftAlt, true);
  Frame();
  Press(Key::Return);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(FocusTest, TheDpadAndTheStickMoveAPressesAndTheStickRepeatsWhileHeld) {
  AddButton("Top", canvas, {0, 200})->SetFocusPrimary(true);
  AddButton("Middle", canvas, {0, 0});
  AddButton("Bottom", canvas, {0, -200});
  Frame();
  Frame();
  PadPress("dpdown");
  EXPECT_EQ(Focused(), "Middle");
  PadPress("dpup");
  EXPECT_EQ(Focused(), "Top");
  input->QueuePadAxis(0, "lefty", 0.9f);  // the stick's y points down
  Frame();
  EXPECT_EQ(Focused(), "Middle");
  for (int i = 0; i < 60; ++i) Frame();  // held for a second: it goes on moving
  EXPECT_EQ(Focused(), "Bottom");
  input->QueuePadAxis(0, "lefty", 0.0f);
  Frame();
  PadPress("a");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Bottom"}));
}

TEST_F(FocusTest, EscapeAndBGoBackAndADialogKeepsTheFocusToItself) {
  AddButton("Play", canvas, {0, 0})->SetFocusPrimary(true);
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "Play");
  Press(Key::Escape);  // the screen has no back
  EXPECT_TRUE(clicks.empty());

  Object* dialog = AddDialog();
  AddButton("Yes", dialog, {150, 0})->SetFocusPrimary(true);
  AddButton("No", dialog, {-150, 0})->SetFocusBack(true);
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "Yes");
  Press(Key::Left);
  EXPECT_EQ(Focused(), "No");
  Press(Key::Right);
  Press(Key::Right);  // "Play" lies under the dimming: out of reach
  EXPECT_EQ(Focused(), "Yes");
  Press(Key::Escape);
  PadPress("b");
  EXPECT_EQ(clicks, (std::vector<std::string>{"No", "No"}));

  dialog->SetActive(false);
  Frame();
  Frame();
  EXPECT_EQ(Focused(), "Play");
}

TEST_F(FocusTest, ThePointerHidesTheHighlightUntilTheNextKey) {
  AddButton("Play", canvas, {0, 0})->SetFocusPrimary(true);
  AddButton("Quit", canvas, {0, -150});
  Frame();
  Frame();
  input->QueueMouseMove({640, 360});
  input->QueueMouseButton(0, true);
  input->QueueMouseButton(0, false);
  Frame();
  Frame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
  EXPECT_FALSE(ui->Focus().HighlightShown());
  // The first arrow only shows where the focus is; the next moves it.
  Press(Key::Down);
  EXPECT_TRUE(ui->Focus().HighlightShown());
  EXPECT_EQ(Focused(), "Play");
  Press(Key::Down);
  EXPECT_EQ(Focused(), "Quit");
}

TEST_F(FocusTest, WidgetsOutOfTheFocusOrderAreSkipped) {
  AddButton("Pause", canvas, {0, 0})->SetFocusable(false);
  Frame();
  Frame();
  EXPECT_EQ(ui->Focus().Focused(), nullptr);
  Press(Key::Return);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace zr
