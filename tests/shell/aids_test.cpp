// The drive aids: the stand marker agrees with where the game's own rules
// bring the bus to rest, the door zone and the stop line lie exactly where
// the door range and the red-light window begin for every bus, the limit
// sign follows the limit in force, and the switch takes the stopping helps
// away and is kept.
#include "shell/aids.h"

#include "driving/braking.h"
#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

class AidsTest : public ShellTest {
 protected:
  // Mission `n` started and the bus rolling at `throttle` on an open road.
  void rollAt(int n, int throttle) {
    start("9\r\n");
    startMission(n);
    session->wait(1);
    for (int i = 0; i < throttle; ++i) game().key('p');
    session->wait(1000);
    Game::writeNumber(*c().labAkcelerace, throttle);
    game().v.throttle = throttle;
  }
  int distance() { return Game::readNumber(*c().labVzdalenost); }
};

TEST_F(AidsTest, TheMarkerStandsWhereHoldingTheBrakeBringsTheBus) {
  struct Case {
    int throttle;
    int gapMs;  // 0: the key is pressed afresh and repeats after the delay
  };
  const Case cases[] = {{12, 0}, {60, 0}, {94, 0}, {150, 40}, {200, 40}, {94, 50}, {40, 33}};
  for (const Case& k : cases) {
    SCOPED_TRACE("throttle " + std::to_string(k.throttle) + " gap " + std::to_string(k.gapMs));
    rollAt(1, k.throttle);
    // A stop ahead, so that the marker has a place to judge.
    c().Zastavka1->setLeft(700);
    game().v.stopPhase = 2;
    c().btnDvere->setEnabled(true);
    // What the marker says just after a press of the hold.
    const int delay = k.gapMs ? k.gapMs : 660, every = k.gapMs ? k.gapMs : 40;
    if (k.gapMs) {  // the key already repeats: two presses make its rhythm
      game().key('b');
      session->wait(k.gapMs);
    }
    const int before = distance();
    game().key('b');
    ASSERT_TRUE(c().imgStani->visible());
    const int predicted = c().imgStani->left() + 8 - busFront(game());
    // Now hold it, at exactly that rhythm, until the bus stands.
    for (int t = 0, next = delay; game().t.tJedem->enabled() && t < 60000; ++t) {
      session->wait(1);
      if (t + 1 == next) {
        game().key('b');
        next += every;
      }
    }
    ASSERT_FALSE(game().t.tJedem->enabled());
    EXPECT_EQ(distance() - before, predicted);
    EXPECT_FALSE(c().imgStani->visible());  // at rest nothing is left to judge
  }
}

TEST_F(AidsTest, AfterBIsLetGoTheMarkerCountsAFreshHold) {
  rollAt(1, 120);
  c().Zastavka1->setLeft(700);
  game().v.stopPhase = 2;
  c().btnDvere->setEnabled(true);
  game().keyDown('b', false);
  session->wait(300);
  game().keyUp('b');  // a tap: the key went up again
  ASSERT_TRUE(c().imgStani->visible());
  const int predicted = c().imgStani->left() + 8 - busFront(game());
  const int before = distance();
  // Held again from now: the press now, the repeats after the delay.
  game().keyDown('b', false);
  for (int t = 0, next = 660; game().t.tJedem->enabled() && t < 60000; ++t) {
    session->wait(1);
    if (t + 1 == next) {
      game().keyDown('b', true);
      next += 40;
    }
  }
  EXPECT_EQ(distance() - before, predicted);
}

TEST(RollDistance, FollowsTheBrakeCoastingAndTheDriveTick) {
  struct Case {
    const char* name;
    RollState state;
    PressRhythm brake;
    int expected;
  };
  const Case cases[] = {
      {"standing", {60, false, 100, 500}, {0, 660, 40}, 0},
      // At throttle 4 the tick makes its own move and stops.
      {"below 5 the tick still moves once", {4, true, 0, 500}, {0, 660, 40}, 5},
      // The tick at 0 moves (10), then the press makes 7; the ticks at 250
      // and 500 move, coasting makes 6 at 500; the press at 660 makes 3 and
      // the tick at 750 moves and stops.
      {"by hand", {10, true, 0, 500}, {0, 660, 40}, 20},
      // Without presses coasting alone stops it: from 6 to 4 takes a second.
      {"coasting alone", {6, true, 250, 500}, {100000, 100000, 100000}, 25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(rollDistance(k.state, k.brake), k.expected);
  }
}

TEST_F(AidsTest, ZoneAndStopLineBeginExactlyWhereTheRulesDoForEveryBus) {
  // A Karosa and a Renault: their fronts lie 48 px apart.
  for (int mission : {1, 4}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    start("9\r\n");
    startMission(mission);
    session->wait(1);
    const int front = busFront(game());
    game().v.stopPhase = 2;
    c().btnDvere->setEnabled(true);
    for (int stop : {-100, -99, 0, 399, 400}) {
      c().Zastavka1->setLeft(stop);
      updateAids(game());
      const Control& zone = *c().imgZonaDveri;
      const bool over = zone.visible() && zone.left() <= front && front < zone.left() + zone.width();
      EXPECT_EQ(over, stop >= -99 && stop <= 399) << stop;
    }
    for (int junction : {350, 349}) {
      c().Krizovatka->setLeft(junction);
      updateAids(game());
      EXPECT_EQ(c().imgStopCara->left() <= front, junction <= 349) << junction;
      EXPECT_TRUE(c().imgStopCara->visible());
    }
  }
  // The Renault is the longer bus.
  start("9\r\n");
  startMission(4);
  session->wait(1);
  const int renault = busFront(game());
  start("9\r\n");
  startMission(1);
  session->wait(1);
  EXPECT_GT(renault, busFront(game()) + 30);
}

TEST_F(AidsTest, TheLimitSignShowsTheLimitInForceFromTheMomentItApplies) {
  start("9\r\n");
  EXPECT_FALSE(c().imgLimit->visible());  // not over the menu
  startMission(1);
  session->wait(1);
  int changes = 0, beforeTheRoadSign = 0;
  std::int32_t last = game().v.speedLimit;
  for (int t = 0; t < 400000 && distance() < 13000; t += 10) {
    if (game().v.throttle < 90) game().key('p');
    // The test drives fast and never waits: no over-speed stop, no red.
    game().v.warningTicks = 0;
    game().v.lightCycleTicks = 1;
    session->wait(10);
    const std::int32_t limit = game().v.speedLimit;
    const char* expected = limit == 101 ? "Limit100" : limit == 80 ? "Limit80" : limit == 50 ? "Limit50" : "Limit30";
    ASSERT_TRUE(c().imgLimit->shown());
    ASSERT_EQ(c().imgLimit->pictureSource(), expected) << "limit " << limit;
    if (limit != last) {
      ++changes;
      beforeTheRoadSign += c().imgZnacka->left() >= 800;
    }
    last = limit;
  }
  // Six signs by 13000; each changes the limit while it is still out of view.
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(beforeTheRoadSign, changes);
  // Over the menu it goes.
  click(c().btnMenu);
  EXPECT_FALSE(c().imgLimit->shown());
}

TEST_F(AidsTest, TheSwitchTakesTheStoppingHelpsAwayAndIsKept) {
  putFile(savePath(), "9\r\n");
  SessionOptions opt;
  opt.dataRoot = data.path().string();
  opt.seed = 1;
  opt.settingsPath = (data.path() / "kurzovka.conf").string();
  session = std::make_unique<Session>(opt);
  EXPECT_EQ(c().btnPomoc->caption(), "Pomoc při zastavování: zapnuto");
  startMission(1);
  session->wait(1);
  game().v.stopPhase = 2;
  c().btnDvere->setEnabled(true);
  c().Zastavka1->setLeft(300);
  for (int i = 0; i < 40; ++i) game().key('p');
  session->wait(500);
  game().key('b');
  EXPECT_TRUE(c().imgZonaDveri->visible());
  EXPECT_TRUE(c().imgStani->visible());
  game().dispatch(FormKeyEscape);
  click(c().btnPomoc);
  EXPECT_EQ(c().btnPomoc->caption(), "Pomoc při zastavování: vypnuto");
  game().dispatch(FormKeyEscape);
  game().key('b');
  EXPECT_FALSE(c().imgZonaDveri->visible());
  EXPECT_FALSE(c().imgStani->visible());
  // The stop line is part of the road: it stays.
  EXPECT_TRUE(c().imgStopCara->visible());
  // Kept for the next run.
  session = std::make_unique<Session>(opt);
  EXPECT_FALSE(game().settings.stoppingHelp);
  EXPECT_EQ(c().btnPomoc->caption(), "Pomoc při zastavování: vypnuto");
}

}  // namespace
}  // namespace kz::test
