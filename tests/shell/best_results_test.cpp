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

// Read generously: whatever the player or an editor left in the file, every
// line that is a result counts, a shift twice keeps its better row.
TEST(BestResults, EveryLineThatIsAResultCounts) {
  const BestResult r50{50, 2}, r87{87, 4}, r90{90, 5}, r91{91, 5};
  struct Case {
    const char* name;
    std::string text;
    BestResults expected;
  };
  const Case cases[] = {
      {"the game's own", "1 87 4\r\n9 90 5\r\n", {r87, {}, {}, {}, {}, {}, {}, {}, r90}},
      {"a byte-order mark and CR LF", "\xEF\xBB\xBF" "1 50 2\r\n2 91 5\r\n", {r50, r91}},
      {"LF ends, blank lines, blanks around fields", "\n 1\t87  4 \n\n2 91 5 ", {r87, r91}},
      {"comments", "# moje rekordy\n1 87 4\n  # druhý\n", {r87}},
      {"a shift twice keeps the better row", "1 87 4\r\n1 90 5\r\n1 50 2\r\n", {r90}},
      {"a damaged line leaves the others", std::string("1 87 4\r\nMZ\x90\x00\r\n2 91 5\r\n", 22), {r87, r91}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(parseBestResults(k.text), k.expected);
  }
  for (const char* notARow : {"1 87", "1 87 4 2", "0 50 3", "10 50 3", "1 101 5", "1 50 0", "1 50 6", "+1 50 2",
                              "1 -0 2", "x", "1 87 4x", "99999999999 1 1"})
    EXPECT_EQ(parseBestResults(notARow), BestResults{}) << notARow;
  EXPECT_EQ(bestResultsPath("Data//Data.dll"), "Data//Vysledky.txt");
  EXPECT_EQ(bestResultsPath("/home/p/.local/share/kurzovka/Data.dll"), "/home/p/.local/share/kurzovka/Vysledky.txt");
}

// Written back, the file keeps every line that is no result as it stood,
// the results where they stood, a new shift among them in order.
TEST(BestResults, ARewriteKeepsWhatItDoesNotUnderstand) {
  struct Case {
    const char* name;
    std::string text;
    std::string written;  // with shift 1 at 82 4 and shift 2 at 95 5
  };
  const Case cases[] = {
      {"no file", "", "1 82 4\r\n2 95 5\r\n"},
      {"the player's lines and the mark stay",
       "\xEF\xBB\xBF# moje\r\n3 88 4\r\n 2 91 5 \r\n2 10 1\r\nnesmysl\n\n",
       "\xEF\xBB\xBF# moje\r\n1 82 4\r\n3 88 4\r\n2 95 5\r\nnesmysl\r\n\r\n"},
      {"new shifts after the last row", "# hlava\r\n1 10 1\r\n# pata\r\n", "# hlava\r\n1 82 4\r\n2 95 5\r\n# pata\r\n"},
      {"a file of no rows gets them at its end", "poškozené\r\n", "poškozené\r\n1 82 4\r\n2 95 5\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const ResultsFile file = parseResultsFile(k.text);
    BestResults mine;
    mine[0] = BestResult{82, 4};
    mine[1] = BestResult{95, 5};
    mergeResults(mine, file.results);  // the file's results are all worse here
    EXPECT_EQ(formatResultsFile(file, mine), k.written);
    EXPECT_EQ(parseBestResults(formatResultsFile(file, mine)), mine);
  }
  BestResults r;
  r[8] = BestResult{100, 5};
  EXPECT_EQ(formatBestResults(r), "9 100 5\r\n");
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
    // A line that is no result stays in the file.
    EXPECT_EQ(fileBytes(resultsFile()), file.value_or("") + "2 " + std::to_string(kept.score) + " " +
                                            std::to_string(kept.stars) + "\r\n");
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

// Two games on one results file, each started before the other wrote: the
// one that writes later keeps the other's record too, whichever it is, and
// the file keeps the lines an editor left (a byte-order mark, CR LF, a note).
TEST_F(BestResultsGame, TwoGamesAtOnceKeepBothRecordsAndEveryLine) {
  const std::string header = "\xEF\xBB\xBF" "1 0 1\r\n3 88 4\r\n";
  for (const bool mission1First : {true, false}) {
    SCOPED_TRACE(mission1First ? "shift 1 first" : "shift 2 first");
    putFile(resultsFile(), header + "# poznámka\r\n");
    putFile(savePath(), "9\r\n");
    SessionOptions opt;
    opt.dataRoot = data.path().string();
    opt.seed = 1;
    Session one(opt), two(opt);
    Session& first = mission1First ? one : two;
    Session& second = mission1First ? two : one;
    const int missions[] = {mission1First ? 1 : 2, mission1First ? 2 : 1};
    int score[3] = {}, stars[3] = {};
    for (Session* s : {&first, &second}) {
      const int m = missions[s == &first ? 0 : 1];
      MissionDriver driver(*s);
      driver.atEvaluation = [&] { EXPECT_EQ(s->game().c.labVykazRekord->caption(), "Nový rekord!"); };
      ASSERT_EQ(driver.drive(m).failure, "");
      score[m] = s->game().v.shiftScore;
      stars[m] = s->game().v.shiftStars;
      EXPECT_TRUE(s->errors().drain().empty());
    }
    auto row = [&](int m) { return std::to_string(m) + " " + std::to_string(score[m]) + " " + std::to_string(stars[m]); };
    EXPECT_EQ(fileBytes(resultsFile()), "\xEF\xBB\xBF" + row(1) + "\r\n" + row(2) + "\r\n3 88 4\r\n# poznámka\r\n");
    // The game that wrote last shows both records.
    second.clickControl(*second.game().c.Label2);
    EXPECT_EQ(second.game().c.labRekord1->caption(), starText(stars[1]) + " " + std::to_string(score[1]));
    EXPECT_EQ(second.game().c.labRekord2->caption(), starText(stars[2]) + " " + std::to_string(score[2]));
  }
}

}  // namespace
}  // namespace kz::test
