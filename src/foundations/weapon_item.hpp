#pragma once

#include <string_view>

#include "foundations/constants.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/level_item.hpp"
#include "foundations/stat_value.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"

namespace zr {

// A gun or melee weapon: its model, base shot values with per-attribute upgrade
// levels (copied in from the saved state by LoadLevel) and the damage packet the
// weapon manager fills before every shot. Shared by every holder of the weapon.
class WeaponItem : public LevelItem {
  ZR_CLASS(WeaponItem)
 public:
  static constexpr const char* kFolder = "Items/Weapons";
  // Fire rate never drops below this, however high the upgrade.
  static constexpr float kMinFireRate = 0.09f;

  // The weapon named `name`, from a name the game saved; none (logged) when the name
  // is not a plain asset name or no such weapon exists.
  static WeaponItem* LoadByName(std::string_view name);

  Object* GetWeaponPrefab() const { return m_weapon_prefab.Get(); }
  Object* GetNetWeaponPrefab() const { return m_net_weapon_prefab.Get(); }
  Constants::TypeDamage GetTypeDamage() const { return m_type_damage; }
  Constants::TypeWeapon GetTypeWeapon() const { return m_type_wepon; }
  DamageBox& DamageBoxValue() { return m_damage_box; }
  void SetDamageBoxValue(const DamageBox& box) { m_damage_box = box; }
  StatValue& Magazine() { return m_magazine; }
  StatValue& MagazineTwo() { return m_magazine_two; }

  // Level-scaled values.
  float GetDamage() const;
  // Seconds between shots.
  float GetFireRate() const;
  float GetPierceArmor() const;
  // Critical-hit chance in percent.
  float GetCritical() const;
  int GetClipSize() const;
  // Half-width of the shot spread in degrees.
  float GetAccuracy() const;
  // Display value: 100 at spread 0, 0 at spread 20, negative beyond.
  float GetAccuracyView() const;
  float GetReloadSpeed() const;
  float GetEnergy() const { return static_cast<float>(m_energy); }
  int GetBulletCost() const { return m_bullet_cost; }

  int LevelDamage() const { return m_level_damage; }
  void SetLevelDamage(int level) { m_level_damage = level; }
  int LevelFireRate() const { return m_level_fire_rate; }
  void SetLevelFireRate(int level) { m_level_fire_rate = level; }
  int LevelCritical() const { return m_level_critical; }
  void SetLevelCritical(int level) { m_level_critical = level; }
  int LevelClipSize() const { return m_level_clip_size; }
  void SetLevelClipSize(int level) { m_level_clip_size = level; }
  int LevelAccuracy() const { return m_level_accuracy; }
  void SetLevelAccuracy(int level) { m_level_accuracy = level; }
  int LevelPierceArmor() const { return m_level_pierce_armor; }
  void SetLevelPierceArmor(int level) { m_level_pierce_armor = level; }
  int LevelReloadSpeed() const { return m_level_reload_speed; }
  void SetLevelReloadSpeed(int level) { m_level_reload_speed = level; }

  // Base price × (the attribute's level + 1).
  int PriceLevelDamage() const { return m_price_level_damage * (m_level_damage + 1); }
  int PriceLevelFireRate() const { return m_price_level_fire_rate * (m_level_fire_rate + 1); }
  int PriceLevelCritical() const { return m_price_level_critical * (m_level_critical + 1); }
  int PriceLevelClipSize() const { return m_price_level_clip_size * (m_level_clip_size + 1); }
  int PriceLevelAccuracy() const { return m_price_level_accuracy * (m_level_accuracy + 1); }
  int PriceLevelPierceArmor() const { return m_price_level_pierce_armor * (m_level_pierce_armor + 1); }
  int PriceLevelReloadSpeed() const { return m_price_level_reload_speed * (m_level_reload_speed + 1); }

  // Sets every per-attribute level to 0, then reads those that have a saved key
  // (name + "damage", "fire_rate", ...). The overall level is left alone.
  void LoadLevel();

  static void Describe(Fields<WeaponItem>& f);

 private:
  Ref<Object> m_weapon_prefab;
  Ref<Object> m_net_weapon_prefab;
  float m_damage = 1.0f;
  float m_fire_rate = 0.2f;
  float m_critical = 1.0f;
  int m_clip_size = 30;
  float m_accuracy = 30.0f;
  float m_pierce_armor = 0.0f;
  float m_reload_speed = 1.5f;
  int m_bullet_cost = 10;
  int m_energy = 5;
  Constants::TypeDamage m_type_damage = Constants::TypeDamage::PHYSICAL;
  Constants::TypeWeapon m_type_wepon = Constants::TypeWeapon::RIFLE;
  DamageBox m_damage_box;
  StatValue m_magazine{StatType::MAGAZINE};
  StatValue m_magazine_two{StatType::MAGAZINE};
  int m_level_damage = 0;
  int m_level_fire_rate = 0;
  int m_level_critical = 0;
  int m_level_clip_size = 0;
  int m_level_accuracy = 0;
  int m_level_pierce_armor = 0;
  int m_level_reload_speed = 0;
  int m_price_level_damage = 350;
  int m_price_level_fire_rate = 300;
  int m_price_level_critical = 300;
  int m_price_level_clip_size = 300;
  int m_price_level_accuracy = 100;
  int m_price_level_pierce_armor = 200;
  int m_price_level_reload_speed = 100;
};

}  // namespace zr
