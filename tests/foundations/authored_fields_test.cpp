// What a scene may author: the game's run-time state is shown in the dump, but a file
// that sets it is an error, as an unknown field is; a number with a bound is limited
// when it is read, as its setter limits it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "../support/program_run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/object_builder.hpp"

namespace zr {
namespace {

class AuthoredFieldsTest : public ::testing::Test {
 protected:
  // Loads `scene` from a file and answers the file's path; the load itself succeeds.
  std::string Load(const nlohmann::json& scene) {
    const std::string file = dir.Write("scene.json", scene.dump());
    EXPECT_TRUE(ObjectBuilder::LoadScene(file, engine.ActiveScene()));
    return file;
  }
  // The current value of `field` of the component `type` on the root `object`, as the
  // dump writes it.
  nlohmann::json Value(const std::string& object, const std::string& type, const std::string& field) {
    Object* o = engine.ActiveScene().FindRoot(object);
    if (!o) return "no object " + object;
    for (const auto& c : o->Components()) {
      if (c->ClassName() != type) continue;
      const FieldInfo* f = c->Class().FindField(field);
      return f ? f->write(c->Class().from_component(c.get())) : nlohmann::json("no field " + field);
    }
    return "no component " + type;
  }

  ScratchDir dir{"zr_authored_fields"};
  Engine engine;
};

TEST_F(AuthoredFieldsTest, ASceneThatSetsRunTimeStateGetsAnErrorAndTheGameKeepsItsOwnValue) {
  struct Case {
    const char* type;
    const char* field;
    nlohmann::json value;
  };
  const Case cases[] = {{"PlayerController", "m_is_dead", true},  {"PlayerController", "m_aim_x", 3},
                        {"PlayerController", "m_prev_angle", 45}, {"AIZombie", "m_state_ai", 1},
                        {"EnemyStat", "m_is_dead", true},         {"SafeWithMoney", "m_is_take", true}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.field);
    const std::string name = "O" + std::to_string(index++);
    LogCapture log;
    const std::string file =
        Load({{"objects", {{{"name", name}, {"components", {{{"type", c.type}, {c.field, c.value}}}}}}}});
    EXPECT_TRUE(log.Contains(file + ": /objects/0/components/0/" + c.field + ": run-time state"));
    // The dump still shows the field, at the game's value.
    const nlohmann::json kept = Value(name, c.type, c.field);
    EXPECT_FALSE(kept.is_string()) << kept;
    EXPECT_NE(kept, c.value);
  }
}

TEST_F(AuthoredFieldsTest, AnOverrideOfRunTimeStateIsAnErrorTooAndAuthoredNeighboursStillLoad) {
  LogCapture log;
  // A zombie from the enemies' common template, as the levels place them.
  const std::string file =
      Load({{"objects",
             {{{"template", "Prefabs/Enemies/Base"},
               {"name", "Z"},
               {"fields", {{"AIZombie", {{"m_in_attack_mode", true}, {"m_radius_find_player", 7}}}}}}}}});
  EXPECT_TRUE(log.Contains(file + ": /objects/0/fields/AIZombie/m_in_attack_mode: run-time state"));
  EXPECT_FALSE(log.Contains("m_radius_find_player"));
  EXPECT_EQ(Value("Z", "AIZombie", "m_radius_find_player"), 7.0);
}

TEST_F(AuthoredFieldsTest, ABoundedNumberOutsideItsRangeIsLimitedWhenReadWithAnErrorNamingThePlace) {
  struct Case {
    const char* type;
    const char* field;
    double value;
    double kept;
    const char* error;  // none when the value is in range
  };
  const Case cases[] = {
      {"SimpleGun", "m_shooting_rate", 0.01, 0.09, "the value 0.01 is below 0.09; limited to 0.09"},
      {"SimpleGun", "m_accuracy_of_fire", -5, 0, "the value -5 is below 0; limited to 0"},
      {"SimpleGun", "m_shooting_rate", 0.3, 0.3, nullptr},
      {"Gun", "m_shooting_rate", 0.05, 0.09, "the value 0.05 is below 0.09; limited to 0.09"},
      {"FadeImage", "m_alpha_fade", 1.5, 1, "the value 1.5 is outside 0 to 1; limited to 1"},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.field + " = " + std::to_string(c.value));
    const std::string name = "O" + std::to_string(index++);
    LogCapture log;
    const std::string file =
        Load({{"objects", {{{"name", name}, {"components", {{{"type", c.type}, {c.field, c.value}}}}}}}});
    if (c.error) {
      EXPECT_TRUE(log.Contains(file + ": /objects/0/components/0/" + c.field + ": " + c.error));
    } else {
      EXPECT_FALSE(log.Contains(c.field));
    }
    const nlohmann::json kept = Value(name, c.type, c.field);
    ASSERT_TRUE(kept.is_number()) << kept;
    EXPECT_NEAR(kept.get<double>(), c.kept, 1e-6);
  }
}

}  // namespace
}  // namespace zr
