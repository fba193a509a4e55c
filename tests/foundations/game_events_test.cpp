#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "foundations/game_events.hpp"
#include "platform/core/engine.hpp"

namespace zr {
namespace {

// Two declarations of one event name with different payloads would turn every
// broadcast of one of them into a payload error for the other's listeners. The
// declarations are read from the sources, so an event added anywhere is checked.
TEST(GameEventsTest, NoEventNameIsDeclaredWithTwoPayloads) {
  const std::filesystem::path src = std::filesystem::path(ZR_ASSET_DIR).parent_path() / "src";
  const std::regex declaration(R"re(EventName<(.*)>\s+\w+\{"([^"]+)"\})re");
  std::map<std::string, std::set<std::string>> payloads_by_name;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".hpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, declaration)) payloads_by_name[m[2]].insert(m[1]);
    }
  }
  ASSERT_TRUE(payloads_by_name.contains(std::string(GameEvents::NEXT_LEVEL.name)));
  for (const auto& [name, payloads] : payloads_by_name) EXPECT_EQ(payloads.size(), 1u) << name;
}

TEST(GameEventsTest, ATypedBroadcastReachesAListenerOfThePlainName) {
  Engine engine;
  int credited = 0;
  int owner = 0;
  Messenger::AddListener<int>(Constants::CHANGE_MONEY, &owner, std::function<void(int)>([&](int m) { credited += m; }));
  Messenger::Broadcast(GameEvents::CHMONEY, 25);
  EXPECT_EQ(credited, 25);
  Messenger::RemoveListener(Constants::CHANGE_MONEY, &owner);
}

}  // namespace
}  // namespace zr
