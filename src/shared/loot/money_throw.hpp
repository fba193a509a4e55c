#pragma once

#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"
#include "shared/loot/preload_money.hpp"

namespace zr {

// Scatters an enemy's coins around it when it dies: at least one bronze coin and up
// to each kind's maximum of the others, taken from the pool inside a circle. A death
// throws coins only by `m_drop_chance` (0 to 1): the rank and file of a big horde pay
// now and then, so a horde's floor is not paved with coins.
class MoneyThrow : public Component {
  ZR_CLASS(MoneyThrow)
 public:
  // The most coins of one kind a death may throw.
  static constexpr int kMaxCoinsPerKind = 50;

  using NameMoney = PreloadMoney::NameMoney;

  // Makes sure the coin templates are loaded and warm in the pool.
  void OnCreate() override;

  // This enemy's coins around itself, or around another point.
  void TrowMoney();
  void TrowMoney(Vector3 position);
  // `money` coins of one kind around the thrower, or around a point.
  void TrowMoney(NameMoney name, int money);
  void TrowMoneyPosition(Vector3 position, NameMoney name, int money);

  // Where a coin thrown from `from` toward `aim` comes to rest: on walkable ground
  // when the level has a navigation mesh near `from`, else `aim`.
  static Vector2 Landing(Vector2 from, Vector2 aim);

  static void Describe(Fields<MoneyThrow>& f);

 private:
  int m_max_bronze = 5;
  int m_max_silver = 2;
  int m_max_gold = 0;
  int m_max_copper = 0;
  int m_max_platinum = 0;
  int m_max_almazy_3 = 0;
  int m_max_almazy_2 = 0;
  int m_max_almazy_1 = 0;
  float m_radius_throw = 1.0f;
  float m_drop_chance = 1.0f;
};

}  // namespace zr
