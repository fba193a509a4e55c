/*
 * Builds the player's body for one slot of a level. Creation settles which character to play, from
 * the saved choice or the default, then makes the body at this object's position and writes the
 * character's upgraded stats into it. The start step announces the finished body by messages to
 * the camera, the super-weapon icon and, with two players, the name tags. If no body can be made,
 * the reason is logged where one is known and the start step sends nothing.
 */
#include "player/player_creators.hpp"

#include "foundations/body_item.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/saved_state.hpp"
#include "player/player_controller.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(PlayerCreators);

void PlayerCreators::OnCreate() {
  if (m_player_type == TypePlayer::PLAYERTWO && !Constants::IS_TWO_PLAYER) {
    GetObject()->SetActive(false);
    return;
  }
  const char* key =
      m_player_type == TypePlayer::PLAYERONE ? Constants::CHARACTER_SELECTED : Constants::CHARACTER_SELECTED_2;
  // Without a saved choice the name already in the field is used.
  if (SavedState::HasKey(key)) m_character_selected = SavedState::GetString(key);
  Log::Info("m_character_selected = " + m_character_selected);

  m_body_item = LoadCharacter();
  if (!m_body_item) return;
  const Object* prefab = BodyPrefab(*m_body_item);
  // A character whose body did not load would leave the level without a player: the
  // default character's body stands in, as its item does for a name that names none.
  if (!prefab && m_body_item->Name() != SavedGame::kDefaultCharacter) {
    Log::Error("Character \"" + m_body_item->Name() + "\" has no body for this player slot (template " +
               AuthoredBodyTemplate(*m_body_item) + " did not load); playing " + SavedGame::kDefaultCharacter +
               " instead");
    m_character_selected = SavedGame::kDefaultCharacter;
    // The item is replaced along with the body, so the stats, upgrades and icon that follow belong
    // to the character actually played.
    m_body_item = BodyItem::LoadByName(m_character_selected);
    if (!m_body_item) return;
    prefab = BodyPrefab(*m_body_item);
  }
  if (!prefab) {
    Log::Error("Character \"" + m_body_item->Name() + "\" has no body for this player slot");
    return;
  }
  m_player.Reset(Instantiate(*prefab, GetTransform().Position(), 0.0f));
  // The levels must be on the item before ApplyStats reads its health, armor and speed.
  LoadUpgradeLevels();
  ApplyStats();
  if (m_is_double_radius_find_player) {
    if (auto* controller = m_player->GetComponent<PlayerController>()) {
      // Changes the new body only, not its prefab: a radius of 10 becomes 20.
      controller->SetRadiusFindEnemy(controller->GetRadiusFindEnemy() * 2.0f);
    }
  }
}

// A saved name that names no character (or is not a plain name) would leave the
// level without a player: the default character stands in, and the saved key is
// left for the shop to put right.
BodyItem* PlayerCreators::LoadCharacter() {
  if (BodyItem* item = BodyItem::LoadByName(m_character_selected)) return item;
  // The default itself has just failed to load, so a second try would be pointless; null tells
  // OnCreate to make no player.
  if (m_character_selected == SavedGame::kDefaultCharacter) return nullptr;
  Log::Warning("Character \"" + m_character_selected + "\" cannot be created; playing " + SavedGame::kDefaultCharacter +
               " instead");
  m_character_selected = SavedGame::kDefaultCharacter;
  return BodyItem::LoadByName(m_character_selected);
}

const Object* PlayerCreators::BodyPrefab(const BodyItem& item) const {
  return m_player_type == TypePlayer::PLAYERONE ? item.GetBodyPrefab() : item.GetBodyPrefab_2();
}

// Reads the item's JSON again to learn the name that was written there, since a template that
// failed to load leaves no prefab to ask. A missing file, field or template name gives a text such
// as "(none named in m_body_prefab)".
std::string PlayerCreators::AuthoredBodyTemplate(const BodyItem& item) const {
  const char* field = m_player_type == TypePlayer::PLAYERONE ? "m_body_prefab" : "m_body_prefab_2";
  const auto file = Resources::FindFile(item.ResourcePath(), {".json"});
  const auto j = file ? ReadJsonFile(*file) : std::nullopt;
  // Points into j, so j has to stay alive until the name is copied out.
  const nlohmann::json* reference = j && j->is_object() && j->contains(field) ? &(*j)[field] : nullptr;
  if (reference && reference->is_object() && reference->contains("template") && (*reference)["template"].is_string()) {
    return "\"" + (*reference)["template"].get<std::string>() + "\"";
  }
  return std::string("(none named in ") + field + ")";
}

void PlayerCreators::LoadUpgradeLevels() {
  // The item's own name is the key, so after a fallback the default character's upgrades are
  // loaded, not those of the saved choice.
  const std::string& name = m_body_item->Name();
  m_body_item->SetLevelHealth(SavedGame::BodyUpgradeLevel(name, Constants::BUY_HEALTH, m_body_item->LevelHealth()));
  m_body_item->SetLevelArmor(SavedGame::BodyUpgradeLevel(name, Constants::BUY_ARMOR, m_body_item->LevelArmor()));
  m_body_item->SetLevelSpeed(SavedGame::BodyUpgradeLevel(name, Constants::BUY_SPEED, m_body_item->LevelSpeed()));
}

void PlayerCreators::ApplyStats() {
  PlayerStat* stat = m_player->GetComponent<PlayerStat>();
  // A body without a PlayerStat keeps its own values. One that has it must hold all four stats, as
  // the results of GetStat are used unchecked.
  if (!stat) return;
  stat->GetStat(StatType::HEALTH)->SetBaseValue(static_cast<float>(m_body_item->Health()));
  stat->GetStat(StatType::ARMOR)->SetBaseValue(m_body_item->Arrmor());
  stat->GetStat(StatType::SPEED)->SetBaseValue(static_cast<float>(m_body_item->Speed()));
  StatValue* charge = stat->GetStat(StatType::CHARGE);
  charge->SetBaseValue(m_body_item->Charge());
  // Comes after the new base value, so that the charge is filled to this character's maximum and
  // not to the prefab's.
  charge->CurrValueToMax();
}

void PlayerCreators::OnStart() {
  Object* player = m_player.Get();
  // Empty when OnCreate gave up before making a body; there is nothing to announce then.
  if (!player) return;
  Object* follow = player->Find(Constants::IS_TWO_PLAYER ? "AIM" : "AIM/CameraTarget");
  if (m_player_type == TypePlayer::PLAYERONE) {
    Messenger::Broadcast(GameEvents::SET_TRSF_TO_CAM, follow);
  } else {
    Messenger::Broadcast(GameEvents::SET_TRSF_TO_CAM_2, follow);
  }
  // The item needs no check: OnCreate makes a body only once an item has loaded.
  Messenger::Broadcast(GameEvents::SUPER_WEAPON_ICON_UPDATE, m_player_type, m_body_item->SuperWeaponIcon());
  // Both players may pick the same character: a tag over each head tells them apart.
  if (Constants::IS_TWO_PLAYER) {
    Messenger::Broadcast(GameEvents::SHOW_NAME_PLAYER, player,
                         std::string(m_player_type == TypePlayer::PLAYERONE ? "P1" : "P2"), false);
  }
}

void PlayerCreators::Describe(Fields<PlayerCreators>& f) {
  f("m_player_type", &PlayerCreators::m_player_type);
  f("m_character_selected", &PlayerCreators::m_character_selected);
  f("m_body_item", &PlayerCreators::m_body_item);
  f("m_player", &PlayerCreators::m_player);
  f("m_is_double_radius_find_player", &PlayerCreators::m_is_double_radius_find_player);
}

}  // namespace zr
