#pragma once

#include <string>
#include <vector>

namespace zr {

// How the built-in player spends its money in the loadout scene, a rule a player can
// follow by hand:
//   1. upgrade the weapon in the first slot (the one in hand when a level starts)
//      while its upgrade is affordable and it is below the top level;
//   2. otherwise buy the cheapest weapon on sale the money covers and put it into the
//      first slot, so that it is the one upgraded from then on;
//   3. otherwise keep the money.
// Characters are left as they are. Pure choice, tried on small tables.
class AutoplayShopper {
 public:
  struct Weapon {
    std::string name;
    int price = 0;          // what buying it costs
    int upgrade_price = 0;  // what its next level costs
    int level = 1;
    bool owned = true;
  };
  enum class Action { Keep, Upgrade, Buy };
  struct Choice {
    Action action = Action::Keep;
    std::string weapon;
    int price = 0;
  };

  static constexpr int kTopLevel = 8;

  // `hand` is the weapon in the first slot (none when the slot is empty);
  // `shelf` every weapon the shop lists.
  static Choice Choose(int money, const Weapon* hand, const std::vector<Weapon>& shelf);
};

}  // namespace zr
