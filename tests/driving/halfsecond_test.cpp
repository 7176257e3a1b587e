// The half-second tick: gauge, coasting, shift clock and colon, the light
// cycle and the red-light stop.
#include <string>
#include <vector>

#include "driving/road_session.h"

namespace kz::test {
namespace {

using HalfSecond = RoadSession;

// Exercises tZpomalovaniTimer, either called directly for exactly one tick or fired by the session
// while s.wait lets milliseconds pass. The tests set captions, counters and positions, run the
// tick and read back the controls in g.c, the state in g.v and the timers in g.t. Order within the
// tick matters: the passenger caption is read before the throttle coasts, and the light counter
// steps before the red-light check uses it.
constexpr std::uint32_t kGreen = 0x73C832, kAmber = 0xF0AA00, kRed = 0xC81414;

TEST_F(HalfSecond, GaugeFollowsPassengersWithTheRoundedQuotient) {
  struct Case {
    int passengers, value;
    std::uint32_t color;
  };
  // The values fit passengers / 70 rounded to a double, then multiplied by 100 without further
  // rounding and truncated. 42 / 70 is stored just below 0.6 and gives 59, while 56 / 70 is stored
  // just above 0.8 and gives 80. 71 passengers would give 101 and are held at 100.
  const Case cases[] = {
      {0, 0, kGreen},   {1, 1, kGreen}, {21, 29, kGreen}, {42, 59, kGreen}, {43, 61, kAmber},
      {55, 78, kAmber}, {56, 80, kRed}, {70, 100, kRed},  {71, 100, kRed},  {35, 50, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passengers);
    // The tick takes the count from this caption and copies it into passengerCount.
    Game::writeNumber(*g.c.labPasazeru, c.passengers);
    tZpomalovaniTimer(g);
    EXPECT_EQ(g.v.passengerCount, c.passengers);
    EXPECT_EQ(g.c.CGauge1->value(), c.value);
    EXPECT_EQ(g.c.CGauge1->foreColor(), c.color);
  }
}

TEST_F(HalfSecond, ThrottleCoastsDownToOneEveryHalfSecond) {
  struct Case {
    int start;
    std::vector<int> afterEachTick;
  };
  // Coasting stops at 1, yet a throttle of 0 stays 0 and is not lifted to 1.
  const Case cases[] = {
      {10, {9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1}},
      {2, {1, 1}},
      {1, {1, 1}},
      {0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    setThrottle(c.start);
    s.wait(499);
    EXPECT_EQ(g.c.labAkcelerace->caption(), std::to_string(c.start)) << "no tick before half a second";
    s.wait(1);
    for (int expected : c.afterEachTick) {
      EXPECT_EQ(g.c.labAkcelerace->caption(), std::to_string(expected));
      EXPECT_EQ(g.v.throttle, expected);
      // Also runs after the last expected value, so a case ends right on a tick and the 499 ms of
      // the next one start in phase.
      s.wait(500);
    }
  }
}

TEST_F(HalfSecond, ABadPassengerCaptionStopsTheTickBeforeCoasting) {
  setThrottle(10);
  g.c.labPasazeru->setCaption("x");
  // Discards earlier errors, so the list below holds only what this tick raised.
  s.errors().drain();
  s.wait(500);
  EXPECT_EQ(s.errors().drain(), std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_EQ(g.c.labAkcelerace->caption(), "10");
  // Still at its starting value, so the clock step was skipped as well.
  EXPECT_EQ(g.v.walkFrame, -1);
}

TEST_F(HalfSecond, ClockAdvancesEverySecondTickAndBlinksItsColon) {
  struct Case {
    const char *hours, *minutes, *seconds;
    const char *nextHours, *nextMinutes, *nextSeconds;
  };
  // Covers carries from seconds up to hours, the wrap at midnight and the leading zeros.
  const Case cases[] = {
      {"08", "09", "59", "08", "10", "00"}, {"23", "59", "59", "00", "00", "00"}, {"09", "59", "59", "10", "00", "00"},
      {"02", "00", "00", "02", "00", "01"}, {"12", "34", "09", "12", "34", "10"},
  };
  auto clock = [&] {
    return g.c.labHodiny->caption() + "." + g.c.labMinuty->caption() + ":" + g.c.labSekundy->caption();
  };
  for (const Case& c : cases) {
    const std::string next = std::string(c.nextHours) + "." + c.nextMinutes + ":" + c.nextSeconds;
    SCOPED_TRACE(next);
    g.c.labHodiny->setCaption(c.hours);
    g.c.labMinuty->setCaption(c.minutes);
    g.c.labSekundy->setCaption(c.seconds);
    g.c.labDvojtecka->hide();
    // walkFrame tells the two halves of a second apart: the tick that takes it from -1 to 0
    // advances the clock and shows the colon, the next one takes it back and hides the colon. Two
    // ticks per case restore -1 for the following case.
    ASSERT_EQ(g.v.walkFrame, -1);

    tZpomalovaniTimer(g);
    EXPECT_EQ(clock(), next);
    EXPECT_TRUE(g.c.labDvojtecka->visible());
    EXPECT_EQ(g.v.walkFrame, 0);

    tZpomalovaniTimer(g);
    EXPECT_EQ(clock(), next) << "the second half of the clock second";
    EXPECT_FALSE(g.c.labDvojtecka->visible());
    EXPECT_EQ(g.v.walkFrame, -1);
  }
}

TEST_F(HalfSecond, LightsChangeAspectAt80And100AndStartAgainAt160) {
  const std::string kScene = "builtin";
  struct Case {
    int counterBefore, counterAfter;
    std::string semafor1, semafor2;
  };
  // The counter steps first, so 79 becomes 80 and changes the pictures in the same tick; 159 would
  // become 160 and is put back to 0 instead.
  const Case cases[] = {
      {78, 79, kScene, kScene},   {79, 80, "Silnice/Semafor1b.bmp", "Silnice/Semafor2b.bmp"},
      {98, 99, kScene, kScene},   {99, 100, "Silnice/Semafor1c.bmp", "Silnice/Semafor2c.bmp"},
      {158, 159, kScene, kScene}, {159, 0, "Silnice/Semafor1a.bmp", "Silnice/Semafor2a.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counterBefore);
    // A new session per case, because pictures persist: in a shared one the row starting at 98
    // would still show the "b" pictures rather than the built-in ones.
    Session fresh{roadOptions()};
    Game& f = fresh.game();
    f.v.lightCycleTicks = c.counterBefore;
    tZpomalovaniTimer(f);
    EXPECT_EQ(f.v.lightCycleTicks, c.counterAfter);
    EXPECT_EQ(f.c.Semafor1->pictureSource(), c.semafor1);
    EXPECT_EQ(f.c.Semafor2->pictureSource(), c.semafor2);
  }
}

TEST_F(HalfSecond, RedLightStopsTheDriveOnlyInsideTheJunctionWindowAfterTheGrace) {
  struct Case {
    int counterBefore;  // the tick's own step comes first
    int junctionLeft;
    bool stops;
  };
  // A stop needs a counter of at least 111 after the step and a junction strictly between 200 and
  // 350.
  const Case cases[] = {
      {109, 300, false},  // counter 110: still the grace time
      {110, 201, true},  {110, 349, true},  {110, 200, false}, {110, 350, false}, {158, 300, true},  // counter 159
      {159, 300, false},  // counter 160 starts the cycle again at 0
      {130, 200, false}, {130, 350, false}, {40, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.counterBefore << " at " << c.junctionLeft);
    // Undoes a stop made by the previous case; otherwise a row expecting no stop would find the
    // menu open and the timers off.
    g.c.MainMenu->hide();
    g.c.panPoznamka->hide();
    g.t.tJedem->enable();
    g.t.tAuta->enable();
    g.t.tZpomalovani->enable();
    g.v.lightCycleTicks = c.counterBefore;
    g.c.Krizovatka->setLeft(c.junctionLeft);

    tZpomalovaniTimer(g);
    EXPECT_EQ(g.t.tJedem->enabled(), !c.stops);
    EXPECT_EQ(g.t.tZpomalovani->enabled(), !c.stops);
    EXPECT_EQ(g.c.MainMenu->visible(), c.stops);
    EXPECT_EQ(g.c.panPoznamka->visible(), c.stops);
    EXPECT_TRUE(g.t.tAuta->enabled()) << "traffic goes on behind the menu";
    EXPECT_TRUE(g.t.tKontrola1->enabled());
  }
}

TEST_F(HalfSecond, AfterTheRedLightStopClockAndLightsStandStill) {
  g.v.lightCycleTicks = 120;
  g.c.Krizovatka->setLeft(250);
  tZpomalovaniTimer(g);
  ASSERT_FALSE(g.t.tZpomalovani->enabled());
  // Read after the tick, which may itself have advanced the seconds.
  const std::string seconds = g.c.labSekundy->caption();
  // Long enough for six ticks, which would have moved the clock by three seconds and the counter
  // to 127.
  s.wait(3000);
  EXPECT_EQ(g.c.labSekundy->caption(), seconds);
  EXPECT_EQ(g.v.lightCycleTicks, 121);
}

}  // namespace
}  // namespace kz::test
