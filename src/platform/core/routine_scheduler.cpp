/*
 * Owns started coroutines and decides when each continues. Start runs one up to its first
 * suspension, and Resume later steps those whose wait is over. Ending a routine destroys its
 * coroutine but leaves the entry marked as stopped; Sweep then removes it from the list and
 * indexes, never during a Resume pass.
 */
#include "platform/core/routine_scheduler.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"

namespace zr {
namespace {
// Waits are authored as floats (0.1f is a hair above 0.1): frame times that add up
// to the wait within float precision count as reaching it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Logs and swallows the exception. The coroutine then reaches its final suspension, so Step ends
// it like one that returned.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : m_entries) {
    if (e->handle) e->handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = m_next_id++;
  entry->owner = &owner;
  entry->handle = h;
  Entry& e = *entry;
  m_entries.push_back(std::move(entry));
  m_by_id[e.id] = &e;
  m_by_owner[&owner].push_back(&e);
  // Copied out first, because a routine that finishes within Step has its entry freed by Sweep.
  const RoutineHandle handle{e.id};
  Step(e, m_frame);
  if (!m_resuming) Sweep();
  return handle;
}

void RoutineScheduler::Step(Entry& e, std::uint64_t frame) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.handle.done() || e.stopped) {
    Finish(e);
    return;
  }
  // Marks the wait as begun in this frame, so Resume passes over it until a later one.
  e.wait_frame = frame;
  e.elapsed = 0.0;
}

void RoutineScheduler::Finish(Entry& e) {
  if (e.handle) {
    e.handle.destroy();
    e.handle = {};
  }
  e.stopped = true;
}

void RoutineScheduler::Stop(const Component& owner, RoutineHandle handle) {
  const auto it = m_by_id.find(handle.id);
  if (it == m_by_id.end()) return;
  Entry& e = *it->second;
  if (e.owner != &owner || e.stopped) return;
  // Flagged before the coroutine is destroyed, so a destructor of its locals that calls back here
  // finds it stopped.
  e.stopped = true;
  // A routine stopping itself is destroyed once it suspends.
  if (!e.running) Finish(e);
}

void RoutineScheduler::StopAll(const Component& owner) {
  const auto it = m_by_owner.find(&owner);
  if (it == m_by_owner.end()) return;
  // Taken out first: ending a routine may start or stop others.
  const std::vector<Entry*> entries = std::move(it->second);
  m_by_owner.erase(it);
  for (Entry* e : entries) {
    if (e->stopped) continue;
    e->stopped = true;
    if (!e->running) Finish(*e);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const auto it = m_by_id.find(handle.id);
  return it != m_by_id.end() && !it->second->stopped;
}

void RoutineScheduler::Resume(double game_dt, double real_dt) {
  const std::uint64_t frame = m_frame;
  m_resuming = true;
  // Routines started during the pass lie beyond this count and wait for the next frame.
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *m_entries[i];
    if (e.stopped || e.wait_frame >= frame) continue;
    const RoutineWait& w = e.handle.promise().wait;
    bool due = false;
    switch (w.kind) {
      case RoutineWait::Kind::GameSeconds:
        e.elapsed += game_dt;
        // Ten frames of 0.01 fall just short of 0.1f; the epsilon makes the tenth frame count.
        due = e.elapsed + kTimeEpsilon >= w.seconds;
        break;
      case RoutineWait::Kind::RealSeconds:
        e.elapsed += real_dt;
        due = e.elapsed + kTimeEpsilon >= w.seconds;
        break;
      // A waiter later in the list resumes in the same pass in which its target ends, an earlier
      // one a frame later.
      case RoutineWait::Kind::Routine: due = !IsRunning(RoutineHandle{w.routine_id}); break;
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::None: due = true; break;
    }
    if (due) Step(e, frame);
  }
  m_resuming = false;
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(m_entries, [this](const std::unique_ptr<Entry>& e) {
    if (!e->stopped || e->running) return false;
    Unindex(*e);
    return true;
  });
}

void RoutineScheduler::Unindex(const Entry& e) {
  m_by_id.erase(e.id);
  const auto it = m_by_owner.find(e.owner);
  // StopAll has already removed the owner's list, so finding none is normal.
  if (it == m_by_owner.end()) return;
  std::erase(it->second, &e);
  if (it->second.empty()) m_by_owner.erase(it);
}

}  // namespace zr
