#pragma once

#include <vector>

#include "foundations/item_type.hpp"
#include "foundations/stat_modifier.hpp"

namespace zr {

// An item with an overall level, a level price and the stat modifiers it adds to its
// holder while in use.
class LevelItem : public ItemType {
  ZR_CLASS(LevelItem)
 public:
  // Rarity class; nothing behaves by it.
  enum class CategoryItem : int { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };

  CategoryItem GetCategoryItem() const { return m_category_item; }
  int Level() const { return m_level; }
  void SetLevel(int level) { m_level = level; }
  float Power() const { return m_power; }
  const std::vector<StatModifier>& Modifiers() const { return m_modifiers; }
  // Price of the next overall level.
  int PriceLevel() const { return PriceScale(m_level) * m_price_level; }

  // The price multiplier of a level: the level itself, but 6, 12, 20, 36, 56 and 80
  // for levels 3 to 8 (so level 9 costs less than level 8).
  static int PriceScale(int level);

  static void Describe(Fields<LevelItem>& f);

 private:
  CategoryItem m_category_item = CategoryItem::COMMON;
  int m_level = 1;
  float m_power = 1.0f;
  std::vector<StatModifier> m_modifiers;
  int m_price_level = 500;
};

}  // namespace zr
