#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/dump_value.hpp"
#include "platform/core/listener_id.hpp"

namespace zr {

// A bus event name bound to its payload types, so a publisher and a subscriber
// cannot disagree on the payload.
template <class... Args>
struct EventName {
  // The view does not own its text, so the name must outlive it; a string literal does.
  std::string_view name;
};

// The global bus: event name to listeners with 0-3 typed arguments. Broadcasts are
// synchronous, run over a snapshot of the listeners (a listener removed meanwhile is
// skipped) and do not look at activity. A payload of the wrong type is a logged error.
class Messenger {
 public:
  using Recorder = std::function<void(const std::string& name, nlohmann::json args)>;

  template <class T, class R, class... P>
  static void AddListener(std::string_view name, T* owner, R (T::*handler)(P...)) {
    using Sig = void(std::decay_t<P>...);
    auto listener = MakeMemberListener<Sig>(owner, handler);
    Add(name, std::move(listener));
  }
  template <class T, class R, class... P>
  static void RemoveListener(std::string_view name, T* owner, R (T::*handler)(P...)) {
    Remove(name, ListenerId::ForMember(owner, handler));
  }
  // A listener that is a callable; removed by its owner.
  template <class... Args>
  static void AddListener(std::string_view name, const void* owner, std::function<void(Args...)> fn) {
    using Sig = void(std::decay_t<Args>...);
    auto l = std::make_shared<Listener>(typeid(Sig));
    l->label = Describe(TypeList<std::decay_t<Args>...>());
    l->id = ListenerId(owner);
    l->invoke = [fn = std::move(fn)](const void* tuple) {
      std::apply(fn, *static_cast<const std::tuple<std::decay_t<Args>...>*>(tuple));
    };
    Add(name, std::move(l));
  }
  // Every listener of `owner` on `name`, callables and member handlers, whatever
  // their payload.
  static void RemoveListener(std::string_view name, const void* owner);

  template <class... Args, class T, class R, class... P>
  static void AddListener(EventName<Args...> event, T* owner, R (T::*handler)(P...)) {
    static_assert(std::is_same_v<void(std::decay_t<P>...), void(Args...)>,
                  "the handler's parameters must match the event's payload");
    AddListener(event.name, owner, handler);
  }
  template <class... Args, class T, class R, class... P>
  static void RemoveListener(EventName<Args...> event, T* owner, R (T::*handler)(P...)) {
    RemoveListener(event.name, owner, handler);
  }
  template <class... Args>
  static void RemoveListener(EventName<Args...> event, const void* owner) {
    RemoveListener(event.name, owner);
  }

  // The signature comes from the arguments as passed, without conversion: broadcasting 1 means int
  // and will not reach a float listener, and a string literal means const char*, not std::string.
  template <class... Args>
  static void Broadcast(std::string_view name, Args&&... args) {
    using Tuple = std::tuple<std::decay_t<Args>...>;
    // All listeners read this one const tuple, which lives until the synchronous dispatch returns.
    const Tuple payload(std::forward<Args>(args)...);
    // Recording comes before delivery and happens even when nobody listens. The arguments are
    // converted only if a recorder is set.
    if (HasRecorder()) Record(name, ToDumpValues(payload));
    Dispatch(name, typeid(void(std::decay_t<Args>...)), &payload, TypeList<std::decay_t<Args>...>());
  }
  // type_identity_t keeps the arguments out of deduction, so they convert to the event's declared
  // types: 1 sent to an EventName<float> arrives as a float.
  template <class... Args>
  static void Broadcast(EventName<Args...> event, std::type_identity_t<Args>... args) {
    Broadcast(event.name, std::move(args)...);
  }

  // Every listener of `owner` on every name (the engine calls it for a module it destroys).
  static void RemoveListenersOf(const void* owner);

  static bool HasListeners(std::string_view name);
  static void SetRecorder(Recorder recorder);
  // Drops every listener (used between scenes in tests, and at quit).
  static void Clear();

 private:
  // `invoke` expects a pointer to the tuple described by `signature`, so the two must be set from
  // the same types.
  struct Listener {
    explicit Listener(std::type_index sig) : signature(sig) {}
    std::type_index signature;
    std::string label;
    ListenerId id;
    bool removed = false;
    std::function<void(const void*)> invoke;
  };

  template <class Sig, class T, class R, class... P>
  static std::shared_ptr<Listener> MakeMemberListener(T* owner, R (T::*handler)(P...)) {
    auto l = std::make_shared<Listener>(typeid(Sig));
    l->label = Describe(TypeList<std::decay_t<P>...>());
    l->id = ListenerId::Subscribing(owner, handler);
    // The raw owner pointer is used only after the dispatch has checked OwnerAlive. An owner
    // without a life token is not watched and must unsubscribe before it dies.
    l->invoke = [owner, handler](const void* tuple) {
      std::apply([&](const auto&... a) { (owner->*handler)(a...); },
                 *static_cast<const std::tuple<std::decay_t<P>...>*>(tuple));
    };
    return l;
  }

  template <class... T>
  struct TypeList {};
  template <class... T>
  static std::string Describe(TypeList<T...>) {
    std::string out = "(";
    ((out += TypeLabel<T>(), out += ", "), ...);
    // Cuts the trailing separator: "(A, B, " becomes "(A, B". With no types only "(" is there,
    // nothing is cut and the result is "()".
    if (out.size() > 1) out.resize(out.size() - 2);
    return out + ")";
  }
  template <class... T>
  static void Dispatch(std::string_view name, std::type_index sig, const void* payload, TypeList<T...> types) {
    // The description is passed as a callable, so its text is built only when a mismatch is
    // logged.
    DispatchErased(name, sig, payload, [&] { return Describe(types); });
  }

  static void Add(std::string_view name, std::shared_ptr<Listener> listener);
  static void Remove(std::string_view name, const ListenerId& id);
  static void EraseMatching(std::vector<std::shared_ptr<void>>& list, const ListenerId& id);
  static void DispatchErased(std::string_view name, std::type_index sig, const void* payload,
                             const std::function<std::string()>& describe);
  static bool HasRecorder();
  static void Record(std::string_view name, const std::vector<DumpValue>& args);
};

}  // namespace zr
