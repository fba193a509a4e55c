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
  for (const std::string& k : Keys(300, 303)) out["SelectPlayer"].push_back(k);
  out["LevelUI"] = Keys(1, 26);
  out["Congratulation"] = Keys(1, 2);
  out["Comics_1"] = Keys(1, 11);
  out["Comics_2"] = Keys(1, 7);
  for (int level = 1; level <= 10; ++level) {
    std::vector<std::string> keys = Keys(1, 3);
    for (const std::string& k : Keys(13, 16)) keys.push_back(k);
    keys.push_back("21");
    keys.push_back("22");
    out["level_" + std::to_string(level)] = keys;
  }
  for (const std::string& k : Keys(4, 12)) out["level_1"].push_back(k);
  for (const std::string& k : Keys(4, 9)) out["level_2"].push_back(k);
  return out;
}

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
    for (const char* language : kLanguages) {
      const nlohmann::json table = ReadTable(root / section / (std::string(language) + ".json"));
      std::set<std::string> keys;
      for (const auto& [key, text] : table.items()) keys.insert(key);
      EXPECT_EQ(keys, english_keys) << section << "/" << language;
    }
  }
}

}  // namespace
}  // namespace zr
