// Throttle and brake through their keys, the speedometer colours and the
// over-speed countdown.
#include <gtest/gtest.h>

#include "world/session_fixture.h"

namespace kz::testing {
namespace {

class ThrottleTest : public WorldSessionTest {};

TEST_F(ThrottleTest, KeysWorkTheThrottleStoredInItsCaption) {
  struct Case {
    char key;
    int from;
    int to;
    bool driveRunning;  // before the press
    bool driveAfter;
  };
  const Case cases[] = {
      {'p', 0, 1, false, false},   {'p', 2, 3, false, false},     {'p', 3, 4, false, false},   {'p', 4, 5, false, true},
      {'p', 5, 6, true, true},     {'p', 199, 200, true, true},   {'p', 200, 200, true, true}, {'b', 0, 0, true, true},
      {'b', 2, 2, false, false},   {'b', 3, 0, true, true},       {'b', 4, 1, true, true},     {'b', 5, 2, true, true},
      {'b', 199, 196, true, true}, {'b', 200, 197, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(1, k.key) + " from " + std::to_string(k.from));
    Game::writeNumber(*g.c.labAkcelerace, k.from);
    g.v.throttle = 77;  // the caption is the store, not the variable
    g.t.tJedem->setEnabled(k.driveRunning);
    const std::int64_t due = g.t.tJedem->due();
    g.key(k.key);
    EXPECT_EQ(g.c.labAkcelerace->caption(), std::to_string(k.to));
    EXPECT_EQ(g.v.throttle, k.to);
    EXPECT_EQ(g.t.tJedem->enabled(), k.driveAfter);
    // A press on a running drive tick keeps its rhythm.
    if (k.driveRunning) {
      EXPECT_EQ(g.t.tJedem->due(), due);
    }
  }
  EXPECT_TRUE(s.sound().drain().empty());
}

TEST_F(ThrottleTest, SpeedometerColoursAgainstTheLimit) {
  constexpr std::uint32_t lime = 0x00FF00, orange = 0xEFA800, red = 0xFF0000;
  struct Case {
    int limit;
    int over;  // km/h over the limit
    std::uint32_t before;
    std::uint32_t colour;
    bool countdown;
  };
  const Case cases[] = {
      {30, -1, red, lime, false},
      {30, 0, lime, lime, false},
      {30, 0, orange, orange, false},
      {30, 1, lime, orange, false},
      {30, 9, lime, orange, false},
      {30, 10, lime, red, true},
      {50, -1, orange, lime, false},
      {50, 0, lime, lime, false},
      {50, 0, orange, orange, false},
      {50, 1, red, orange, false},
      {50, 9, red, orange, false},
      {50, 10, orange, red, true},
      // 101 lies above the top speed: 100 km/h is the most the bus can do.
      {101, -1, orange, lime, false},
  };
  for (const Case& k : cases) {
    const int speed = k.limit + k.over;
    SCOPED_TRACE(std::to_string(speed) + " km/h at limit " + std::to_string(k.limit));
    g.v.speedLimit = k.limit;
    g.c.labTachometr->setFontColor(k.before);
    g.t.tVystraha->setEnabled(!k.countdown);
    g.v.warningTicks = 5;
    g.v.throttle = speed * 2 + (speed < 100 ? 1 : 0);  // halved and truncated
    g.dispatch(tKontrola1Timer);
    EXPECT_EQ(g.c.labTachometr->font().color, k.colour);
    EXPECT_EQ(g.c.labTachometr->caption(), std::to_string(speed));
    EXPECT_EQ(g.v.speedKmh, speed);
    EXPECT_EQ(g.t.tVystraha->enabled(), k.countdown);
    EXPECT_EQ(g.v.warningTicks, k.countdown ? 5 : 0);
  }
}

// Eight unbroken seconds at 10 km/h over the limit stop the drive. The bus
// drives a quiet stretch of the line, past every sign.
class OverSpeedTest : public WorldSessionTest {
 protected:
  void SetUp() override {
    g.t.tZpomalovani->disable();  // no coasting: the speed stays where it is set
    s.wait(1);
    g.c.MainMenu->hide();
    setDistance(20100);
    g.v.speedLimit = 50;
    g.t.tAuta->enable();
  }
  void drive(int throttle) {
    setThrottle(throttle);
    g.t.tJedem->enable();
  }
  bool stopped() const { return g.c.MainMenu->visible(); }
};

TEST_F(OverSpeedTest, ABreakAtSevenSecondsStartsTheCountAgain) {
  EXPECT_FALSE(g.t.tVystraha->enabled());  // the first check stopped it
  drive(120);                              // 60 km/h
  s.wait(7001);
  EXPECT_EQ(g.v.warningTicks, 7);
  drive(118);  // 59 km/h for one check
  s.wait(1);
  EXPECT_EQ(g.v.warningTicks, 0);
  EXPECT_FALSE(g.t.tVystraha->enabled());
  drive(120);
  s.wait(8000);
  EXPECT_EQ(g.v.warningTicks, 7);
  EXPECT_FALSE(stopped());
  EXPECT_TRUE(g.t.tJedem->enabled());
  s.wait(1);
  EXPECT_EQ(g.v.warningTicks, 8);
  EXPECT_TRUE(stopped());
  EXPECT_TRUE(g.c.panPoznamka->visible());
  EXPECT_FALSE(g.t.tJedem->enabled());
  EXPECT_FALSE(g.t.tAuta->enabled());
  EXPECT_TRUE(g.t.tKrajina->enabled());
  EXPECT_EQ(g.v.speedLimit, 50);  // no sign came by to change the limit
}

TEST_F(OverSpeedTest, OnlyTheEighthSecondStopsAndOkHidesTheWarning) {
  drive(120);
  s.wait(8001);
  ASSERT_TRUE(stopped());
  s.sound().drain();
  s.clickControl(*g.c.Button2);
  EXPECT_FALSE(g.c.panPoznamka->visible());
  EXPECT_TRUE(g.c.MainMenu->visible());
  EXPECT_EQ(s.sound().drain(), std::vector<std::string>{"Zvuky//Tlacitko.wav"});
  // Still too fast: the count runs on, but only 8 acts.
  g.c.MainMenu->hide();
  drive(120);
  s.wait(1000);
  EXPECT_EQ(g.v.warningTicks, 9);
  EXPECT_FALSE(g.c.panPoznamka->visible());
  EXPECT_FALSE(stopped());
}

}  // namespace
}  // namespace kz::testing
