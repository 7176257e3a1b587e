// The best results beside the save file: read, kept when beaten, shown on the
// campaign screen and in the report; a missing or damaged file is no results.
#include "shell/best_results.h"

#include <sys/stat.h>

#include <string>

#include "shell/punctuality.h"
#include "shell_fixture.h"
#include "stops/mission_driver.h"

namespace kz::test {
namespace {

TEST(BestResults, TheFileReadsBackAndADamagedOneIsNoResults) {
  BestResults r;
  r[0] = BestResult{87, 4};
  r[8] = BestResult{100, 5};
  EXPECT_EQ(formatBestResults(r), "1 87 4\r\n9 100 5\r\n");
  EXPECT_EQ(parseBestResults(formatBestResults(r)), r);
  EXPECT_EQ(parseBestResults("1 87 4\n\n9 100 5"), r);  // LF ends and blank lines are fine
  for (const char* damaged : {"1 87", "1 87 4 2", "0 50 3", "10 50 3", "1 101 5", "1 50 0", "1 50 6", "1  87 4",
                              "1 87 4\r\n1 90 5\r\n", "x", "1 87 4\r\nMZ\x90\x00"})
    EXPECT_EQ(parseBestResults(damaged), BestResults{}) << damaged;
  EXPECT_EQ(bestResultsPath("Data//Data.dll"), "Data//Vysledky.txt");
  EXPECT_EQ(bestResultsPath("/home/p/.local/share/kurzovka/Data.dll"), "/home/p/.local/share/kurzovka/Vysledky.txt");
}

TEST(BestResults, OnlyABetterResultIsKept) {
  BestResults r;
  EXPECT_TRUE(recordResult(r, 2, {60, 3}));
  EXPECT_FALSE(recordResult(r, 2, {60, 3}));  // a tie is no new best
  EXPECT_FALSE(recordResult(r, 2, {41, 2}));
  EXPECT_EQ(r[1], (BestResult{60, 3}));
  EXPECT_TRUE(recordResult(r, 2, {91, 5}));
  EXPECT_EQ(r[1], (BestResult{91, 5}));
}

class BestResultsGame : public ShellTest {
 protected:
  fs::path resultsFile() const { return data.path() / "Data" / "Vysledky.txt"; }
  // Mission 2 driven to its evaluation; what the report said of the record.
  std::string driveMission2() {
    MissionDriver driver(*session);
    std::string record;
    driver.atEvaluation = [&] { record = c().labVykazRekord->caption(); };
    const MissionRun run = driver.drive(2);
    EXPECT_EQ(run.failure, "");
    return record;
  }
};

TEST_F(BestResultsGame, MissingOrDamagedMeansNoResultsAndNeverStopsTheGame) {
  for (const std::optional<std::string>& file :
       {std::optional<std::string>{}, std::optional<std::string>{"1 87 x\r\n"}}) {
    putFile(resultsFile(), file);
    start("9\r\n");
    EXPECT_TRUE(session->errors().drain().empty());
    click(c().Label2);
    EXPECT_EQ(c().labRekord1->caption(), "");
    EXPECT_TRUE(c().Kampan->shown());
    // The first result of a shift is a new best, and the file is written.
    EXPECT_EQ(driveMission2(), "Nový rekord!");
    const BestResult kept{game().v.shiftScore, game().v.shiftStars};
    EXPECT_EQ(fileBytes(resultsFile()), "2 " + std::to_string(kept.score) + " " + std::to_string(kept.stars) + "\r\n");
    EXPECT_TRUE(session->errors().drain().empty());
  }
}

// A results file that is there but cannot be read is reported once and
// never overwritten: the results it holds are not lost to a new best.
TEST_F(BestResultsGame, AFileThatCannotBeReadIsReportedAndLeftAsItIs) {
  ::mkfifo(resultsFile().c_str(), 0644);
  struct stat before {};
  ASSERT_EQ(::lstat(resultsFile().c_str(), &before), 0);
  start("9\r\n");
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{"Cannot open file Data//Vysledky.txt"});
  click(c().Label2);
  EXPECT_EQ(driveMission2(), "Nový rekord!");
  EXPECT_TRUE(session->errors().drain().empty());
  struct stat after {};
  ASSERT_EQ(::lstat(resultsFile().c_str(), &after), 0);
  EXPECT_TRUE(S_ISFIFO(after.st_mode));
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(BestResultsGame, ABetterResultReplacesTheKeptOneAndAWorseLeavesIt) {
  // A worse result: the kept 100 stays, in the file and on the screen.
  putFile(resultsFile(), "2 100 5\r\n7 42 2\r\n");
  start("9\r\n");
  click(c().Label2);
  EXPECT_EQ(c().labRekord2->caption(), "★★★★★ 100");
  EXPECT_EQ(c().labRekord7->caption(), "★★☆☆☆ 42");
  EXPECT_EQ(c().labRekord1->caption(), "");
  EXPECT_EQ(driveMission2(), "Rekord: ★★★★★ 100");
  EXPECT_EQ(game().v.newBest, 0);
  EXPECT_EQ(fileBytes(resultsFile()), "2 100 5\r\n7 42 2\r\n");

  // A better one: the file keeps the other shifts' results.
  putFile(resultsFile(), "2 1 1\r\n7 42 2\r\n");
  restart();
  EXPECT_EQ(driveMission2(), "Nový rekord!");
  EXPECT_EQ(game().v.newBest, 1);
  const std::string line2 = "2 " + std::to_string(game().v.shiftScore) + " " + std::to_string(game().v.shiftStars);
  EXPECT_EQ(fileBytes(resultsFile()), line2 + "\r\n7 42 2\r\n");
  click(c().Label2);
  EXPECT_EQ(c().labRekord2->caption(), starText(game().v.shiftStars) + " " + std::to_string(game().v.shiftScore));
  // The one-line save file keeps its format.
  EXPECT_EQ(fileBytes(savePath()), "9\r\n");
}

}  // namespace
}  // namespace kz::test
