#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animation_module.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {
namespace {

// Records the animation events it hears, with the state time they arrived at.
class EventProbe : public Component {
  ZR_CLASS(EventProbe)
 public:
  static void Describe(Fields<EventProbe>& f) {
    f.Method("Begin", &EventProbe::Begin)
        .Method("Step", &EventProbe::Step)
        .Method("Hit", &EventProbe::Hit)
        .Method("End", &EventProbe::End)
        .Method("Vanish", &EventProbe::Vanish)
        .Method("Say", &EventProbe::Say);
  }
  void Begin() { heard.push_back("Begin"); }
  void Step() { heard.push_back("Step"); }
  void Hit() { heard.push_back("Hit"); }
  void End() { heard.push_back("End"); }
  void Vanish() {
    heard.push_back("Vanish");
    GetObject()->SetActive(false);
  }
  void Say(std::string text) { heard.push_back("Say " + text); }

  std::vector<std::string> heard;
};
ZR_DEFINE_CLASS(EventProbe);

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    walker = engine.CreateObject("Walker");
    body = engine.CreateObject("Body", walker);
    body->AddComponent<SpriteRenderer>();
    glow = engine.CreateObject("Glow", walker);
    probe = walker->AddComponent<EventProbe>();
    animator = walker->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Anim/TestWalker"));
    ASSERT_NE(animator->Controller(), nullptr);
  }

  // Frames of 1/8 s: exact in binary, so events on multiples of it land exactly.
  void Frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) {
      engine.Clock().clamp_next_frame = false;
      engine.Tick(dt);
    }
  }

  Engine engine;
  Object* walker = nullptr;
  Object* body = nullptr;
  Object* glow = nullptr;
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(AnimatorTest, LoopingEventFiresAtItsTimeOncePerPass) {
  animator->Play("Walk");
  Frames(1);
  EXPECT_TRUE(probe->heard.empty());
  Frames(1);  // 0.25: the step
  EXPECT_EQ(probe->heard, Heard{"Step"});
  Frames(14);  // up to 2 s: four passes in all
  EXPECT_EQ(probe->heard.size(), 4u);
  EXPECT_TRUE(animator->IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 4.0f);

  // A frame spanning two and a half passes meets the event of each.
  probe->heard.clear();
  animator->SetSpeed(4.0f);
  Frames(1, 0.3125);
  EXPECT_EQ(probe->heard.size(), 3u);  // 2.25, 2.75, 3.25 on a clip that was at 2.0 → 3.25
}

TEST_F(AnimatorTest, PlayingTheCurrentStateEveryFrameDoesNotRestartIt) {
  auto* second = walker->AddComponent<EventProbe>();
  second->SetEnabled(false);  // switched-off components still hear their events
  for (int i = 0; i < 10; ++i) {
    animator->Play("Attack");  // as an attack behaviour does in every update
    Frames(1);
  }
  // Begin, Hit and End once each, in clip order, to both components that have them.
  EXPECT_EQ(probe->heard, (Heard{"Begin", "Hit", "End"}));
  EXPECT_EQ(second->heard, probe->heard);
  EXPECT_EQ(animator->CurrentState(), "Attack");
  EXPECT_FALSE(animator->IsPlaying("Attack"));  // ended, holding its last frame
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.25f / 0.625f);
}

TEST_F(AnimatorTest, LeavingAStateBeforeAnEventSkipsIt) {
  animator->Play("Attack");
  Frames(2);  // 0.25: Begin heard, Hit at 0.375 not yet
  animator->Play("Idle");
  Frames(8);
  EXPECT_EQ(probe->heard, Heard{"Begin"});

  // Entered and left again before the animation phase: nothing at all.
  probe->heard.clear();
  animator->Play("Attack");
  animator->Play("Walk");
  Frames(1);
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventItPassesInOrder) {
  animator->Play("Attack");
  animator->SetSpeed(2.0f);
  Frames(1, 1.0 / 3.0);  // 0.667 s of clip time
  EXPECT_EQ(probe->heard, (Heard{"Begin", "Hit", "End"}));
}

TEST_F(AnimatorTest, AnEventThatDeactivatesItsObjectEndsThePass) {
  animator->Play("Hide");
  Frames(1, 0.25);  // passes Vanish (0.125) and End (0.25) in one frame
  EXPECT_EQ(probe->heard, Heard{"Vanish"});
  EXPECT_FALSE(walker->ActiveInHierarchy());

  Frames(4);
  EXPECT_EQ(probe->heard, Heard{"Vanish"});

  // Reactivated, it starts over in its default state.
  walker->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ADeactivatedObjectGetsNoEventsAndNoTime) {
  animator->Play("Walk");
  Frames(1);
  walker->SetActive(false);
  animator->Play("Walk");  // the state chosen while inactive stands at activation
  Frames(8);
  EXPECT_TRUE(probe->heard.empty());
  walker->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  Frames(2);
  EXPECT_EQ(probe->heard, Heard{"Step"});
}

TEST_F(AnimatorTest, ClipsRunOnGameTime) {
  animator->Play("Walk");
  Time::SetTimeScale(0.0f);
  Frames(8);
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
  Time::SetTimeScale(0.5f);
  Frames(3);  // 0.1875 of game time
  EXPECT_TRUE(probe->heard.empty());
  Frames(1);  // 0.25
  EXPECT_EQ(probe->heard, Heard{"Step"});
}

TEST_F(AnimatorTest, TracksWriteChildPositionPictureRotationAlphaAndActive) {
  body->GetTransform().SetLocalPosition({0, 0, 3});
  Frames(4);  // Idle, halfway: linear between (0, 0) and (0, 1), own z kept
  EXPECT_EQ(body->GetTransform().LocalPosition(), (Vector3{0, 0.5f, 3}));

  auto* renderer = body->GetComponent<SpriteRenderer>();
  animator->Play("Attack");
  Frames(2);
  ASSERT_NE(renderer->GetSprite(), nullptr);
  EXPECT_EQ(renderer->GetSprite()->ResourcePath(), "Sprites/AnimTest/Closed");
  EXPECT_FLOAT_EQ(body->GetTransform().LocalEulerAngles().z, 45.0f);
  Frames(1);
  EXPECT_EQ(renderer->GetSprite()->ResourcePath(), "Sprites/AnimTest/Open");

  animator->Play("Blink");
  Frames(1);
  EXPECT_FALSE(glow->ActiveSelf());
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.75f);
  EXPECT_EQ(body->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  Frames(1);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_EQ(body->GetTransform().LocalScale(), (Vector3{2, 2, 1}));  // stepped, not blended
}

TEST_F(AnimatorTest, AClipAtRestDoesNotTouchTheTransformAgain) {
  animator->Play("Attack");
  Frames(6);  // past the end
  const auto version = body->GetTransform().Version();
  Frames(4);
  EXPECT_EQ(body->GetTransform().Version(), version);
}

TEST_F(AnimatorTest, EventArgumentsReachMethodsThatTakeOne) {
  animator->Play("Say");
  Frames(1);
  EXPECT_EQ(probe->heard, Heard{"Say hello"});
}

TEST_F(AnimatorTest, UnknownStatesAndMissingReceiversAreLoggedOnce) {
  LogCapture log;
  animator->Play("Walk");
  for (int i = 0; i < 3; ++i) animator->Play("Run");
  EXPECT_EQ(animator->CurrentState(), "Walk");
  EXPECT_EQ(log.Count("has no state 'Run'"), 1);

  engine.Destroy(probe);
  Frames(8);  // two steps, nobody to hear them
  EXPECT_EQ(log.Count("no component has the method 'Step'"), 1);
}

TEST(AnimatorControllerTest, TemplatesNameTheControllerAndCopiesStartInTheDefaultState) {
  Engine engine;
  Object* tmpl = Resources::LoadTemplate("Prefabs/AnimTest/Walker");
  ASSERT_NE(tmpl, nullptr);
  Object* copy = Instantiate(*tmpl);
  auto* animator = copy->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(animator->Controller(), nullptr);
  EXPECT_EQ(animator->Controller()->ResourcePath(), "Anim/TestWalker");
  EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  engine.Clock().clamp_next_frame = false;
  engine.Tick(0.125);  // twice as fast: a quarter of the one-second idle
  EXPECT_FLOAT_EQ(copy->Find("Body")->GetTransform().LocalPosition().y, 0.25f);
}

TEST(AnimatorControllerTest, BrokenPartsAreReportedAndTheRestLoads) {
  Engine engine;
  LogCapture log;
  AnimatorController* c = AnimatorController::Load("Anim/TestBroken");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(log.Contains("/states/BadProperty/tracks/0/property"));
  EXPECT_TRUE(log.Contains("/states/MixedKeys/tracks/0/keys/1/value"));
  EXPECT_TRUE(log.Contains("event 'End' lies outside the clip"));
  EXPECT_TRUE(log.Contains(": /default: expected the name of one of the states"));
  EXPECT_TRUE(c->DefaultState().empty());
  ASSERT_NE(c->FindState("Good"), nullptr);
  EXPECT_TRUE(c->FindState("BadProperty")->Tracks().empty());
  EXPECT_FLOAT_EQ(c->FindState("LateEvent")->Events().front().time, 0.5f);
  EXPECT_EQ(AnimatorController::Load("Anim/NoSuchController"), nullptr);
}

}  // namespace
}  // namespace zr
