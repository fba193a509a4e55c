#include "platform/input/scripted_input.hpp"

#include "platform/core/log.hpp"

namespace zr {
namespace {
ScriptedInput::Receiver& Slot() {
  static ScriptedInput::Receiver receiver;
  return receiver;
}
}  // namespace

void ScriptedInput::SetReceiver(Receiver receiver) { Slot() = std::move(receiver); }
bool ScriptedInput::HasReceiver() { return static_cast<bool>(Slot()); }

void ScriptedInput::Deliver(const ScriptedInputEvent& event) {
  if (Slot()) {
    Slot()(event);
  } else {
    Log::Debug("Scripted input at " + std::to_string(event.t) + " s has no receiver: " + event.name);
  }
}

}  // namespace zr
