#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/routine.hpp"

namespace zr {

class Component;

// Runs the routines of all components: starts them synchronously, resumes due waits
// once per frame in start order, and ends them for good when their owner stops.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const Component& owner, RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  // Called at the start of every frame: waits begun from now on belong to `frame`.
  void BeginFrame(std::uint64_t frame) { m_frame = frame; }
  // Resumes the waits that are due; `game_dt` and `real_dt` are this frame's times.
  void Resume(double game_dt, double real_dt);
  std::size_t Count() const { return m_entries.size(); }

 private:
  struct Entry {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle handle;
    std::uint64_t wait_frame = 0;
    double elapsed = 0.0;
    bool running = false;
    bool stopped = false;
  };

  void Step(Entry& e, std::uint64_t frame);
  void Finish(Entry& e);
  void Sweep();
  void Unindex(const Entry& e);

  // In start order: the order routines resume in.
  std::vector<std::unique_ptr<Entry>> m_entries;
  // The same entries by id and by owner until they are swept, so that a pooled
  // object deactivating (a bullet every few frames) stops its routines without a
  // walk over every routine of the level.
  std::unordered_map<std::uint64_t, Entry*> m_by_id;
  std::unordered_map<const Component*, std::vector<Entry*>> m_by_owner;
  std::uint64_t m_next_id = 1;
  std::uint64_t m_frame = 0;
  bool m_resuming = false;
};

}  // namespace zr
