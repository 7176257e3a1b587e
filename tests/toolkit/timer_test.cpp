// The timer rules the game relies on, on a virtual clock.
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace kz {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  Scheduler s;
  std::vector<std::pair<std::string, std::int64_t>> ticks;
  std::function<void(Timer&)> onTick = [](Timer&) {};
  void run(std::int64_t until, bool merge = false) {
    s.runUntil(until, merge, [&](Timer& t) {
      ticks.emplace_back(t.name(), s.now());
      onTick(t);
    });
  }
  std::vector<std::int64_t> times(const std::string& name) const {
    std::vector<std::int64_t> out;
    for (auto& [n, t] : ticks)
      if (n == name) out.push_back(t);
    return out;
  }
};

TEST_F(TimerTest, TicksOncePerIntervalFromWhenItWasEnabled) {
  s.add("a", 100, true, nullptr);
  s.add("one", 1, true, nullptr);
  run(350);
  EXPECT_EQ(times("a"), (std::vector<std::int64_t>{100, 200, 300}));
  EXPECT_EQ(times("one").size(), 350u);
  EXPECT_EQ(s.now(), 350);
}

TEST_F(TimerTest, HeldTimeCostsNothingAndTheRhythmGoesOn) {
  s.add("half", 500, true, nullptr);
  s.add("one", 1, true, nullptr);
  run(200);
  s.setHeld(true);
  EXPECT_EQ(s.nextDue(), -1);
  run(60200);  // a held minute: nothing ticks
  EXPECT_EQ(times("half"), std::vector<std::int64_t>{});
  EXPECT_EQ(times("one").size(), 200u);
  s.setHeld(false);
  // Each timer is as far from its next tick as when it was held.
  EXPECT_EQ(s.nextDue(), 60201);
  run(60499);
  EXPECT_EQ(times("half"), std::vector<std::int64_t>{});
  run(60500);
  EXPECT_EQ(times("half"), (std::vector<std::int64_t>{60500}));
  EXPECT_EQ(times("one").size(), 500u);
}

TEST_F(TimerTest, TicksDueTogetherRunInCreationOrder) {
  s.add("first", 50, true, nullptr);
  s.add("second", 25, true, nullptr);
  run(50);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0], (std::pair<std::string, std::int64_t>{"second", 25}));
  EXPECT_EQ(ticks[1], (std::pair<std::string, std::int64_t>{"first", 50}));
  EXPECT_EQ(ticks[2], (std::pair<std::string, std::int64_t>{"second", 50}));
}

TEST_F(TimerTest, EnablingAnEnabledTimerKeepsItsRhythm) {
  Timer& slow = s.add("slow", 1000, true, nullptr);
  s.add("fast", 1, true, nullptr);
  // The fast timer enables the slow one at every tick, as the speed check
  // does with the over-speed countdown.
  onTick = [&](Timer& t) {
    if (t.name() == "fast") slow.enable();
  };
  run(3500);
  EXPECT_EQ(times("slow"), (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(TimerTest, EnablingAStoppedTimerOrChangingItsIntervalStartsANewPeriod) {
  Timer& t = s.add("t", 100, true, nullptr);
  run(150);
  t.disable();
  run(170);
  t.enable();  // next tick one full interval later
  run(300);
  t.setInterval(100);  // the same interval changes nothing
  run(320);
  t.setInterval(50);  // a new one restarts the period
  run(400);
  EXPECT_EQ(times("t"), (std::vector<std::int64_t>{100, 270, 370}));
  EXPECT_EQ(t.due(), 420);
}

TEST_F(TimerTest, AHandlerChangingItsOwnIntervalTakesEffectFromTheNextTick) {
  s.add("t", 100, true, nullptr);
  onTick = [&](Timer& self) { self.setInterval(250); };
  run(700);
  EXPECT_EQ(times("t"), (std::vector<std::int64_t>{100, 350, 600}));
}

TEST_F(TimerTest, DisablingStopsTicksAtOnceEvenLaterOnesOfTheSameMoment) {
  Timer& a = s.add("a", 10, true, nullptr);
  Timer& b = s.add("b", 10, true, nullptr);
  onTick = [&](Timer& t) {
    if (t.name() == "a") b.disable();
  };
  run(30);
  EXPECT_EQ(times("a").size(), 3u);
  EXPECT_TRUE(times("b").empty());
  (void)a;
}

TEST_F(TimerTest, TicksThatFellDueWhileBusyAreMergedOnTheirGrid) {
  s.add("ms", 1, true, nullptr);
  s.add("t", 100, true, nullptr);
  s.setNow(1050);  // the thread was busy for a second
  run(1050, /*merge=*/true);
  EXPECT_EQ(times("ms").size(), 1u);
  EXPECT_EQ(times("t").size(), 1u);
  EXPECT_EQ(s.find("t")->due(), 1100);  // drift-free: back on the 100 ms grid
  EXPECT_EQ(s.find("ms")->due(), 1051);
}

}  // namespace
}  // namespace kz

#include "toolkit/clock.h"

namespace kz {
namespace {

TEST(TimerPacing, ServesTheMillisecondTimersAFewAtATimeAndMergesOnlyAfterAStall) {
  Scheduler s;
  s.add("ms", 1, true, nullptr);
  s.add("slow", 500, true, nullptr);
  EXPECT_EQ(TimerPacing::nextWake(s, 0), TimerPacing::kWakeQuantumMs);
  int ticks = 0;
  // A turn after one quantum runs every tick that fell due, each in turn.
  s.runUntil(TimerPacing::kWakeQuantumMs, TimerPacing::merge(s, TimerPacing::kWakeQuantumMs), [&](Timer&) { ++ticks; });
  EXPECT_EQ(ticks, TimerPacing::kWakeQuantumMs);
  // After a long stall the missed ticks are merged into one each.
  ticks = 0;
  const std::int64_t late = s.now() + TimerPacing::kMergeAfterMs + 600;
  ASSERT_TRUE(TimerPacing::merge(s, late));
  s.runUntil(late, true, [&](Timer&) { ++ticks; });
  EXPECT_EQ(ticks, 2);
  s.find("ms")->disable();
  s.find("slow")->disable();
  EXPECT_EQ(TimerPacing::nextWake(s, late), -1);
}

}  // namespace
}  // namespace kz
