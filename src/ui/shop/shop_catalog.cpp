/*
 * Prepares the shared item assets for display by writing the saved upgrade levels into them, and
 * puts stats, labels and pictures on the widgets. Since the lists hold pointers to those assets,
 * loading a list changes what every other holder of the same item sees. The display helpers accept
 * null widgets and skip them.
 */
#include "ui/shop/shop_catalog.hpp"

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "localisation/language_manager.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/shop/number_format.hpp"

namespace zr {

namespace {

// Keeps the order in which the resources are loaded, so an index into the result holds only for
// the same `owned_only` value and the same saved state.
template <class Item>
std::vector<Item*> Shelf(const char* folder, bool owned_only) {
  std::vector<Item*> out;
  for (Item* item : Resources::LoadAll<Item>(folder)) {
    if (SavedGame::IsHidden(*item)) continue;
    if (owned_only && !SavedGame::IsOwned(*item)) continue;
    out.push_back(item);
  }
  return out;
}

}  // namespace

std::vector<BodyItem*> ShopCatalog::Characters(bool owned_only) {
  std::vector<BodyItem*> out = Shelf<BodyItem>(BodyItem::kFolder, owned_only);
  for (BodyItem* body : out) {
    body->SetLevelHealth(SavedGame::BodyUpgradeLevel(body->Name(), Constants::BUY_HEALTH, body->LevelHealth()));
    body->SetLevelArmor(SavedGame::BodyUpgradeLevel(body->Name(), Constants::BUY_ARMOR, body->LevelArmor()));
    body->SetLevelSpeed(SavedGame::BodyUpgradeLevel(body->Name(), Constants::BUY_SPEED, body->LevelSpeed()));
  }
  return out;
}

std::vector<WeaponItem*> ShopCatalog::Weapons(bool owned_only) {
  std::vector<WeaponItem*> out = Shelf<WeaponItem>(WeaponItem::kFolder, owned_only);
  for (WeaponItem* weapon : out) {
    weapon->SetLevel(SavedGame::WeaponLevel(weapon->Name()));
    weapon->LoadLevel();
  }
  return out;
}

// Tells a slot that was never saved from one that was saved as empty: only the first kind adds to
// `absent`. With three slots, two unsaved and one saved as EMPTY_SLOT give 2, so the starting
// weapon is not put in.
ShopCatalog::Slots ShopCatalog::LoadSlots(Constants::TypePlayer player) {
  Slots slots;
  int absent = 0;
  for (int i = 0; i < Constants::MAX_WEAPONS; ++i) {
    const std::optional<std::string> name = SavedGame::WeaponNameSlot(player, i);
    if (!name) {
      ++absent;
      continue;
    }
    if (*name == Constants::EMPTY_SLOT) continue;
    WeaponItem* weapon = WeaponItem::LoadByName(*name);
    if (!weapon) continue;
    // The level comes from the slot's own record, whereas Weapons asks for it by the weapon's
    // name.
    weapon->SetLevel(SavedGame::WeaponLevelSlot(player, i));
    slots.weapon[i] = weapon;
  }
  if (absent == Constants::MAX_WEAPONS) {
    slots.never_configured = true;
    slots.weapon[0] = WeaponItem::LoadByName("Ps_7");
  }
  return slots;
}

void ShopCatalog::ShowCharacterStats(const BodyItem& body, Text* health, Text* armor, Text* speed) {
  if (health) health->SetText(std::to_string(body.Health()));
  if (armor) armor->SetText(NumberFormat::OneDecimal(body.Arrmor()));
  // A speed of 4500 is shown as 4.5; the divisor is a double, so the fraction survives even for a
  // whole-number speed.
  if (speed) speed->SetText(NumberFormat::OneDecimal(body.Speed() / 1000.0));
}

void ShopCatalog::ShowSelectText(Text* text, bool selected) {
  if (!text) return;
  LanguageManager* manager = LanguageManager::Get();
  // The text table is loaded on first need and must be there before the lookups below, which
  // otherwise have only their built-in English words to offer.
  if (manager && !manager->SelectPlayer()) manager->LoadSelectPlayer();
  if (selected) {
    text->SetText(LanguageManager::Text(LanguageManager::TypeLanguage::SELECTPLAYER, "27", "Ok!"));
    text->SetColor({0.421875f, 0.796875f, 0.37109375f, 1.0f});
    return;
  }
  text->SetText(LanguageManager::Text(LanguageManager::TypeLanguage::SELECTPLAYER, "15", "Select"));
  text->SetColor({0.99609375f, 0.8828125f, 0.66015625f, 1.0f});
}

// Level 1 is an empty bar and level 8 a full one, with seven equal steps between: level 4 gives 3
// * 0.14285715, about 0.43.
float ShopCatalog::WeaponLevelBar(const WeaponItem& weapon) {
  return static_cast<float>(weapon.Level() - 1) * kLevelBarStep;
}

void ShopCatalog::ShowPicture(Image* image, Sprite* sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  // Only the alpha is replaced, so a tint set on the image is kept.
  Color c = image->GetColor();
  c.a = sprite ? 1.0f : 0.0f;
  image->SetColor(c);
}

}  // namespace zr
