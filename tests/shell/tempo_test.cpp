// Held keys and the game clock's rate: the modern controls press P and B at
// their own steady rhythm whatever the keyboard repeats, the design's way
// counts every press and repeat; the time scale runs every timer faster on
// the game clock, the fast key only while passengers get off and on; and a
// whole shift at any rate ends as it does at 1x.
#include "shell/tempo.h"

#include "../stops/mission_driver.h"
#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

class TempoTest : public ShellTest {
 protected:
  void drive(int mission = 1) {
    start("9\r\n");
    startMission(mission);
    session->wait(1);
    // No coasting: the throttle counts the presses alone.
    game().t.tZpomalovani->disable();
  }
  int throttle() { return Game::readNumber(*c().labAkcelerace); }
  int clockSeconds() {
    return Game::readNumber(*c().labHodiny) * 3600 + Game::readNumber(*c().labMinuty) * 60 +
           Game::readNumber(*c().labSekundy);
  }
};

TEST_F(TempoTest, HeldKeysPressInTheDesignsWayOrAtTheModernRhythm) {
  struct Case {
    bool modern;
    int repeats;  // the keyboard's auto-repeats while the key is down
    int heldMs;
    int presses;
  };
  const Case cases[] = {
      {false, 0, 400, 1},   // the design's way: the press as the key goes down ...
      {false, 7, 400, 8},   // ... and one for each repeat, whatever their pace
      {true, 0, 400, 11},   // modern: at once, then every 40 ms while down
      {true, 30, 400, 11},  // the repeats add nothing
      {true, 0, 39, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.modern) + " " + std::to_string(k.repeats) + " " + std::to_string(k.heldMs));
    drive();
    game().settings.modernControls = k.modern;
    game().keyDown('p', false);
    for (int i = 0; i < k.heldMs; ++i) {
      session->wait(1);
      if (i < k.repeats) game().keyDown('p', true);
    }
    game().keyUp('p');
    EXPECT_EQ(throttle(), k.presses);
    session->wait(1000);  // and nothing once it is up
    EXPECT_EQ(throttle(), k.presses);
  }
  // The brake keeps its own rhythm too, and a window that loses the keyboard
  // lets go of what was held.
  drive();
  game().settings.modernControls = true;
  Game::writeNumber(*c().labAkcelerace, 200);
  game().keyDown('b', false);
  session->wait(200);  // presses at 0, 40, ..., 200
  EXPECT_EQ(throttle(), 200 - 3 * 6);
  game().dispatch(FormDeactivate);
  game().dispatch(FormKeyEscape);  // on again
  session->wait(1000);
  EXPECT_EQ(throttle(), 200 - 3 * 6);
  // Switched back to the design's way while held, the rhythm ends.
  game().keyDown('p', false);
  game().settings.modernControls = false;
  session->wait(1000);
  EXPECT_EQ(throttle(), 200 - 3 * 6 + 1);
}

TEST_F(TempoTest, TheScaleRunsTheGameClockFasterOnlyOnTheRoad) {
  struct Case {
    int scale;
    bool onTheRoad;
    int clockAfter10s;
  };
  const Case cases[] = {{100, true, 10}, {150, true, 15}, {200, true, 20}, {200, false, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.scale);
    drive();
    game().t.tZpomalovani->enable();  // it runs the clock
    game().settings.timeScale = k.scale;
    if (!k.onTheRoad) click(c().btnMenu);
    const int before = clockSeconds();
    const std::int64_t game0 = session->now();
    session->wait(10000);
    // The road shows a rate above 1x.
    EXPECT_EQ(c().panTempo->shown(), k.onTheRoad && k.scale != 100);
    if (c().panTempo->shown()) {
      EXPECT_EQ(c().panTempo->caption(), std::string("▶▶ ") + scaleName(k.scale));
    }
    EXPECT_EQ(clockSeconds() - before, k.clockAfter10s);
    EXPECT_EQ(session->now() - game0, k.clockAfter10s * 1000);
  }
}

TEST_F(TempoTest, TheFastKeyHurriesOnlyTheExchangeAtTheDoors) {
  drive();
  game().t.tZpomalovani->enable();
  // Held on the road it changes nothing.
  game().keyDown(kFastKey, false);
  EXPECT_EQ(timeScale(game()), 100);
  EXPECT_FALSE(c().panZrychleni->shown());
  game().keyUp(kFastKey);
  // At a stop with 30 waiting and the doors opening: the line offers the key.
  game().v.stopPhase = 2;
  c().Zastavka1->setLeft(150);
  c().btnDvere->setEnabled(true);
  Game::writeNumber(*c().labCekajicich, 30);
  game().key('d');
  session->wait(2500);  // open, and nobody on board gets off
  ASSERT_EQ(game().v.doorState, 2);
  EXPECT_TRUE(c().panZrychleni->shown());
  EXPECT_TRUE(c().panZrychleni->caption().starts_with("Drž Z")) << c().panZrychleni->caption();
  const int waiting = Game::readNumber(*c().labCekajicich);
  // One boards every 900 ms of game time: held, 4 in 900 ms of real time.
  game().keyDown(kFastKey, false);
  EXPECT_EQ(timeScale(game()), kFastScale);
  EXPECT_TRUE(c().panZrychleni->caption().starts_with("▶▶")) << c().panZrychleni->caption();
  session->wait(9000);
  EXPECT_EQ(waiting - Game::readNumber(*c().labCekajicich), std::min(waiting, 40));
  // Boarding over: the rate is back to 1x though the key is still held.
  session->wait(9000);
  EXPECT_EQ(Game::readNumber(*c().labCekajicich), 0);
  EXPECT_TRUE(c().btnDvere->enabled());
  EXPECT_EQ(timeScale(game()), 100);
  EXPECT_FALSE(c().panZrychleni->shown());
}

TEST_F(TempoTest, AShiftAtAnyRateEndsAsAt1xInGameTime) {
  // The driver looks every 30 ms of game time: 20 ms of real time at 1.5x,
  // 15 at 2x, so at every rate it acts at the same moments of the game.
  std::string reference;
  for (const int scale : {100, 150, 200}) {
    SCOPED_TRACE(scale);
    start("1\r\n");
    game().settings.timeScale = scale;
    MissionDriver driver(*session);
    driver.gameSlices = true;
    driver.sliceMs = 30;
    std::string report;
    driver.atEvaluation = [&] {
      report = c().labVykazSkore->caption() + " | " + c().labVykazRychlost->caption() + " | " +
               c().labVykazBrzdeni->caption() + " | " + c().labVykazVcas->caption() + " | " +
               c().memoVykazOdjezd->caption();
      for (const std::string& line : c().memoVykazOdjezd->lines()) report += " " + line;
    };
    const MissionRun run = driver.drive(1);
    ASSERT_EQ(run.failure, "");
    // The whole drive took its game time at the rate in real time.
    EXPECT_NEAR(static_cast<double>(run.realMs), run.virtualMs * 100.0 / scale, 2.0);
    if (reference.empty()) reference = report;
    EXPECT_EQ(report, reference);
  }
  // Holding the fast key at every stop shortens the real time further.
  start("1\r\n");
  MissionDriver driver(*session);
  driver.hurry = true;
  const MissionRun run = driver.drive(1);
  ASSERT_EQ(run.failure, "");
  EXPECT_LT(run.realMs, run.virtualMs * 9 / 10);
}

}  // namespace
}  // namespace kz::test
