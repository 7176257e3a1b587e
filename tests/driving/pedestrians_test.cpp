// Pedestrians: walking with the traffic tick, coming back and swapping their
// step pictures with the half-second tick.
#include <string>

#include "driving/road_session.h"

namespace kz::test {
namespace {

using Pedestrians = RoadSession;

// tZpomalovaniTimer makes the return, so it is called directly and no walking step blurs the
// positions. The bound is strict and differs between pedestrians, as does the offset added to
// pedestrianRespawnX: Chodec10 stays put at -50, but from -51 it lands on 1000 + 75 = 1075.
TEST_F(Pedestrians, ComeBackOnlyOncePastTheirBound) {
  struct Case {
    Control* Controls::*pedestrian;
    int left;
    int respawnX;
    int expected;
  };
  const Case cases[] = {
      {&Controls::Chodec10, -50, 1000, -50},   {&Controls::Chodec10, -51, 1000, 1075},
      {&Controls::Chodec1, -100, 3000, -100},  {&Controls::Chodec1, -101, 3000, 3100},
      {&Controls::Chodec3, -500, 2000, -500},  {&Controls::Chodec3, -501, 2000, 2125},
      {&Controls::Chodec4, -250, 1500, -250},  {&Controls::Chodec4, -251, 1500, 1700},
      {&Controls::Chodec14, -326, 1000, 1150}, {&Controls::Chodec7, -4000, 1200, 1400},
      {&Controls::Chodec8, 5000, 1000, 5000},  // walked off to the right: nothing brings it back
  };
  for (const Case& c : cases) {
    Control& p = *(g.c.*c.pedestrian);
    SCOPED_TRACE(testing::Message() << p.name() << " at " << c.left);
    p.setLeft(c.left);
    // The landing place is counted from this value, so each case sets its own: 3000 takes Chodec1
    // to 3100.
    g.v.pedestrianRespawnX = c.respawnX;
    tZpomalovaniTimer(g);
    EXPECT_EQ(p.left(), c.expected);
  }
}

TEST_F(Pedestrians, WalkersSwapTheirStepPicturesEveryHalfSecondAndTheStandingOneNever) {
  struct Case {
    Control* Controls::*pedestrian;
    const char *first, *second;
  };
  const Case cases[] = {
      {&Controls::Chodec1, "Chodci/ChodecVlevo1a.bmp", "Chodci/ChodecVlevo1.bmp"},
      {&Controls::Chodec2, "Chodci/ChodecVlevo2.bmp", "Chodci/ChodecVlevo2a.bmp"},
      {&Controls::Chodec7, "Chodci/ChodecVlevo2.bmp", "Chodci/ChodecVlevo2a.bmp"},
      {&Controls::Chodec3, "Chodci/ChodecVpravo3a.bmp", "Chodci/ChodecVpravo3.bmp"},
      {&Controls::Chodec4, "builtin", "builtin"},
      {&Controls::Chodec9, "Chodci/ChodecVpravo2.bmp", "Chodci/ChodecVpravo2a.bmp"},
      {&Controls::Chodec13, "Chodci/ChodecVlevo5a.bmp", "Chodci/ChodecVlevo5.bmp"},
      {&Controls::Chodec14, "Chodci/ChodecVpravo2.bmp", "Chodci/ChodecVpravo2a.bmp"},
  };
  // Reads the picture anew on each call, so one table serves before the first tick and after each
  // later one.
  auto source = [&](const Case& c) { return (g.c.*c.pedestrian)->pictureSource(); };
  for (const Case& c : cases) EXPECT_EQ(source(c), "builtin") << "the scene's picture until the first tick";

  s.wait(500);
  for (const Case& c : cases) EXPECT_EQ(source(c), c.first);
  s.wait(500);
  for (const Case& c : cases) EXPECT_EQ(source(c), c.second);
  // The third tick proves that the two pictures alternate instead of the second one staying.
  s.wait(500);
  for (const Case& c : cases) EXPECT_EQ(source(c), c.first);
}

TEST_F(Pedestrians, WithTheBusAtRestTheyWalkOnePixelPerTrafficTick) {
  // The 1000 ms wait holds 50 traffic ticks, one every 20 ms. Chodec1 ends at 22, well inside its
  // bound of -100, so no return disturbs the sum.
  g.t.tAuta->enable();
  s.wait(1000);
  EXPECT_EQ(g.c.Chodec1->left(), 72 - 50);
  EXPECT_EQ(g.c.Chodec3->left(), 288 + 50);
  EXPECT_EQ(g.c.Chodec4->left(), 392);
  EXPECT_EQ(g.c.Chodec13->left(), 736 - 50);
  EXPECT_EQ(g.c.Chodec14->left(), 768 + 50);
}

}  // namespace
}  // namespace kz::test
