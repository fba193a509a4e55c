#pragma once

#include <string>

namespace zr {

class BodyItem;
class WeaponItem;

// The lines the loadout scene shows about an offer, with the stat names from the
// loadout table: what a purchase or an upgrade is and what it gives, and a weapon's
// stats as a player compares them.
class ShopOffer {
 public:
  // "BUY KVARD".
  static std::string Purchase(const std::string& name);
  // "UPGRADE VUZAV: LEVEL 3 → 4, HEALTH 150 → 187, ARMOR 3 → 4, SPEED 4.5 → 4.9";
  // the item is back as it was afterwards.
  static std::string CharacterUpgrade(BodyItem& body);
  // "UPGRADE RIKO5: LEVEL 2 → 3, DAMAGE 12 → 14" and every other shown stat the step
  // changes; the item is back as it was afterwards.
  static std::string WeaponUpgrade(WeaponItem& weapon);

  // Shots a second, one decimal: "4.2/s".
  static std::string FireRate(const WeaponItem& weapon);
  static std::string Clip(const WeaponItem& weapon);
  // 100 for a shot that never strays: "85%".
  static std::string Accuracy(const WeaponItem& weapon);

  // A loadout-table text by key.
  static std::string Label(const char* key, const char* fallback);
};

}  // namespace zr
