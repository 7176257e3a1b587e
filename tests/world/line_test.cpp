// The whole of line 20 driven in virtual time with the throttle held down:
// every sign, junction and stop fires in order at its distance, the landscape
// runs through all its stages, and the line starts again from Zdiby.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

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

std::string signWhat(std::string_view picture, int limit) { return std::string(picture) + " " + std::to_string(limit); }

// The events of one pass, from the tables: a parked sign or junction starts on
// the first distance inside its window, a stop on its own distance.
std::vector<Event> expectedPass() {
  std::vector<Event> out;
  for (const auto& r : route::kSigns) out.push_back({Kind::Sign, r.d + 5, signWhat(r.picture, r.limit)});
  for (const auto& r : route::kJunctions) out.push_back({Kind::Junction, r.d + 5, std::string(r.horn)});
  for (const auto& r : route::kStops) out.push_back({Kind::Stop, r.d, std::string(r.name)});
  out.push_back({Kind::Stop, route::kTerminus.d, std::string(route::kTerminus.name)});
  std::stable_sort(out.begin(), out.end(), [](const Event& a, const Event& b) { return a.key() < b.key(); });
  return out;
}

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

  std::vector<Event> expected = expectedPass();
  expected.push_back({Kind::Stop, 10, "Zdiby"});  // the line again
  EXPECT_EQ(events, expected);

  std::vector<int> expectedStages;  // the first route tick starts the line
  for (int st = 3; st <= 48; ++st) expectedStages.push_back(st);
  expectedStages.push_back(1);
  expectedStages.push_back(3);
  EXPECT_EQ(stages, expectedStages);
  // The line ends only after the terminus's door zone.
  EXPECT_GT(endDistance, route::kTerminus.d + 999);
}

}  // namespace
}  // namespace kz::testing
