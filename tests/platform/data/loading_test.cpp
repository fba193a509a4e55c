/*
 * Tests how scenes, templates and assets described in JSON become live objects. LoadScene builds
 * objects and components from a file and sets the fields that each class names in its Describe
 * function, Resources finds templates and assets by path, and Instantiate copies a template. The
 * tests write their scene files to a scratch folder and take the templates and assets from the
 * game's resource paths. A wrong value or name is logged with its place in the file and loading
 * goes on, but a file that is not valid JSON fails as a whole.
 */
#include <gtest/gtest.h>

#include "../../support/program_run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/asset.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"

namespace zr {
namespace {

// Has a Describe of its own, so it can be nested as a field in both the asset and the component
// below.
struct Packet {
  float m_damage = 1;
  int m_kind = 0;
  static void Describe(Fields<Packet>& f) {
    f("m_damage", &Packet::m_damage);
    f("m_kind", &Packet::m_kind);
  }
};

class Weapon : public Asset {
  ZR_CLASS(Weapon)
 public:
  static void Describe(Fields<Weapon>& f) {
    f("m_name", &Weapon::m_name);
    f("m_packet", &Weapon::m_packet);
  }
  std::string m_name;
  Packet m_packet;
};
ZR_REGISTER_CLASS(Weapon);

class Gunner : public Component {
  ZR_CLASS(Gunner)
 public:
  // The strings are the keys accepted in JSON. A key that is not listed, such as m_speeed in the
  // test below, is logged as an unknown field.
  static void Describe(Fields<Gunner>& f) {
    f("m_speed", &Gunner::m_speed);
    f("m_muzzle", &Gunner::m_muzzle);
    f("m_other", &Gunner::m_other);
    f("m_points", &Gunner::m_points);
    f("m_packet", &Gunner::m_packet);
    f("m_weapon", &Gunner::m_weapon);
    f("m_color", &Gunner::m_color);
  }
  float m_speed = 1;
  // Written in JSON as an object with a "path". When a template is copied, a reference into its
  // own tree is turned to the copy's object.
  Ref<Object> m_muzzle;
  Ref<Object> m_other;
  std::vector<Vector2> m_points;
  Packet m_packet;
  // Points at a shared asset: Resources gives out the same Weapon for the same path, so a change
  // through one holder shows in the others.
  Weapon* m_weapon = nullptr;
  Color m_color;
};
ZR_REGISTER_CLASS(Gunner);

class LoadingTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) { return dir.Write(name, text); }
  ScratchDir dir{"zr_load"};
  Engine engine;
};

TEST_F(LoadingTest, ErrorsNameTheFileAndTheJsonPathAndTheRestStillLoads) {
  // One file holds five separate mistakes, so a single load shows that none of them hides another.
  const std::string file = Write("broken.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Gunner", "m_speed": "fast", "m_speeed": 2, "m_color": "#ff9f1c"}]},
    {"name": "B", "layer": "NoSuchLayer", "components": [{"type": "NoSuchClass"}],
     "children": [{"name": "C", "components": [{"type": "Gunner", "m_muzzle": {"path": "A/Missing"}}]}]}
  ]})");
  LogCapture log;
  // True does not mean free of errors: wrong fields, layers, classes and references are logged,
  // and the load still succeeds.
  ASSERT_TRUE(ObjectBuilder::LoadScene(file, engine.ActiveScene()));
  EXPECT_TRUE(log.Contains(file + ": /objects/0/components/0/m_speed: expected a number"));
  EXPECT_TRUE(log.Contains(file + ": /objects/0/components/0/m_speeed: unknown field of Gunner"));
  EXPECT_TRUE(log.Contains(file + ": /objects/1/layer: unknown layer \"NoSuchLayer\""));
  EXPECT_TRUE(log.Contains(file + ": /objects/1/components/0: unknown component class \"NoSuchClass\""));
  // Indices count from zero, so this path leads to C, the first child of the second object. No
  // object called Missing exists under A.
  EXPECT_TRUE(log.Contains(file + ": /objects/1/children/0/components/0/m_muzzle: no object at path 'A/Missing'"));
  Object* a = engine.ActiveScene().Find("A");
  ASSERT_NE(a, nullptr);
  auto* g = a->GetComponent<Gunner>();
  EXPECT_FLOAT_EQ(g->m_speed, 1);  // the bad value left the default
  // The green part of #ff9f1c is 9f, which is 159 of 255, about 0.624.
  EXPECT_NEAR(g->m_color.g, 0x9f / 255.0f, 1e-5f);
  // B has an unknown layer and an unknown component, yet it and its child are built.
  EXPECT_NE(engine.ActiveScene().Find("B/C"), nullptr);
}

TEST_F(LoadingTest, MalformedJsonIsReportedWithLineAndColumn) {
  const std::string file = Write("syntax.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}");
  LogCapture log;
  EXPECT_FALSE(ObjectBuilder::LoadScene(file, engine.ActiveScene()));
  EXPECT_TRUE(log.Contains(file + ": line 2, column"));
}

TEST_F(LoadingTest, TemplatesInstanceWithOverridesAndClonesRemapTheirOwnReferences) {
  Object* tmpl = Resources::LoadTemplate("Prefabs/TestGunner");
  ASSERT_NE(tmpl, nullptr);
  // "fields" sets values by component class on the copy's root, while "overrides" reaches a child
  // by its path, here moving the muzzle to x = 2.
  const std::string file = Write("instances.json", R"({"objects": [
    {"name": "Target"},
    {"template": "Prefabs/TestGunner", "name": "G1", "position": [5, 0],
     "fields": {"Gunner": {"m_speed": 9, "m_other": {"path": "Target"}}},
     "overrides": {"Arm/Muzzle": {"position": [2, 0, 0]}}}
  ]})");
  ASSERT_TRUE(ObjectBuilder::LoadScene(file, engine.ActiveScene()));
  Object* g1 = engine.ActiveScene().Find("G1");
  ASSERT_NE(g1, nullptr);
  auto* gunner = g1->GetComponent<Gunner>();
  EXPECT_FLOAT_EQ(gunner->m_speed, 9);
  EXPECT_FLOAT_EQ(tmpl->GetComponent<Gunner>()->m_speed, 3);  // the template is untouched
  // The reference into the template's own tree points at the copy's muzzle.
  EXPECT_EQ(gunner->m_muzzle.Get(), g1->Find("Arm/Muzzle"));
  // Target lies outside the template's tree, so the reference is to the scene's own object and not
  // to a copy.
  EXPECT_EQ(gunner->m_other.Get(), engine.ActiveScene().Find("Target"));
  EXPECT_FLOAT_EQ(g1->Find("Arm/Muzzle")->GetTransform().LocalPosition().x, 2);
  ASSERT_EQ(gunner->m_points.size(), 2u);
  EXPECT_FLOAT_EQ(gunner->m_packet.m_damage, 12);

  // Assets are shared: the same object for the same path for the whole run.
  ASSERT_NE(gunner->m_weapon, nullptr);
  EXPECT_EQ(gunner->m_weapon, Resources::Load<Weapon>("Items/TestRifle"));
  EXPECT_EQ(gunner->m_weapon->ResourceName(), "TestRifle");
  // LoadAll answers with the same pointer that the gunner holds, not with a second copy of the
  // asset.
  EXPECT_EQ(Resources::LoadAll<Weapon>("Items"), (std::vector<Weapon*>{gunner->m_weapon}));

  // Live templates: a value written into the template reaches later copies only.
  tmpl->GetComponent<Gunner>()->m_speed = 4;
  Object* later = Instantiate(*tmpl, {1, 2, 0}, 90.0f);
  EXPECT_FLOAT_EQ(later->GetComponent<Gunner>()->m_speed, 4);
  EXPECT_FLOAT_EQ(gunner->m_speed, 9);
  EXPECT_NEAR(later->GetTransform().Rotation(), 90, 1e-4f);
}

TEST_F(LoadingTest, UnsafeAndMissingResourcePathsAnswerNone) {
  EXPECT_EQ(Resources::LoadTemplate("../etc/passwd"), nullptr);
  EXPECT_EQ(Resources::LoadAsset("/etc/passwd"), nullptr);
  // A missing asset gives the same null as a refused path, so a caller cannot tell them apart by
  // the result.
  EXPECT_EQ(Resources::LoadAsset("Items/Nope"), nullptr);
  // Begins inside Items, but its two steps up lead above the starting folder.
  EXPECT_FALSE(Resources::IsSafePath("Items/../../x"));
  EXPECT_FALSE(Resources::IsSafePath("C:Items"));
  EXPECT_TRUE(Resources::IsSafePath("Items/Weapons/MIP400"));
  EXPECT_TRUE(Resources::LoadText("Items/TestRifle").has_value());
}

}  // namespace
}  // namespace zr
