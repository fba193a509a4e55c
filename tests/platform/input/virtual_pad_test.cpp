// Controllers through SDL's own event path: virtual joysticks SDL treats as game
// controllers, read by the backend as a real one would be.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/sdl_input_backend.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_module.hpp"

namespace zr {
namespace {

// Virtual controller state set by a test travels through SDL's event queue into the backend, which
// feeds the input module, and the tests then read the results through Input, the module and the
// menu focus. The fixture's helpers are layered: one moves waiting events to the backend, one adds
// an engine tick to that, and those for sticks and buttons set a value and run one such frame. A
// controller must be attached before it is moved, and queries describe the latest tick.
constexpr double kFrame = 1.0 / 60.0;

struct RumbleLog {
  int calls = 0;
  Uint16 low = 0;
};

// SDL hands back the userdata given in the descriptor, so the call lands in the fixture's log.
// Returning 0 reports success to SDL.
int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 /*high*/) {
  auto* log = static_cast<RumbleLog*>(userdata);
  ++log->calls;
  log->low = low;
  return 0;
}

class VirtualPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL can drop controller events while its windows lack keyboard focus; the hint keeps them
    // coming.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    ProjectSettings::Load();
    Screen::SetSize(1280, 720);
    input = &engine.Module<InputModule>();
    backend = std::make_unique<SdlInputBackend>(*input, nullptr);
  }
  void TearDown() override {
    // The backend goes first, while SDL is still running. The Pump below then only drains the
    // queue, since there is no backend to hand events to.
    backend.reset();
    for (SDL_Joystick* j : joysticks) SDL_JoystickClose(j);
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    Pump();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  }
  // Plugs in a controller; answers its joystick, on which the test moves the sticks.
  SDL_Joystick* Attach(bool with_rumble = false) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full axis and button counts, the SDL_CONTROLLER_* values serve directly as indices
    // on the virtual joystick.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    desc.userdata = &rumble;
    if (with_rumble) desc.Rumble = RecordRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* j = SDL_JoystickOpen(index);
    joysticks.push_back(j);
    // Delivers the added event, so the backend knows the controller before Attach returns. No
    // engine tick runs here.
    Pump();
    return j;
  }
  void Detach(SDL_Joystick* j) {
    // The instance id must be read while the handle is open. It stays the same for a device,
    // whereas device indices shift as others come and go, hence the search below.
    const SDL_JoystickID id = SDL_JoystickInstanceID(j);
    SDL_JoystickClose(j);
    // Keeps TearDown from closing the same handle twice.
    std::erase(joysticks, j);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    Pump();
  }
  void Pump() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (backend) backend->Handle(e);
    }
  }
  void Frame() {
    // Events go in before the tick, so a press shows as GetKeyDown in this very frame.
    Pump();
    engine.Tick(kFrame);
  }
  void Button(SDL_Joystick* j, SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(j, button, down ? 1 : 0);
    Frame();
  }
  void Axis(SDL_Joystick* j, SDL_GameControllerAxis axis, float value) {
    // Takes -1 to 1: 0.8 becomes 26213 and -1 becomes -32767, both within Sint16. The small
    // rounding loss is why the tests compare with a tolerance.
    SDL_JoystickSetVirtualAxis(j, axis, static_cast<Sint16>(value * 32767));
    Frame();
  }

  Engine engine;
  InputModule* input = nullptr;
  std::unique_ptr<SdlInputBackend> backend;
  std::vector<SDL_Joystick*> joysticks;
  RumbleLog rumble;
};

TEST_F(VirtualPadTest, AControllerDrivesPlayerOneAndRumbles) {
  SDL_Joystick* pad = Attach(true);
  ASSERT_TRUE(input->PadConnected(0));
  EXPECT_EQ(input->PadPlayer(0), 1);

  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0.8f);
  // SDL's vertical axis grows downwards, so -1 here is expected as +1 on "Vertical". The 0.8 set
  // before stays held.
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTY, -1.0f);  // up
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.8f, 1e-3f);
  EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 1.0f, 1e-3f);
  EXPECT_EQ(Input::GetAxisRaw("HorizontalTwo"), 0.0f);

  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  EXPECT_TRUE(Input::GetButton("Fire1"));
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::Q));  // the next weapon
  Button(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
  Button(pad, SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::F));  // the super weapon
  Button(pad, SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::E));  // safes and chests

  Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX, -1.0f);
  EXPECT_TRUE(Input::PlayerUsesPad(1));
  EXPECT_NEAR(Input::PadAim(1).x, -1.0f, 1e-3f);

  Input::Rumble(1, 0.5f, 0.2f);
  EXPECT_EQ(rumble.calls, 1);
  // Half of the 16-bit range is 32767.5; the tolerance of 2 allows either rounding.
  EXPECT_NEAR(rumble.low, 0x7FFF, 2);
  Input::Rumble(2, 0.5f, 0.2f);  // nobody's controller
  EXPECT_EQ(rumble.calls, 1);
}

TEST_F(VirtualPadTest, TwoControllersDriveTwoPlayersAndOnePlayerHearsBoth) {
  SDL_Joystick* first = Attach();
  SDL_Joystick* second = Attach();
  Input::SetTwoPlayers(true);
  EXPECT_EQ(input->PadPlayer(0), 1);
  EXPECT_EQ(input->PadPlayer(1), 2);
  Axis(first, SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
  Axis(second, SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 1.0f, 1e-3f);
  EXPECT_NEAR(Input::GetAxisRaw("HorizontalTwo"), -1.0f, 1e-3f);
  Axis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  EXPECT_TRUE(Input::GetKey(Key::RightControl));  // player two's fire
  EXPECT_FALSE(Input::GetKey(Key::LeftControl));

  // The second controller returns to player one at once, with no frame in between.
  Input::SetTwoPlayers(false);
  EXPECT_EQ(input->PadPlayer(1), 1);
}

TEST_F(VirtualPadTest, UnpluggingTheControllerInUseLetsGoAndTellsTheGameOnce) {
  SDL_Joystick* pad = Attach();
  Axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
  ASSERT_TRUE(Input::GetButton("Fire1"));
  // Trigger and stick are still held here, so the release checked below has to come from the
  // disconnection itself.
  Detach(pad);
  Frame();
  EXPECT_FALSE(input->PadConnected(0));
  EXPECT_TRUE(Input::PadInUseLost());
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  // The loss is reported for one frame only; the next tick clears it.
  Frame();
  EXPECT_FALSE(Input::PadInUseLost());

  // Plugged in again mid-game, it drives player one again.
  SDL_Joystick* again = Attach();
  EXPECT_EQ(input->PadPlayer(0), 1);
  Axis(again, SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
  EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -1.0f, 1e-3f);
}

TEST_F(VirtualPadTest, TheDpadMovesTheMenuFocusAndAPressesIt) {
  UiModule& ui = engine.Module<UiModule>();
  Object* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  std::vector<std::string> clicks;
  for (const auto& [name, y] : {std::pair{"Play", 100.0f}, std::pair{"Settings", -100.0f}}) {
    Object* o = engine.CreateObject(name, canvas);
    o->AddComponent<RectTransform>()->SetSizeDelta({300, 80});
    o->GetTransform().SetLocalPosition({0, y, 0});
    o->AddComponent<Image>();
    // Qualified because the fixture's own Button helper hides the component type inside the test.
    auto* b = o->AddComponent<zr::Button>();
    // The name is copied into the callback, which outlives this loop pass; clicks outlives the
    // presses below.
    b->OnClick().Add(o, [&clicks, n = std::string(name)] { clicks.push_back(n); });
    if (std::string(name) == "Play") b->SetFocusPrimary(true);
  }
  SDL_Joystick* pad = Attach();
  Frame();
  Frame();
  ASSERT_NE(ui.Focus().Focused(), nullptr);
  EXPECT_EQ(ui.Focus().Focused()->GetObject()->Name(), "Play");
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  Button(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  // Settings lies below Play (y -100 against 100), so one press down moves exactly one step.
  EXPECT_EQ(ui.Focus().Focused()->GetObject()->Name(), "Settings");
  Button(pad, SDL_CONTROLLER_BUTTON_A, true);
  Button(pad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Settings"}));
}

}  // namespace
}  // namespace zr
