#pragma once

#include <concepts>
#include <optional>

#include "platform/core/engine.hpp"
#include "platform/core/engine_module.hpp"

namespace zr {

// A run-wide value under a class-wide name (`Constants::IS_TWO_PLAYER = true;`) that
// the running engine keeps: every Engine starts from the initial value, so a test's
// `Engine engine;` is a fresh world with nothing to reset by hand. `Tag` makes each
// value its own engine slot; declare one in place: PerRun<int, struct MyValueTag>.
template <class T, class Tag>
class PerRun {
 public:
  PerRun() = default;
  explicit PerRun(T initial) : m_initial(std::move(initial)) {}

  T& Value() const {
    Slot& slot = Engine::Current().Module<Slot>();
    if (!slot.value) slot.value.emplace(m_initial);
    return *slot.value;
  }
  operator T() const { return Value(); }
  PerRun& operator=(T value) {
    Value() = std::move(value);
    return *this;
  }
  T* operator->() const { return &Value(); }

 private:
  struct Slot : EngineModule {
    std::optional<T> value;
  };
  T m_initial{};
};

}  // namespace zr
