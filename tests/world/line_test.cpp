// The whole of line 20 driven in virtual time with the throttle held down:
// every sign, junction and stop fires once, in order, agreeing with the stops
// of the line and with its own pictures and sounds; the landscape
// runs through all its stages, and the line starts again from Zdiby.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "shell/line20_tables.h"
#include "world/route_tables.h"
#include "world/session_fixture.h"

namespace kz::testing {
namespace {

enum class Kind { Sign, Junction, Stop };  // the order one route tick tests them in

struct Event {
  Kind kind;
  int distance;
  std::string what;  // picture and limit, horn, or stop name
  auto key() const { return std::tie(distance, kind); }
  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os) {
  *os << static_cast<int>(e.kind) << "@" << e.distance << " " << e.what;
}

// What each kind of event must agree with: a stop comes at the place of the
// line's next stop with a plate naming it; a sign's limit is the number on its
// picture (100 lifts the limit: 101); a junction honks with a horn sound or
// not at all. Signs and junctions start on the first distance of their window,
// 5 past a whole hundred.
void expectStops(const std::vector<Event>& stops) {
  ASSERT_EQ(stops.size(), std::size(kLine20) + 1);
  for (std::size_t i = 0; i < std::size(kLine20); ++i) {
    EXPECT_EQ(stops[i].distance, kLine20[i].distance) << stops[i].what;
    EXPECT_TRUE(namesStop(stops[i].what, kLine20[i])) << stops[i].what;
  }
  EXPECT_EQ(stops.back(), (Event{Kind::Stop, kLine20[0].distance, std::string(kLine20[0].name)}));  // the line again
}

void expectSign(const Event& e) {
  const std::string::size_type at = e.what.find("Silnice/Znacka");
  ASSERT_EQ(at, 0u) << e.what;
  const int shown = std::stoi(e.what.substr(14));
  EXPECT_EQ(e.what, "Silnice/Znacka" + std::to_string(shown) + ".bmp " + std::to_string(shown == 100 ? 101 : shown));
  EXPECT_EQ(e.distance % 100, 5) << e.what;
}

void expectJunction(const Event& e) {
  EXPECT_TRUE(e.what.empty() || e.what.starts_with("Zvuky//Troubeni")) << e.what;
  EXPECT_EQ(e.distance % 100, 5) << e.what;
}

std::string signWhat(std::string_view picture, int limit) { return std::string(picture) + " " + std::to_string(limit); }

class LineTest : public WorldSessionTest {};

TEST_F(LineTest, TheWholeLineFiresEveryEventInOrderAndStartsAgain) {
  g.c.MainMenu->hide();
  std::vector<Event> events;
  std::vector<int> stages;
  int lastDistance = 0, endDistance = -1;
  Vars& v = g.v;
  int stopPhase = v.stopPhase, crossingPhase = v.crossingPhase, signPhase = v.signPhase, stage = v.routeStage;
  for (int ms = 0; ms < 600000; ++ms) {
    // The player holds P down: the key repeats faster than the fastest tick.
    if (ms % 20 == 0) {
      setThrottle(199);
      g.key('p');
    }
    s.wait(1);
    const std::vector<std::string> sounds = s.sound().drain();
    if (signPhase == -1 && v.signPhase == 1)
      events.push_back({Kind::Sign, v.distance, signWhat(g.c.imgZnacka->pictureSource(), v.speedLimit)});
    if (crossingPhase == -1 && v.crossingPhase == 1) {
      std::string horn;
      for (const std::string& p : sounds)
        if (p.starts_with("Zvuky//Troubeni")) horn = p;
      events.push_back({Kind::Junction, v.distance, horn});
    }
    if (stopPhase == -1 && v.stopPhase >= 1) events.push_back({Kind::Stop, v.distance, g.c.labNazev->caption()});
    if (v.routeStage != stage) {
      stages.push_back(v.routeStage);
      if (v.routeStage == 1) endDistance = lastDistance;
    }
    stopPhase = v.stopPhase, crossingPhase = v.crossingPhase, signPhase = v.signPhase, stage = v.routeStage;
    lastDistance = v.distance;
    if (endDistance >= 0 && !events.empty() && events.back().kind == Kind::Stop && events.back().distance == 10) break;
  }

  // One pass in order of distance, then Zdiby again.
  EXPECT_TRUE(std::is_sorted(events.begin(), events.end() - 1,
                             [](const Event& a, const Event& b) { return a.key() < b.key(); }));
  std::vector<Event> stops;
  int signs = 0, junctions = 0;
  for (const Event& e : events) {
    if (e.kind == Kind::Stop) stops.push_back(e);
    if (e.kind == Kind::Sign) {
      ++signs;
      expectSign(e);
    }
    if (e.kind == Kind::Junction) {
      ++junctions;
      expectJunction(e);
    }
  }
  expectStops(stops);
  EXPECT_EQ(signs, 19);
  EXPECT_EQ(junctions, 21);

  std::vector<int> expectedStages;  // the first route tick starts the line
  for (int st = 3; st <= 48; ++st) expectedStages.push_back(st);
  expectedStages.push_back(1);
  expectedStages.push_back(3);
  EXPECT_EQ(stages, expectedStages);
  // The line ends only after the terminus's door zone.
  EXPECT_GT(endDistance, kLine20[std::size(kLine20) - 1].distance + 999);
}

// The whole line with the bus standing a while inside the first horn
// junction's window and inside the first road works: a junction's horn starts
// once, as the bus enters its window, and the drill once each time a road tile
// takes the road-works picture; nothing else of the route repeats a start.
TEST_F(LineTest, EverySoundOfTheRouteStartsOncePerJunctionAndPerTile) {
  g.c.MainMenu->hide();
  Vars& v = g.v;
  std::vector<std::string> horns, expectedHorns;
  for (const route::JunctionRow& j : route::kJunctions)
    if (!j.horn.empty()) expectedHorns.emplace_back(j.horn);
  int drills = 0, worksTaken = 0;
  bool stoodAtJunction = false, stoodAtWorks = false;
  int standUntil = -1;
  bool ended = false;  // the line started, and ended again
  for (int ms = 0, stage = v.routeStage; ms < 600000 && !ended; ++ms, ended = stage > 1 && v.routeStage == 1,
           stage = v.routeStage) {
    if (ms < standUntil) {
      setThrottle(0);
      g.t.tJedem->disable();
    } else if (ms % 20 == 0) {
      setThrottle(199);
      g.key('p');
    }
    const std::string before1 = g.c.Silnice1->pictureSource(), before2 = g.c.Silnice2->pictureSource();
    const int windowBefore = g.junctionWindow;
    s.wait(1);
    const std::string works = "Silnice/Silnice4.bmp";
    const int taken = (before1 != works && g.c.Silnice1->pictureSource() == works) +
                      (before2 != works && g.c.Silnice2->pictureSource() == works);
    worksTaken += taken;
    int drillsNow = 0;
    for (const std::string& p : s.sound().drain()) {
      if (p.starts_with("Zvuky//Troubeni")) {
        horns.push_back(p);
        EXPECT_NE(g.junctionWindow, windowBefore) << "a horn inside the window at " << v.distance;
      }
      drillsNow += p == "Zvuky//Vrtani.wav";
    }
    EXPECT_EQ(drillsNow, taken) << "at " << v.distance;
    drills += drillsNow;
    // Stand two seconds where the design restarted the sound every tick.
    if (!stoodAtJunction && g.junctionWindow == 0) {
      stoodAtJunction = true;
      standUntil = ms + 2000;
    }
    if (!stoodAtWorks && taken) {
      stoodAtWorks = true;
      standUntil = ms + 2000;
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(stoodAtJunction && stoodAtWorks);
  EXPECT_EQ(horns, expectedHorns);
  EXPECT_GE(drills, 3);  // three stretches of road works
  EXPECT_EQ(drills, worksTaken);
}

}  // namespace
}  // namespace kz::testing
