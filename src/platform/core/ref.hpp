#pragma once

#include <memory>

namespace zr {

// Every object and component owns a token; a Ref watches it, so a reference to a
// destroyed object reads as none instead of dangling.
class LifeToken {
 public:
  LifeToken() : m_token(std::make_shared<char>(0)) {}
  std::weak_ptr<char> Watch() const { return m_token; }
  // Called when the owner is destroyed for good.
  void Expire() { m_token.reset(); }
  bool Expired() const { return !m_token; }

 private:
  std::shared_ptr<char> m_token;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }

  void Reset(T* target) {
    if (target && !target->Life().Expired()) {
      m_target = target;
      m_watch = target->Life().Watch();
    } else {
      m_target = nullptr;
      m_watch.reset();
    }
  }

  T* Get() const { return m_watch.expired() ? nullptr : m_target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  // The raw target even after it died; only for comparisons and remapping.
  T* Raw() const { return m_target; }

 private:
  T* m_target = nullptr;
  std::weak_ptr<char> m_watch;
};

}  // namespace zr
