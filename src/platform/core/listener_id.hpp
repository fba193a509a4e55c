#pragma once

#include <cstddef>
#include <cstring>
#include <functional>

#include "platform/core/ref.hpp"

namespace zr {

// Who a listener is, for the bus and for component events: its owner and, for a
// member handler, the handler's bytes, so that one owner's two handlers differ and
// the same one added twice is found. An owner with a life token is watched, so a
// destroyed owner's listener is skipped instead of called.
class ListenerId {
 public:
  ListenerId() = default;
  // A callable listener, known by its owner only.
  explicit ListenerId(const void* owner) : m_owner(owner) {}

  // A member handler of `owner`, as a removal names it.
  template <class T, class M>
  static ListenerId ForMember(T* owner, M handler) {
    static_assert(sizeof(M) <= sizeof(m_key));
    ListenerId id(owner);
    std::memcpy(id.m_key, &handler, sizeof(M));
    id.m_key_size = sizeof(M);
    return id;
  }
  // The same as it subscribes: an owner with a life token is watched.
  template <class T, class M>
  static ListenerId Subscribing(T* owner, M handler) {
    ListenerId id = ForMember(owner, handler);
    if constexpr (requires { owner->Life(); }) {
      id.m_alive = [ref = Ref<T>(owner)] { return static_cast<bool>(ref); };
    }
    return id;
  }

  const void* Owner() const { return m_owner; }
  bool HasHandler() const { return m_key_size > 0; }
  // The same owner and the same member handler.
  bool SameHandler(const ListenerId& other) const {
    return HasHandler() && m_owner == other.m_owner && m_key_size == other.m_key_size &&
           std::memcmp(m_key, other.m_key, m_key_size) == 0;
  }
  // What a removal by `id` takes: its handler if it names one, else all of its owner's.
  bool MatchesRemoval(const ListenerId& id) const { return id.HasHandler() ? SameHandler(id) : m_owner == id.m_owner; }
  // False once an owner with a life token was destroyed.
  bool OwnerAlive() const { return !m_alive || m_alive(); }

 private:
  const void* m_owner = nullptr;
  unsigned char m_key[32] = {};
  std::size_t m_key_size = 0;
  std::function<bool()> m_alive;
};

}  // namespace zr
