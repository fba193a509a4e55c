#pragma once

namespace zr {

// The saved money every shop of the loadout scene pays from.
class ShopWallet {
 public:
  // The saved "MONEY", 0 when absent.
  static int Money();
  // Takes `price` from the saved money when it suffices (a negative price counts as
  // 1); false and nothing changed otherwise. The caller flushes.
  static bool Pay(int price);
};

}  // namespace zr
