// Line 7 driven end to end. The careful driver chooses the line on the
// campaign's switch and finishes each of its three shifts with a report,
// every departure on time; the line's unlocks, results and drives go to
// files of its own, line 20's save stays as it was, and each kept drive plays
// back to the same report. The same drives replayed through kurzovka-sim
// with `line 7` end where they ended and leave the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runner_drive.h"
#include "shell/drive_file.h"
#include "shell/shell_fixture.h"
#include "stops/mission_driver.h"
#include "tree_run.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

// What the report says of the shift, one line a row.
std::string reportOf(Game& g) {
  std::string out;
  for (Control* c : g.scene.controls())
    if (c->name().starts_with("labVykaz") || c->name().starts_with("memoVykaz"))
      for (const std::string& l : c->lines().empty() ? std::vector<std::string>{c->caption()} : c->lines())
        out += c->name() + ": " + l + '\n';
  return out;
}

// A tree of links to the generated one where line 20 stands at shift 5.
fs::path treeAt(const fs::path& dir) {
  mirrorData(dir);
  putFile(dir / "Data/Data.dll", std::string("5\r\n"));
  return dir;
}

SessionOptions keeping(const fs::path& tree, int shift) {
  SessionOptions o = treeRun(static_cast<std::uint32_t>(70 + shift), tree.string());
  o.savePath = kSaveFile;
  o.keepDrives = true;
  return o;
}

TEST(Line7, TheCarefulDriverFinishesEveryShiftOnTimeAndTheRunnerDrivesItTheSame) {
  TempDir live, runner;
  const fs::path tree = treeAt(live.path() / "data"), simTree = treeAt(runner.path() / "data");
  for (int shift = 1; shift <= 3; ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    std::string script, expected;
    std::string report;
    {
      Session s(keeping(tree, shift));
      Game& g = s.game();
      MissionDriver driver(s, &script);
      ASSERT_TRUE(driver.chooseLine(7));
      script += "line\n";
      expected += "line 7\n";
      driver.atEvaluation = [&] { report = reportOf(g); };
      const MissionRun run = driver.drive(shift);
      ASSERT_TRUE(run.failure.empty()) << run.failure;
      const Mission& m = *g.line.mission(shift);
      ASSERT_EQ(run.stops.size(), static_cast<std::size_t>(m.lastStop));

      // The timetable: every stop served at its planned minute's window.
      for (std::size_t i = 0; i < run.stops.size(); ++i) {
        const int planned = m.startHour * 3600 + g.line.stops()[i].minute * 60;
        const int delay = run.stops[i].clockAfterClosing - planned;
        EXPECT_TRUE(delay >= -60 && delay <= 180) << run.stops[i].nameBoard << " departed " << delay << " s off";
      }
      const std::string served = std::to_string(m.lastStop);
      EXPECT_NE(report.find("labVykazVcas: Odjezdy včas: " + served + " z " + served + " (100 %)"), std::string::npos)
          << report;
      // Each stop announced from the line's own recordings, the last one also as the terminus.
      std::vector<std::string> announced;
      for (const std::string& e : s.layers().drain())
        if (const std::size_t at = e.find(" announce "); at != std::string::npos) announced.push_back(e.substr(at + 10));
      std::vector<std::string> expectedAnnouncements;
      for (int stop = 1; stop <= m.lastStop; ++stop) {
        char name[64];
        std::snprintf(name, sizeof name, "Linky/7/Zvuky/Hlaseni/Zastavka%02d.wav", stop);
        expectedAnnouncements.push_back(name);
      }
      expectedAnnouncements.push_back("Linky/7/Zvuky/Hlaseni/Konecna.wav");
      EXPECT_EQ(announced, expectedAnnouncements);

      // The score kept as line 7's best, the next shift open on line 7 alone.
      const int score = g.v.shiftScore;
      EXPECT_GT(score, 0);
      EXPECT_EQ(run.saveTextAfter, std::to_string(std::min(3, shift + 1)));
      const auto results = fileBytes(tree / "Data/Vysledky-linka7.txt");
      ASSERT_TRUE(results);
      EXPECT_NE(results->find(std::to_string(shift) + " " + std::to_string(score) + " "), std::string::npos) << *results;
      EXPECT_EQ(fileBytes(tree / "Data/Data-linka7.dll"), std::to_string(std::min(3, shift + 1)) + "\r\n");
      EXPECT_EQ(fileBytes(tree / "Data/Data.dll"), "5\r\n");
      EXPECT_FALSE(fs::exists(tree / "Data/Vysledky.txt"));

      // The drive kept as line 7's, and played back to the same report.
      const auto kept = loadDrive((tree / "Data/Jizdy" / ("linka7-smena" + std::to_string(shift) + "-rekord.jizda")).string());
      ASSERT_TRUE(std::holds_alternative<Drive>(kept));
      const Drive& d = std::get<Drive>(kept);
      EXPECT_EQ(d.line, 7);
      EXPECT_EQ(d.shift, shift);
      ASSERT_TRUE(d.result.has_value());
      EXPECT_EQ(d.result->score, score);
      Session replay(treeRun(1, tree.string()));
      replay.startReplay(d);
      replay.wait(d.end - replay.now());
      EXPECT_EQ(reportOf(replay.game()), report);
      EXPECT_EQ(s.errors().drain(), std::vector<std::string>{});

      ask(g, {"labInformace.caption", "Shape1.left", "Shape1.top", "Vyhodnoceni.visible", "labPasazeru.caption",
              "labVykazVcas.caption", "labVykazPrijezd.caption"},
          script, expected);
    }

    // The same drive through the runner, from the same files and seed.
    EXPECT_EQ(runSim(simTree, static_cast<std::uint32_t>(70 + shift), script, runner.path()), expected);
    for (const char* file : {"Data/Data.dll", "Data/Data-linka7.dll", "Data/Vysledky-linka7.txt"})
      EXPECT_EQ(fileBytes(simTree / file), fileBytes(tree / file)) << file;
  }
}

}  // namespace
}  // namespace kz::test
