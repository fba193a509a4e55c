#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"
#include "platform/services/system_language.hpp"

namespace zr {

// The one current language of the game, kept in the saved state under "Languages".
// On the first run it follows the device's language (written at once); later runs use
// the saved choice. Only the seven languages with tables are ever current.
class LanguageGame : public Singleton<LanguageGame> {
  ZR_CLASS(LanguageGame)
 public:
  // The game of the run, made on first use; none while the game quits.
  static LanguageGame* Get() { return Instance(); }
  // The current language of the run, English when there is no instance.
  static SystemLanguage Current();

  // The language the game speaks for a device or saved language: Belarusian and
  // Ukrainian speak Russian, anything without tables speaks English.
  static SystemLanguage Supported(SystemLanguage language);
  // The start-up choice: the saved name when there is one (English for a name that is
  // no language), else the device's language. `save` tells whether to write it.
  struct StartChoice {
    SystemLanguage language;
    bool save;
  };
  static StartChoice ChooseAtStart(const std::optional<std::string>& saved, SystemLanguage device);

  void OnCreate() override;

  SystemLanguage Language() const { return m_language; }
  std::string_view LanguageName() const { return SystemLanguageName(m_language); }
  // Makes `lang` current and saves it at once; reloading tables is the caller's job.
  void SetLanguage(SystemLanguage lang);

  static void Describe(Fields<LanguageGame>& f);

 private:
  SystemLanguage m_language = SystemLanguage::English;
};

}  // namespace zr
