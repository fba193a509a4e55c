/*
 * Checks how C++ values turn into JSON for the state dump, and that broadcasts reach a recorder
 * with their arguments converted the same way. The first test compares a table of converted values
 * with the JSON expected for each. The second installs a recorder on the messenger, broadcasts
 * with and without arguments, and then removes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/dump_json.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

class Marker : public Component {
  ZR_CLASS(Marker)
};
ZR_DEFINE_CLASS(Marker);

// A negative enumerator on a short base shows that the dump writes the signed underlying number,
// not the name.
enum class Lane : short { LEFT = -1, RIGHT = 2 };
struct Opaque {};
// A type with its own DumpJson supplies its JSON itself; Opaque has none and falls back to a
// string.
struct Custom {
  nlohmann::json DumpJson() const { return {{"speaker", "Boss"}}; }
};

TEST(DumpValueTest, ValuesReadInTheDumpAsPlainJson) {
  Engine engine;
  Object* root = engine.CreateObject("Root");
  Object* child = engine.CreateObject("Child", root);
  Marker* marker = child->AddComponent<Marker>();
  Object* none = nullptr;
  Ref<Object> gone(engine.CreateObject("Gone"));
  // Destroy only takes effect at the end of a frame, so the tick is needed before the Ref reads as
  // empty and dumps as null.
  engine.Destroy(gone.Get());
  engine.Tick(1.0 / 60);

  const std::vector<std::pair<nlohmann::json, nlohmann::json>> cases = {
      {ToDumpJson(0.2f), 0.2},  // the float's shortest form, not 0.200000003
      {ToDumpJson(true), true},
      {ToDumpJson(-3), -3},
      {ToDumpJson(4000000000u), 4000000000u},
      {ToDumpJson(1.5), 1.5},
      {ToDumpJson(Lane::LEFT), -1},
      {ToDumpJson(std::string("CRIT")), "CRIT"},
      {ToDumpJson(Vector3{0.1f, -2, 3}), {0.1, -2.0, 3.0}},
      {ToDumpJson(Color{1, 0.5f, 0, 1}), {1.0, 0.5, 0.0, 1.0}},
      {ToDumpJson(none), nullptr},
      {ToDumpJson(child), "Root/Child"},
      {ToDumpJson(marker), {{"object", "Root/Child"}, {"component", "Marker"}}},
      {ToDumpJson(gone), nullptr},
      {ToDumpJson(Custom{}), {{"speaker", "Boss"}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
  EXPECT_TRUE(ToDumpJson(Opaque{}).is_string()) << "a type the dump does not know shows its name";
}

TEST(DumpValueTest, TheBusRecordsEachBroadcastWithItsPayloadInOrder) {
  Engine engine;
  Object* hero = engine.CreateObject("Hero");
  std::vector<std::pair<std::string, nlohmann::json>> heard;
  Messenger::SetRecorder([&](const std::string& name, nlohmann::json args) { heard.emplace_back(name, args); });
  Messenger::Broadcast("TxR", Vector3{4, -1.5f, 0}, std::string("18"), hero);
  Messenger::Broadcast("PlEntry");
  // The recorder captures the local list by reference and is set through a static call, so it must
  // be removed before the list goes out of scope.
  Messenger::SetRecorder(nullptr);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, "TxR");
  EXPECT_EQ(heard[0].second, nlohmann::json({{4.0, -1.5, 0.0}, "18", "Hero"}));
  // A broadcast without arguments records an empty array rather than null, so a reader can treat
  // the payload as a list in both cases.
  EXPECT_EQ(heard[1].second, nlohmann::json::array());
}

}  // namespace
}  // namespace zr
