// Every mission driven from the campaign screen to its evaluation with the
// doors worked at every stop: the stops served, what the dashboard announces
// after each closing, the map marker, the last stop and the unlocked level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mission_driver.h"

namespace kz::test {
namespace {

struct Stop {
  const char* nameBoard;       // the stop's own name plate
  const char* announcedAfter;  // labInformace once the doors have closed there
  int markerLeft, markerTop;   // Shape1 then
};

// Line 20 from Zdiby, served stop by stop.
const Stop kLine20[] = {
    {"Zdiby", "Šimice", 456, 288},
    {"Šimice", "Hradbařov", 417, 365},
    {"Hradbařov", "Hradbařov sever", 360, 364},
    {"Hradbařov sever", "Polná", 328, 360},
    {"Polná", "Na statku", 272, 350},
    {"Na statku", "Výzkumný ústav", 225, 319},
    {"Výzkumný ústav", "Slavkovo náměstí", 201, 298},
    {"Slavkovo náměstí", "HYPERNOVA", 169, 282},
    {"Hypernova", "Restaurace U Kafků", 153, 229},
    {"Restaurace u Kafků", "Centrální banka", 185, 205},
    {"Centrální banka", "U divadla", 233, 189},
    {"U divadla", "Zámeček", 257, 173},
    {"Zámeček", "Nábřeží", 281, 157},
    {"Nábřeží", "Stromovka", 297, 125},
    {"Stromovka", "Olšanská", 289, 101},
    {"Olšanská", "Loděnice", 249, 75},
    {"Loděnice", "Vyhlídka", 217, 51},
    {"Vyhlídka", "Mezi lesy", 193, 37},
    {"Mezi lesy", "Klutovely točna", 105, 21},
    {"Klutovely konečná", "SMĚR: Zdiby", 105, 21},
};

struct Mission {
  int number;
  std::size_t stops;  // the evaluation comes with the closing at this stop
};

TEST(Missions, DrivenToTheEvaluation) {
  const Mission missions[] = {{1, 8}, {2, 8}, {3, 13}, {4, 13}, {5, 17}, {6, 17}, {7, 20}, {8, 20}, {9, 20}};
  for (const Mission& m : missions) {
    SCOPED_TRACE("mission " + std::to_string(m.number));
    SessionOptions opt;
    opt.dataRoot = KZ_DATA_DIR;
    opt.savePath = "/nonexistent/kz-missions/Data.dll";
    opt.seed = static_cast<std::uint32_t>(m.number);
    Session s(opt);
    s.game().c.editSave->setCaption(std::to_string(m.number));  // this mission is the highest unlocked
    MissionDriver driver(s);
    const MissionRun run = driver.drive(m.number);
    if (!run.started) {
      std::string why;
      for (const std::string& e : s.errors().drain()) why += " " + e + ";";
      FAIL() << "the campaign screen cannot start mission " << m.number << ":" << why;
    }

    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.stops.size(), m.stops);
    for (std::size_t i = 0; i < run.stops.size(); ++i) {
      SCOPED_TRACE("stop " + std::to_string(i + 1));
      const ServedStop& got = run.stops[i];
      const Stop& want = kLine20[i];
      EXPECT_EQ(got.nameBoard, want.nameBoard);
      EXPECT_EQ(got.announcedBefore, i == 0 ? "ZDIBY" : kLine20[i - 1].announcedAfter);
      EXPECT_EQ(got.announcedAfter, want.announcedAfter);
      EXPECT_EQ(got.markerLeft, want.markerLeft);
      EXPECT_EQ(got.markerTop, want.markerTop);
      const bool last = i + 1 == m.stops;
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
