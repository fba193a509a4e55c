#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "foundations/constants.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"

namespace zr::player_test {

// A fresh engine, and with it the run-wide flags of a one-player touch game.
class PlayerWorld {
 public:
  // A copy of a fixture template from "Prefabs/PlayerTest/" at a position.
  Object* Spawn(const std::string& name, Vector3 position = {}) {
    const Object* tmpl = Resources::LoadTemplate("Prefabs/PlayerTest/" + name);
    return tmpl ? Instantiate(*tmpl, position, 0.0f) : nullptr;
  }
  // Frames of 1/60 s for `seconds` of game time.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Tick(1.0 / 60.0);
  }

  Engine engine;
};

// Every broadcast of one bus event while it lives.
template <class... Args>
class EventLog {
 public:
  explicit EventLog(EventName<Args...> event) : m_name(event.name) {
    Messenger::AddListener(m_name, this, std::function<void(Args...)>([this](Args... a) { calls.emplace_back(a...); }));
  }
  ~EventLog() { Messenger::RemoveListener(m_name, this); }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  std::vector<std::tuple<Args...>> calls;

 private:
  std::string_view m_name;
};

}  // namespace zr::player_test
