#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/listener_id.hpp"

namespace zr {

// A typed callback list for component and class-wide events. Invoke runs over a
// snapshot of the subscribers: one removed during the call still runs this time,
// one added during it waits for the next; a subscriber whose owner was destroyed is
// skipped.
template <class... Args>
class MulticastEvent {
 public:
  template <class T, class R, class... P>
  void Add(T* owner, R (T::*handler)(P...)) {
    ListenerId id = ListenerId::Subscribing(owner, handler);
    for (const auto& x : m_entries) {
      if (x->id.SameHandler(id)) return;
    }
    m_entries.push_back(
        std::make_shared<Entry>(Entry{std::move(id), [owner, handler](Args... a) { (owner->*handler)(a...); }}));
  }
  template <class T, class R, class... P>
  void Remove(T* owner, R (T::*handler)(P...)) {
    RemoveMatching(ListenerId::ForMember(owner, handler));
  }
  // A callable subscriber, removed by its owner.
  void Add(const void* owner, std::function<void(Args...)> fn) {
    m_entries.push_back(std::make_shared<Entry>(Entry{ListenerId(owner), std::move(fn)}));
  }
  void RemoveOwner(const void* owner) { RemoveMatching(ListenerId(owner)); }
  void Clear() { m_entries.clear(); }
  bool HasSubscribers() const { return !m_entries.empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = m_entries;
    for (const auto& e : snapshot) {
      if (!e->id.OwnerAlive()) continue;
      e->call(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::function<void(Args...)> call;
  };

  void RemoveMatching(const ListenerId& id) {
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& x) { return x->id.MatchesRemoval(id); });
  }

  std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace zr
