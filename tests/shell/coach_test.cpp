// The first-drive coach and the reasons for a refused door press: a newcomer
// gets each hint once, at its moment, while driving shift 1 through; nobody
// else gets any; the bar never lies over the dashboard; each refusal of D
// says why.
#include "shell/coach.h"

#include <set>

#include "../stops/mission_driver.h"
#include "shell/aids.h"
#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

class CoachTest : public ShellTest {
 protected:
  // The bar's line fits inside it in its font.
  void expectFits() {
    int w = 0, h = 0;
    game().scene.metrics()->measure(c().panRada->font(), c().panRada->caption(), w, h);
    EXPECT_LE(w, c().panRada->width() - 8) << c().panRada->caption();
  }
  // Shift 1 driven through; every line the bar showed, in order, once each.
  std::vector<std::string> hintsOfShift1() {
    std::vector<std::string> seen;
    MissionDriver driver(*session);
    driver.eachSlice = [&] {
      if (c().panRada->shown() && (seen.empty() || seen.back() != c().panRada->caption())) {
        seen.push_back(c().panRada->caption());
        expectFits();
      }
    };
    const MissionRun run = driver.drive(1);
    EXPECT_EQ(run.failure, "");
    EXPECT_GT(run.stops.size(), 0u);
    return seen;
  }
};

TEST_F(CoachTest, ANewcomerGetsEachHintOnceAtItsMomentAndThenNoMore) {
  start("1\r\n");
  ASSERT_TRUE(newcomer(game()));
  // The driver presses P at once: the first hint is gone before it looks.
  const std::vector<std::string> seen = hintsOfShift1();
  const char* const expected[] = {"Zastávka!", "Lidé vystupují", "Značka 80", "Křižovatka"};
  std::size_t at = 0;
  for (const std::string& line : seen)
    if (at < std::size(expected) && line.starts_with(expected[at])) ++at;
  EXPECT_EQ(at, std::size(expected)) << "hints seen: " << ::testing::PrintToString(seen);
  // Each once: no line twice.
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size());
  // Shift 1 is finished: the next drive has no coach.
  EXPECT_FALSE(newcomer(game()));
  EXPECT_TRUE(hintsOfShift1().empty());
}

TEST_F(CoachTest, NoHintsForAPlayerWhoSwitchedThemOffOrHasDrivenBefore) {
  start("1\r\n");
  startMission(1);
  game().dispatch(FormKeyEscape);
  click(c().btnRady);
  EXPECT_EQ(c().btnRady->caption(), "Rady pro začátečníka: vypnuto");
  game().dispatch(FormKeyEscape);
  session->wait(100);
  EXPECT_FALSE(c().panRada->shown());
  click(c().btnMenu);
  start("2\r\n");  // shift 1 finished before
  EXPECT_FALSE(newcomer(game()));
  startMission(1);
  session->wait(100);
  EXPECT_FALSE(c().panRada->shown());
}

TEST_F(CoachTest, TheBarNeverCoversTheDashboardOrItsControls) {
  start("1\r\n");
  startMission(1);
  session->wait(100);
  const Control& bar = *c().panRada;
  ASSERT_TRUE(bar.shown());
  EXPECT_TRUE(bar.caption().starts_with("Drž P")) << bar.caption();
  // Nor the timetable's heading: it steps aside while KURS is open.
  click(c().BitBtn2);
  session->wait(100);
  EXPECT_FALSE(bar.shown());
  click(c().BitBtn2);
  session->wait(100);
  EXPECT_TRUE(bar.shown());
  // It stays until the bus rolls.
  for (int i = 0; i < 4; ++i) game().key('p');
  session->wait(100);
  EXPECT_TRUE(bar.shown());
  game().key('p');
  session->wait(1);
  EXPECT_FALSE(bar.shown());
  for (const Control* other : {c().imgPanelHorni, c().imgPanelDolni, c().btnClose, c().btnMenu, c().BitBtn2,
                               c().BitBtn3, c().labVuz, c().dzk, c().imgLampaSemafor, c().panZpozdeni}) {
    const bool apart =
        bar.absTop() >= other->absTop() + other->height() || other->absTop() >= bar.absTop() + bar.height() ||
        bar.absLeft() >= other->absLeft() + other->width() || other->absLeft() >= bar.absLeft() + bar.width();
    EXPECT_TRUE(apart) << other->name();
  }
}

TEST_F(CoachTest, ARefusedDoorPressSaysWhy) {
  struct Case {
    const char* name;
    int stopLeft;
    int doorState;
    bool doorButton;
    bool alighting;
    const char* says;  // the start of the bar's line; "" for a press that acts
  };
  const Case cases[] = {
      {"no stop in sight", 900, 0, true, false, "Tady není zastávka"},
      {"the stop still ahead", 500, 0, true, false, "Ještě kousek"},
      {"the stop driven past", -150, 0, true, false, "Zastávku jsi přejel"},
      {"in the range: the press opens", 200, 0, true, false, ""},
      {"the doors still opening", 200, 1, false, false, "Dveře se ještě otvírají"},
      {"people getting off", 200, 2, false, true, "Ještě vystupují"},
      {"people getting on", 200, 2, false, false, "Ještě nastupují"},
      {"the stop served", 200, 0, false, false, "Tady už máš hotovo"},
      {"open doors away from the stop", 600, 2, true, false, "Mimo zastávku dveře nezavřeš"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    start("9\r\n");
    startMission(1);
    session->wait(1);
    game().v.stopPhase = 2;
    c().Zastavka1->setLeft(k.stopLeft);
    game().v.doorState = k.doorState;
    c().btnDvere->setEnabled(k.doorButton);
    c().labVystupujici->setVisible(k.alighting);
    game().key('d');
    if (*k.says) {
      EXPECT_TRUE(c().panRada->shown());
      EXPECT_TRUE(c().panRada->caption().starts_with(k.says)) << c().panRada->caption();
      expectFits();
    } else {
      EXPECT_FALSE(c().panRada->shown()) << c().panRada->caption();
    }
  }
  // The line goes after three seconds.
  session->wait(3000);
  EXPECT_FALSE(c().panRada->shown());
}

}  // namespace
}  // namespace kz::test
