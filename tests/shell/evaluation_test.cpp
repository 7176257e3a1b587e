// The evaluation's button raises the unlocked level, and the save file keeps
// it across runs, also across a run that is killed.
#include <cstdlib>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace kz::test {
namespace {

using Strings = std::vector<std::string>;

class EvaluationTest : public ShellTest {
 protected:
  // A shift driven to its terminus, as the doors leave it there.
  void arriveAtTerminus() {
    startMission(1);
    c().Vyhodnoceni->show();
    c().btnPlyn->setEnabled(false);
    game().t.tJedem->enable();
    session->sound().drain();
    session->errors().drain();
  }
};

struct LevelCase {
  const char* before;
  const char* after;
  int unlocked;  // missions that "Play" then offers
};

TEST_F(EvaluationTest, ConfirmingRaisesTheLevelAndSavesItAtOnce) {
  const LevelCase cases[] = {
      {"1", "2", 2},
      {"8", "9", 9},
      {"9", "9", 9},
      {"10", "10", 9},
      {"0", "1", 1},
      {"01", "2", 2},
      // Mended: a damaged save text counts as level 0.
      {"x7", "1", 1},
      {"", "1", 1},
  };
  for (const LevelCase& k : cases) {
    SCOPED_TRACE(std::string("save text \"") + k.before + "\"");
    start(std::string(k.before) + "\r\n");
    arriveAtTerminus();

    click(c().BitBtn13);

    EXPECT_EQ(c().editSave->caption(), k.after);
    EXPECT_EQ(fileBytes(savePath()), std::string(k.after) + "\r\n");
    EXPECT_FALSE(game().t.tJedem->enabled());
    EXPECT_TRUE(c().btnPlyn->enabled());
    EXPECT_FALSE(c().Vyhodnoceni->visible());
    EXPECT_TRUE(c().MainMenu->shown());
    EXPECT_FALSE(c().Kampan->visible());
    EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Tlacitko.wav"});
    EXPECT_TRUE(session->errors().drain().empty());

    click(c().Label2);
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->enabled(), n <= k.unlocked) << "Level " << n;
  }
}

TEST_F(EvaluationTest, TwoShiftsInOneRunRaiseTheLevelByTwo) {
  start("5\r\n");
  arriveAtTerminus();
  click(c().BitBtn13);
  arriveAtTerminus();
  click(c().BitBtn13);
  EXPECT_EQ(c().editSave->caption(), "7");
}

TEST_F(EvaluationTest, LevelSurvivesARestart) {
  start("1\r\n");
  arriveAtTerminus();
  click(c().BitBtn13);
  game().close();
  EXPECT_EQ(fileBytes(savePath()), "2\r\n");
  restart();
  EXPECT_EQ(c().editSave->caption(), "2");
}

TEST_F(EvaluationTest, LevelSurvivesAKilledSession) {
  start("3\r\n");
  arriveAtTerminus();
  click(c().BitBtn13);
  session.reset();  // no close: nothing runs on the way out
  EXPECT_EQ(fileBytes(savePath()), "4\r\n");
  restart();
  EXPECT_EQ(c().editSave->caption(), "4");
}

TEST_F(EvaluationTest, QuittingWithThePanelUpKeepsTheLevelBefore) {
  start("3\r\n");
  arriveAtTerminus();
  click(c().btnClose);
  EXPECT_EQ(fileBytes(savePath()), "3\r\n");
}

// The runner ends a script as if the process were killed: the level unlocked
// in it is in the file all the same.
TEST_F(EvaluationTest, LevelSurvivesAKilledRunner) {
  putFile(savePath(), "1\r\n");
  auto run = [&](const std::string& script) {
    putFile(data.path() / "script.txt", script);
    const std::string cmd =
        "cd '" + data.path().string() + "' && '" KZ_SIM "' --seed 1 script.txt > out.txt 2> err.txt";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << fileBytes(data.path() / "err.txt").value_or("");
    return fileBytes(data.path() / "out.txt").value_or("");
  };
  run("click Label2\nclick Button1\n"
      "set Vyhodnoceni.visible 1\nset btnPlyn.enabled 0\n"
      "click BitBtn13\n");
  EXPECT_EQ(fileBytes(savePath()), "2\r\n");
  EXPECT_EQ(run("get editSave.caption\n"), "editSave.caption=2\n");
}

}  // namespace
}  // namespace kz::test
