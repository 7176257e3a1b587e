// The drive tick: distance, scroll, period bands, wheels and the end tests of
// the scenery in play.
#include <gtest/gtest.h>

#include <filesystem>

#include "world/session_fixture.h"

namespace kz::testing {
namespace {

class DriveTest : public WorldSessionTest {};

TEST_F(DriveTest, ThrottleChoosesThePeriodAndBelowFiveTheLastStep) {
  struct Case {
    int throttle;
    int period;  // 0: the tick switches itself off
  };
  // 5 and 180 lie between the design's bands; they take 250 and 50 ms.
  const Case cases[] = {{0, 0},   {4, 0},    {5, 250},  {15, 250}, {16, 150}, {30, 150}, {31, 100}, {60, 100},
                        {61, 75}, {120, 75}, {121, 50}, {179, 50}, {180, 50}, {181, 20}, {200, 20}};
  for (const Case& k : cases) {
    SCOPED_TRACE("throttle " + std::to_string(k.throttle));
    g.t.tJedem->setInterval(100);
    g.t.tJedem->enable();
    g.v.throttle = k.throttle;
    setDistance(1230);
    const int road = g.c.Silnice1->left(), hill = g.c.Krajina6->left();
    driveTick();
    // Even the tick that stops the bus makes its move.
    EXPECT_EQ(g.c.labVzdalenost->caption(), "1235");
    EXPECT_EQ(g.c.Silnice1->left(), road - 5);
    EXPECT_EQ(g.c.Krajina6->left(), hill - 2);
    EXPECT_EQ(g.t.tJedem->enabled(), k.period != 0);
    if (k.period) {
      EXPECT_EQ(g.t.tJedem->interval(), k.period);
    }
  }
}

TEST_F(DriveTest, FourTicksTurnTheWheelsOnce) {
  const struct {
    const char* front;
    const char* rear;
    int frame;
  } frames[] = {
      {"Textures/Vozy/Kolo1.bmp", "Textures/Vozy/Kolo2.bmp", 1},
      {"Textures/Vozy/Kolo2.bmp", "Textures/Vozy/Kolo3.bmp", 2},
      {"Textures/Vozy/Kolo3.bmp", "Textures/Vozy/Kolo4.bmp", 3},
      {"Textures/Vozy/Kolo4.bmp", "Textures/Vozy/Kolo1.bmp", 0},
  };
  for (const auto& f : frames) {
    driveTick();
    EXPECT_EQ(g.c.Kolo1->pictureSource(), f.front);
    EXPECT_EQ(g.c.Kolo2->pictureSource(), f.rear);
    EXPECT_EQ(g.v.wheelFrame, f.frame);
  }
}

// Each piece of scenery moves 5 px with the road while in play and reports 0
// once it has passed its mark on the left.
TEST_F(DriveTest, SceneryInPlayMovesAndEndsAtItsMark) {
  enum Which { Stop, Junction, Sign };
  struct Case {
    Which which;
    int phase;
    int x;  // Zastavka1, Semafor2 or imgZnacka before the tick
    int phaseAfter;
    bool markingsMove;
  };
  const Case cases[] = {
      {Stop, 1, -405, 1, false},    {Stop, 1, -410, 0, false},       {Stop, 2, -405, 2, true},
      {Stop, 2, -410, 0, true},     {Stop, 3, -405, 3, true},        {Stop, 3, -410, 0, true},
      {Stop, -1, 900, -1, false},   {Stop, 0, -415, 0, false},       {Junction, 1, -15, 1, false},
      {Junction, 1, -20, 0, false}, {Junction, -1, 1116, -1, false}, {Sign, 1, -35, 1, false},
      {Sign, 1, -40, 0, false},     {Sign, 0, -45, 0, false},
  };
  Controls& c = g.c;
  for (const Case& k : cases) {
    SCOPED_TRACE("scenery " + std::to_string(k.which) + " phase " + std::to_string(k.phase) + " at " +
                 std::to_string(k.x));
    g.v.stopPhase = g.v.crossingPhase = g.v.signPhase = -1;
    c.Zastavka1->setLeft(k.which == Stop ? k.x : 900);
    c.Semafor2->setLeft(k.which == Junction ? k.x : 1116);
    c.imgZnacka->setLeft(k.which == Sign ? k.x : 900);
    std::int32_t& phase = k.which == Stop ? g.v.stopPhase : k.which == Junction ? g.v.crossingPhase : g.v.signPhase;
    phase = k.phase;
    c.Oznaceni1->setLeft(900);
    c.Oznaceni2->setLeft(820);
    const int name = c.labNazev->left(), people = c.imgPeople->left(), back = c.Zastavka2->left();
    const int junction = c.Krizovatka->left(), light = c.Semafor1->left();
    const bool moves = k.phase >= 1;
    driveTick();
    EXPECT_EQ(phase, k.phaseAfter);
    const int step = moves ? -5 : 0;
    Control* mark = k.which == Stop ? c.Zastavka1 : k.which == Junction ? c.Semafor2 : c.imgZnacka;
    EXPECT_EQ(mark->left(), k.x + step);
    EXPECT_EQ(c.Zastavka2->left(), back + (k.which == Stop ? step : 0));
    EXPECT_EQ(c.labNazev->left(), name + (k.which == Stop ? step : 0));
    EXPECT_EQ(c.imgPeople->left(), people + (k.which == Stop ? step : 0));
    EXPECT_EQ(c.Krizovatka->left(), junction + (k.which == Junction ? step : 0));
    EXPECT_EQ(c.Semafor1->left(), light + (k.which == Junction ? step : 0));
    // The marking strips keep their 80 px apart when they move.
    EXPECT_EQ(c.Oznaceni1->left(), k.markingsMove ? 895 : 900);
    EXPECT_EQ(c.Oznaceni2->left(), k.markingsMove ? 815 : 820);
  }
}

// Without the wheel pictures the tick ends at the wheels: the world scrolls,
// the scenery in play stands.
class DriveWithoutDataTest : public WorldSessionTest {
 protected:
  DriveWithoutDataTest() : WorldSessionTest(emptyRoot()) {}
  static std::string emptyRoot() {
    std::string dir = ::testing::TempDir() + "kz-empty-data";
    std::filesystem::create_directories(dir);
    return dir;
  }
};

TEST_F(DriveWithoutDataTest, AMissingWheelHoldsTheSceneryBack) {
  g.v.throttle = 20;
  g.v.stopPhase = 1;
  g.v.crossingPhase = 1;
  g.v.signPhase = 1;
  const int stop = g.c.Zastavka1->left(), junction = g.c.Krizovatka->left(), sign = g.c.imgZnacka->left();
  const int road = g.c.Silnice2->left();
  driveTick();
  EXPECT_EQ(s.errors().drain(), std::vector<std::string>{"Cannot open file Textures/Vozy/Kolo1.bmp"});
  EXPECT_EQ(g.c.labVzdalenost->caption(), "5");
  EXPECT_EQ(g.c.Silnice2->left(), road - 5);
  EXPECT_EQ(g.t.tJedem->interval(), 150);
  EXPECT_EQ(g.c.Zastavka1->left(), stop);
  EXPECT_EQ(g.c.Krizovatka->left(), junction);
  EXPECT_EQ(g.c.imgZnacka->left(), sign);
}

}  // namespace
}  // namespace kz::testing
