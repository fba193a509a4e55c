/*
 * Checks the shopping rule of the built-in player: upgrade the weapon in hand if it can be paid
 * for, else buy the cheapest affordable gun not yet owned, else keep the money. Choose gets the
 * money, the weapon in hand and the shelf, and answers one action with its weapon and price.
 */
#include <gtest/gtest.h>

#include "autoplay/autoplay_shopper.hpp"

namespace zr {
namespace {

using Action = AutoplayShopper::Action;
using Weapon = AutoplayShopper::Weapon;

TEST(AutoplayShopper, SpendsByItsRuleOnASmallShelf) {
  const Weapon hand{"MIP400", 0, 500, 1, true};
  const Weapon top{"MIP400", 0, 40000, AutoplayShopper::kTopLevel, true};
  const std::vector<Weapon> shelf = {
      {"MIP400", 0, 500, 1, true},
      {"LZR3", 2500, 700, 1, false},
      {"VRK9", 1200, 600, 1, false},
      {"ACID7", 3000, 700, 1, false},
  };
  struct Case {
    const char* name;
    int money;
    // Null stands for an empty first slot, which leaves nothing to upgrade.
    const Weapon* hand;
    Action action;
    const char* weapon;
    int price;
  };
  const Case cases[] = {
      {"too poor for anything: keep the money", 300, &hand, Action::Keep, "", 0},
      {"the upgrade just fits: upgrade the weapon in hand", 500, &hand, Action::Upgrade, "MIP400", 500},
      {"rich: the upgrade still comes first", 5000, &hand, Action::Upgrade, "MIP400", 500},
      {"at the top level: the cheapest gun on sale", 5000, &top, Action::Buy, "VRK9", 1200},
      {"upgrade too dear, one gun affordable", 1300, &top, Action::Buy, "VRK9", 1200},
      {"upgrade too dear, no gun affordable", 1000, &top, Action::Keep, "", 0},
      {"an empty first slot: buy", 1200, nullptr, Action::Buy, "VRK9", 1200},
  };
  // Money equal to the price is enough: 500 buys the upgrade at 500, and 1200 the gun at 1200.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AutoplayShopper::Choice choice = AutoplayShopper::Choose(c.money, c.hand, shelf);
    EXPECT_EQ(choice.action, c.action);
    EXPECT_EQ(choice.weapon, c.weapon);
    EXPECT_EQ(choice.price, c.price);
  }
  // Weapons already owned are never bought again.
  std::vector<Weapon> owned = shelf;
  for (Weapon& w : owned) w.owned = true;
  // 100000 would cover even the 40000 upgrade, so it is the top level that rules it out, not the
  // price.
  EXPECT_EQ(AutoplayShopper::Choose(100000, &top, owned).action, Action::Keep);
}

}  // namespace
}  // namespace zr
