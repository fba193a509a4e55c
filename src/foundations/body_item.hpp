#pragma once

#include <string>
#include <string_view>

#include "foundations/level_item.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"

namespace zr {

// A playable character: its body templates for either player slot, base stats with
// their upgrade levels and prices, and its super weapon's icon. Which super weapon
// it has is decided by the component on its body template.
class BodyItem : public LevelItem {
  ZR_CLASS(BodyItem)
 public:
  static constexpr const char* kFolder = "Items/Body";

  // The character named `name`, from a name the game saved; none (logged) when the
  // name is not a plain asset name or no such character exists.
  static BodyItem* LoadByName(std::string_view name);

  Object* GetBodyPrefab() const { return m_body_prefab.Get(); }
  Object* GetBodyPrefab_2() const { return m_body_prefab_2.Get(); }
  Object* GetNetBodyPrefab() const { return m_net_body_prefab.Get(); }

  // Level-scaled stats (whole parts cut towards zero).
  int Health() const;
  float Arrmor() const { return m_armor + static_cast<float>(m_level_armor); }
  int Speed() const;
  float Charge() const { return m_charge + 10.0f * static_cast<float>(m_level_charge); }

  int LevelHealth() const { return m_level_health; }
  void SetLevelHealth(int level) { m_level_health = level; }
  int LevelArmor() const { return m_level_armor; }
  void SetLevelArmor(int level) { m_level_armor = level; }
  int LevelSpeed() const { return m_level_speed; }
  void SetLevelSpeed(int level) { m_level_speed = level; }
  int LevelCharge() const { return m_level_charge; }
  void SetLevelCharge(int level) { m_level_charge = level; }

  // Base price × (price scale of the attribute's level + 1).
  int PriceLevelHealth() const { return m_price_level_health * (PriceScale(m_level_health) + 1); }
  int PriceLevelArmor() const { return m_price_level_armor * (PriceScale(m_level_armor) + 1); }
  int PriceLevelSpeed() const { return m_price_level_speed * (PriceScale(m_level_speed) + 1); }
  int PriceLevelCharge() const { return m_price_level_charge * (PriceScale(m_level_charge) + 1); }

  const std::string& SuperWeaponName() const { return m_super_weapons_name; }
  Sprite* SuperWeaponIcon() const { return m_super_weapons_icon; }

  static void Describe(Fields<BodyItem>& f);

 private:
  Ref<Object> m_body_prefab;
  Ref<Object> m_body_prefab_2;
  Ref<Object> m_net_body_prefab;
  float m_health = 50.0f;
  float m_armor = 0.0f;
  float m_speed = 3500.0f;
  float m_charge = 100.0f;
  int m_level_health = 0;
  int m_level_armor = 0;
  int m_level_speed = 0;
  int m_level_charge = 0;
  int m_price_level_health = 300;
  int m_price_level_armor = 300;
  int m_price_level_speed = 400;
  int m_price_level_charge = 500;
  std::string m_super_weapons_name;
  Sprite* m_super_weapons_icon = nullptr;
};

}  // namespace zr
