/*
 * Checks who hears a broadcast, both on the Messenger bus, which is reached through static calls,
 * and on a MulticastEvent, which is an ordinary object. The fixture supplies an engine with two
 * Listener components that count their calls. A test subscribes them, broadcasts or invokes, and
 * compares the counters. The two kinds of event agree on what makes two subscriptions the same
 * one, but differ when a listener is removed in the middle of a delivery: the bus no longer calls
 * it, while the event still calls it that once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

// Ties the payload type to the name, so handlers and broadcasts that go through it agree on float.
// The wrong-payload test uses the bare string "Dmg" instead, which lets it send an int under the
// same name.
constexpr EventName<float> kDamage{"Dmg"};

class Listener : public Component {
  ZR_CLASS(Listener)
 public:
  int calls = 0;
  float total = 0;
  // Runs at the end of OnDamage, after the counters have changed, so a test can add or remove
  // listeners while a delivery is under way. Left empty, it is skipped.
  std::function<void()> during;
  void OnDamage(float d) {
    ++calls;
    total += d;
    if (during) during();
  }
  void OnPing() { ++calls; }
  // Has the signature of OnDamage but its own counter, so a test can tell which of one owner's two
  // handlers was called.
  void OnDamageAgain(float) { ++other_calls; }
  int other_calls = 0;
};
ZR_REGISTER_CLASS(Listener);

class MessengerTest : public ::testing::Test {
 protected:
  Engine engine;
  // The initializers of a and b use the engine, so it has to stay declared above them.
  Listener* a = engine.CreateObject("a")->AddComponent<Listener>();
  Listener* b = engine.CreateObject("b")->AddComponent<Listener>();
};

TEST_F(MessengerTest, TypedBroadcastReachesEveryListenerOnceEvenWhenSubscribedTwice) {
  Messenger::AddListener(kDamage, a, &Listener::OnDamage);
  // The same owner and handler again adds nothing: the broadcast raises calls to 1, not 2, and the
  // single removal further down is enough to silence a.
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
  // The order of subscription matters here: a is called first, and its hook takes b off the bus
  // before b's turn. If b went first, it would already have counted one call.
  a->during = [&] {
    Messenger::RemoveListener(kDamage, b, &Listener::OnDamage);
    Messenger::RemoveListener(kDamage, a, &Listener::OnDamage);
    Messenger::AddListener(kDamage, late, &Listener::OnDamage);
  };
  Messenger::Broadcast(kDamage, 1.0f);
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 0);
  EXPECT_EQ(late->calls, 0);
  // By now a and b are both gone, so the hook does not run again and late, added during the first
  // broadcast, hears its first call.
  Messenger::Broadcast(kDamage, 1.0f);
  EXPECT_EQ(late->calls, 1);
}

TEST_F(MessengerTest, AWrongPayloadIsALoggedErrorAndTheListenerIsNotCalled) {
  // Has to exist before the broadcast, since the mismatch shows up as a log entry and not as a
  // return value.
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
  // The frame lets the destruction take effect before the broadcasts, while a's subscription was
  // never removed by hand.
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
  // The hook runs on both invokes; the second time b is already off the list and the removal finds
  // nothing to take.
  a->during = [&] { event.Remove(b, &Listener::OnDamage); };
  event.Invoke(1.0f);
  // Removed during the call, b still heard this one, and only this one.
  EXPECT_EQ(b->calls, 1);
  event.Invoke(1.0f);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(a->calls, 2);
  EXPECT_TRUE(event.HasSubscribers());
}

// The bus and component events name their listeners alike: by owner and handler, so
// one owner's two handlers are two listeners, the same one added twice is one, and a
// removal by owner takes the callables too.
TEST_F(MessengerTest, TheBusAndComponentEventsKnowListenersByOwnerAndHandler) {
  // Wraps the same operations for the bus and for a component event, so one test body holds both
  // to the same rules.
  struct ListenerList {
    const char* name;
    std::function<void(void (Listener::*)(float))> add;
    std::function<void(std::function<void(float)>)> add_callable;
    std::function<void(void (Listener::*)(float))> remove;
    std::function<void()> remove_owner;
    std::function<void()> fire;
  };
  MulticastEvent<float> event;
  int callable_calls = 0;
  const std::vector<ListenerList> lists = {
      {"bus", [&](auto h) { Messenger::AddListener(kDamage, a, h); },
       [&](auto fn) { Messenger::AddListener<float>(kDamage.name, a, std::move(fn)); },
       [&](auto h) { Messenger::RemoveListener(kDamage, a, h); }, [&] { Messenger::RemoveListener(kDamage, a); },
       [] { Messenger::Broadcast(kDamage, 1.0f); }},
      {"component event", [&](auto h) { event.Add(a, h); }, [&](auto fn) { event.Add(a, std::move(fn)); },
       [&](auto h) { event.Remove(a, h); }, [&] { event.RemoveOwner(a); }, [&] { event.Invoke(1.0f); }},
  };
  for (const ListenerList& list : lists) {
    SCOPED_TRACE(list.name);
    // Both rows share the listener a and the callable's counter, so the counts start again from
    // zero for each.
    a->calls = a->other_calls = callable_calls = 0;
    list.add(&Listener::OnDamage);
    list.add(&Listener::OnDamage);
    list.add(&Listener::OnDamageAgain);
    // Four additions make three listeners: OnDamage once, OnDamageAgain and the callable. One
    // firing therefore leaves the counters at 1, 1 and 1.
    list.add_callable([&](float) { ++callable_calls; });
    list.fire();
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(a->other_calls, 1);
    EXPECT_EQ(callable_calls, 1);
    // Takes just the named handler. The next firing leaves calls at 1 and moves the other two
    // counters to 2.
    list.remove(&Listener::OnDamage);
    list.fire();
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(a->other_calls, 2);
    EXPECT_EQ(callable_calls, 2);
    list.remove_owner();
    list.fire();
    EXPECT_EQ(a->other_calls, 2);
    EXPECT_EQ(callable_calls, 2);
  }
}

// A removal by name and owner takes that owner's listeners whatever their payload,
// callables and member handlers alike, and leaves other owners and names alone.
TEST_F(MessengerTest, RemovingAnOwnersListenersByNameTakesEveryPayloadKind) {
  // Pairs a way to subscribe with a broadcast of the matching payload; add takes the listener as
  // an argument so that a and b can both be subscribed from one row.
  struct PayloadKind {
    const char* label;
    std::function<void(Listener*)> add;
    std::function<void()> fire;
  };
  const std::vector<PayloadKind> kinds = {
      {"callable ()",
       [](Listener* o) { Messenger::AddListener("Kind", o, std::function<void()>([o] { ++o->calls; })); },
       [] { Messenger::Broadcast("Kind"); }},
      {"callable (int)",
       [](Listener* o) { Messenger::AddListener("Kind", o, std::function<void(int)>([o](int) { ++o->calls; })); },
       [] { Messenger::Broadcast("Kind", 3); }},
      {"callable (float, float)",
       [](Listener* o) {
         Messenger::AddListener("Kind", o, std::function<void(float, float)>([o](float, float) { ++o->calls; }));
       },
       [] { Messenger::Broadcast("Kind", 1.0f, 2.0f); }},
      {"callable (int, string, bool)",
       [](Listener* o) {
         Messenger::AddListener(
             "Kind", o, std::function<void(int, std::string, bool)>([o](int, std::string, bool) { ++o->calls; }));
       },
       [] { Messenger::Broadcast("Kind", 1, std::string("x"), true); }},
      {"member ()", [](Listener* o) { Messenger::AddListener("Kind", o, &Listener::OnPing); },
       [] { Messenger::Broadcast("Kind"); }},
      {"member (float)", [](Listener* o) { Messenger::AddListener("Kind", o, &Listener::OnDamage); },
       [] { Messenger::Broadcast("Kind", 1.0f); }},
  };
  for (const PayloadKind& kind : kinds) {
    SCOPED_TRACE(kind.label);
    a->calls = b->calls = 0;
    kind.add(a);
    kind.add(b);
    // A second name for the same owner shows that removing "Kind" stops there: a has one call from
    // the first firing and gets its second from "Other".
    Messenger::AddListener("Other", a, &Listener::OnPing);
    kind.fire();
    Messenger::RemoveListener("Kind", a);
    kind.fire();
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 2);
    Messenger::Broadcast("Other");
    EXPECT_EQ(a->calls, 2);
    // The bus outlasts the row, so a listener left behind would meet the next row's broadcast with
    // a different payload type.
    Messenger::RemoveListener("Kind", b);
    Messenger::RemoveListener("Other", a);
    EXPECT_FALSE(Messenger::HasListeners("Kind"));
    EXPECT_FALSE(Messenger::HasListeners("Other"));
  }
}

TEST_F(MessengerTest, AComponentEventSkipsADestroyedOwner) {
  MulticastEvent<float> event;
  event.Add(a, &Listener::OnDamage);
  event.Add(b, &Listener::OnDamage);
  engine.Destroy(a->GetObject());
  engine.Tick(1.0 / 60);
  event.Invoke(1.0f);
  EXPECT_EQ(b->calls, 1);
}

}  // namespace
}  // namespace zr
