/*
 * Turns a death into pooled coins: the drop chance is rolled once for the whole throw, then a
 * count is drawn for each kind, and each coin gets its own landing point. The overload that takes
 * a kind and a count skips both the chance and the per-kind maximum. Templates come from
 * PreloadMoney, and a kind without one throws nothing.
 */
#include "shared/loot/money_throw.hpp"

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/nav/navigation.hpp"

namespace zr {

ZR_REGISTER_CLASS(MoneyThrow);

// Called for its effect alone: asking for the instance here moves the loading away from the first
// death.
void MoneyThrow::OnCreate() { PreloadMoney::Instance(); }

void MoneyThrow::TrowMoney() { TrowMoney(GetTransform().Position()); }

void MoneyThrow::TrowMoney(Vector3 position) {
  // At a chance of 1 no random number is drawn. At 0.25 a roll below 0.25 pays, and 0.25 or more
  // throws nothing.
  if (m_drop_chance < 1.0f && Random::Value() >= m_drop_chance) return;
  struct KindMax {
    NameMoney name;
    int max;
  };
  // The order of this table is the order of the random draws, so rearranging it changes the
  // outcome of a seeded run.
  const KindMax kinds[] = {
      {NameMoney::BRONZE, m_max_bronze},     {NameMoney::SILVER, m_max_silver},
      {NameMoney::GOLD, m_max_gold},         {NameMoney::COPPER, m_max_copper},
      {NameMoney::PLATINUM, m_max_platinum}, {NameMoney::ALMAZY_3, m_max_almazy_3},
      {NameMoney::ALMAZY_2, m_max_almazy_2}, {NameMoney::ALMAZY_1, m_max_almazy_1},
  };
  for (const KindMax& kind : kinds) {
    // Both ends included; bronze starts at one, so every death pays something.
    const int least = kind.name == NameMoney::BRONZE ? 1 : 0;
    // Range leaves out its upper end, hence the + 1: the default maximum of 5 gives 1 to 5 bronze
    // coins, and 2 gives 0 to 2 silver ones.
    TrowMoneyPosition(position, kind.name, Random::Range(least, kind.max + 1));
  }
}

void MoneyThrow::TrowMoney(NameMoney name, int money) { TrowMoneyPosition(GetTransform().Position(), name, money); }

void MoneyThrow::TrowMoneyPosition(Vector3 position, NameMoney name, int money) {
  if (money <= 0) return;
  PreloadMoney* preload = PreloadMoney::Instance();
  const Object* coin = preload ? preload->GetPrefabMoney(name) : nullptr;
  if (!coin) return;
  const float rotation = GetTransform().Rotation();
  for (int i = 0; i < money; ++i) {
    const Vector2 offset = Random::InsideUnitCircle() * m_radius_throw;
    // The walk is computed in the plane only; the depth of the throw position is carried over
    // unchanged.
    SimplePool::Spawn(coin, Vector3{Landing(position.XY(), position.XY() + offset), position.z}, rotation);
  }
}

Vector2 MoneyThrow::Landing(Vector2 from, Vector2 aim) {
  // A coin rolls along walkable ground and stops at a wall or a prop, never in it.
  Vector2 landed = aim;
  const Navigation& nav = Navigation::Current();
  // The walked point counts only when WalkToward succeeds; otherwise the coin lands at the aim,
  // whatever was written to landed.
  if (nav.HasMesh() && nav.WalkToward(from, aim, landed)) return landed;
  return aim;
}

void MoneyThrow::Describe(Fields<MoneyThrow>& f) {
  // The limit holds for each kind separately, so eight kinds at 50 could throw up to 400 coins in
  // one death.
  f("m_max_bronze", &MoneyThrow::m_max_bronze, Within(0, kMaxCoinsPerKind));
  f("m_drop_chance", &MoneyThrow::m_drop_chance, Within(0.0f, 1.0f));
  f("m_max_silver", &MoneyThrow::m_max_silver, Within(0, kMaxCoinsPerKind));
  f("m_max_gold", &MoneyThrow::m_max_gold, Within(0, kMaxCoinsPerKind));
  f("m_max_copper", &MoneyThrow::m_max_copper, Within(0, kMaxCoinsPerKind));
  f("m_max_platinum", &MoneyThrow::m_max_platinum, Within(0, kMaxCoinsPerKind));
  f("m_max_almazy_3", &MoneyThrow::m_max_almazy_3, Within(0, kMaxCoinsPerKind));
  f("m_max_almazy_2", &MoneyThrow::m_max_almazy_2, Within(0, kMaxCoinsPerKind));
  f("m_max_almazy_1", &MoneyThrow::m_max_almazy_1, Within(0, kMaxCoinsPerKind));
  f("m_radius_throw", &MoneyThrow::m_radius_throw);
}

}  // namespace zr
