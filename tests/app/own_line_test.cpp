// A player's own line, made as the README's "Vlastní linka" says: a line file
// of three stops, its art drawn into a data tree by kz-assetgen, chosen in
// kurzovka-sim with `line 3` and driven through one shift to its report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runner_drive.h"
#include "shell/shell_fixture.h"
#include "stops/mission_driver.h"
#include "tree_run.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

TEST(OwnLine, ThreeStopsDrawnByTheGeneratorAreDrivenThroughTheRunnerToTheReport) {
  TempDir dir;
  const fs::path tree = dir.path() / "data", file = KZ_TESTS_DIR "/app/linka3.txt";
  mirrorData(tree);
  putFile(tree / "Data/Data.dll", std::string("1\r\n"));

  // The generator draws the line's art and puts its file in the tree.
  const std::string generate = "'" KZ_ASSETGEN "' --line '" + file.string() + "' '" + tree.string() + "'";
  ASSERT_EQ(std::system(generate.c_str()), 0) << generate;
  EXPECT_EQ(fileBytes(tree / "Data/Linka3.txt"), fileBytes(file));
  for (const char* art : {"Textures/Mapa.bmp", "JizdniRady/3a.bmp", "Textures/Mise/001.jpg", "Data/LEVEL1.txt",
                          "Maps/Map1.bmp", "Maps/Map2.bmp", "Maps/Map24.bmp"})
    EXPECT_TRUE(fs::is_regular_file(tree / "Linky/3" / art)) << art;

  // The careful driver chooses the line and drives its shift, written down
  // as runner commands; the runner then prints what the game showed.
  std::string script, expected;
  {
    SessionOptions opt = treeRun(33, tree.string());
    opt.savePath = kSaveFile;
    Session s(opt);
    EXPECT_EQ(s.errors().drain(), std::vector<std::string>{});  // the tree holds every line it offers
    MissionDriver driver(s, &script);
    ASSERT_TRUE(driver.chooseLine(3));
    const MissionRun run = driver.drive(1);
    ASSERT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_EQ(run.stops.size(), 3u);
    EXPECT_EQ(run.stops[1].nameBoard, "U Mlýna");
    EXPECT_EQ(run.stops[2].nameBoard, "Dolní Ves konečná");
    EXPECT_TRUE(run.stops[2].evaluationShown);
    EXPECT_EQ(s.errors().drain(), std::vector<std::string>{});
    script += "line\n";
    expected += "line 3\n";
    ask(s.game(), {"labVykaz.caption", "labVykazPrijezd.caption", "labVykazVcas.caption", "MainMenu.visible"}, script,
        expected);
  }
  script += "errors\n";  // nothing of the line's art was missing
  putFile(tree / "Data/Data.dll", std::string("1\r\n"));
  EXPECT_EQ(runSim(tree, 33, script, dir.path()), expected);
  EXPECT_EQ(fileBytes(tree / "Data/Data.dll"), "1\r\n");
}

}  // namespace
}  // namespace kz::test
