// Every mission driven from the campaign screen to its evaluation with the
// doors worked at every stop: the name plates, the announcements and the map
// marker follow the stops of the line, the evaluation comes at the shift's
// last stop and the next level is unlocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mission_driver.h"
#include "shell/line20_tables.h"
#include "tree_run.h"

namespace kz::test {
namespace {

// What labInformace shows after the closing at stop i (0-based) of the
// line: the next stop, or the way back after the last one.
bool announcesNext(const std::string& text, std::size_t i) {
  return i + 1 < std::size(kLine20) ? namesStop(text, kLine20[i + 1]) : text == "SMĚR: Zdiby";
}

TEST(Missions, DrivenToTheEvaluation) {
  for (const Mission& m : kMissions) {
    SCOPED_TRACE("mission " + std::to_string(m.number));
    Session s(treeRun(static_cast<std::uint32_t>(m.number)));
    s.game().c.editSave->setCaption(std::to_string(m.number));  // this mission is the highest unlocked
    MissionDriver driver(s);
    const MissionRun run = driver.drive(m.number);
    if (!run.started) {
      std::string why;
      for (const std::string& e : s.errors().drain()) why += " " + e + ";";
      FAIL() << "the campaign screen cannot start mission " << m.number << ":" << why;
    }

    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.stops.size(), static_cast<std::size_t>(m.lastStop));
    for (std::size_t i = 0; i < run.stops.size(); ++i) {
      SCOPED_TRACE("stop " + std::to_string(i + 1));
      const ServedStop& got = run.stops[i];
      // The plate, the announcements and the marker all name this stop of
      // the line, then the next one.
      EXPECT_TRUE(namesStop(got.nameBoard, kLine20[i])) << got.nameBoard;
      EXPECT_TRUE(i == 0 ? got.announcedBefore == "ZDIBY" : got.announcedBefore == run.stops[i - 1].announcedAfter)
          << got.announcedBefore;
      EXPECT_TRUE(namesStop(got.announcedBefore, kLine20[i])) << got.announcedBefore;
      EXPECT_TRUE(announcesNext(got.announcedAfter, i)) << got.announcedAfter;
      const MapMarker marker = mapMarker(kLine20[std::min(i + 1, std::size(kLine20) - 1)]);
      EXPECT_EQ(got.markerLeft, marker.left);
      EXPECT_EQ(got.markerTop, marker.top);
      const bool last = i + 1 == run.stops.size();
      EXPECT_EQ(got.evaluationShown, last);
      if (last) {
        EXPECT_EQ(got.onBoardAfter, "0");  // everybody gets off at the mission's last stop
      }
    }
    EXPECT_EQ(run.saveTextAfter, std::to_string(std::min(m.number + 1, 9)));
    EXPECT_TRUE(run.menuAfter);
    EXPECT_TRUE(s.game().c.btnPlyn->enabled());
  }
}

}  // namespace
}  // namespace kz::test
