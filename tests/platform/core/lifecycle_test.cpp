/*
 * Pins down when component hooks run and in what order, by having a recording component append to
 * one global list that tests compare with the expected sequence. Create and Enable can run at once
 * inside AddComponent or SetActive, while Start, Update and requested destruction wait for
 * engine.Tick. Clearing the list partway through a test limits the comparison to the step under
 * study. Callbacks on the recorder let a test change objects from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

std::vector<std::string> g_calls;

// Records every hook as "<object>.<hook>".
class Recorder : public Component {
  ZR_CLASS(Recorder)
 public:
  // Both callbacks run after their hook is logged, so whatever they trigger appears later in the
  // list than the hook itself.
  std::function<void(Recorder&)> on_enable;
  std::function<void(Recorder&)> on_update;
  void OnCreate() override { Log("Create"); }
  void OnEnable() override {
    Log("Enable");
    if (on_enable) on_enable(*this);
  }
  void OnStart() override { Log("Start"); }
  void OnUpdate() override {
    Log("Update");
    if (on_update) on_update(*this);
  }
  void OnDisable() override { Log("Disable"); }
  void OnDestroy() override { Log("Destroy"); }

 private:
  // Entries carry the object's name only, so two recorders on the same object write identical
  // lines and are told apart by position.
  void Log(const char* hook) { g_calls.push_back(GetObject()->Name() + "." + hook); }
};
ZR_REGISTER_CLASS(Recorder);

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is global and outlives the fixture, so entries left by an earlier test in the same
  // process must go first.
  void SetUp() override { g_calls.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartWaitsForTheFrame) {
  Object* a = engine.CreateObject("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Create", "a.Enable"}));
  engine.Tick(1.0 / 60);
  engine.Tick(1.0 / 60);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Create", "a.Enable", "a.Start", "a.Update", "a.Update"}));

  g_calls.clear();
  a->SetActive(false);
  a->SetActive(true);
  engine.Tick(1.0 / 60);
  // OnCreate and OnStart belong to the lifetime, not to each activation.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Disable", "a.Enable", "a.Update"}));
}

TEST_F(LifecycleTest, ComponentsOfAnInactiveObjectAreCreatedAtFirstActivation) {
  Object* parent = engine.CreateObject("parent");
  Object* child = engine.CreateObject("child", parent);
  child->SetActive(false);
  child->AddComponent<Recorder>();
  EXPECT_TRUE(g_calls.empty());
  // The child's own flag and its parent's state both count: switching the child on under an
  // inactive parent runs no hook, and switching the parent on then creates and enables it.
  parent->SetActive(false);
  child->SetActive(true);  // still under an inactive parent
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.Create", "child.Enable"}));
}

TEST_F(LifecycleTest, ActivationInsideCallbacksIsSynchronous) {
  Object* spawned = engine.CreateObject("spawned");
  spawned->SetActive(false);
  spawned->AddComponent<Recorder>();
  Object* a = engine.CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  r->on_update = [&](Recorder&) {
    spawned->SetActive(true);
    // Configured right after activation: its reset has already run.
    g_calls.push_back("after SetActive");
  };
  // Drops a.Create and a.Enable from the setup; the spawned object was inactive when its component
  // was added and has logged nothing yet.
  g_calls.clear();
  engine.Tick(1.0 / 60);
  EXPECT_EQ(g_calls,
            (std::vector<std::string>{"a.Start", "a.Update", "spawned.Create", "spawned.Enable", "after SetActive"}));
  g_calls.clear();
  // Otherwise the callback would run again in the second frame and add another "after SetActive"
  // entry.
  r->on_update = nullptr;
  engine.Tick(1.0 / 60);
  // The newcomer starts before its first update, the frame after.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"spawned.Start", "a.Update", "spawned.Update"}));
}

TEST_F(LifecycleTest, AComponentDisabledByAnEarlierOneGetsNoEnable) {
  Object* o = engine.CreateObject("o");
  o->SetActive(false);
  auto* first = o->AddComponent<Recorder>();
  auto* second = o->AddComponent<Recorder>();
  first->on_enable = [&](Recorder&) { second->SetEnabled(false); };
  o->SetActive(true);
  // The third entry is the second component's OnCreate, which still runs although it was disabled.
  // Creation and enabling go component by component, so the first one's OnEnable comes early
  // enough to stop the second one's.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"o.Create", "o.Enable", "o.Create"}));
  EXPECT_FALSE(second->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Object* victim = engine.CreateObject("victim");
  // The child's recorder is added before the victim's, so the teardown order checked below follows
  // the hierarchy, parent first, and not the order in which components were added.
  engine.CreateObject("child", victim)->AddComponent<Recorder>();
  victim->AddComponent<Recorder>();
  Object* killer = engine.CreateObject("killer");
  auto* k = killer->AddComponent<Recorder>();
  // This captures the raw victim pointer, which is valid for the single tick made here; a further
  // tick would run the callback after the victim is gone.
  k->on_update = [&](Recorder&) {
    engine.Destroy(victim);
    g_calls.push_back("requested");
  };
  Ref<Object> ref(victim);
  engine.Tick(1.0 / 60);
  ASSERT_FALSE(ref);
  // The victim still updated in its last frame; teardown came after the updates.
  const std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
  // Teardown takes two passes over the subtree: each recorder is disabled before the first
  // OnDestroy runs, so an OnDisable hook can still reach objects that have not had OnDestroy.
  EXPECT_EQ(tail, (std::vector<std::string>{"victim.Disable", "child.Disable", "victim.Destroy", "child.Destroy"}));
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "requested"), g_calls.end());
}

TEST_F(LifecycleTest, ARequestedDestroyMarksTheWholeSubtreeAtOnce) {
  Object* parent = engine.CreateObject("parent");
  Object* child = engine.CreateObject("child", parent);
  auto* r = child->AddComponent<Recorder>();
  // No tick follows, so the marks checked below must come from this call itself. The raw pointers
  // stay readable because the teardown has not happened yet.
  engine.Destroy(parent);
  // Contact dispatch checks these before the teardown at the end of the frame.
  EXPECT_TRUE(child->IsDestroyed());
  EXPECT_TRUE(r->IsDestroyed());
}

TEST_F(LifecycleTest, RemovingAComponentKeepsTheOthers) {
  Object* o = engine.CreateObject("o");
  auto* gone = o->AddComponent<Recorder>();
  auto* kept = o->AddComponent<Recorder>();
  Ref<Component> gone_ref(gone);
  engine.Destroy(gone);
  // The raw pointer may be read up to the tick; after that only the Ref can tell that the
  // component is gone.
  EXPECT_TRUE(gone->IsDestroyed());
  engine.Tick(1.0 / 60);
  EXPECT_FALSE(gone_ref);
  EXPECT_EQ(o->Components().size(), 1u);
  EXPECT_TRUE(kept->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, SceneLoadTearsDownFirstAndCreatesEverythingBeforeAnyStart) {
  engine.CreateObject("old")->AddComponent<Recorder>();
  Object* survivor = engine.CreateObject("survivor");
  survivor->AddComponent<Recorder>();
  engine.DontDestroyOnLoad(survivor);
  // The builder returns false for a name it does not know, which is what makes LoadSceneNow fail
  // for "missing" at the end of the test.
  engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
    if (name != "next") return false;
    std::vector<std::unique_ptr<Object>> roots;
    for (const char* n : {"x", "y"}) {
      roots.push_back(std::make_unique<Object>(n));
      roots.back()->AddComponent<Recorder>();
    }
    scene.AddRoots(std::move(roots));
    return true;
  });
  g_calls.clear();
  // The request only takes effect within the next tick, after the updates, so the old scene still
  // gets its Start and Update in that frame.
  engine.RequestSceneLoad("next");
  engine.Tick(1.0 / 60);
  EXPECT_EQ(engine.ActiveScene().Name(), "next");
  // The list ends without x.Start or y.Start, since new objects wait for a later frame to start.
  // The survivor has no Disable or second Enable: it passes through the load untouched.
  const std::vector<std::string> expected{"old.Start",   "survivor.Start", "old.Update", "survivor.Update",
                                          "old.Disable", "old.Destroy",    "x.Create",   "x.Enable",
                                          "y.Create",    "y.Enable"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_TRUE(survivor->ActiveInHierarchy());
  EXPECT_FALSE(engine.LoadSceneNow("missing"));
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsButPathsFindThem) {
  Object* root = engine.CreateObject("Canvas");
  Object* panel = engine.CreateObject("PanelPause", root);
  Object* inner = engine.CreateObject("Panel", panel);
  inner->SetTag("Player");
  panel->SetActive(false);
  EXPECT_EQ(root->Find("PanelPause/Panel"), inner);
  EXPECT_EQ(engine.ActiveScene().Find("Canvas/PanelPause/Panel"), inner);
  EXPECT_EQ(root->Find("PanelPause/Missing"), nullptr);
  // The tagged object's own flag is still on; the search skips it because its parent is inactive.
  // The path lookups above reach it regardless.
  EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
  panel->SetActive(true);
  EXPECT_EQ(engine.FindWithTag("Player"), inner);
  EXPECT_EQ(inner->Path(), "Canvas/PanelPause/Panel");
}

}  // namespace
}  // namespace zr
