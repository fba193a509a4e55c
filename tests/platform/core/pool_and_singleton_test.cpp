/*
 * Tests the object pool and the base class for components that exist once. The pool keeps a stack
 * of inactive copies for a template: Preload fills it, Spawn takes a copy or makes one when the
 * stack is empty, and Despawn deactivates a copy and puts it back. The singleton tests follow
 * Instance as it finds or creates the component, keeps it through scene loads and answers null
 * after its destruction.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/singleton.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {
namespace {

class Pooled : public Component {
  ZR_CLASS(Pooled)
 public:
  static void Describe(Fields<Pooled>& f) { f("m_hp", &Pooled::m_hp); }
  // The position as seen inside OnEnable. Reading it after Spawn returns could not show whether
  // the copy was placed before it was activated.
  Vector3 enabled_at{};
  int enables = 0;
  int m_hp = 10;
  void OnEnable() override {
    enabled_at = GetTransform().Position();
    ++enables;
  }
};
ZR_REGISTER_CLASS(Pooled);

class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    // The template lives in the template scene, so loading another scene does not take it away and
    // it can still be spawned from afterwards.
    tmpl = engine.TemplateScene().CreateRoot("Coin");
    tmpl->AddComponent<Pooled>();
  }
  Engine engine;
  Object* tmpl = nullptr;
};

TEST_F(PoolTest, SpawnPlacesBeforeActivatingAndReusesDespawnedCopies) {
  SimplePool::Preload(tmpl, 2);
  EXPECT_EQ(SimplePool::Available(tmpl), 2);
  Object* first = SimplePool::Spawn(tmpl, {3, 4, 0});
  EXPECT_EQ(first->GetComponent<Pooled>()->enabled_at, Vector3(3, 4, 0));
  SimplePool::Despawn(first);
  EXPECT_FALSE(first->ActiveSelf());
  Object* again = SimplePool::Spawn(tmpl, {5, 0, 0});
  // Last in, first out: another preloaded copy is waiting, yet the one just despawned comes back.
  EXPECT_EQ(again, first);
  // One enable for each Spawn, so preloading did not run OnEnable.
  EXPECT_EQ(again->GetComponent<Pooled>()->enables, 2);
  // The stack runs dry: a new copy is made.
  Object* x = SimplePool::Spawn(tmpl, {});
  // x took the last preloaded copy, so y is the one newly made.
  Object* y = SimplePool::Spawn(tmpl, {});
  EXPECT_NE(x, y);
  EXPECT_NE(y, again);
}

TEST_F(PoolTest, ASecondDespawnIsIgnoredAndNeverHandsOutAnActiveObject) {
  Object* o = SimplePool::Spawn(tmpl, {});
  SimplePool::Despawn(o);
  SimplePool::Despawn(o);
  // Had the second Despawn pushed o again, this would be 2 and both spawns below would return o.
  EXPECT_EQ(SimplePool::Available(tmpl), 1);
  Object* a = SimplePool::Spawn(tmpl, {});
  Object* b = SimplePool::Spawn(tmpl, {});
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(PoolTest, DespawnOfAnObjectFromNoPoolDestroysIt) {
  Object* placed = engine.CreateObject("placed");
  Ref<Object> ref(placed);
  SimplePool::Despawn(placed);
  // The object is marked at once and can still be asked; the Ref is checked after the Tick, when
  // the plain pointer must no longer be used.
  EXPECT_TRUE(placed->IsDestroyed());
  engine.Tick(1.0 / 60);
  EXPECT_FALSE(ref);
}

TEST_F(PoolTest, CopiesDestroyedByASceneUnloadAreForgotten) {
  SimplePool::Preload(tmpl, 3);
  engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
  engine.LoadSceneNow("next");
  // The unload destroyed the three waiting copies. A stack that still held them would hand a dead
  // object to the next Spawn.
  EXPECT_EQ(SimplePool::Available(tmpl), 0);
  Object* fresh = SimplePool::Spawn(tmpl, {1, 1, 0});
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->ActiveInHierarchy());
}

TEST_F(PoolTest, CopiesTakeTheTemplatesCurrentValues) {
  tmpl->GetComponent<Pooled>()->m_hp = 99;
  Object* o = SimplePool::Spawn(tmpl, {});
  EXPECT_EQ(o->GetComponent<Pooled>()->m_hp, 99);
}

class Manager : public Singleton<Manager> {
  ZR_CLASS(Manager)
};
ZR_REGISTER_CLASS(Manager);

TEST(SingletonTest, CreatedOnceKeptAcrossLoadsAndGoneAfterDestruction) {
  Engine engine;
  engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
  LogCapture log;
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetObject()->Name(), "(singleton) Manager");
  EXPECT_TRUE(log.Contains("[Singleton] An instance of Manager"));
  engine.LoadSceneNow("other");
  EXPECT_EQ(Manager::Instance(), m);
  engine.Destroy(m->GetObject());
  engine.Tick(1.0 / 60);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(
      "[Singleton] Instance 'Manager' already destroyed on application quit. Won't create again - returning null."));
}

TEST(SingletonTest, AFoundInstanceIsUsedAndKeptAndTwoAreAnError) {
  {
    // The inner scope ends this engine and its Manager before the second half builds its own.
    Engine engine;
    engine.SetSceneBuilder([](const std::string&, Scene&) { return true; });
    LogCapture log;
    Manager* placed = engine.CreateObject("Placed")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), placed);
    EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Placed"));
    engine.LoadSceneNow("other");
    EXPECT_EQ(Manager::Instance(), placed);
  }
  Engine engine;
  LogCapture log;
  Manager* first = engine.CreateObject("One")->AddComponent<Manager>();
  engine.CreateObject("Two")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_TRUE(
      log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                   "Reopening the scene might fix it."));
}

}  // namespace
}  // namespace zr
