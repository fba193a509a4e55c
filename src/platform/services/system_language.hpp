#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zr {

// The languages the device can report. The names are stored in the saved state and
// used in resource paths: never rename a member.
enum class SystemLanguage {
  Russian,
  Belarusian,
  Ukrainian,
  English,
  Spanish,
  Portuguese,
  German,
  French,
  Turkish,
  Italian,
  Indonesian,
  Vietnamese,
  Korean,
  Japanese,
  Chinese,
  ChineseTraditional,
  ChineseSimplified,
  Hindi,
  Thai,
  Arabic,
  Unknown,
};

// "Russian", "ChineseTraditional", "Unknown".
std::string_view SystemLanguageName(SystemLanguage language);
// Exactly a member's name; none for anything else (other case, spaces, numbers).
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// One locale as the system gives it: an ISO 639 language code ("pt", "zh", also
// "zh-Hant") and an optional ISO 3166 country ("BR", "TW"). Codes in any case.
struct Locale {
  std::string_view language;
  std::string_view country;
};
SystemLanguage LanguageOfLocale(const Locale& locale);
// The system language is the user's first preferred locale: Unknown when there is
// none or the game has no such language.
SystemLanguage LanguageOfPreferredLocales(const std::vector<Locale>& preferred);
// The device's language, from SDL's preferred locales.
SystemLanguage DeviceSystemLanguage();

}  // namespace zr
