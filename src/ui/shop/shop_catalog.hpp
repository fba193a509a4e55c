#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundations/constants.hpp"

namespace zr {

class BodyItem;
class Image;
class Sprite;
class Text;
class WeaponItem;

// What the loadout scene offers: the characters and weapons on the shelves with the
// upgrade levels bought for them, and a player's three weapon slots. Items are shared
// assets that live for the whole run.
class ShopCatalog {
 public:
  static constexpr int kMaxCharacterLevel = 7;
  static constexpr int kMaxWeaponLevel = 8;
  static constexpr float kLevelBarStep = 0.14285715f;

  // Every character of "Items/Body" that is not hidden (and, with `owned_only`, owned),
  // in resource order, its upgrade levels read from the saved state.
  static std::vector<BodyItem*> Characters(bool owned_only);
  // Every weapon of "Items/Weapons" that is not hidden (and, with `owned_only`, owned),
  // its level and upgrade levels read from the saved state.
  static std::vector<WeaponItem*> Weapons(bool owned_only);

  struct Slots {
    std::array<WeaponItem*, Constants::MAX_WEAPONS> weapon{};
    // True when the player has never configured a slot.
    bool never_configured = false;
  };
  // The player's saved slots; "null", a name without an asset and an unsafe name leave
  // a slot empty. A player who never configured a slot sees "Ps_7" in the first one
  // (shown only, nothing saved).
  static Slots LoadSlots(Constants::TypePlayer player);

  // The index of the item named `name`, or 0.
  template <class Item>
  static int IndexOf(const std::vector<Item*>& items, const std::string& name);

  // Health as a whole number, armour with "#.#", speed in thousands with "#.#".
  static void ShowCharacterStats(const BodyItem& body, Text* health, Text* armor, Text* speed);
  // The select button of an owned character: "Ok!" in green when it is the one
  // selected, else the loadout table's "Select" in sand.
  static void ShowSelectText(Text* text, bool selected);
  static float WeaponLevelBar(const WeaponItem& weapon);
  // A picture on a slot or avatar; an empty one is shown as nothing, not as a white box.
  static void ShowPicture(Image* image, Sprite* sprite);
};

template <class Item>
int ShopCatalog::IndexOf(const std::vector<Item*>& items, const std::string& name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->Name() == name) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace zr
