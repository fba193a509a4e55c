/*
 * Turns the device's preferred locales into one of the game's languages and converts languages to
 * and from their stored names. SDL's list goes to LanguageOfPreferredLocales, which keeps the
 * first entry, then to LanguageOfLocale, which lowers and splits the tag, looks its code up in a
 * table and tells the Chinese variants apart by script or country. Names and enum values are tied
 * by position, so the name table must follow the enum's order.
 */
#include "platform/services/system_language.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace zr {
namespace {

constexpr std::array<std::string_view, 21> kNames = {
    "Russian",
    "Belarusian",
    "Ukrainian",
    "English",
    "Spanish",
    "Portuguese",
    "German",
    "French",
    "Turkish",
    "Italian",
    "Indonesian",
    "Vietnamese",
    "Korean",
    "Japanese",
    "Chinese",
    "ChineseTraditional",
    "ChineseSimplified",
    "Hindi",
    "Thai",
    "Arabic",
    "Unknown",
};
// Catches a member added before Unknown without its name; two swapped names would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

struct CodeLanguage {
  std::string_view code;
  SystemLanguage language;
};

// Codes are in lower case because the lookup compares them with a lowered code. Both "id" and the
// older "in" give Indonesian.
constexpr CodeLanguage kCodes[] = {
    {"ru", SystemLanguage::Russian},    {"be", SystemLanguage::Belarusian}, {"uk", SystemLanguage::Ukrainian},
    {"en", SystemLanguage::English},    {"es", SystemLanguage::Spanish},    {"pt", SystemLanguage::Portuguese},
    {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},     {"tr", SystemLanguage::Turkish},
    {"it", SystemLanguage::Italian},    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"vi", SystemLanguage::Vietnamese}, {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},
    {"zh", SystemLanguage::Chinese},    {"hi", SystemLanguage::Hindi},      {"th", SystemLanguage::Thai},
    {"ar", SystemLanguage::Arabic},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese by script or region: Traditional for Taiwan, Hong Kong and Macau.
SystemLanguage ChineseVariant(const std::string& script, const std::string& country) {
  // The script is tested before the country, so "zh-Hant-CN" is Traditional although its country
  // alone would give Simplified.
  if (script == "hant") return SystemLanguage::ChineseTraditional;
  if (script == "hans") return SystemLanguage::ChineseSimplified;
  if (country == "tw" || country == "hk" || country == "mo") return SystemLanguage::ChineseTraditional;
  if (country == "cn" || country == "sg") return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  // A value outside the enum also reads as the last name, "Unknown".
  return index < kNames.size() ? kNames[index] : kNames.back();
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
  const auto* it = std::find(kNames.begin(), kNames.end(), name);
  if (it == kNames.end()) return std::nullopt;
  return static_cast<SystemLanguage>(it - kNames.begin());
}

SystemLanguage LanguageOfLocale(const Locale& locale) {
  // "zh-Hant-TW" and "zh_TW" both arrive; the first part is the language.
  const std::string language = Lower(locale.language);
  const std::size_t cut = language.find_first_of("-_");
  const std::string code = language.substr(0, cut);
  std::string script;
  std::string country = Lower(locale.country);
  if (cut != std::string::npos) {
    std::string rest = language.substr(cut + 1);
    const std::size_t next = rest.find_first_of("-_");
    const std::string part = rest.substr(0, next);
    // Four letters are a script, as in "zh-hant-tw", with the country after it; any other length
    // is taken as the country, as in "zh_tw". A country given separately wins over one in the tag.
    if (part.size() == 4) {
      script = part;
      if (country.empty() && next != std::string::npos) country = rest.substr(next + 1);
    } else if (country.empty()) {
      country = part;
    }
  }
  const auto* found =
      std::find_if(std::begin(kCodes), std::end(kCodes), [&](const CodeLanguage& c) { return c.code == code; });
  if (found == std::end(kCodes)) return SystemLanguage::Unknown;
  if (found->language == SystemLanguage::Chinese) return ChineseVariant(script, country);
  return found->language;
}

SystemLanguage LanguageOfPreferredLocales(const std::vector<Locale>& preferred) {
  return preferred.empty() ? SystemLanguage::Unknown : LanguageOfLocale(preferred.front());
}

SystemLanguage DeviceSystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return SystemLanguage::Unknown;
  std::vector<Locale> preferred;
  // SDL ends the array with an entry whose language is null. A country may be null by itself, and
  // a string_view must not be built from null.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    preferred.push_back({l->language, l->country ? l->country : ""});
  }
  const SystemLanguage language = LanguageOfPreferredLocales(preferred);
  // The Locale views point into SDL's block, so it is freed only once the language is known.
  SDL_free(locales);
  return language;
}

}  // namespace zr
