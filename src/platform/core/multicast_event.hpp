#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.hpp"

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
    Entry e = MakeEntry(owner, handler);
    for (const auto& x : m_entries) {
      if (x->owner == e.owner && x->key_size == e.key_size && std::memcmp(x->key, e.key, e.key_size) == 0) return;
    }
    m_entries.push_back(std::make_shared<Entry>(std::move(e)));
  }
  template <class T, class R, class... P>
  void Remove(T* owner, R (T::*handler)(P...)) {
    Entry e = MakeEntry(owner, handler);
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& x) {
      return x->owner == e.owner && x->key_size == e.key_size && std::memcmp(x->key, e.key, e.key_size) == 0;
    });
  }
  // A callable subscriber, removed by its owner.
  void Add(const void* owner, std::function<void(Args...)> fn) {
    auto e = std::make_shared<Entry>();
    e->owner = owner;
    e->call = std::move(fn);
    m_entries.push_back(std::move(e));
  }
  void RemoveOwner(const void* owner) {
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& x) { return x->owner == owner; });
  }
  void Clear() { m_entries.clear(); }
  bool HasSubscribers() const { return !m_entries.empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = m_entries;
    for (const auto& e : snapshot) {
      if (e->alive && !e->alive()) continue;
      e->call(args...);
    }
  }

 private:
  struct Entry {
    const void* owner = nullptr;
    unsigned char key[32] = {};
    std::size_t key_size = 0;
    std::function<bool()> alive;
    std::function<void(Args...)> call;
  };

  template <class T, class R, class... P>
  static Entry MakeEntry(T* owner, R (T::*handler)(P...)) {
    static_assert(sizeof(handler) <= sizeof(Entry::key));
    Entry e;
    e.owner = owner;
    std::memcpy(e.key, &handler, sizeof(handler));
    e.key_size = sizeof(handler);
    if constexpr (requires { owner->Life(); }) {
      e.alive = [ref = Ref<T>(owner)] { return static_cast<bool>(ref); };
    }
    e.call = [owner, handler](Args... a) { (owner->*handler)(a...); };
    return e;
  }

  std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace zr
