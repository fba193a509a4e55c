/*
 * Scales a weapon's base values by its upgrade levels and reads those levels from the saved state.
 * The getters compute afresh on each call and leave the base untouched, so a level set by
 * LoadLevel or a setter shows in the next read. LoadLevel has to run before the getters reflect
 * saved upgrades.
 */
#include "foundations/weapon_item.hpp"

#include <algorithm>
#include <string>

#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {

ZR_REGISTER_CLASS(WeaponItem);

WeaponItem* WeaponItem::LoadByName(std::string_view name) { return LoadNamed<WeaponItem>(kFolder, name); }

// The level arithmetic runs in double so that values meant to be whole or exact
// (30 + 13.5, 0.2 − 0.075) are not pushed across a boundary by float rounding.
float WeaponItem::GetDamage() const {
  // Each level adds 15 % of the base, not of the previous level's result: 30 at level 3 gives
  // 43.5.
  const double base = m_damage;
  return static_cast<float>(base + base * m_level_damage * 0.15);
}

// A level takes off an eighth of the base interval. From 0.2, level 3 gives 0.125, while level 5
// would give 0.075 and is held at kMinFireRate.
float WeaponItem::GetFireRate() const {
  const double base = m_fire_rate;
  return std::max(kMinFireRate, static_cast<float>(base - base * 0.125 * m_level_fire_rate));
}

float WeaponItem::GetPierceArmor() const {
  // A quarter of the base per level: 20 at level 2 gives 30. A base of 0 stays 0 at every level.
  const double base = m_pierce_armor;
  return static_cast<float>(base + base * m_level_pierce_armor * 0.25);
}

float WeaponItem::GetCritical() const {
  const double base = m_critical;
  return static_cast<float>(base + base * m_level_critical * 0.25);
}

// The cast drops the fraction: 30 rounds at level 1 make 34.5, so the clip holds 34.
int WeaponItem::GetClipSize() const {
  // The first product is taken in integers.
  const int product = m_clip_size * m_level_clip_size;
  return static_cast<int>(product * 0.15 + m_clip_size);
}

float WeaponItem::GetAccuracy() const {
  // Half a degree less spread per level, whatever the base: 30 at level 4 gives 28. The floor
  // keeps the spread from turning negative.
  return std::max(0.0f, static_cast<float>(m_accuracy - 0.5 * m_level_accuracy));
}

// Built on the upgraded spread, so upgrades show: a spread of 5 displays as 75.
float WeaponItem::GetAccuracyView() const { return Constants::linear(GetAccuracy(), 0.0f, 20.0f, 100.0f, 0.0f); }

float WeaponItem::GetReloadSpeed() const {
  // An eighth of the base less per level: 1.5 at level 2 gives 1.125.
  const double base = m_reload_speed;
  return static_cast<float>(base - base * 0.125 * m_level_reload_speed);
}

void WeaponItem::LoadLevel() {
  struct Attribute {
    const char* suffix;
    // A pointer to member lets one loop fill all the levels; a new saved attribute needs its own
    // row in the table below.
    int WeaponItem::*level;
  };
  static constexpr Attribute kAttributes[] = {
      {Constants::DAMAGE, &WeaponItem::m_level_damage},
      {Constants::FIRE_RATE, &WeaponItem::m_level_fire_rate},
      {Constants::CRITICAL, &WeaponItem::m_level_critical},
      {Constants::CLIP_SIZE, &WeaponItem::m_level_clip_size},
      {Constants::ACCURACY, &WeaponItem::m_level_accuracy},
      {Constants::PIERCE_ARMOR, &WeaponItem::m_level_pierce_armor},
      {Constants::RELOAD_SPEED, &WeaponItem::m_level_reload_speed},
  };
  for (const Attribute& a : kAttributes) {
    // Reset first, because the item is shared and a level from an earlier load would otherwise
    // survive when its key is absent.
    this->*a.level = 0;
    const std::string key = Name() + a.suffix;
    if (SavedState::HasKey(key)) this->*a.level = SavedState::GetInt(key);
  }
}

void WeaponItem::Describe(Fields<WeaponItem>& f) {
  f.Base<LevelItem>();
  f("m_weapon_prefab", &WeaponItem::m_weapon_prefab);
  f("m_net_weapon_prefab", &WeaponItem::m_net_weapon_prefab);
  f("m_damage", &WeaponItem::m_damage);
  f("m_fire_rate", &WeaponItem::m_fire_rate);
  f("m_critical", &WeaponItem::m_critical);
  f("m_clip_size", &WeaponItem::m_clip_size);
  f("m_accuracy", &WeaponItem::m_accuracy);
  f("m_pierce_armor", &WeaponItem::m_pierce_armor);
  f("m_reload_speed", &WeaponItem::m_reload_speed);
  f("m_bullet_cost", &WeaponItem::m_bullet_cost);
  f("m_energy", &WeaponItem::m_energy);
  f("m_type_damage", &WeaponItem::m_type_damage);
  f("m_type_wepon", &WeaponItem::m_type_wepon);
  f("m_damage_box", &WeaponItem::m_damage_box);
  f("m_magazine", &WeaponItem::m_magazine);
  f("m_magazine_two", &WeaponItem::m_magazine_two);
  // Levels supplied through these fields last only until LoadLevel, which replaces them with the
  // saved ones or 0.
  f("m_level_damage", &WeaponItem::m_level_damage);
  f("m_level_fire_rate", &WeaponItem::m_level_fire_rate);
  f("m_level_critical", &WeaponItem::m_level_critical);
  f("m_level_clip_size", &WeaponItem::m_level_clip_size);
  f("m_level_accuracy", &WeaponItem::m_level_accuracy);
  f("m_level_pierce_armor", &WeaponItem::m_level_pierce_armor);
  f("m_level_reload_speed", &WeaponItem::m_level_reload_speed);
  f("m_price_level_damage", &WeaponItem::m_price_level_damage);
  f("m_price_level_fire_rate", &WeaponItem::m_price_level_fire_rate);
  f("m_price_level_critical", &WeaponItem::m_price_level_critical);
  f("m_price_level_clip_size", &WeaponItem::m_price_level_clip_size);
  f("m_price_level_accuracy", &WeaponItem::m_price_level_accuracy);
  f("m_price_level_pierce_armor", &WeaponItem::m_price_level_pierce_armor);
  f("m_price_level_reload_speed", &WeaponItem::m_price_level_reload_speed);
}

}  // namespace zr
