/*
 * Holds the level price table and the field list of levelled items.
 */
#include "foundations/level_item.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(LevelItem);

int LevelItem::PriceScale(int level) {
  switch (level) {
    case 3: return 6;
    case 4: return 12;
    case 5: return 20;
    case 6: return 36;
    case 7: return 56;
    case 8: return 80;
    // Other levels are their own multiplier: at the default m_price_level of 500, level 2 costs
    // 1000, while level 3 jumps to 3000.
    default: return level;
  }
}

void LevelItem::Describe(Fields<LevelItem>& f) {
  f.Base<ItemType>();
  f("m_category_item", &LevelItem::m_category_item);
  f("m_level", &LevelItem::m_level);
  f("m_power", &LevelItem::m_power);
  f("m_modifiers", &LevelItem::m_modifiers);
  f("m_price_level", &LevelItem::m_price_level);
}

}  // namespace zr
