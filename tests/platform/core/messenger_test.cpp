#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/object.hpp"
#include "platform/data/class_info.hpp"

namespace zr {
namespace {

constexpr EventName<float> kDamage{"Dmg"};

class Listener : public Component {
  ZR_CLASS(Listener)
 public:
  int calls = 0;
  float total = 0;
  std::function<void()> during;
  void OnDamage(float d) {
    ++calls;
    total += d;
    if (during) during();
  }
  void OnPing() { ++calls; }
};
ZR_REGISTER_CLASS(Listener);

class MessengerTest : public ::testing::Test {
 protected:
  Engine engine;
  Listener* a = engine.CreateObject("a")->AddComponent<Listener>();
  Listener* b = engine.CreateObject("b")->AddComponent<Listener>();
};

TEST_F(MessengerTest, TypedBroadcastReachesEveryListenerOnceEvenWhenSubscribedTwice) {
  Messenger::AddListener(kDamage, a, &Listener::OnDamage);
  Messenger::AddListener(kDamage, a, &Listener::OnDamage);
  Messenger::AddListener(kDamage, b, &Listener::OnDamage);
  Messenger::Broadcast(kDamage, 2.5f);
  EXPECT_EQ(a->calls, 1);
  EXPECT_FLOAT_EQ(b->total, 2.5f);
  Messenger::RemoveListener(kDamage, a, &Listener::OnDamage);
  Messenger::Broadcast(kDamage, 1.0f);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 2);
  Messenger::Broadcast("Nobody listens");
}

TEST_F(MessengerTest, ListenersRemovedOrAddedDuringABroadcastAreNotCalledByIt) {
  Listener* late = engine.CreateObject("late")->AddComponent<Listener>();
  Messenger::AddListener(kDamage, a, &Listener::OnDamage);
  Messenger::AddListener(kDamage, b, &Listener::OnDamage);
  a->during = [&] {
    Messenger::RemoveListener(kDamage, b, &Listener::OnDamage);
    Messenger::RemoveListener(kDamage, a, &Listener::OnDamage);
    Messenger::AddListener(kDamage, late, &Listener::OnDamage);
  };
  Messenger::Broadcast(kDamage, 1.0f);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 0);
  EXPECT_EQ(late->calls, 0);
  Messenger::Broadcast(kDamage, 1.0f);
  EXPECT_EQ(late->calls, 1);
}

TEST_F(MessengerTest, AWrongPayloadIsALoggedErrorAndTheListenerIsNotCalled) {
  LogCapture log;
  Messenger::AddListener("Dmg", a, &Listener::OnDamage);
  Messenger::Broadcast("Dmg", 5);  // an int where a float is expected
  EXPECT_EQ(a->calls, 0);
  ASSERT_EQ(log.Count("\"Dmg\" was broadcast with (int) but a listener expects (float)"), 1);
}

TEST_F(MessengerTest, ADestroyedListenerThatForgotToUnsubscribeIsSkipped) {
  Messenger::AddListener("Ping", a, &Listener::OnPing);
  Messenger::AddListener("Ping", b, &Listener::OnPing);
  engine.Destroy(a->GetObject());
  engine.Tick(1.0 / 60);
  // Must not touch a's freed memory (the sanitizer run checks) and must still reach b.
  Messenger::Broadcast("Ping");
  Messenger::Broadcast("Ping");
  EXPECT_EQ(b->calls, 2);
}

TEST_F(MessengerTest, MulticastEventRunsOverASnapshot) {
  MulticastEvent<float> event;
  event.Add(a, &Listener::OnDamage);
  event.Add(b, &Listener::OnDamage);
  a->during = [&] { event.Remove(b, &Listener::OnDamage); };
  event.Invoke(1.0f);
  // Removed during the call, b still heard this one, and only this one.
  EXPECT_EQ(b->calls, 1);
  event.Invoke(1.0f);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(a->calls, 2);
  EXPECT_TRUE(event.HasSubscribers());
}

}  // namespace
}  // namespace zr
