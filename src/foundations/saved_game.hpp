#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundations/constants.hpp"

namespace zr {

class ItemType;

// Typed access to the game's saved keys with the defaults every reader uses. The
// keys themselves are named in Constants. Writes are visible at once; the writers
// that must reach the disk at once call SavedState::Flush themselves.
class SavedGame {
 public:
  using TypePlayer = Constants::TypePlayer;

  static constexpr int kDefaultProgress = 1;
  static constexpr const char* kDefaultCharacter = "VUZAV";
  static constexpr int kDefaultWeaponLevel = 1;

  // What a new player's weapon slots hold, with the ammunition key written alongside.
  struct DefaultSlot {
    const char* weapon;
    const char* ammo_key;
    int ammo;
  };
  static constexpr DefaultSlot kDefaultSlots[Constants::MAX_WEAPONS] = {
      {"MIP400", Constants::AMMO_SMG, 500},
      {"SPARK", Constants::AMMO_PISTOL, 120},
      {"Shotgun", Constants::AMMO_SHOTGUN, 50},
  };

  // ---- Keys formed by concatenation.
  // "pl_2" for player two, "pl_1" for everyone else.
  static const char* PlayerPrefix(TypePlayer player);
  static std::string ItemKey(std::string_view item_name, std::string_view suffix);
  static std::string PlayerKey(TypePlayer player, std::string_view name);
  static std::string SlotKey(TypePlayer player, std::string_view name, int slot);

  // ---- Global keys.
  static int Money();
  static void SetMoney(int money);
  // On unless the key exists and is not positive (so 2 counts as on).
  static bool IsSoundOn();
  static void SetSoundOn(bool on);
  static bool IsMusicOn();
  static void SetMusicOn(bool on);
  static bool IsRumbleOn();
  static void SetRumbleOn(bool on);
  static std::optional<std::string> Language();
  static void SetLanguage(std::string_view language);
  static int GameStartCount();
  static void SetGameStartCount(int count);
  static bool IsConsentAnswered();
  static void SetConsentAnswered();
  // The raw "result_gdpr" value (0 when never stored).
  static int ConsentResult();
  // The raw consent answer stored for the advertising module (0 when never stored).
  static int ConsentSdkResult();
  static void SetConsentSdkResult(int result);
  // Number of the highest campaign level unlocked.
  static int ProgressLevel();
  static void SetProgressLevel(int level);
  // Highest two-player level unlocked; nothing writes it.
  static int ProgressMulti();
  // The selected character's item name (not yet checked as a plain asset name; the
  // item loaders do that).
  static std::string CharacterSelected(TypePlayer player);
  static void SetCharacterSelected(TypePlayer player, std::string_view name);

  // ---- Item keys.
  // Only items whose asset is hidden consult the key: hidden until it holds 0.
  static bool IsHidden(const ItemType& item);
  static void SetUnlocked(std::string_view item_name);
  // The mark alone, as chests read it: unlocked once it holds 0, whatever the asset says.
  static bool IsUnlocked(std::string_view item_name);
  // Items whose asset needs no purchase are owned; the others once the key holds 0.
  static bool IsOwned(const ItemType& item);
  static void SetBought(std::string_view item_name);
  // A weapon's overall level.
  static int WeaponLevel(std::string_view weapon_name);
  static void SetWeaponLevel(std::string_view weapon_name, int level);
  // A weapon attribute's upgrade level (suffix Constants::DAMAGE ... RELOAD_SPEED).
  static void SetWeaponAttributeLevel(std::string_view weapon_name, std::string_view suffix, int level);
  // A character's upgrade level (suffix Constants::BUY_HEALTH, BUY_ARMOR, BUY_SPEED);
  // the asset's own level when never bought.
  static int BodyUpgradeLevel(std::string_view body_name, std::string_view suffix, int asset_level);
  static void SetBodyUpgradeLevel(std::string_view body_name, std::string_view suffix, int level);

  // ---- Player keys.
  // The weapon name of a slot (Constants::EMPTY_SLOT for an empty one); none when the
  // slot was never configured.
  static std::optional<std::string> WeaponNameSlot(TypePlayer player, int slot);
  static void SetWeaponNameSlot(TypePlayer player, int slot, std::string_view weapon_name);
  // A slot weapon's overall level; absent, empty (-1) and anything below 2 read as 1.
  static int WeaponLevelSlot(TypePlayer player, int slot);
  static void SetWeaponLevelSlot(TypePlayer player, int slot, int level);
  static int WeaponCurr(TypePlayer player);
  static void SetWeaponCurr(TypePlayer player, int slot);
  // For both players, every slot without a name key gets its default weapon and the
  // matching ammunition key; configured slots are left alone.
  static void WriteMissingDefaultSlots();
};

}  // namespace zr
