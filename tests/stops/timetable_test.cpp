// Driving to the timetable: the departure judged at the edges of the on-time
// window, a whole shift whose report must give the times the driver saw, a
// stop driven past, and the screens of the dashboard and the report.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mission_driver.h"
#include "shell/line20_tables.h"
#include "shell/punctuality.h"
#include "shell/report.h"
#include "stops/doors.h"
#include "toolkit/codec.h"
#include "tree_run.h"

namespace kz::test {
namespace {

std::vector<std::string> lines(const Control& memo) { return memo.lines(); }

void shot(Session& s, const std::string& name) {
  const Frame& f = s.wholeFrame();
  Image img;
  img.width = f.width;
  img.height = f.height;
  img.pixels.assign(f.pixels.begin(), f.pixels.end());
  const std::vector<std::uint8_t> png = codec::encodePng(img);
  std::filesystem::create_directories(KZ_SHOT_DIR);
  std::ofstream(std::string(KZ_SHOT_DIR) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

std::uint32_t pixel(Session& s, int x, int y) {
  const Frame& f = s.wholeFrame();
  return f.pixels[static_cast<std::size_t>(y * f.width + x)] & 0xFFFFFF;
}

// Mission 1 standing at Zdiby with the doors open and the shift clock held,
// so that a test sets the moment of the departure itself.
struct AtZdiby {
  AtZdiby() : s(treeRun(3)), g(s.game()) {
    g.c.editSave->setCaption("1");
    s.clickControl(*g.c.Label2);
    s.clickControl(*g.c.btnMise1);
    s.clickControl(*g.c.Button1);
    s.wait(5);                                                           // the route starts the line
    g.t.tZpomalovani->disable();                                         // the clock stands
    g.c.labVzdalenost->setCaption(std::to_string(kLine20[0].distance));  // the distance is its caption
    s.wait(1);                                                           // the route sets the stop up
    g.t.tKrajina->disable();
    g.c.Zastavka1->setLeft(300);
    g.key('d');
    for (int ms = 0; ms < 120000 && !(g.v.doorState == kDoorsOpen && g.c.btnDvere->enabled()); ++ms) s.wait(1);
  }
  void departAt(const char* h, const char* m, const char* sec) {
    g.c.labHodiny->setCaption(h);
    g.c.labMinuty->setCaption(m);
    g.c.labSekundy->setCaption(sec);
    g.key('d');
    for (int ms = 0; ms < 10000 && g.v.doorState != kDoorsClosed; ++ms) s.wait(1);
  }
  Session s;
  Game& g;
};

TEST(Timetable, TheOnTimeWindowRunsFromOneMinuteEarlyToThreeLate) {
  struct Case {
    const char *h, *m, *s;
    int delay;
    const char* caption;
    const char* word;
    std::uint32_t colour;  // late, early and on time each in a colour of its own
  };
  const Case cases[] = {
      {"07", "59", "00", -60, "\u22121:00", "včas", 0x46DC46}, {"07", "58", "59", -61, "\u22121:01", "brzy", 0xFFB020},
      {"08", "03", "00", 180, "+3:00", "včas", 0x46DC46},      {"08", "03", "01", 181, "+3:01", "pozdě", 0xFF4A3A},
      {"08", "00", "00", 0, "0:00", "včas", 0x46DC46},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    AtZdiby z;
    ASSERT_EQ(z.g.v.doorState, kDoorsOpen);
    EXPECT_EQ(z.g.c.labDalsiPlan->caption(), "další: Zdiby 8.00");
    z.departAt(k.h, k.m, k.s);
    ASSERT_EQ(z.g.v.doorState, kDoorsClosed);
    EXPECT_EQ(z.g.v.lastDelay, k.delay);
    EXPECT_EQ(z.g.c.labZpozdeni->caption(), k.caption);
    EXPECT_EQ(z.g.c.labPresnost->caption(), k.word);
    EXPECT_EQ(z.g.v.stopsOnTime, std::string(k.word) == "včas" ? 1 : 0);
    EXPECT_EQ(z.g.c.labDalsiPlan->caption(), "další: Šimice 8.01");  // a minute out
    EXPECT_EQ(z.g.c.labZpozdeni->font().color, k.colour);
    EXPECT_EQ(z.g.c.labPresnost->font().color, k.colour);
  }
}

// The report's rows against what the driver saw: the planned minute of the
// timetable, the departure (the driver notices the end of a closing up to one
// slice late, so the clock may have gone on by a second), the delay between
// them and its verdict.
void expectRows(const Game& g, const Mission& m, const std::vector<ServedStop>& served,
                const std::vector<int>& servedIndex) {
  const std::vector<std::string> planned = lines(*g.c.memoVykazPlan), departed = lines(*g.c.memoVykazOdjezd),
                                 delays = lines(*g.c.memoVykazOdchylka), names = lines(*g.c.memoVykazZastavky);
  ASSERT_EQ(planned.size(), static_cast<std::size_t>(m.lastStop));
  ASSERT_EQ(departed.size(), planned.size());
  ASSERT_EQ(delays.size(), planned.size());
  int onTime = 0;
  for (int i = 0; i < m.lastStop; ++i) {
    SCOPED_TRACE(names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(names[static_cast<std::size_t>(i)], kLine20[i].name);
    const int plan = m.startHour * 3600 + kLine20[i].minute * 60;
    EXPECT_EQ(planned[static_cast<std::size_t>(i)], formatClock(plan, false));
    const auto at = std::find(servedIndex.begin(), servedIndex.end(), i);
    if (at == servedIndex.end()) {
      EXPECT_EQ(departed[static_cast<std::size_t>(i)], "—");
      EXPECT_EQ(delays[static_cast<std::size_t>(i)], "vynecháno");
      continue;
    }
    const ServedStop& stop = served[static_cast<std::size_t>(at - servedIndex.begin())];
    EXPECT_EQ(g.shift.stops[static_cast<std::size_t>(i)].arrival, stop.clockAtOpening);
    const int departure = g.shift.stops[static_cast<std::size_t>(i)].departure.value_or(-1);
    EXPECT_TRUE(departure == stop.clockAfterClosing || departure == stop.clockAfterClosing - 1)
        << departure << " against " << stop.clockAfterClosing;
    EXPECT_EQ(departed[static_cast<std::size_t>(i)], formatClock(departure));
    const Verdict v = judge(departure - plan);
    EXPECT_EQ(delays[static_cast<std::size_t>(i)], formatDelay(departure - plan) + " " + verdictWord(v));
    if (v == Verdict::OnTime) ++onTime;
  }
  EXPECT_EQ(g.v.stopsOnTime, onTime);
}

TEST(Timetable, AWholeShiftIsReportedWithTheTimesOfItsStops) {
  Session s(treeRun(11));
  Game& g = s.game();
  g.c.editSave->setCaption("3");
  MissionDriver driver(s);
  const Mission& m = *findMission(3);
  bool reported = false;
  driver.atEvaluation = [&] {
    reported = true;
    EXPECT_TRUE(g.c.panVykaz->shown());
    EXPECT_TRUE(g.c.Vyhodnoceni->shown());
    shot(s, "timetable-report.png");
    // The report lies beside the evaluation panel and leaves it whole.
    EXPECT_LE(g.c.panVykaz->absLeft() + g.c.panVykaz->width(), g.c.Vyhodnoceni->absLeft());
    EXPECT_EQ(pixel(s, g.c.panVykaz->absLeft() + 200, g.c.panVykaz->absTop() + 480), 0x141C2Cu);
  };
  driver.afterClosing = [&](std::size_t served) {
    if (served != 5) return;
    // On the dashboard: the delay of the departure just made, in its
    // verdict's colour, and the planned time of the next stop.
    shot(s, "timetable-dashboard.png");
    const Control& box = *g.c.panZpozdeni;
    EXPECT_EQ(g.c.labDalsiPlan->caption(), "další: " + std::string(kLine20[5].name) + " " +
                                               formatClock(m.startHour * 3600 + kLine20[5].minute * 60, false));
    int inColour = 0;
    for (int y = box.absTop(); y < box.absTop() + box.height(); ++y)
      for (int x = box.absLeft(); x < box.absLeft() + box.width(); ++x)
        inColour += pixel(s, x, y) == g.c.labZpozdeni->font().color;
    EXPECT_GT(inColour, 20);
  };
  const MissionRun run = driver.drive(3);
  ASSERT_EQ(run.failure, "");
  ASSERT_TRUE(reported);
  ASSERT_EQ(run.stops.size(), static_cast<std::size_t>(m.lastStop));
  std::vector<int> index;
  for (int i = 0; i < m.lastStop; ++i) index.push_back(i);
  expectRows(g, m, run.stops, index);

  const ServedStop& last = run.stops.back();
  const int plan = m.startHour * 3600 + plannedMinute(m) * 60;
  EXPECT_EQ(g.c.labVykazPrijezd->caption(), "Příjezd na konečnou Zámeček: " + formatClock(last.clockAtOpening) + " (" +
                                                formatDelay(last.clockAtOpening - plan) + "), plán " +
                                                formatClock(plan));
  EXPECT_EQ(g.v.stopsMissed, 0);
  EXPECT_EQ(g.v.stopsDeparted, m.lastStop);
  EXPECT_GT(g.v.boardedCount, 0);
  EXPECT_EQ(g.c.labVykazCestujici->caption(), "Přepraveno cestujících: " + std::to_string(g.v.boardedCount));
  // The driver keeps two km/h below the limits but brakes hard at every stop.
  EXPECT_EQ(g.v.overSpeedHalfSeconds, 0);
  EXPECT_EQ(g.v.overSpeedWarnings, 0);
  EXPECT_GE(g.v.harshStops, 1);
  EXPECT_EQ(g.c.labVykazBrzdeni->caption(), "Prudká brzdění: " + std::to_string(g.v.harshStops));
  EXPECT_EQ(g.c.labVykazSkore->caption(), "Skóre " + std::to_string(g.v.shiftScore) + " ze 100");
  EXPECT_EQ(g.c.labVykazRekord->caption(), "Nový rekord!");  // the first result of this run
  // The evaluation's button closes the report with the panel, as before.
  EXPECT_FALSE(g.c.panVykaz->visible());
  EXPECT_EQ(run.saveTextAfter, "4");
  // The campaign screen shows the result under the shift's button.
  s.clickControl(*g.c.Label2);
  EXPECT_EQ(g.c.labRekord3->caption(), starText(g.v.shiftStars) + " " + std::to_string(g.v.shiftScore));
  EXPECT_EQ(g.c.labRekord2->caption(), "");
  shot(s, "timetable-campaign.png");
}

// Shifts of mission 1 (eight stops) as the log recorded them, each scored by
// hand: punctuality 70 points shared by the stops (a tenth of a stop's share
// lost for each minute late past +3:00, three tenths for each minute early
// before -1:00, all of it when missed), 15 less 3 a warning and half a point
// a second over the limit, 15 less 3 a harsh stop.
TEST(Timetable, TheReportScoresTheShiftAsTheLogRecordedIt) {
  constexpr int kMissed = 9999;  // no departure
  struct Case {
    const char* what;
    std::array<int, 8> delays;  // departure minus plan, seconds
    int halfSecondsOver, warnings, harshStops;
    int score, stars;
  };
  // clang-format off
  const Case cases[] = {
      {"on time everywhere, clean",            {0, 0, 0, 0, 0, 0, 0, 0},                 0, 0, 0,  100, 5},
      {"the window's edges are on time",       {-60, 180, -60, 180, 0, 0, 0, 0},         0, 0, 0,  100, 5},
      {"a stop driven past, two harsh stops",  {0, 0, 0, kMissed, 0, 0, 0, 0},           0, 0, 2,   85, 4},  // 61.25 + 15 + 9
      {"4 min late, a warning, 3.5 s over",    {240, 240, 240, 240, 240, 240, 240, 240}, 7, 1, 0,   88, 4},  // 63 + 10.25 + 15
      {"2 min early everywhere",               {-120, -120, -120, -120, -120, -120, -120, -120},
                                                                                          0, 0, 0,   79, 4},  // 49 + 15 + 15
      {"half driven past, speeding, braking",  {0, kMissed, 0, kMissed, 0, kMissed, 0, kMissed},
                                                                                         20, 3, 4,   39, 2},  // 35 + 1 + 3
      {"13 min late at the last stop only",    {0, 0, 0, 0, 0, 0, 0, 960},               0, 0, 0,   91, 5},  // 61.25 + 30
      {"nothing kept",                         {kMissed, kMissed, kMissed, kMissed, kMissed, kMissed, kMissed, kMissed},
                                                                                        100, 6, 6,    0, 1},
  };
  // clang-format on
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Session s(treeRun(3));
    Game& g = s.game();
    g.c.editSave->setCaption("1");
    s.clickControl(*g.c.Label2);
    s.clickControl(*g.c.btnMise1);
    s.clickControl(*g.c.Button1);
    ASSERT_EQ(g.shift.served(), 8);
    for (std::size_t i = 0; i < k.delays.size(); ++i) {
      StopTimes& t = g.shift.stops[i];
      t.departure = k.delays[i] == kMissed ? std::nullopt : std::optional<int>(t.planned + k.delays[i]);
    }
    g.v.overSpeedHalfSeconds = k.halfSecondsOver;
    g.v.overSpeedWarnings = k.warnings;
    g.v.harshStops = k.harshStops;
    showShiftReport(g);
    EXPECT_EQ(g.v.shiftScore, k.score);
    EXPECT_EQ(g.v.shiftStars, k.stars);
    EXPECT_EQ(g.c.labVykazSkore->caption(), "Skóre " + std::to_string(k.score) + " ze 100");
    EXPECT_EQ(g.c.labVykazHvezdy->caption(), starText(k.stars));
  }
}

TEST(Timetable, AStopDrivenPastIsMissedAndTheRestKeepTheirPlaces) {
  Session s(treeRun(5));
  Game& g = s.game();
  g.c.editSave->setCaption("1");
  MissionDriver driver(s);
  driver.skip = {"Hradbařov"};
  // What the delay panel's tab names after each closing.
  std::vector<std::string> next;
  driver.afterClosing = [&](std::size_t) {
    next.push_back(g.c.panDalsi->visible() ? g.c.labDalsiPlan->caption() : "");
  };
  bool reported = false;
  driver.atEvaluation = [&] {
    reported = true;
    shot(s, "timetable-missed.png");
  };
  const MissionRun run = driver.drive(1);
  ASSERT_EQ(run.failure, "");
  ASSERT_TRUE(reported);
  // The design's counter counts closings: the evaluation comes one stop on,
  // at Hypernova, yet the report holds the shift's own eight stops.
  ASSERT_EQ(run.stops.size(), 8u);
  EXPECT_EQ(run.stops.back().nameBoard, "Hypernova");
  const Mission& m = *findMission(1);
  expectRows(g, m, run.stops, {0, 1, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(g.v.stopsMissed, 1);
  EXPECT_EQ(g.v.stopsDeparted, 7);
  // The tab goes by the timetable: past Hradbařov it names the stop after
  // it, and when every stop of the shift is left while the header is a stop
  // behind, it says how many stops the shift still waits for.
  ASSERT_EQ(next.size(), 8u);
  EXPECT_EQ(next[1], "další: Hradbařov 8.03");
  EXPECT_EQ(next[2], "další: Polná 8.05");
  EXPECT_EQ(next[6], "do konce směny ještě 1 zastávka");
}

}  // namespace
}  // namespace kz::test
