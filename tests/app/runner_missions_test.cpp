// Every mission driven through the scenario runner: the careful driver's
// drive, written down as runner commands and replayed by kurzovka-sim with
// the same seed, ends exactly where the drive in the game library ended.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runner_drive.h"
#include "shell/shell_fixture.h"
#include "stops/mission_driver.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

// A data tree of links to the generated one, with a save file of its own.
fs::path privateTree(const fs::path& dir, const std::string& saveText) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  mirrorData(dir);
  putFile(dir / "Data/Data.dll", saveText + "\r\n");
  return dir;
}

TEST(RunnerMissions, EveryMissionReplayedThroughTheRunnerEndsWhereTheDriveEnded) {
  const fs::path root = fs::temp_directory_path() / ("kz-runner-missions-" + std::to_string(::getpid()));
  for (int mission = 1; mission <= 9; ++mission) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    const fs::path tree = privateTree(root / "data", std::to_string(mission));

    // The drive in the game library, written down as it goes.
    SessionOptions opt;
    opt.dataRoot = tree.string();
    opt.seed = static_cast<std::uint32_t>(100 + mission);
    std::string script;
    std::string expected;
    {
      Session s(opt);
      MissionDriver driver(s, &script);
      MissionRun run = driver.drive(mission);
      ASSERT_TRUE(run.failure.empty()) << run.failure;
      ASSERT_EQ(run.saveTextAfter, std::to_string(std::min(9, mission + 1)));
      ask(s.game(),
          {"labInformace.caption", "Shape1.left", "Shape1.top", "editSave.caption", "Vyhodnoceni.visible",
           "MainMenu.visible", "labPasazeru.caption", "labHodiny.caption", "labMinuty.caption", "labSekundy.caption"},
          script, expected);
    }

    // The same drive through the runner, from the same save file and seed.
    std::ofstream(tree / "Data/Data.dll", std::ios::binary) << mission << "\r\n";
    EXPECT_EQ(runSim(tree, static_cast<std::uint32_t>(100 + mission), script, root), expected);
    // The unlocked level reached the file although the runner never closed.
    EXPECT_EQ(fileBytes(tree / "Data/Data.dll"), std::to_string(std::min(9, mission + 1)) + "\r\n");
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace kz::test
