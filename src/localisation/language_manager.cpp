/*
 * Loads one text table per section in the current language and answers lookups by section and key.
 * The Load functions go through LoadInto, which fills the section's slot, and Text reads that slot
 * through Table. A section has to be loaded before its lookups can return anything but the
 * default.
 */
#include "localisation/language_manager.hpp"

#include "foundations/game_events.hpp"
#include "localisation/language_game.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(LanguageManager);

// The path is the root, the folder, a slash and the current language's name, so a language change
// takes effect only when a table is loaded again.
std::string LanguageManager::TablePath(std::string_view folder) {
  return std::string(kRoot) + std::string(folder) + "/" + std::string(SystemLanguageName(LanguageGame::Current()));
}

// The slot gets the new table before loading. After a failure it holds an empty table that answers
// with defaults, not the previous texts.
void LanguageManager::LoadInto(TablePtr& slot, std::string_view folder) {
  auto table = std::make_shared<LanguageJson>();
  slot = table;
  const std::string path = TablePath(folder);
  if (!table->Load(path)) Log::Warning("LOAD FALSE: " + path);
}

void LanguageManager::LoadMenu() { LoadInto(m_menu, "Menu"); }
void LanguageManager::LoadSelectPlayer() { LoadInto(m_select_player, "SelectPlayer"); }
void LanguageManager::LoadLevelUI() { LoadInto(m_level_ui, "LevelUI"); }
void LanguageManager::LoadLevel(std::string_view name_levl) { LoadInto(m_level, name_levl); }
void LanguageManager::LoadCongratulation() { LoadInto(m_congratulation, "Congratulation"); }
void LanguageManager::LoadComics_1() { LoadInto(m_comics_1, "Comics_1"); }
void LanguageManager::LoadComics_2() { LoadInto(m_comics_2, "Comics_2"); }

void LanguageManager::Load(TypeLanguage type) {
  switch (type) {
    case TypeLanguage::MENU: LoadMenu(); break;
    case TypeLanguage::SELECTPLAYER: LoadSelectPlayer(); break;
    case TypeLanguage::LEVEL_UI: LoadLevelUI(); break;
    // A level's table needs the level's name, which this call lacks; LoadLevel takes it.
    case TypeLanguage::LEVEL: break;
    case TypeLanguage::CONGRATULATION: LoadCongratulation(); break;
    case TypeLanguage::COMICS_1: LoadComics_1(); break;
    case TypeLanguage::COMICS_2: LoadComics_2(); break;
  }
}

// The level and comics tables are not reloaded here and keep their language until their next load.
// The broadcast comes last so that listeners read the new tables.
void LanguageManager::ReloadForNewLanguage() {
  LoadMenu();
  LoadSelectPlayer();
  LoadLevelUI();
  LoadCongratulation();
  Messenger::Broadcast(GameEvents::LANGUAGE_CHANGED);
}

LanguageManager::TablePtr LanguageManager::Table(TypeLanguage type) const {
  switch (type) {
    case TypeLanguage::MENU: return m_menu;
    case TypeLanguage::SELECTPLAYER: return m_select_player;
    case TypeLanguage::LEVEL_UI: return m_level_ui;
    case TypeLanguage::LEVEL: return m_level;
    case TypeLanguage::CONGRATULATION: return m_congratulation;
    case TypeLanguage::COMICS_1: return m_comics_1;
    case TypeLanguage::COMICS_2: return m_comics_2;
  }
  return nullptr;
}

std::string LanguageManager::Text(TypeLanguage type, std::string_view key, std::string_view def) {
  LanguageManager* manager = Get();
  if (!manager) return std::string(def);
  // The shared pointer keeps the table alive during the lookup even if the slot is replaced.
  const TablePtr table = manager->Table(type);
  return table ? table->Get(key, def) : std::string(def);
}

void LanguageManager::FillText(TypeLanguage type, std::string_view key, ::zr::Text* text) {
  if (!text) return;
  // An empty default marks a missing entry, so an entry that is itself empty also leaves the
  // widget unchanged.
  const std::string value = Text(type, key, "");
  if (!value.empty()) text->SetText(value);
}

}  // namespace zr
