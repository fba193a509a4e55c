/*
 * Pins down the arithmetic, caching, clamping and events of StatValue. A stat folds its modifiers
 * over a base value in ascending order to get a final value, then holds a separate current value
 * against that result. The tests drive it through its setters and modifier calls, and a Listener
 * records the numbers raised, so both the result and the number of notifications are checked. Many
 * tests attach the Listener only after the setup calls, which keeps events from the setup out of
 * the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundations/stat_value.hpp"
#include "platform/data/fields.hpp"

namespace zr {
namespace {

using MT = StatModType;

// Builds a HEALTH modifier. The type is part of a modifier's identity, so removal in these tests
// works only because both sides are built with the same four values.
StatModifier Mod(float value, MT type, int order) { return {StatType::HEALTH, value, type, order}; }

// Counts and records what a stat raises.
struct Listener {
  std::vector<float> curr;
  std::vector<float> value;
  void OnCurr(float v) { curr.push_back(v); }
  void OnValue(float v) { value.push_back(v); }
  // Subscribes by address, so the listener must stay where it is for as long as the stat may raise
  // events.
  void Watch(StatValue& s) {
    s.CurrValueChange.Add(this, &Listener::OnCurr);
    s.ValueChange.Add(this, &Listener::OnValue);
  }
};

TEST(StatValueCalculation, ModifierOrdersAndPercentAddRuns) {
  struct Case {
    const char* what;
    std::vector<StatModifier> mods;
    float expected;
  };
  // Each case starts from 100. Flat first gives (100 + 10) * 1.5 = 165, and the swapped order
  // gives 100 * 1.5 + 10 = 160. Neighbouring PercentAdd entries are summed before they multiply:
  // 100 * (0.5 + 1.0) = 150. With a Flat between them each one multiplies alone: 100 * 0.5 + 0,
  // then * 1.0, gives 50. In the last case the modifier without an order runs before order 0, so
  // (100 + 10) * 2 = 220, where the other way round would give 210.
  const Case cases[] = {
      {"flat then mult", {Mod(10, MT::Flat, 0), Mod(1.5f, MT::PercentMult, 1)}, 165},
      {"orders swapped", {Mod(10, MT::Flat, 1), Mod(1.5f, MT::PercentMult, 0)}, 160},
      {"added out of order, sorted by order", {Mod(1.5f, MT::PercentMult, 1), Mod(10, MT::Flat, 0)}, 165},
      {"adjacent PercentAdd multiply by their sum", {Mod(0.5f, MT::PercentAdd, 0), Mod(1.0f, MT::PercentAdd, 2)}, 150},
      {"a Flat between them splits the run",
       {Mod(0.5f, MT::PercentAdd, 0), Mod(0, MT::Flat, 1), Mod(1.0f, MT::PercentAdd, 2)},
       50},
      {"a run summing to 0 zeroes", {Mod(0.5f, MT::PercentAdd, 0), Mod(-0.5f, MT::PercentAdd, 1)}, 0},
      {"factors, not one plus", {Mod(0.5f, MT::PercentMult, 0)}, 50},
      {"no order given runs first", {Mod(2, MT::PercentMult, 0), StatModifier(StatType::HEALTH, 10, MT::Flat)}, 220},
  };
  for (const Case& c : cases) {
    StatValue stat(100, StatType::HEALTH);
    for (const StatModifier& m : c.mods) stat.AddModifier(m);
    EXPECT_FLOAT_EQ(stat.Value(), c.expected) << c.what;
    // The value read through the cache and a direct calculation must agree.
    EXPECT_FLOAT_EQ(stat.CalculateFinalValue(), c.expected) << c.what;
  }
}

TEST(StatValueCalculation, FinalValueStaysWithinItsBounds) {
  // Without a minimum of its own, a stat is bounded below by 0.
  StatValue low(-5, StatType::HEALTH);
  EXPECT_FLOAT_EQ(low.Value(), 0);
  // The third constructor argument is the lower bound, which lifts a base of 3 to 10.
  StatValue with_min(3, StatType::HEALTH, 10);
  EXPECT_FLOAT_EQ(with_min.Value(), 10);

  StatValue capped;
  // The upper bound is set by loading fields from JSON. The base of 80 is then cut to 50 when the
  // final value is calculated.
  nlohmann::json j = {{"m_base_value", 80}, {"m_max_value", 50}};
  LoadContext ctx("test");
  ReadField(j, capped, ctx);
  EXPECT_EQ(ctx.ErrorCount(), 0);
  EXPECT_FLOAT_EQ(capped.Value(), 50);
}

TEST(StatValueCache, BaseChangesRecalculateAndRaiseValueChangeEveryTime) {
  StatValue stat(100, StatType::SPEED);
  Listener l;
  l.Watch(stat);
  // A new stat has not been calculated yet, so the first read does the work and raises the first
  // event.
  EXPECT_FLOAT_EQ(stat.Value(), 100);
  EXPECT_FLOAT_EQ(stat.Value(), 100);  // cached: no second event
  ASSERT_EQ(l.value.size(), 1u);

  stat.SetBaseValue(120);  // recalculates at once
  ASSERT_EQ(l.value.size(), 2u);
  EXPECT_FLOAT_EQ(l.value.back(), 120);
  stat.SetBaseValue(120);  // same base, clean: nothing to do
  EXPECT_EQ(l.value.size(), 2u);

  stat.AddModifier(Mod(0, MT::Flat, 0));  // recalculated, same number, still raised
  EXPECT_EQ(l.value.size(), 3u);
  EXPECT_FLOAT_EQ(l.value.back(), 120);
}

TEST(StatValueCurrent, WritesAreHeldBetweenTheLowerBoundAndTheFinalValue) {
  StatValue stat(50, StatType::HEALTH, 5);
  Listener l;
  l.Watch(stat);
  stat.SetCurrValue(80);
  EXPECT_FLOAT_EQ(stat.CurrValue(), 50);
  stat.SetCurrValue(1);
  EXPECT_FLOAT_EQ(stat.CurrValue(), 5);
  stat.SetCurrValue(20);
  EXPECT_FLOAT_EQ(stat.CurrValue(), 20);
  // Listeners receive the value after clamping, not the one asked for: 80 arrives as 50 and 1 as
  // 5.
  EXPECT_EQ(l.curr, (std::vector<float>{50, 5, 20}));
  EXPECT_FLOAT_EQ(stat.CurrValueToMax(), 50);
  EXPECT_EQ(l.curr.back(), 50);
}

TEST(StatValueModifiers, ChangesClampTheCurrentValueAndNotifyOnce) {
  StatValue stat(100, StatType::HEALTH);
  // Fills the current value to 100 before anyone listens, so the next change has something to
  // clamp.
  stat.CurrValueToMax();
  Listener l;
  l.Watch(stat);
  stat.AddModifier(Mod(0.5f, MT::PercentMult, 0));
  EXPECT_FLOAT_EQ(stat.CurrValue(), 50);
  EXPECT_EQ(l.curr, (std::vector<float>{50}));

  // Raising the final value again leaves the current value where it is.
  EXPECT_TRUE(stat.RemoveModifier(Mod(0.5f, MT::PercentMult, 0)));
  // The final value is back at 100, yet the current value stays at 50: a higher ceiling does not
  // refill it.
  EXPECT_FLOAT_EQ(stat.Value(), 100);
  EXPECT_FLOAT_EQ(stat.CurrValue(), 50);
  // The removal raised the current value event once more, although the number stayed at 50.
  EXPECT_EQ(l.curr.size(), 2u);

  // Removing what is not there changes nothing and raises nothing.
  EXPECT_FALSE(stat.RemoveModifier(Mod(0.5f, MT::PercentMult, 0)));
  EXPECT_FALSE(stat.RemoveModifier(Mod(0.5f, MT::PercentMult, 7)));  // equal only in all four fields
  EXPECT_EQ(l.curr.size(), 2u);
}

TEST(StatValueModifiers, CurrentAtTheLowerBoundDropsToZero) {
  StatValue stat(50, StatType::CHARGE, 10);
  stat.SetCurrValue(10);
  // The final value rises from 50 to 55, but the current value was resting exactly on the lower
  // bound of 10, and in that case a modifier change sets it to 0, below the bound.
  stat.AddModifier(Mod(5, MT::Flat, 0));
  EXPECT_FLOAT_EQ(stat.CurrValue(), 0);
}

TEST(StatValueModifiers, RemovingAListAnswersFalseButStillRemovesAndClamps) {
  StatValue stat(100, StatType::HEALTH);
  const StatModifier a = Mod(20, MT::Flat, 0);
  const StatModifier b = Mod(2, MT::PercentMult, 1);
  stat.AddModifier(a);
  stat.AddModifier(a);
  stat.AddModifier(b);
  stat.CurrValueToMax();
  // Both copies of the same modifier count: (100 + 20 + 20) * 2 = 280.
  EXPECT_FLOAT_EQ(stat.CurrValue(), 280);
  Listener l;
  l.Watch(stat);

  // One element removes one copy; an element without a match is ignored.
  EXPECT_FALSE(stat.RemoveModifier(std::vector<StatModifier>{a, b, Mod(9, MT::Flat, 9)}));
  // One copy of the flat modifier is left, so the final value is 100 + 20 = 120 and the current
  // value falls from 280 to 120. The whole list causes a single current value event, not one for
  // each element.
  EXPECT_EQ(stat.Modifiers(), (std::vector<StatModifier>{a}));
  EXPECT_FLOAT_EQ(stat.Value(), 120);
  EXPECT_FLOAT_EQ(stat.CurrValue(), 120);
  EXPECT_EQ(l.curr.size(), 1u);

  // An empty list on a clean stat does nothing at all.
  EXPECT_FALSE(stat.RemoveModifier(std::vector<StatModifier>{}));
  EXPECT_EQ(l.curr.size(), 1u);
}

TEST(StatValueEvents, ASubscriberRemovedDuringARaiseStillRunsThatOnce) {
  StatValue stat(10, StatType::HEALTH);
  struct SelfRemoving {
    StatValue* stat = nullptr;
    int calls = 0;
    void On(float) {
      ++calls;
      // Removes itself while the event is still being raised, which changes the subscriber list in
      // the middle of the walk over it.
      stat->CurrValueChange.Remove(this, &SelfRemoving::On);
    }
  };
  SelfRemoving first{&stat};
  SelfRemoving second{&stat};
  stat.CurrValueChange.Add(&first, &SelfRemoving::On);
  stat.CurrValueChange.Add(&second, &SelfRemoving::On);
  stat.CurrValueToMax();
  // By the second raise both are gone, so each count stays at 1. The first raise must still have
  // reached the second subscriber after the first one left.
  stat.CurrValueToMax();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
}

TEST(StatValueCopy, ACopyTakesTheNumbersButNotTheSubscribers) {
  StatValue stat(100, StatType::HEALTH);
  stat.AddModifier(Mod(10, MT::Flat, 0));
  Listener l;
  l.Watch(stat);
  StatValue copy = stat;
  EXPECT_FLOAT_EQ(copy.Value(), 110);
  // Raises the current value event on the copy. The listener watches only the original, so it must
  // hear nothing.
  copy.CurrValueToMax();
  EXPECT_TRUE(l.curr.empty());
}

}  // namespace
}  // namespace zr
