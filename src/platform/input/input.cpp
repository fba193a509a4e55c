/*
 * Gives game code static access to the input module of the current engine. Each call looks the
 * module up anew and passes its arguments on, so no input state is kept here. Reads see what the
 * module settled for the frame, while virtual button presses are queued for its next update.
 */
#include "platform/input/input.hpp"

#include "platform/core/engine.hpp"
#include "platform/input/input_module.hpp"

namespace zr {
namespace {
// The engine is asked on each call rather than once, so a change of the current engine is
// followed.
InputModule& M() { return Engine::Current().Module<InputModule>(); }
}  // namespace

bool Input::GetKey(Key key) { return M().GetKey(key); }
bool Input::GetKeyDown(Key key) { return M().GetKeyDown(key); }
bool Input::GetKeyUp(Key key) { return M().GetKeyUp(key); }
float Input::GetAxis(const std::string& name) { return M().GetAxis(name); }
float Input::GetAxisRaw(const std::string& name) { return M().GetAxisRaw(name); }
bool Input::GetButton(const std::string& name) { return M().GetButton(name); }
bool Input::GetButtonDown(const std::string& name) { return M().GetButtonDown(name); }
bool Input::GetButtonUp(const std::string& name) { return M().GetButtonUp(name); }
// Press and release share one queue and keep their order; the flag tells them apart.
void Input::PressVirtualButton(const std::string& name) { M().QueueVirtualButton(name, true); }
void Input::ReleaseVirtualButton(const std::string& name) { M().QueueVirtualButton(name, false); }
Vector2 Input::MousePosition() { return M().MousePosition(); }
bool Input::GetMouseButton(int button) { return M().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return M().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return M().GetMouseButtonUp(button); }
int Input::TouchCount() { return static_cast<int>(M().Touches().size()); }
// Valid indices run from 0 to TouchCount() - 1. A negative index becomes a huge unsigned one, so
// at() throws std::out_of_range for it as for one past the end.
const Touch& Input::GetTouch(int index) { return M().Touches().at(static_cast<std::size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return M().Touches(); }
void Input::SetTwoPlayers(bool two) { M().SetTwoPlayers(two); }
bool Input::PlayerUsesPad(int player) { return M().PlayerUsesPad(player); }
Vector2 Input::PadAim(int player) { return M().PadAim(player); }
void Input::Rumble(int player, float strength, float seconds) { M().Rumble(player, strength, seconds); }
bool Input::PadInUseLost() { return M().PadInUseLost(); }

}  // namespace zr
