/*
 * Checks the shipped language tables, one JSON file per section and language, against what the
 * game asks for. The first test starts from a fixed list of keys per section and also requires the
 * seven languages to hold the same keys as English. The second starts from the assets: it walks
 * the JSON of scenes and prefabs, collects the keys their labels name, and looks them up in the
 * tables of the three sections a label can point to. Both read files through ReadTable, which does
 * not throw on bad JSON, so the callers judge the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace zr {
namespace {

const char* const kLanguages[] = {"Russian", "English", "Spanish", "Portuguese", "German", "French", "Turkish"};

// Both ends are included, so Keys(1, 3) gives "1", "2", "3". Keys are strings because the tables
// are JSON objects.
std::vector<std::string> Keys(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(std::to_string(k));
  return out;
}

// The keys the game's code and scenes ask for, per section.
std::map<std::string, std::vector<std::string>> RequiredKeys() {
  std::map<std::string, std::vector<std::string>> out;
  out["Menu"] = Keys(1, 14);
  out["SelectPlayer"] = Keys(1, 15);
  out["LevelUI"] = Keys(1, 26);
  for (const char* key : {"27", "32", "33", "39", "40"}) out["LevelUI"].push_back(key);
  out["SelectPlayer"].push_back("27");
  out["Congratulation"] = Keys(1, 4);
  out["Comics_1"] = Keys(1, 11);
  out["Comics_2"] = Keys(1, 7);
  // Levels share nine keys: 1 to 3, 13 to 16, 21 and 22.
  for (int level = 1; level <= 10; ++level) {
    std::vector<std::string> keys = Keys(1, 3);
    for (const std::string& k : Keys(13, 16)) keys.push_back(k);
    keys.push_back("21");
    keys.push_back("22");
    out["level_" + std::to_string(level)] = keys;
  }
  // These additions must follow the loop, which assigns whole lists and would overwrite them.
  // Level 1 ends with 1 to 16 plus 21 and 22, level 2 with 1 to 9, 13 to 16, 21 and 22.
  for (const std::string& k : Keys(4, 12)) out["level_1"].push_back(k);
  for (const std::string& k : Keys(4, 9)) out["level_2"].push_back(k);
  return out;
}

// With exceptions off, malformed or empty text gives a discarded value, for which is_object() is
// false.
nlohmann::json ReadTable(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// Every section speaks all seven languages with the same keys, and every text the game
// asks for is there and not empty.
TEST(LanguageTablesTest, EverySectionHasEveryKeyInAllSevenLanguages) {
  const fs::path root = fs::path(ZR_ASSET_DIR) / "Json" / "Language";
  for (const auto& [section, required] : RequiredKeys()) {
    std::set<std::string> english_keys;
    for (const char* language : kLanguages) {
      const fs::path file = root / section / (std::string(language) + ".json");
      // Checked before reading, because ReadTable gives the same discarded value for a missing
      // file as for a malformed one.
      ASSERT_TRUE(fs::exists(file)) << file;
      const nlohmann::json table = ReadTable(file);
      ASSERT_TRUE(table.is_object()) << file;
      std::set<std::string> keys;
      for (const auto& [key, text] : table.items()) {
        EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << file << " key " << key;
        keys.insert(key);
      }
      for (const std::string& key : required) EXPECT_TRUE(keys.count(key)) << file << " lacks " << key;
      if (std::string(language) == "English") english_keys = keys;
    }
    // Needs a second pass: Russian comes before English in kLanguages, so english_keys is still
    // empty when the Russian table is first read.
    for (const char* language : kLanguages) {
      const nlohmann::json table = ReadTable(root / section / (std::string(language) + ".json"));
      std::set<std::string> keys;
      for (const auto& [key, text] : table.items()) keys.insert(key);
      EXPECT_EQ(keys, english_keys) << section << "/" << language;
    }
  }
}

// Indexed by a label's m_type: 0 is Menu, 1 SelectPlayer, 2 LevelUI. The lookup loop in the last
// test counts to 3 to match.
const char* const kSectionOfType[] = {"Menu", "SelectPlayer", "LevelUI"};

// The keys labels in scenes and templates ask for: a UITextLanguage component gives its
// section, an override of one given on a template instance may leave it to the template.
void CollectLabelKeys(const nlohmann::json& j, std::vector<std::pair<int, std::string>>& out) {
  auto type_of = [](const nlohmann::json& fields, int fallback) {
    return fields.contains("m_type") && fields["m_type"].is_number_integer() ? fields["m_type"].get<int>() : fallback;
  };
  auto key_of = [](const nlohmann::json& fields) {
    return fields.contains("m_key") && fields["m_key"].is_string() ? fields["m_key"].get<std::string>() : "";
  };
  if (j.is_object()) {
    // A whole component without m_type counts as type 2, LevelUI. An override without one gets -1,
    // meaning its section is unknown here.
    if (j.contains("type") && j["type"] == "UITextLanguage") out.emplace_back(type_of(j, 2), key_of(j));
    if (j.contains("UITextLanguage") && j["UITextLanguage"].is_object()) {
      out.emplace_back(type_of(j["UITextLanguage"], -1), key_of(j["UITextLanguage"]));
    }
    for (const auto& [key, value] : j.items()) CollectLabelKeys(value, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectLabelKeys(value, out);
  }
}

// Every key a label of a scene or template names is in its section in all seven
// languages, so no label keeps its authored English text in another language.
TEST(LanguageTablesTest, EveryKeyALabelNamesIsInItsTable) {
  const fs::path assets(ZR_ASSET_DIR);
  std::map<std::string, std::map<std::string, std::set<std::string>>> keys;  // section -> language -> keys
  for (const char* section : kSectionOfType) {
    for (const char* language : kLanguages) {
      const nlohmann::json table =
          ReadTable(assets / "Json" / "Language" / section / (std::string(language) + ".json"));
      for (const auto& [key, text] : table.items()) keys[section][language].insert(key);
    }
  }
  int checked = 0;
  for (const char* folder : {"Scenes", "Prefabs"}) {
    for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::vector<std::pair<int, std::string>> labels;
      CollectLabelKeys(ReadTable(entry.path()), labels);
      for (const auto& [type, key] : labels) {
        if (key.empty()) continue;
        ++checked;
        for (const char* language : kLanguages) {
          bool found = false;
          for (int t = 0; t < 3; ++t) {
            // For type -1 a hit in one of the three sections is enough.
            if ((type == t || type < 0) && keys[kSectionOfType[t]][language].contains(key)) found = true;
          }
          EXPECT_TRUE(found) << entry.path() << ": key " << key << " of section " << type << " in " << language;
        }
      }
    }
  }
  // Guards against a walk that collects next to nothing, which would let the loop above pass
  // without testing labels.
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace zr
