#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/key.hpp"

namespace zr {

// Each player's actions and the key that does each. The game names an action by its
// default key (player one fires on Left Control, player two switches weapons on K),
// so a rebound action reads its new key wherever the game asks for the old one. Two
// actions of one player never share a key: binding a key another action of that
// player has takes it from that action, which is left without one. The bindings are
// saved under "KEY_pl_1_fire" and the like (a key name, or empty for none).
class KeyBindings {
 public:
  enum class Action { Up, Down, Left, Right, Fire, NextWeapon, Super, Use, Count };
  static constexpr int kPlayers = 2;
  static constexpr int kActions = static_cast<int>(Action::Count);

  // "up", "down", "left", "right", "fire", "next_weapon", "super", "use".
  static std::string_view ActionName(Action action);
  static Key DefaultKey(int player, Action action);
  static std::string SaveKey(int player, Action action);

  // None when the action has no key (it lost it to another).
  std::optional<Key> KeyOf(int player, Action action) const;
  // Binds `key`; answers the action of the same player that had it and lost it.
  std::optional<Action> Rebind(int player, Action action, Key key);
  void Reset() { *this = KeyBindings(); }
  // The key a game query for `key` reads: the one bound to the action whose default it
  // is, none when that action has no key, `key` itself when it names no action.
  std::optional<Key> Resolve(Key key) const;
  bool IsDefault() const;

  // From the saved state (missing or unknown entries keep their defaults), and back.
  static KeyBindings Load();
  void Save() const;

 private:
  static bool Valid(int player) { return player >= 1 && player <= kPlayers; }
  std::optional<Key>& Slot(int player, Action action);

  std::array<std::array<std::optional<Key>, kActions>, kPlayers> m_keys{{
      {Key::W, Key::S, Key::A, Key::D, Key::LeftControl, Key::Q, Key::F, Key::E},
      {Key::Up, Key::Down, Key::Left, Key::Right, Key::RightControl, Key::K, Key::J, Key::M},
  }};
};

}  // namespace zr
