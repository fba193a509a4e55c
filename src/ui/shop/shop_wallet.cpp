/*
 * Checks and deducts prices against the money in the saved game, keeping no balance of its own.
 */
#include "ui/shop/shop_wallet.hpp"

#include "foundations/saved_game.hpp"

namespace zr {

int ShopWallet::Money() { return SavedGame::Money(); }

bool ShopWallet::Pay(int price) {
  if (price < 0) price = 1;
  const int money = Money();
  if (money < price) return false;
  SavedGame::SetMoney(money - price);
  return true;
}

}  // namespace zr
