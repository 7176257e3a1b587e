// The traffic tick (vehicles and pedestrians moved by the throttle's band,
// vehicles brought back behind one another) and the train's pass.
#include <string>
#include <vector>

#include "driving/road_session.h"

namespace kz::test {
namespace {

using Traffic = RoadSession;
using Strings = std::vector<std::string>;
using ControlOf = Control* Controls::*;

// The order matters: each vehicle re-enters behind the one listed before it, and the first behind
// the last. Member pointers let the same list serve any session's controls.
constexpr ControlOf kCars[] = {&Controls::imgAuto1, &Controls::imgAuto2, &Controls::imgAuto3, &Controls::imgAuto4,
                               &Controls::imgAuto5};
// These walk left by themselves, so their own step adds to the road's movement. Chodec4 is in
// neither walker list because it stands still.
constexpr ControlOf kLeftWalkers[] = {&Controls::Chodec1,  &Controls::Chodec2,  &Controls::Chodec7,
                                      &Controls::Chodec10, &Controls::Chodec12, &Controls::Chodec13};
constexpr ControlOf kRightWalkers[] = {&Controls::Chodec3, &Controls::Chodec5,  &Controls::Chodec6, &Controls::Chodec8,
                                       &Controls::Chodec9, &Controls::Chodec11, &Controls::Chodec14};

// Each shift is the object's own step less the road's, which grows by 2 px a band: own steps are
// -2 for vehicles, -1 and +1 for walkers, 0 for the standing one. At throttle 60 the road moves 4,
// giving -6, -5, -3 and -4. The cases sit on both edges of the bands, such as 59 and 60.
TEST_F(Traffic, OneTickMovesVehiclesAndPedestriansByTheThrottleBand) {
  struct Case {
    int throttle, vehicle, leftWalker, rightWalker, standing;
  };
  const Case cases[] = {
      {0, -2, -1, 1, 0},      {3, -2, -1, 1, 0},      {4, -4, -3, -1, -2},   {59, -4, -3, -1, -2},
      {60, -6, -5, -3, -4},   {99, -6, -5, -3, -4},   {100, -8, -7, -5, -6}, {180, -8, -7, -5, -6},
      {181, -10, -9, -7, -8}, {200, -10, -9, -7, -8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throttle);
    g.v.throttle = 77;  // the tick goes by the caption
    Game::writeNumber(*g.c.labAkcelerace, c.throttle);
    auto leftOf = [&](ControlOf m) { return (g.c.*m)->left(); };
    // Positions carry over from case to case, so only the differences from this snapshot are
    // compared. The checks below must read it in the order it is filled: cars, left walkers, right
    // walkers.
    std::vector<int> was;
    for (ControlOf m : kCars) was.push_back(leftOf(m));
    for (ControlOf m : kLeftWalkers) was.push_back(leftOf(m));
    for (ControlOf m : kRightWalkers) was.push_back(leftOf(m));
    const int standingWas = g.c.Chodec4->left();

    tAutaTimer(g);
    EXPECT_EQ(g.v.throttle, c.throttle);
    std::size_t i = 0;
    for (ControlOf m : kCars) EXPECT_EQ(leftOf(m) - was[i++], c.vehicle) << (g.c.*m)->name();
    for (ControlOf m : kLeftWalkers) EXPECT_EQ(leftOf(m) - was[i++], c.leftWalker) << (g.c.*m)->name();
    for (ControlOf m : kRightWalkers) EXPECT_EQ(leftOf(m) - was[i++], c.rightWalker) << (g.c.*m)->name();
    EXPECT_EQ(g.c.Chodec4->left() - standingWas, c.standing);
  }
}

// The bound is strict, -200 for the first three vehicles and -450 for the last two, and it is
// tested after the step. Only crossingPhase -1 lets a vehicle return; 0 and 1 both hold it back.
TEST_F(Traffic, VehiclesComeBackPastTheirBoundOnlyWhileNoJunctionIsOnItsWay) {
  struct Case {
    ControlOf car;
    int leftAfterStep;  // where the tick's own 2-pixel step leaves it
    int crossingPhase;
    ControlOf previous;  // nullptr: stays where it is
  };
  const Case cases[] = {
      {&Controls::imgAuto1, -200, -1, nullptr},
      {&Controls::imgAuto1, -201, -1, &Controls::imgAuto5},
      {&Controls::imgAuto1, -201, 1, nullptr},
      {&Controls::imgAuto1, -201, 0, nullptr},
      {&Controls::imgAuto2, -201, -1, &Controls::imgAuto1},
      {&Controls::imgAuto3, -200, -1, nullptr},
      {&Controls::imgAuto3, -201, -1, &Controls::imgAuto2},
      {&Controls::imgAuto4, -450, -1, nullptr},
      {&Controls::imgAuto4, -451, -1, &Controls::imgAuto3},
      {&Controls::imgAuto5, -450, -1, nullptr},
      {&Controls::imgAuto5, -451, -1, &Controls::imgAuto4},
      {&Controls::imgAuto5, -3000, 1, nullptr},
  };
  for (const Case& c : cases) {
    Control& car = *(g.c.*c.car);
    SCOPED_TRACE(testing::Message() << car.name() << " at " << c.leftAfterStep << ", crossingPhase "
                                    << c.crossingPhase);
    // Makes up for the step at throttle 0: a car set to -199 is moved to -201 and then judged
    // within the same tick.
    car.setLeft(c.leftAfterStep + 2);
    g.v.crossingPhase = c.crossingPhase;
    tAutaTimer(g);
    if (!c.previous) {
      EXPECT_EQ(car.left(), c.leftAfterStep);
      continue;
    }
    // The previous vehicle may itself return in this tick. The fourth case leaves imgAuto1 at
    // -201, so the fifth sends it back first and imgAuto2 must land behind its new place. The gap
    // is drawn at random, hence a range.
    const int behind = car.left() - (g.c.*c.previous)->left();
    EXPECT_GE(behind, 400);
    EXPECT_LE(behind, 699);
  }
}

// A re-entry uses the stored kind for picture, size and sound, then draws the kind for the next
// one. The variable starts at 0, so the first re-entry shows kind 0.
TEST_F(Traffic, AReentryShowsTheKindDrawnAtTheVehiclesPreviousOne) {
  struct Case {
    ControlOf car;
    std::int32_t Vars::*kindVar;
    int kind;  // -1: the first re-entry after program start
    const char* picture;
    int height, width, top;
    Strings sounds;
    int kinds;  // the next kind is drawn below this
  };
  const Case cases[] = {
      {&Controls::imgAuto1, &Vars::carKind1, -1, "Doprava//Auto1.bmp", 65, 120, 375, {}, 2},
      {&Controls::imgAuto2, &Vars::carKind2, -1, "Doprava//Auto2.bmp", 65, 120, 375, {"Zvuky//Auta2.wav"}, 2},
      {&Controls::imgAuto3, &Vars::carKind3, -1, "Doprava//Auto3.bmp", 65, 120, 375, {}, 2},
      {&Controls::imgAuto4, &Vars::carKind4, -1, "Doprava//Auto8.bmp", 65, 120, 375, {}, 3},
      {&Controls::imgAuto5, &Vars::carKind5, -1, "Doprava//Auto5.bmp", 65, 120, 375, {}, 8},
      {&Controls::imgAuto1, &Vars::carKind1, 1, "Doprava//Auto7.bmp", 65, 120, 375, {}, 2},
      {&Controls::imgAuto2, &Vars::carKind2, 1, "Doprava//Auto5.bmp", 65, 120, 375, {"Zvuky//Auta1.wav"}, 2},
      {&Controls::imgAuto4, &Vars::carKind4, 1, "Doprava//Auto2.bmp", 65, 120, 375, {"Zvuky//Auta2.wav"}, 3},
      {&Controls::imgAuto4, &Vars::carKind4, 2, "Doprava//Auto4.bmp", 65, 120, 375, {}, 3},
      {&Controls::imgAuto5, &Vars::carKind5, 1, "Doprava//AutobusMHD1.bmp", 120, 405, 320, {"Zvuky//Autobus1.wav"}, 8},
      {&Controls::imgAuto5, &Vars::carKind5, 4, "Doprava//AutobusMHD4.bmp", 120, 405, 320, {"Zvuky//Autobus1.wav"}, 8},
      {&Controls::imgAuto5, &Vars::carKind5, 5, "Doprava//AutobusMHD5.bmp", 120, 405, 320, {}, 8},
      {&Controls::imgAuto5, &Vars::carKind5, 6, "Doprava//Auto6.bmp", 65, 120, 375, {}, 8},
      {&Controls::imgAuto5, &Vars::carKind5, 7, "Doprava//AutoP.bmp", 65, 120, 375, {"Zvuky//Policie.wav"}, 8},
  };
  for (const Case& c : cases) {
    // A new session for each case keeps kinds, positions and sounds of earlier cases out of the
    // result.
    Session fresh{roadOptions()};
    Game& f = fresh.game();
    Control& car = *(f.c.*c.car);
    SCOPED_TRACE(testing::Message() << car.name() << " kind " << c.kind);
    if (c.kind < 0)
      ASSERT_EQ(f.v.*c.kindVar, 0);
    else
      f.v.*c.kindVar = c.kind;
    // Far past both the -200 and the -450 bound, so the same value sends any of the five back.
    car.setLeft(-1000);
    f.v.crossingPhase = -1;
    // Empties the queue first, so that the later drain holds only what this tick played.
    fresh.sound().drain();

    tAutaTimer(f);
    EXPECT_EQ(car.pictureSource(), c.picture);
    EXPECT_EQ(car.height(), c.height);
    EXPECT_EQ(car.width(), c.width);
    EXPECT_EQ(car.top(), c.top);
    EXPECT_EQ(car.top() + car.height(), 440) << "cars and buses share the bottom line";
    EXPECT_EQ(fresh.sound().drain(), c.sounds);
    // The handler has already replaced the kind it showed, and the new one is random, so only its
    // range can be checked.
    EXPECT_GE(f.v.*c.kindVar, 0);
    EXPECT_LT(f.v.*c.kindVar, c.kinds);
    EXPECT_GT(car.left(), 400) << "back beyond the right edge, behind the one before it";
  }
}

// All five are past their bounds at once, which shows that the returns are worked out one after
// another within a single tick, each from the place just given to its predecessor.
TEST_F(Traffic, AfterAJunctionTheVehiclesComeBackAsAChainBehindOneAnother) {
  for (ControlOf m : kCars) (g.c.*m)->setLeft(-3000);
  g.v.crossingPhase = 1;
  tAutaTimer(g);
  for (ControlOf m : kCars) EXPECT_EQ((g.c.*m)->left(), -3002) << "kept moving while the junction passes";

  g.v.crossingPhase = -1;
  tAutaTimer(g);
  // Each lands behind the position the one before it has at that moment;
  // the first goes behind the fifth, which is still far off to the left.
  const int previousOfFirst = -3004;
  int previous = previousOfFirst;
  for (ControlOf m : kCars) {
    const int behind = (g.c.*m)->left() - previous;
    EXPECT_GE(behind, 400) << (g.c.*m)->name();
    EXPECT_LE(behind, 699) << (g.c.*m)->name();
    previous = (g.c.*m)->left();
  }
  EXPECT_LT(g.c.imgAuto1->left(), 0) << "until the chain catches up a vehicle may still be off to the left";

  // One round of five gaps gains at least 2000 px, so the fifth can still be as far back as -1004
  // after the first round. Further ticks repeat the round for those still past their bounds, until
  // none is left there.
  for (int tick = 0; tick < 10; ++tick) tAutaTimer(g);
  EXPECT_GE(g.c.imgAuto1->left(), -200);
  EXPECT_GE(g.c.imgAuto2->left(), -200);
  EXPECT_GE(g.c.imgAuto3->left(), -200);
  EXPECT_GE(g.c.imgAuto4->left(), -450);
  EXPECT_GE(g.c.imgAuto5->left(), -450);
}

// The end is tested before the step: from -990 the train still moves to -1000 and runs on, and
// only the next tick parks it at 1000 and disables its timer.
TEST_F(Traffic, TheTrainStepsTenPixelsLeftUntilMinus1000ThenParksAndStops) {
  struct Case {
    int before, after;
    bool runsOn;
  };
  const Case cases[] = {{1000, 990, true}, {-990, -1000, true}, {-1000, 1000, false}, {-1004, 1000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // A parking case leaves the timer disabled, so it is enabled again for each one.
    g.t.tVlak->enable();
    g.c.imgVlak->setLeft(c.before);
    tVlakTimer(g);
    EXPECT_EQ(g.c.imgVlak->left(), c.after);
    EXPECT_EQ(g.t.tVlak->enabled(), c.runsOn);
  }
}

TEST_F(Traffic, APassTakes200StepsAndEndsOnThe201stTick) {
  // The count below depends on this start: 200 steps of 10 px lead from 1000 to exactly -1000. It
  // is also the parking place, so the next pass starts from the same spot.
  ASSERT_EQ(g.c.imgVlak->left(), 1000);
  g.t.tVlak->enable();
  // The timer fires every millisecond, so milliseconds waited equal steps made.
  s.wait(200);
  EXPECT_EQ(g.c.imgVlak->left(), -1000);
  EXPECT_TRUE(g.t.tVlak->enabled());
  s.wait(1);
  EXPECT_EQ(g.c.imgVlak->left(), 1000);
  EXPECT_FALSE(g.t.tVlak->enabled());
}

}  // namespace
}  // namespace kz::test
