/*
 * Decides on a single upgrade or purchase without changing any state, and returns Keep with price
 * 0 when neither applies.
 */
#include "autoplay/autoplay_shopper.hpp"

namespace zr {

AutoplayShopper::Choice AutoplayShopper::Choose(int money, const Weapon* hand, const std::vector<Weapon>& shelf) {
  if (hand && hand->owned && hand->level < kTopLevel && hand->upgrade_price <= money) {
    return {Action::Upgrade, hand->name, hand->upgrade_price};
  }
  const Weapon* cheapest = nullptr;
  for (const Weapon& w : shelf) {
    if (w.owned || w.price > money) continue;
    // Strictly cheaper wins, so of two equal prices the earlier on the shelf stays.
    if (!cheapest || w.price < cheapest->price) cheapest = &w;
  }
  if (cheapest) return {Action::Buy, cheapest->name, cheapest->price};
  return {};
}

}  // namespace zr
