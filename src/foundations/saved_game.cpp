/*
 * Maps typed getters and setters onto the integers and strings of SavedState. Nothing is cached
 * here: each call picks or builds its key and goes straight to the store, so a getter and its
 * setter must form the same key. Global values use a constant as it is, item values put a suffix
 * after the item name, and player values put the player prefix first. The hide and purchase marks
 * run backwards, with 0 meaning unlocked or bought and a missing key counting as 1.
 */
#include "foundations/saved_game.hpp"

#include <algorithm>

#include "foundations/item_type.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {

const char* SavedGame::PlayerPrefix(TypePlayer player) {
  return player == TypePlayer::PLAYERTWO ? Constants::PL_2 : Constants::PL_1;
}

// Joined without a separator, name first. Changing the order or adding a separator would leave
// values already saved under the old keys unread.
std::string SavedGame::ItemKey(std::string_view item_name, std::string_view suffix) {
  std::string key(item_name);
  key += suffix;
  return key;
}

std::string SavedGame::PlayerKey(TypePlayer player, std::string_view name) {
  std::string key = PlayerPrefix(player);
  key += name;
  return key;
}

// The slot number goes last in decimal, so slot 2 of player one gives "pl_1", then the name, then
// "2".
std::string SavedGame::SlotKey(TypePlayer player, std::string_view name, int slot) {
  return PlayerKey(player, name) + std::to_string(slot);
}

int SavedGame::Money() { return SavedState::GetInt(Constants::MONEY, 0); }
void SavedGame::SetMoney(int money) { SavedState::SetInt(Constants::MONEY, money); }

// The presence check settles the missing case, so the second read runs only for a stored value; 0
// and negatives mean off.
bool SavedGame::IsSoundOn() {
  return !SavedState::HasKey(Constants::SOUND_ON) || SavedState::GetInt(Constants::SOUND_ON) > 0;
}
void SavedGame::SetSoundOn(bool on) { SavedState::SetInt(Constants::SOUND_ON, on ? 1 : 0); }

bool SavedGame::IsMusicOn() {
  return !SavedState::HasKey(Constants::MUSIC_ON) || SavedState::GetInt(Constants::MUSIC_ON) > 0;
}
void SavedGame::SetMusicOn(bool on) { SavedState::SetInt(Constants::MUSIC_ON, on ? 1 : 0); }

bool SavedGame::IsRumbleOn() { return SavedState::GetInt(Constants::RUMBLE_ON, 1) > 0; }
void SavedGame::SetRumbleOn(bool on) { SavedState::SetInt(Constants::RUMBLE_ON, on ? 1 : 0); }

// An empty result means no language was ever stored, which a caller can tell apart from any stored
// string.
std::optional<std::string> SavedGame::Language() {
  if (!SavedState::HasKey(Constants::LANGUAGES)) return std::nullopt;
  return SavedState::GetString(Constants::LANGUAGES);
}
void SavedGame::SetLanguage(std::string_view language) { SavedState::SetString(Constants::LANGUAGES, language); }

int SavedGame::GameStartCount() { return SavedState::GetInt(Constants::GAME_START, 0); }
void SavedGame::SetGameStartCount(int count) { SavedState::SetInt(Constants::GAME_START, count); }

// Exactly 1 counts as answered; a stored 2 reads as unanswered here while ConsentResult still
// returns it.
bool SavedGame::IsConsentAnswered() { return SavedState::GetInt(Constants::RESULT_GDPR, 0) == 1; }
void SavedGame::SetConsentAnswered() { SavedState::SetInt(Constants::RESULT_GDPR, 1); }
int SavedGame::ConsentResult() { return SavedState::GetInt(Constants::RESULT_GDPR, 0); }

int SavedGame::ConsentSdkResult() { return SavedState::GetInt(Constants::RESULT_GDPR_SDK, 0); }
void SavedGame::SetConsentSdkResult(int result) { SavedState::SetInt(Constants::RESULT_GDPR_SDK, result); }

int SavedGame::ProgressLevel() { return SavedState::GetInt(Constants::PROGRESSLEVEL, kDefaultProgress); }
void SavedGame::SetProgressLevel(int level) { SavedState::SetInt(Constants::PROGRESSLEVEL, level); }

int SavedGame::ProgressMulti() { return SavedState::GetInt(Constants::PROGRESSMULTI, kDefaultProgress); }

// Each player has a complete key of its own instead of a prefixed one; SetCharacterSelected has to
// make the same choice.
std::string SavedGame::CharacterSelected(TypePlayer player) {
  const char* key = player == TypePlayer::PLAYERTWO ? Constants::CHARACTER_SELECTED_2 : Constants::CHARACTER_SELECTED;
  return SavedState::GetString(key, kDefaultCharacter);
}
void SavedGame::SetCharacterSelected(TypePlayer player, std::string_view name) {
  const char* key = player == TypePlayer::PLAYERTWO ? Constants::CHARACTER_SELECTED_2 : Constants::CHARACTER_SELECTED;
  SavedState::SetString(key, name);
}

bool SavedGame::IsHidden(const ItemType& item) {
  return item.IsHide() && SavedState::GetInt(ItemKey(item.Name(), Constants::HIDE), 1) != 0;
}
void SavedGame::SetUnlocked(std::string_view item_name) { SavedState::SetInt(ItemKey(item_name, Constants::HIDE), 0); }
// A missing key reads as 1 and gives false, even for an item whose asset is not hidden and which
// IsHidden therefore reports as visible.
bool SavedGame::IsUnlocked(std::string_view item_name) {
  return SavedState::GetInt(ItemKey(item_name, Constants::HIDE), 1) == 0;
}

// Zero and below count as bought, so a stored -1 means owned here, whereas in IsHidden it would
// still mean hidden.
bool SavedGame::IsOwned(const ItemType& item) {
  return !item.IsBuy() || SavedState::GetInt(ItemKey(item.Name(), Constants::IS_BUY), 1) <= 0;
}
void SavedGame::SetBought(std::string_view item_name) { SavedState::SetInt(ItemKey(item_name, Constants::IS_BUY), 0); }

// Returned as stored, without the lower limit of 1 that WeaponLevelSlot applies.
int SavedGame::WeaponLevel(std::string_view weapon_name) {
  return SavedState::GetInt(ItemKey(weapon_name, Constants::LEVEL), kDefaultWeaponLevel);
}
void SavedGame::SetWeaponLevel(std::string_view weapon_name, int level) {
  SavedState::SetInt(ItemKey(weapon_name, Constants::LEVEL), level);
}

void SavedGame::SetWeaponAttributeLevel(std::string_view weapon_name, std::string_view suffix, int level) {
  SavedState::SetInt(ItemKey(weapon_name, suffix), level);
}

// The asset's level is only the fallback: with asset level 2 and a stored 5 the result is 5, not
// 7.
int SavedGame::BodyUpgradeLevel(std::string_view body_name, std::string_view suffix, int asset_level) {
  return SavedState::GetInt(ItemKey(body_name, suffix), asset_level);
}
void SavedGame::SetBodyUpgradeLevel(std::string_view body_name, std::string_view suffix, int level) {
  SavedState::SetInt(ItemKey(body_name, suffix), level);
}

std::optional<std::string> SavedGame::WeaponNameSlot(TypePlayer player, int slot) {
  const std::string key = SlotKey(player, Constants::WEAPON_NAME_SLOT, slot);
  if (!SavedState::HasKey(key)) return std::nullopt;
  return SavedState::GetString(key);
}
void SavedGame::SetWeaponNameSlot(TypePlayer player, int slot, std::string_view weapon_name) {
  SavedState::SetString(SlotKey(player, Constants::WEAPON_NAME_SLOT, slot), weapon_name);
}

int SavedGame::WeaponLevelSlot(TypePlayer player, int slot) {
  const int stored = SavedState::GetInt(SlotKey(player, Constants::WEAPON_LEVEL_SLOT, slot), kDefaultWeaponLevel);
  return std::max(kDefaultWeaponLevel, stored);
}
// Stored unchanged; the limit is applied on reading, so a -1 stays in the store and comes back as
// 1.
void SavedGame::SetWeaponLevelSlot(TypePlayer player, int slot, int level) {
  SavedState::SetInt(SlotKey(player, Constants::WEAPON_LEVEL_SLOT, slot), level);
}

int SavedGame::WeaponCurr(TypePlayer player) {
  return SavedState::GetInt(PlayerKey(player, Constants::WEAPON_CURR), 0);
}
void SavedGame::SetWeaponCurr(TypePlayer player, int slot) {
  SavedState::SetInt(PlayerKey(player, Constants::WEAPON_CURR), slot);
}

void SavedGame::WriteMissingDefaultSlots() {
  for (TypePlayer player : {TypePlayer::PLAYERONE, TypePlayer::PLAYERTWO}) {
    for (int slot = 0; slot < Constants::MAX_WEAPONS; ++slot) {
      // The name key alone marks a slot as configured. A slot saved as empty still has it and is
      // not refilled, and a second run leaves ammunition untouched.
      if (SavedState::HasKey(SlotKey(player, Constants::WEAPON_NAME_SLOT, slot))) continue;
      const DefaultSlot& d = kDefaultSlots[slot];
      SetWeaponNameSlot(player, slot, d.weapon);
      // The ammunition key belongs to the player and not to the slot, so this replaces any count
      // already stored there. For player two, slot 1 stores "SPARK" and sets that player's pistol
      // ammunition to 120.
      SavedState::SetInt(PlayerKey(player, d.ammo_key), d.ammo);
    }
  }
}

}  // namespace zr
