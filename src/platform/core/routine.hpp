#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace zr {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Routine };
  Kind kind = Kind::None;
  double seconds = 0.0;
  std::uint64_t routine_id = 0;
};

// A timed routine: a C++20 coroutine owned by a component and resumed by the engine
// once per frame after the updates. It is lazy until StartRoutine runs it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_handle(h) {}
  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (m_handle) m_handle.destroy();
      m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(m_handle, {}); }

 private:
  Handle m_handle;
};

// Identifies a started routine; 0 is "none".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time since the wait began reaches `seconds`;
// never in the frame it began; stands still at time scale 0.
inline RoutineAwaiter Wait(float seconds) { return {{RoutineWait::Kind::GameSeconds, seconds, 0}}; }
// As Wait, in real (unscaled) time: runs on while the game is paused.
inline RoutineAwaiter WaitReal(float seconds) { return {{RoutineWait::Kind::RealSeconds, seconds, 0}}; }
inline RoutineAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0, 0}}; }
// Resumes once the given routine has finished or was stopped.
inline RoutineAwaiter WaitFor(RoutineHandle routine) { return {{RoutineWait::Kind::Routine, 0.0, routine.id}}; }

}  // namespace zr
