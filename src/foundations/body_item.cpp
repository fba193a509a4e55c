/*
 * Computes a character's level-scaled health and speed and names its stored fields. The stored
 * base stats stay unscaled: the level is applied on each read, so raising a level needs no other
 * update.
 */
#include "foundations/body_item.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(BodyItem);

BodyItem* BodyItem::LoadByName(std::string_view name) { return LoadNamed<BodyItem>(kFolder, name); }

// Level arithmetic in double, so that a product meant to be whole (3500 × 0.08)
// does not fall just below it and lose a point when cut.
int BodyItem::Health() const {
  // Each level adds a quarter of the base, without compounding: a base of 50 at level 3 gives 50 +
  // 37.5 = 87.5, cut to 87.
  const double base = m_health;
  return static_cast<int>(base + base * m_level_health * 0.25);
}

int BodyItem::Speed() const {
  // Each level adds 8% of the base: 3500 at level 2 gives 3500 + 560 = 4060.
  const double base = m_speed;
  return static_cast<int>(base + base * m_level_speed * 0.08);
}

void BodyItem::Describe(Fields<BodyItem>& f) {
  f.Base<LevelItem>();
  f("m_body_prefab", &BodyItem::m_body_prefab);
  f("m_body_prefab_2", &BodyItem::m_body_prefab_2);
  f("m_net_body_prefab", &BodyItem::m_net_body_prefab);
  f("m_health", &BodyItem::m_health);
  f("m_armor", &BodyItem::m_armor);
  f("m_speed", &BodyItem::m_speed);
  f("m_charge", &BodyItem::m_charge);
  f("m_level_health", &BodyItem::m_level_health);
  f("m_level_armor", &BodyItem::m_level_armor);
  f("m_level_speed", &BodyItem::m_level_speed);
  f("m_level_charge", &BodyItem::m_level_charge);
  f("m_price_level_health", &BodyItem::m_price_level_health);
  f("m_price_level_armor", &BodyItem::m_price_level_armor);
  f("m_price_level_speed", &BodyItem::m_price_level_speed);
  f("m_price_level_charge", &BodyItem::m_price_level_charge);
  f("m_super_weapons_name", &BodyItem::m_super_weapons_name);
  f("m_super_weapons_icon", &BodyItem::m_super_weapons_icon);
}

}  // namespace zr
