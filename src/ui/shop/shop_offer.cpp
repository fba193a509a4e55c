/*
 * Builds the offer lines by trying the upgrade on the item itself: the stats are turned to text,
 * the next levels are set, the stats are read again and the old levels are put back. The preview
 * therefore follows the item's own formulas and needs no second copy of them. It works on the
 * caller's item, so nothing else may read that item between the change and the restore.
 */
#include "ui/shop/shop_offer.hpp"

#include <algorithm>
#include <vector>

#include "foundations/body_item.hpp"
#include "foundations/weapon_item.hpp"
#include "localisation/language_manager.hpp"
#include "ui/shop/number_format.hpp"
#include "ui/shop/panel_shop_weapons_player_1.hpp"

namespace zr {
namespace {

std::string Change(const std::string& label, const std::string& from, const std::string& to) {
  return label + " " + from + " \u2192 " + to;
}

// Parts "A" and "B" under the head "X" give "X: A, B"; with no parts only "X:" is left.
std::string Join(const std::string& head, const std::vector<std::string>& parts) {
  std::string out = head + ":";
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i == 0 ? " " : ", ") + parts[i];
  return out;
}

// Holds the stats as the text the player sees, so that comparing two views ignores a change too
// small to show: 4.21 and 4.24 shots a second both read "4.2/s".
struct WeaponView {
  std::string damage;
  std::string fire_rate;
  std::string clip;
  std::string accuracy;
};

// The values are matched to the fields by position, so this order must follow the order in
// WeaponView.
WeaponView View(const WeaponItem& w) {
  return {NumberFormat::Whole(w.GetDamage()), ShopOffer::FireRate(w), ShopOffer::Clip(w), ShopOffer::Accuracy(w)};
}

}  // namespace

std::string ShopOffer::Label(const char* key, const char* fallback) {
  LanguageManager* manager = LanguageManager::Get();
  if (manager && !manager->SelectPlayer()) manager->LoadSelectPlayer();
  return LanguageManager::Text(LanguageManager::TypeLanguage::SELECTPLAYER, key, fallback);
}

std::string ShopOffer::Purchase(const std::string& name) { return Label("5", "BUY") + " " + name; }

// The current values are turned to text before any level is raised, because the getters answer for
// whatever levels are set at that moment.
std::string ShopOffer::CharacterUpgrade(BodyItem& body) {
  const int health = body.LevelHealth(), armor = body.LevelArmor(), speed = body.LevelSpeed();
  const std::string health_now = std::to_string(body.Health());
  const std::string armor_now = NumberFormat::OneDecimal(body.Arrmor());
  const std::string speed_now = NumberFormat::OneDecimal(body.Speed() / 1000.0);
  // One upgrade raises all three, as the purchase does.
  body.SetLevelHealth(health + 1);
  body.SetLevelArmor(armor + 1);
  body.SetLevelSpeed(speed + 1);
  // Has to be built while the raised levels are still set; after the restore both sides of each
  // arrow would show the same value.
  const std::vector<std::string> parts = {
      Change(Label("14", "LEVEL"), std::to_string(health), std::to_string(health + 1)),
      Change(Label("1", "HEALTH"), health_now, std::to_string(body.Health())),
      Change(Label("2", "ARMOR"), armor_now, NumberFormat::OneDecimal(body.Arrmor())),
      Change(Label("3", "SPEED"), speed_now, NumberFormat::OneDecimal(body.Speed() / 1000.0))};
  body.SetLevelHealth(health);
  body.SetLevelArmor(armor);
  body.SetLevelSpeed(speed);
  return Join(Label("6", "UPGRADE") + " " + body.Name(), parts);
}

std::string ShopOffer::WeaponUpgrade(WeaponItem& weapon) {
  const int level = weapon.Level(), damage = weapon.LevelDamage(), fire_rate = weapon.LevelFireRate();
  const int clip = weapon.LevelClipSize(), accuracy = weapon.LevelAccuracy();
  const WeaponView now = View(weapon);
  // The next step's levels, as the upgrade sets them (a 0 in the row keeps a level).
  const auto& row = PanelShopWeaponsPlayer_1::UpgradeRow(level + 1);
  // Damage climbs one level from where it stands, while the row gives the other stats the level to
  // jump to. A weapon of type ARM takes nothing from the row, so only its damage changes.
  weapon.SetLevelDamage(damage + 1);
  if (weapon.GetTypeWeapon() != Constants::TypeWeapon::ARM) {
    if (row[0] != 0) weapon.SetLevelFireRate(row[0]);
    if (row[2] != 0) weapon.SetLevelClipSize(row[2]);
    if (row[3] != 0) weapon.SetLevelAccuracy(row[3]);
  }
  const WeaponView next = View(weapon);
  // All four levels are restored without asking which were changed; writing back an untouched one
  // has no effect on its value.
  weapon.SetLevelDamage(damage);
  weapon.SetLevelFireRate(fire_rate);
  weapon.SetLevelClipSize(clip);
  weapon.SetLevelAccuracy(accuracy);
  std::vector<std::string> parts = {Change(Label("14", "LEVEL"), std::to_string(level), std::to_string(level + 1)),
                                    Change(Label("4", "DAMAGE"), now.damage, next.damage)};
  // Level and damage are listed in every line, but these three only when their shown text differs,
  // which keeps the line short.
  if (next.fire_rate != now.fire_rate)
    parts.push_back(Change(Label("301", "FIRE RATE"), now.fire_rate, next.fire_rate));
  if (next.clip != now.clip) parts.push_back(Change(Label("302", "CLIP"), now.clip, next.clip));
  if (next.accuracy != now.accuracy) parts.push_back(Change(Label("303", "ACCURACY"), now.accuracy, next.accuracy));
  return Join(Label("6", "UPGRADE") + " " + weapon.Name(), parts);
}

// Turns the seconds between shots into shots a second: 0.5 s gives 2. A zero or negative interval
// reads "0/s" instead of being divided by.
std::string ShopOffer::FireRate(const WeaponItem& weapon) {
  const float seconds = weapon.GetFireRate();
  return (seconds > 0.0f ? NumberFormat::OneDecimal(1.0 / seconds) : std::string("0")) + "/s";
}

std::string ShopOffer::Clip(const WeaponItem& weapon) { return std::to_string(weapon.GetClipSize()); }

std::string ShopOffer::Accuracy(const WeaponItem& weapon) {
  // Clamped before formatting, so a view value of 120 reads "100%" and one of -5 reads "0%".
  return NumberFormat::Whole(std::clamp(weapon.GetAccuracyView(), 0.0f, 100.0f)) + "%";
}

}  // namespace zr
