/*
 * Hands scripted events to one receiver shared by the whole process, and keeps the first reason a
 * timeline was refused in a module of the current engine.
 */
#include "platform/input/scripted_input.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/log.hpp"

namespace zr {
namespace {
// A function-local static is built on first use, so a receiver can be installed even during static
// initialisation.
ScriptedInput::Receiver& Slot() {
  static ScriptedInput::Receiver receiver;
  return receiver;
}

struct Rejections : EngineModule {
  std::optional<std::string> first;
};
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

void ScriptedInput::Reject(std::string reason) {
  Log::Error("Scripted input: " + reason);
  auto& rejections = Engine::Current().Module<Rejections>();
  // Later reasons are only logged. The move comes after the log line, which still reads the text.
  if (!rejections.first) rejections.first = std::move(reason);
}

std::optional<std::string> ScriptedInput::Rejection() { return Engine::Current().Module<Rejections>().first; }

}  // namespace zr
