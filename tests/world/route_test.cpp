// The route tick, rule by rule, at the edges of its windows.
#include <gtest/gtest.h>

#include "world/session_fixture.h"

namespace kz::testing {
namespace {

using Sounds = std::vector<std::string>;

TEST_F(WorldSessionTest, FirstRouteTickStartsTheLineAndFiresNothing) {
  Controls& c = g.c;
  ASSERT_EQ(g.v.routeStage, 1);
  // One millisecond of virtual time is enough for the route timer to tick once. That single tick
  // takes the stage from 1 to 3, the first stage that has a landscape row.
  s.wait(1);
  EXPECT_EQ(g.v.routeStage, 3);
  EXPECT_EQ(c.Krajina1->left(), 0);
  EXPECT_EQ(c.Krajina1->width(), 464);
  EXPECT_EQ(c.Krajina1->pictureSource(), "Maps/Map1.bmp");
  // The second piece overlaps the first by 50 px, since 0 + 464 is 464. Its right edge starts at
  // 414 + 1300 = 1714 and has to scroll below 950 before stage 3 can place the next piece.
  EXPECT_EQ(c.Krajina2->left(), 414);
  EXPECT_EQ(c.Krajina2->width(), 1300);
  EXPECT_EQ(c.Krajina2->pictureSource(), "Maps/Les1.bmp");
  for (Control* tile : {c.Krajina3, c.Krajina4, c.Krajina5, c.Krajina6}) EXPECT_EQ(tile->left(), -1500);
  EXPECT_EQ(c.Silnice1->left(), 0);
  EXPECT_EQ(c.Silnice2->left(), 900);
  EXPECT_EQ(c.Silnice1->pictureSource(), "Silnice/Silnice2.bmp");
  EXPECT_EQ(c.Silnice2->pictureSource(), "Silnice/Silnice2.bmp");
  // Everything parked off to the right.
  EXPECT_EQ(g.v.signPhase, -1);
  EXPECT_EQ(g.v.crossingPhase, -1);
  EXPECT_EQ(g.v.stopPhase, -1);
  EXPECT_EQ(c.imgZnacka->left(), 900);
  EXPECT_EQ(c.Krizovatka->left(), 900);
  // The lights keep their places relative to the junction at 900: Semafor1 is 16 px to its left,
  // Semafor2 216 px to its right.
  EXPECT_EQ(c.Semafor1->left(), 884);
  EXPECT_EQ(c.Semafor2->left(), 1116);
  for (Control* part : {c.labNazev, c.Zastavka1, c.Zastavka2, c.Oznaceni1, c.imgPeople}) EXPECT_EQ(part->left(), 900);
  EXPECT_EQ(c.Oznaceni2->left(), 820);
  // No event.
  EXPECT_EQ(g.v.speedLimit, 80);
  EXPECT_FALSE(c.labCekajicich->visible());
  EXPECT_EQ(c.labNazev->caption(), "Názvy zastávek");
  // The first road range carries the train but starts just above distance 0, so a bus still at 0
  // brings none.
  EXPECT_FALSE(g.t.tVlak->enabled());
  EXPECT_TRUE(s.sound().drain().empty());
  EXPECT_TRUE(s.errors().drain().empty());
}

// After the line has started: the road tiles on screen, everything parked.
class RouteTest : public WorldSessionTest {
 protected:
  // The order matters: the first route tick must pass before the timer is switched off. Otherwise
  // the stage would still be 1, and the first tick a case runs by hand would lay out the line
  // instead of testing its rule.
  RouteTest() {
    s.wait(1);
    g.t.tKrajina->disable();  // the cases run the route tick by hand
    roadOnScreen();
    // Empties the sound queue, so that what a case drains later comes from its own ticks.
    s.sound().drain();
  }
  // A road tile to the right of 800 counts as waiting and takes the picture of its range, with the
  // drill or the train where the range has one. At 0 and 100 neither tile waits, so a case at
  // 16005, inside road works, hears no drill.
  void roadOnScreen() {
    g.c.Silnice1->setLeft(0);
    g.c.Silnice2->setLeft(100);
  }
  // Sets the phases to -1, parked, so that a start shows as a change to 1. Without this a phase
  // left at 1 by the previous case would hide a start that failed to happen.
  void park() {
    g.v.signPhase = g.v.crossingPhase = g.v.stopPhase = -1;
    g.c.imgZnacka->setLeft(900);
    g.c.Krizovatka->setLeft(900);
    g.c.Zastavka1->setLeft(900);
  }
  // A picture the route never puts where the case looks.
  void mark(Control& pic) { g.loadPicture(pic, "Maps/Strom.bmp"); }
};

TEST_F(RouteTest, SignsAndJunctionsFireInsideTheirWindowOnly) {
  struct Row {
    int d;
    const char* sign;  // nullptr: no sign at D
    int limit;
    bool junction;
    const char* horn;
  };
  const Row rows[] = {
      {1000, "Silnice/Znacka100.bmp", 101, false, nullptr},
      {16000, "Silnice/Znacka30.bmp", 30, false, nullptr},
      {5000, nullptr, 0, true, "Zvuky//Troubeni1.wav"},
      {9000, nullptr, 0, true, nullptr},
      // A sign and a junction at one D fire together.
      {54000, "Silnice/Znacka50.bmp", 50, true, "Zvuky//Troubeni1.wav"},
      {64500, nullptr, 0, true, "Zvuky//Troubeni2.wav"},
  };
  for (const Row& r : rows) {
    // Both ends of a window are open and the bus moves 5 px a drive tick, so 5 and 45 are the
    // first and last distances inside, 0 and 50 the nearest outside. The order counts too: the
    // tick at 0 is outside, which makes 5 an entry that honks, while 45 follows a tick already
    // inside and stays silent.
    for (int offset : {0, 5, 45, 50}) {
      SCOPED_TRACE("D " + std::to_string(r.d) + " + " + std::to_string(offset));
      park();
      mark(*g.c.imgZnacka);
      mark(*g.c.Krizovatka);
      // No row sets a limit of 7, so finding it afterwards proves that no sign touched it.
      g.v.speedLimit = 7;
      setDistance(r.d + offset);
      routeTick();
      const bool inside = offset == 5 || offset == 45;
      const bool sign = inside && r.sign, junction = inside && r.junction;
      EXPECT_EQ(g.v.signPhase, sign ? 1 : -1);
      EXPECT_EQ(g.v.speedLimit, sign ? r.limit : 7);
      EXPECT_EQ(g.c.imgZnacka->pictureSource(), sign ? r.sign : "Maps/Strom.bmp");
      EXPECT_EQ(g.c.imgZnacka->left(), 900);  // started from its park place
      EXPECT_EQ(g.v.crossingPhase, junction ? 1 : -1);
      EXPECT_EQ(g.c.Krizovatka->pictureSource(), junction ? "Silnice/Krizovatka.bmp" : "Maps/Strom.bmp");
      // The horn sounds as the bus enters the window, not again inside it.
      EXPECT_EQ(s.sound().drain(), junction && r.horn && offset == 5 ? Sounds{r.horn} : Sounds{});
    }
  }
}

// A new mission leaves the junction and the sign off to the left without
// touching their phases: the first event starts them there, the drive tick
// ends them at once, and the next route tick starts them from their park
// places, still inside the window.
TEST_F(RouteTest, SceneryLeftOffToTheLeftStartsAgainFromItsParkPlace) {
  Controls& c = g.c;
  c.Krizovatka->setLeft(-300);
  c.Semafor1->setLeft(-100);
  c.Semafor2->setLeft(-100);
  c.imgZnacka->setLeft(-100);
  g.v.throttle = 200;
  setDistance(54005);  // a sign and a junction share this window
  routeTick();
  EXPECT_EQ(g.v.crossingPhase, 1);
  EXPECT_EQ(g.v.signPhase, 1);
  // Semafor2 and the sign both move from -100 to -105, beyond the marks where their phases end.
  // The distance grows to 54010, which is still below 54050, so the window stays open for the next
  // route tick.
  driveTick();
  EXPECT_EQ(g.v.crossingPhase, 0);
  EXPECT_EQ(g.v.signPhase, 0);
  // A phase of 0 means ended. This one tick puts the pieces back at their park places and, with
  // the window still open, starts them again, so the phases read 1 and not -1.
  routeTick();
  EXPECT_EQ(g.v.crossingPhase, 1);
  EXPECT_EQ(g.v.signPhase, 1);
  EXPECT_EQ(c.Krizovatka->left(), 900);
  EXPECT_EQ(c.Semafor1->left(), 884);
  EXPECT_EQ(c.Semafor2->left(), 1116);
  EXPECT_EQ(c.imgZnacka->left(), 900);
}

TEST_F(RouteTest, StopFiresAtItsExactDistance) {
  struct Row {
    int d;
    const char* name;
    // The phase differs from the number in the picture names: Stanice2 goes with phase 1, Stanice1
    // with phase 2 and Stanice3 with phase 3.
    int phase;
    const char* front;
    const char* back;
    int waitLo, waitHi;
    int pedLo, pedHi;  // 0, 0: no pedestrian draw
  };
  // The bounds follow from random(range) + base. Hradbařov draws random(12) + 2, which is 2 to 13;
  // the pedestrian at Vyhlídka draws random(3000) + 2000, which is 2000 to 4999.
  const Row rows[] = {
      {10, "Zdiby", 1, "Zastavka/Stanice2a.bmp", "Zastavka/Stanice2.bmp", 1, 3, 2000, 3999},
      {3500, "Šimice", 1, "Zastavka/Stanice2a.bmp", "Zastavka/Stanice2.bmp", 1, 5, 0, 0},
      {8000, "Hradbařov", 2, "Zastavka/Stanice1a.bmp", "Zastavka/Stanice1.bmp", 2, 13, 0, 0},
      {36300, "Centrální banka", 3, "Zastavka/Stanice3a.bmp", "Zastavka/Stanice3.bmp", 20, 39, 0, 0},
      {55500, "Vyhlídka", 2, "Zastavka/Stanice1a.bmp", "Zastavka/Stanice1.bmp", 5, 19, 2000, 4999},
  };
  Controls& c = g.c;
  for (const Row& r : rows) {
    // A stop has no window: one drive tick before or after its distance, 5 px, must leave
    // everything alone.
    for (int offset : {-5, 0, 5}) {
      SCOPED_TRACE(std::string(r.name) + " + " + std::to_string(offset));
      park();
      c.btnDvere->setEnabled(false);
      c.labNazev->setCaption("-");
      c.labCekajicich->setCaption("99");
      c.labCekajicich->hide();
      // 99 waiting and a respawn place of 1 lie outside the ranges of the rows, so an untouched
      // value can't pass for a drawn one.
      g.v.waitingCount = 99;
      g.v.pedestrianRespawnX = 1;
      mark(*c.imgPeople);
      mark(*c.Zastavka1);
      setDistance(r.d + offset);
      routeTick();
      if (offset != 0) {
        EXPECT_EQ(g.v.stopPhase, -1);
        EXPECT_FALSE(c.btnDvere->enabled());
        EXPECT_EQ(c.labNazev->caption(), "-");
        EXPECT_EQ(g.v.waitingCount, 99);
        EXPECT_EQ(c.Zastavka1->pictureSource(), "Maps/Strom.bmp");
        continue;
      }
      EXPECT_EQ(g.v.stopPhase, r.phase);
      EXPECT_TRUE(c.btnDvere->enabled());
      EXPECT_EQ(c.labNazev->caption(), r.name);
      EXPECT_EQ(c.Zastavka1->pictureSource(), r.front);
      EXPECT_EQ(c.Zastavka2->pictureSource(), r.back);
      EXPECT_EQ(c.Zastavka1->left(), 900);
      // The count is random, so the label and the picture are checked against the number actually
      // drawn, and that number against its range.
      const int n = g.v.waitingCount;
      EXPECT_GE(n, r.waitLo);
      EXPECT_LE(n, r.waitHi);
      EXPECT_EQ(c.labCekajicich->caption(), std::to_string(n));
      EXPECT_TRUE(c.labCekajicich->visible());
      EXPECT_EQ(c.imgPeople->pictureSource(), "Zastavka/People" + std::to_string(n) + ".bmp");
      if (r.pedHi) {
        EXPECT_GE(g.v.pedestrianRespawnX, r.pedLo);
        EXPECT_LE(g.v.pedestrianRespawnX, r.pedHi);
      } else {
        EXPECT_EQ(g.v.pedestrianRespawnX, 1);
      }
    }
  }
}

// A bus at rest on a stop's distance draws the waiting count on every tick;
// Polná can draw nobody at all.
TEST_F(RouteTest, AStopRedrawsOnEveryTickWhileTheBusStandsOnIt) {
  setDistance(15000);
  bool seen[4] = {};
  // Polná draws 0 to 3. If the four come up equally often, the chance that 200 ticks miss one of
  // them is below 1 in 10^24.
  for (int tick = 0; tick < 200; ++tick) {
    routeTick();
    const int n = g.v.waitingCount;
    // These two must be ASSERT and not EXPECT: n indexes seen below, and a count outside 0 to 3
    // would write past the array.
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 3);
    seen[n] = true;
    ASSERT_EQ(g.c.labCekajicich->caption(), std::to_string(n));
    ASSERT_EQ(g.c.imgPeople->pictureSource(), "Zastavka/People" + std::to_string(n) + ".bmp");
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(RouteTest, TerminusLeavesTheWaitingCountAlone) {
  Controls& c = g.c;
  // Runs with the count shown and hidden, because the terminus must neither show nor hide it. The
  // picture still changes to the empty stop while the count stays at 7.
  for (bool waitingShown : {false, true}) {
    SCOPED_TRACE(waitingShown ? "waiting shown" : "waiting hidden");
    park();
    c.btnDvere->setEnabled(false);
    g.v.waitingCount = 7;
    c.labCekajicich->setCaption("7");
    c.labCekajicich->setVisible(waitingShown);
    setDistance(65000);
    routeTick();
    EXPECT_EQ(g.v.stopPhase, 1);
    EXPECT_TRUE(c.btnDvere->enabled());
    EXPECT_EQ(c.labNazev->caption(), "Klutovely konečná");
    EXPECT_EQ(c.Zastavka1->pictureSource(), "Zastavka/Stanice2a.bmp");
    EXPECT_EQ(c.Zastavka2->pictureSource(), "Zastavka/Stanice2.bmp");
    EXPECT_EQ(c.imgPeople->pictureSource(), "Zastavka/People0.bmp");
    EXPECT_EQ(g.v.waitingCount, 7);
    EXPECT_EQ(c.labCekajicich->caption(), "7");
    EXPECT_EQ(c.labCekajicich->visible(), waitingShown);
  }
}

TEST_F(RouteTest, RoadTilesLeapfrogOnceWhollyOffToTheLeft) {
  struct Case {
    int s1, s2, s1After, s2After;
  };
  // A tile jumps once its left is below -900; at exactly -900 it stays. The jump is two tile
  // widths, so -905 becomes 895, which is just where the other tile, at -5 and 900 wide, ends.
  const Case cases[] = {
      {-900, 0, -900, 0},
      {-905, -5, 895, -5},
      {-5, -905, -5, 895},
  };
  setDistance(0);  // no road range holds at 0
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.s1) + ", " + std::to_string(k.s2));
    g.c.Silnice1->setLeft(k.s1);
    g.c.Silnice2->setLeft(k.s2);
    routeTick();
    EXPECT_EQ(g.c.Silnice1->left(), k.s1After);
    EXPECT_EQ(g.c.Silnice2->left(), k.s2After);
  }
}

TEST_F(RouteTest, WaitingRoadTileTakesThePictureOfItsRange) {
  const std::string works = "Zvuky//Vrtani.wav";
  struct Case {
    int distance;
    int s1, s2;
    const char* s1Picture;  // nullptr: unchanged
    const char* s2Picture;
    bool train;
    Sounds sounds;
  };
  // A tile waits when its left is above 800: 801 takes the picture, 800 does not. Range bounds are
  // open, so 7000 belongs to neither neighbour. In road works the drill sounds per tile that takes
  // the picture, twice when both do.
  const Case cases[] = {
      {7000, 895, 895, nullptr, nullptr, false, {}},  // on a bound: neither range
      {6995, 895, 895, "Silnice/Silnice2.bmp", "Silnice/Silnice2.bmp", true, {}},
      {7005, 895, 895, "Silnice/Silnice1.bmp", "Silnice/Silnice1.bmp", false, {}},
      {6995, 800, 801, nullptr, "Silnice/Silnice2.bmp", false, {}},  // the train comes only through Silnice1
      {17000, 895, 801, "Silnice/Silnice4.bmp", "Silnice/Silnice4.bmp", false, {works, works}},
      {17000, 300, 900, nullptr, "Silnice/Silnice4.bmp", false, {works}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.distance) + " with the road at " + std::to_string(k.s1) + ", " +
                 std::to_string(k.s2));
    // The row at 6995 switches the train timer on; left running, it would make the following rows
    // look as if they had brought a train.
    g.t.tVlak->disable();
    mark(*g.c.Silnice1);
    // The drill sounds when a tile changes to the road-works picture. Silnice2 takes it in both of
    // the last rows, so without a fresh picture here the last row would see no change and hear
    // nothing.
    mark(*g.c.Silnice2);
    g.c.Silnice1->setLeft(k.s1);
    g.c.Silnice2->setLeft(k.s2);
    setDistance(k.distance);
    routeTick();
    EXPECT_EQ(g.c.Silnice1->pictureSource(), k.s1Picture ? k.s1Picture : "Maps/Strom.bmp");
    EXPECT_EQ(g.c.Silnice2->pictureSource(), k.s2Picture ? k.s2Picture : "Maps/Strom.bmp");
    EXPECT_EQ(g.t.tVlak->enabled(), k.train);
    EXPECT_EQ(s.sound().drain(), k.sounds);
  }
}

TEST_F(RouteTest, LandscapeStageFiresWhenTheWatchedEdgeComesBy) {
  struct Row {
    int stage;
    Control* Controls::*watched;
    Control* Controls::*placed;
    int x, width;
    const char* picture;
    const char* sound;
  };
  const Row rows[] = {
      {3, &Controls::Krajina2, &Controls::Krajina3, 900, 653, "Maps/Map2.bmp", "Zvuky//Zvony1.wav"},
      {4, &Controls::Krajina3, &Controls::Krajina4, 830, 1300, "Maps/Les2.bmp", "Zvuky//Ptaci1.wav"},
      {7, &Controls::Krajina6, &Controls::Krajina1, 900, 354, "Maps/Map4.bmp", nullptr},
      {44, &Controls::Krajina1, &Controls::Krajina2, 830, 1300, "Maps/Les2.bmp", nullptr},
  };
  // At 2000 no sign, junction or stop is due and the road tiles are on screen, so sounds and
  // changes come from the landscape step.
  setDistance(2000);
  for (const Row& r : rows) {
    // The right edge must lie strictly between 900 and 950, so both bounds are tried and must do
    // nothing.
    for (int edge : {950, 949, 948, 900}) {
      SCOPED_TRACE("stage " + std::to_string(r.stage) + ", edge at " + std::to_string(edge));
      Control& watched = *(g.c.*r.watched);
      Control& placed = *(g.c.*r.placed);
      // Set again for each edge, because a tick that fires moves the stage on by one.
      g.v.routeStage = r.stage;
      // The left is worked back from the width the tile has now. Stage 4 watches Krajina3, which
      // the last tick of the stage 3 row left 57 wide, so an edge at 949 puts it at 892.
      watched.setLeft(edge - watched.width());
      placed.setLeft(-1500);
      placed.setWidth(57);
      mark(placed);
      routeTick();
      const bool fires = edge == 949 || edge == 948;
      EXPECT_EQ(g.v.routeStage, fires ? r.stage + 1 : r.stage);
      EXPECT_EQ(placed.left(), fires ? r.x : -1500);
      EXPECT_EQ(placed.width(), fires ? r.width : 57);
      EXPECT_EQ(placed.pictureSource(), fires ? r.picture : "Maps/Strom.bmp");
      EXPECT_EQ(s.sound().drain(), fires && r.sound ? Sounds{r.sound} : Sounds{});
    }
  }
}

TEST_F(RouteTest, EndOfLinePutsTheLineBackToItsStart) {
  Controls& c = g.c;
  for (int edge : {950, 949, 948}) {
    SCOPED_TRACE("last edge at " + std::to_string(edge));
    g.v.routeStage = 48;
    // 1398 is the width of the last piece of the line, which stage 47 lays in Krajina5, the tile
    // watched for the end.
    c.Krajina5->setWidth(1398);
    c.Krajina5->setLeft(edge - 1398);
    setDistance(66500);
    g.v.stopPhase = 1;
    g.v.crossingPhase = g.v.signPhase = 1;
    g.v.speedLimit = 30;
    g.t.tJedem->enable();
    mark(*c.Silnice1);
    c.Silnice1->setLeft(895);  // would take the last range's picture at 66500
    routeTick();
    if (edge == 950) {
      EXPECT_EQ(g.v.routeStage, 48);
      EXPECT_EQ(c.labVzdalenost->caption(), "66500");
      EXPECT_TRUE(g.t.tJedem->enabled());
      continue;
    }
    EXPECT_EQ(g.v.routeStage, 1);
    EXPECT_EQ(g.v.distance, 0);
    EXPECT_EQ(c.labVzdalenost->caption(), "0");
    // The stop is marked as ended, 0, and not yet parked; the next route tick makes it -1 and
    // brings Zastavka1 back to 900.
    EXPECT_EQ(g.v.stopPhase, 0);
    EXPECT_FALSE(g.t.tJedem->enabled());
    EXPECT_EQ(c.Silnice1->pictureSource(), "Maps/Strom.bmp");  // the road step saw distance 0
    // Left as they were.
    EXPECT_EQ(g.v.speedLimit, 30);
    EXPECT_EQ(g.v.crossingPhase, 1);
    EXPECT_EQ(g.v.signPhase, 1);

    // Going back to the start takes two ticks: the one above resets stage and distance, and this
    // one finds stage 1 and lays the first pieces and the road as on a fresh start.
    routeTick();
    EXPECT_EQ(g.v.routeStage, 3);
    EXPECT_EQ(g.v.stopPhase, -1);
    EXPECT_EQ(c.Zastavka1->left(), 900);
    EXPECT_EQ(c.Krajina1->left(), 0);
    EXPECT_EQ(c.Krajina1->pictureSource(), "Maps/Map1.bmp");
    EXPECT_EQ(c.Krajina2->left(), 414);
    EXPECT_EQ(c.Krajina5->left(), -1500);
    EXPECT_EQ(c.Silnice1->left(), 0);
    EXPECT_EQ(c.Silnice2->left(), 900);
    EXPECT_EQ(c.Silnice1->pictureSource(), "Silnice/Silnice2.bmp");
  }
}

}  // namespace
}  // namespace kz::testing
