/*
 * Keeps the bus's listeners and its recorder in a module of the current engine, so subscriptions
 * last no longer than that engine. Adding appends to the list under the event's name, and a
 * broadcast walks that list in subscription order, comparing type signatures before it hands over
 * the untyped payload. Removal erases an entry and also flags it, which is how it reaches a
 * dispatch already running.
 */
#include "platform/core/messenger.hpp"

#include "platform/core/dump_json.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace zr {
namespace {

struct MessengerTable : EngineModule {
  // Held as void because Listener is private to Messenger; every element is added as a Listener,
  // which makes the static_casts below valid.
  std::unordered_map<std::string, std::vector<std::shared_ptr<void>>> listeners;
  Messenger::Recorder recorder;
};

MessengerTable& Table() { return Engine::Current().Module<MessengerTable>(); }
// The table when there is one: removing, asking and broadcasting make none, so a module
// torn down after the table finds nothing instead of a table that is gone.
MessengerTable* FindTable() { return Engine::Current().FindModule<MessengerTable>(); }

}  // namespace

void Messenger::Add(std::string_view name, std::shared_ptr<Listener> listener) {
  auto& list = Table().listeners[std::string(name)];
  // A callable carries no handler bytes and never matches here, so one owner can hold several
  // callables on a name.
  for (const auto& p : list) {
    const auto* l = static_cast<const Listener*>(p.get());
    // Subscribing the same owner and handler twice keeps one subscription.
    if (l->signature == listener->signature && l->id.SameHandler(listener->id)) return;
  }
  list.push_back(std::move(listener));
}

void Messenger::RemoveListener(std::string_view name, const void* owner) { Remove(name, ListenerId(owner)); }

void Messenger::Remove(std::string_view name, const ListenerId& id) {
  MessengerTable* table = FindTable();
  if (!table) return;
  auto it = table->listeners.find(std::string(name));
  if (it != table->listeners.end()) EraseMatching(it->second, id);
}

void Messenger::RemoveListenersOf(const void* owner) {
  MessengerTable* table = FindTable();
  if (!table) return;
  for (auto& [name, list] : table->listeners) EraseMatching(list, ListenerId(owner));
}

void Messenger::EraseMatching(std::vector<std::shared_ptr<void>>& list, const ListenerId& id) {
  std::erase_if(list, [&](const std::shared_ptr<void>& p) {
    auto* l = static_cast<Listener*>(p.get());
    const bool match = l->id.MatchesRemoval(id);
    // A broadcast under way holds a snapshot: it must skip this one too.
    if (match) l->removed = true;
    return match;
  });
}

void Messenger::DispatchErased(std::string_view name, std::type_index sig, const void* payload,
                               const std::function<std::string()>& describe) {
  MessengerTable* table = FindTable();
  if (!table) return;
  auto it = table->listeners.find(std::string(name));
  if (it == table->listeners.end() || it->second.empty()) return;
  // Copying the pointers keeps the loop valid when a handler adds or removes listeners, and keeps
  // a removed entry alive until its flag is read.
  const std::vector<std::shared_ptr<void>> snapshot = it->second;
  for (const auto& p : snapshot) {
    auto* l = static_cast<Listener*>(p.get());
    if (l->removed) continue;
    if (!l->id.OwnerAlive()) continue;
    // invoke casts the payload to its own tuple type, so the types must match exactly:
    // broadcasting an int skips a listener that takes a float, and the rest still run.
    if (l->signature != sig) {
      Log::Error("Messenger: \"" + std::string(name) + "\" was broadcast with " + describe() +
                 " but a listener expects " + l->label);
      continue;
    }
    l->invoke(payload);
  }
}

bool Messenger::HasListeners(std::string_view name) {
  const MessengerTable* table = FindTable();
  if (!table) return false;
  auto it = table->listeners.find(std::string(name));
  // Removal can leave an empty list under a name, so finding the name is not enough.
  return it != table->listeners.end() && !it->second.empty();
}

// An empty function turns recording off.
void Messenger::SetRecorder(Recorder recorder) { Table().recorder = std::move(recorder); }

bool Messenger::HasRecorder() {
  const MessengerTable* table = FindTable();
  return table && table->recorder;
}

// Needs a recorder to be set, as calling an empty one throws; Broadcast asks HasRecorder first.
void Messenger::Record(std::string_view name, const std::vector<DumpValue>& args) {
  Table().recorder(std::string(name), ToJson(args));
}

// The recorder stays set.
void Messenger::Clear() {
  if (MessengerTable* table = FindTable()) table->listeners.clear();
}

}  // namespace zr
