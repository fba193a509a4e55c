/*
 * Picks the game's language at start and saves later changes. OnCreate passes the saved name and
 * the device language to ChooseAtStart, which maps the one it uses through Supported, and writes
 * the result only on a first start. Static callers read it through Current.
 */
#include "localisation/language_game.hpp"

#include "foundations/saved_game.hpp"
#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/services/platform_services.hpp"

namespace zr {

ZR_REGISTER_CLASS(LanguageGame);

void LanguageGame::Describe(Fields<LanguageGame>& f) { f("m_language", &LanguageGame::m_language); }

SystemLanguage LanguageGame::Current() {
  const LanguageGame* game = Get();
  return game ? game->Language() : SystemLanguage::English;
}

SystemLanguage LanguageGame::Supported(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Russian:
    case SystemLanguage::Belarusian:
    case SystemLanguage::Ukrainian: return SystemLanguage::Russian;
    case SystemLanguage::Spanish:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Turkish:
    case SystemLanguage::French:
    case SystemLanguage::German: return language;
    default: return SystemLanguage::English;
  }
}

LanguageGame::StartChoice LanguageGame::ChooseAtStart(const std::optional<std::string>& saved, SystemLanguage device) {
  if (saved) {
    const std::optional<SystemLanguage> parsed = ParseSystemLanguage(*saved);
    // The mapped language is not written back: a saved Ukrainian gives Russian here while the
    // stored name stays as it was.
    return {parsed ? Supported(*parsed) : SystemLanguage::English, false};
  }
  return {Supported(device), true};
}

void LanguageGame::OnCreate() {
  const StartChoice choice = ChooseAtStart(SavedGame::Language(), PlatformServices::DeviceLanguage());
  m_language = choice.language;
  if (choice.save) {
    // From here on a saved name exists, so a later change of the device language no longer
    // matters.
    SavedGame::SetLanguage(SystemLanguageName(m_language));
    SavedState::Flush();
    Log::Info("LanguageGame: first start, the game speaks " + std::string(LanguageName()));
  }
}

// Expects a language that has tables, as lang is not passed through Supported.
void LanguageGame::SetLanguage(SystemLanguage lang) {
  m_language = lang;
  SavedGame::SetLanguage(SystemLanguageName(lang));
  SavedState::Flush();
}

}  // namespace zr
