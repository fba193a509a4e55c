#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "localisation/language_json.hpp"
#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// The loaded language table of each section of the game, in the current language.
// A section is empty until it is first loaded; every later load replaces its table,
// so a table once handed out never changes. A failed load still leaves a table (one
// that answers every key with the caller's default) and writes "LOAD FALSE: " and the
// path to the log.
class LanguageManager : public Singleton<LanguageManager> {
  ZR_CLASS(LanguageManager)
 public:
  // Sections; the values are fixed.
  enum class TypeLanguage : int {
    MENU = 0,
    SELECTPLAYER = 1,
    LEVEL_UI = 2,
    LEVEL = 3,
    CONGRATULATION = 4,
    COMICS_1 = 5,
    COMICS_2 = 6,
  };

  using TablePtr = std::shared_ptr<const LanguageJson>;
  static constexpr const char* kRoot = "Json/Language/";

  // The manager of the run, made on first use; none while the game quits.
  static LanguageManager* Get() { return Instance(); }

  // "Json/Language/<folder>/<language name of the game>".
  static std::string TablePath(std::string_view folder);

  void LoadMenu();
  void LoadSelectPlayer();
  void LoadLevelUI();
  // The level section from the folder named after the level's scene ("level_3").
  void LoadLevel(std::string_view name_levl);
  void LoadCongratulation();
  void LoadComics_1();
  void LoadComics_2();
  // Loads a section by its type; LEVEL needs a scene name, so it is not loaded here.
  void Load(TypeLanguage type);
  // After the player chose another language: the sections the menu holds (Menu,
  // SelectPlayer, LevelUI and Congratulation) load again in it, then every label
  // hears "LanguageChanged" and looks its text up again. A level's and the comics'
  // tables stay as they are until their scenes load them.
  void ReloadForNewLanguage();

  // The tables; none until the section was loaded once. A holder may keep one.
  TablePtr Menu() const { return m_menu; }
  TablePtr SelectPlayer() const { return m_select_player; }
  TablePtr LevelUI() const { return m_level_ui; }
  TablePtr Level() const { return m_level; }
  TablePtr Congratulation() const { return m_congratulation; }
  TablePtr Comics_1() const { return m_comics_1; }
  TablePtr Comics_2() const { return m_comics_2; }
  TablePtr Table(TypeLanguage type) const;

  // A text of a section, or `def` when the section or the key is missing.
  static std::string Text(TypeLanguage type, std::string_view key, std::string_view def);

  // Puts the section's text for `key` on `text` when the section is loaded and the
  // text is not empty; the widget keeps its own text otherwise.
  static void FillText(TypeLanguage type, std::string_view key, ::zr::Text* text);

  static void Describe(Fields<LanguageManager>&) {}

 private:
  // Puts a fresh table into `slot` first, so the slot is filled whatever the outcome.
  static void LoadInto(TablePtr& slot, std::string_view folder);

  TablePtr m_menu;
  TablePtr m_select_player;
  TablePtr m_level_ui;
  TablePtr m_level;
  TablePtr m_congratulation;
  TablePtr m_comics_1;
  TablePtr m_comics_2;
};

}  // namespace zr
