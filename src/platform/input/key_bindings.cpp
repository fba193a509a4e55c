/*
 * Keeps a table of one optional key per player and action, and translates the keys the game asks
 * for through it. A fresh object holds the defaults, which serve both as the starting bindings and
 * as the names Resolve looks up. Load lays saved entries over them, and Save writes the whole
 * table back.
 */
#include "platform/input/key_bindings.hpp"

#include "platform/core/log.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {
namespace {

// Indexed by the Action value, so the order must match the enum. The names are also part of the
// saved keys: renaming one loses its saved binding.
constexpr std::string_view kActionNames[] = {"up", "down", "left", "right", "fire", "next_weapon", "super", "use"};

}  // namespace

std::string_view KeyBindings::ActionName(Action action) { return kActionNames[static_cast<int>(action)]; }

Key KeyBindings::DefaultKey(int player, Action action) {
  static const KeyBindings defaults;
  // An invalid player gets player one's default. The dereference holds because the initial table
  // gives each action a key; `action` must not be Count.
  return *defaults.m_keys[static_cast<std::size_t>(Valid(player) ? player - 1 : 0)][static_cast<std::size_t>(action)];
}

std::string KeyBindings::SaveKey(int player, Action action) {
  return "KEY_pl_" + std::to_string(player) + "_" + std::string(ActionName(action));
}

std::optional<Key>& KeyBindings::Slot(int player, Action action) {
  return m_keys[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(action)];
}

std::optional<Key> KeyBindings::KeyOf(int player, Action action) const {
  if (!Valid(player) || action == Action::Count) return std::nullopt;
  return m_keys[static_cast<std::size_t>(player - 1)][static_cast<std::size_t>(action)];
}

std::optional<KeyBindings::Action> KeyBindings::Rebind(int player, Action action, Key key) {
  if (!Valid(player) || action == Action::Count) return std::nullopt;
  std::optional<Action> freed;
  // Only this player's other actions give up the key; the other player may hold the same one.
  // Binding an action to the key it already has frees nothing.
  for (int a = 0; a < kActions; ++a) {
    const auto other = static_cast<Action>(a);
    if (other != action && Slot(player, other) == key) {
      Slot(player, other).reset();
      freed = other;
    }
  }
  Slot(player, action) = key;
  return freed;
}

// With player one's fire moved to Space, a query for LeftControl reads Space. Space is nobody's
// default, so a query for it still reads Space. The defaults of both players are all different, so
// the first match is the only one.
std::optional<Key> KeyBindings::Resolve(Key key) const {
  for (int p = 1; p <= kPlayers; ++p) {
    for (int a = 0; a < kActions; ++a) {
      if (DefaultKey(p, static_cast<Action>(a)) == key) return KeyOf(p, static_cast<Action>(a));
    }
  }
  return key;
}

bool KeyBindings::IsDefault() const { return m_keys == KeyBindings().m_keys; }

KeyBindings KeyBindings::Load() {
  KeyBindings b;
  for (int p = 1; p <= kPlayers; ++p) {
    for (int a = 0; a < kActions; ++a) {
      const std::string name = SaveKey(p, static_cast<Action>(a));
      if (!SavedState::HasKey(name)) continue;
      const std::string value = SavedState::GetString(name);
      // An empty entry means the action was left without a key, while a missing entry means the
      // default.
      if (value.empty()) {
        b.Slot(p, static_cast<Action>(a)).reset();
      } else if (const auto key = KeyFromName(value)) {
        b.Slot(p, static_cast<Action>(a)) = *key;
      } else {
        Log::Warning("Key bindings: " + name + " names an unknown key \"" + value + "\"; the default stays");
      }
    }
  }
  return b;
}

void KeyBindings::Save() const {
  for (int p = 1; p <= kPlayers; ++p) {
    for (int a = 0; a < kActions; ++a) {
      // Actions without a key are written too; skipping them would bring their defaults back at
      // the next Load.
      const auto key = KeyOf(p, static_cast<Action>(a));
      SavedState::SetString(SaveKey(p, static_cast<Action>(a)), key ? std::string(KeyName(*key)) : "");
    }
  }
  SavedState::Flush();
}

}  // namespace zr
