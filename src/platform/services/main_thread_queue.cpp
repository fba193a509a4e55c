#include "platform/services/main_thread_queue.hpp"

#include <mutex>
#include <vector>

namespace zr {
namespace {

struct PendingCallbacks {
  std::mutex lock;
  std::vector<std::function<void()>> callbacks;
};

// Process-wide: a service thread cannot reach the engine's modules safely.
PendingCallbacks& Queue() {
  static PendingCallbacks pending;
  return pending;
}

void Drop() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard<std::mutex> guard(Queue().lock);
    dropped.swap(Queue().callbacks);
  }
}

}  // namespace

// Callbacks for a run that has ended must not reach the next one.
MainThreadQueue::~MainThreadQueue() { Drop(); }

void MainThreadQueue::Post(std::function<void()> callback) {
  if (!callback) return;
  std::lock_guard<std::mutex> guard(Queue().lock);
  Queue().callbacks.push_back(std::move(callback));
}

std::size_t MainThreadQueue::Pending() {
  std::lock_guard<std::mutex> guard(Queue().lock);
  return Queue().callbacks.size();
}

void MainThreadQueue::OnInput() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> guard(Queue().lock);
    due.swap(Queue().callbacks);
  }
  for (auto& callback : due) callback();
}

}  // namespace zr
