// The way on for a new player: the report's button that finishes the shift,
// the lines that say why the evaluation still waits, locked shifts that say
// so, the one-click retry, and the best results beside the shift buttons.
#include <string>
#include <vector>

#include "shell/activity.h"
#include "shell/handlers.h"
#include "shell/report.h"
#include "shell/road_sound.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

using Strings = std::vector<std::string>;

class GuideTest : public ShellTest {
 protected:
  // A shift driven to its terminus, as the closing of the doors leaves it.
  void arriveAtTerminus(int mission) {
    startMission(mission);
    session->wait(50);
    c().Vyhodnoceni->show();
    c().btnPlyn->setEnabled(false);
    showShiftReport(game());
    game().t.tJedem->enable();
    session->sound().drain();
  }
  // Everything a confirmation of the evaluation decides, to compare two ways
  // of confirming.
  Strings afterConfirming() {
    return {c().editSave->caption(),
            std::to_string(c().btnPlyn->enabled()),
            std::to_string(c().Vyhodnoceni->visible()),
            std::to_string(c().panVykaz->visible()),
            std::to_string(c().MainMenu->visible()),
            std::to_string(c().Kampan->visible()),
            std::to_string(game().t.tJedem->enabled()),
            *fileBytes(savePath())};
  }
};

TEST_F(GuideTest, TheReportsButtonConfirmsExactlyAsTheEvaluationsOwnButton) {
  for (const char* save : {"1", "4", "9"}) {
    SCOPED_TRACE(std::string("save text ") + save);
    start(std::string(save) + "\r\n");
    arriveAtTerminus(1);
    click(c().BitBtn13);
    const Strings byDesign = afterConfirming();
    const Strings soundByDesign = session->sound().drain();

    start(std::string(save) + "\r\n");
    arriveAtTerminus(1);
    ASSERT_TRUE(c().btnVykazDalsi->shown());
    EXPECT_EQ(c().btnVykazDalsi->caption(), "Pokračovat ▶ další směna");
    click(c().btnVykazDalsi);
    EXPECT_EQ(afterConfirming(), byDesign);
    EXPECT_EQ(session->sound().drain(), soundByDesign);
  }
}

// The player left the evaluation with MENU and opened the campaign screen,
// whose buttons follow the old save text; then found the evaluation's button.
TEST_F(GuideTest, AfterTheLastShiftTheWayOnLeadsToTheMenu) {
  start("9\r\n");
  arriveAtTerminus(9);
  EXPECT_EQ(c().btnVykazDalsi->caption(), "Pokračovat ▶ hlavní menu");
  click(c().btnVykazDalsi);
  EXPECT_EQ(activity(game()), Activity::Menu);
  EXPECT_EQ(c().editSave->caption(), "9");
}

TEST_F(GuideTest, ConfirmingBehindAnOpenCampaignScreenLetsPlayOfferTheNewShift) {
  start("1\r\n");
  arriveAtTerminus(1);
  click(c().btnMenu);
  click(c().Label2);
  ASSERT_FALSE(c().btnMise2->enabled());

  click(c().BitBtn13);
  // Mended: the campaign screen goes with the confirmation, so the menu shows
  // its three items and "Play" reads the new save text.
  EXPECT_FALSE(c().Kampan->visible());
  EXPECT_EQ(activity(game()), Activity::Menu);
  click(c().Label2);
  EXPECT_TRUE(c().btnMise2->enabled());
  click(c().btnMise2);
  EXPECT_EQ(game().v.missionNumber, 2);
}

TEST_F(GuideTest, AnEvaluationLeftWaitingSaysHowToFinishTheShiftWherePlayerMeetsIt) {
  start("1\r\n");
  arriveAtTerminus(1);
  // At the terminus the report's button leads on; nothing more is said.
  EXPECT_FALSE(c().panPlynCeka->visible());
  EXPECT_FALSE(c().panCekaMenu->shown());
  // Escape there has no pause to give: it says why the throttle is dead.
  FormKeyEscape(game());
  EXPECT_FALSE(game().paused());
  EXPECT_TRUE(c().panPlynCeka->shown());
  EXPECT_TRUE(c().BitBtn13->shown());

  // Behind the menus: the main menu and the campaign screen say it.
  click(c().btnMenu);
  EXPECT_FALSE(c().panPlynCeka->visible());
  EXPECT_TRUE(c().panCekaMenu->shown());
  click(c().Label2);
  EXPECT_EQ(activity(game()), Activity::Campaign);
  EXPECT_TRUE(c().panCekaMenu->shown());

  // A new drive under it: said at once, before any key is pressed.
  click(c().Button1);
  EXPECT_EQ(activity(game()), Activity::Evaluation);
  EXPECT_FALSE(c().panCekaMenu->shown());
  EXPECT_TRUE(c().panPlynCeka->shown());
  EXPECT_FALSE(c().btnPlyn->enabled());  // the design's rule stays
  session->wait(5000);
  EXPECT_TRUE(c().panPlynCeka->shown());

  // The button it names finishes the shift, and every line goes.
  click(c().BitBtn13);
  EXPECT_FALSE(c().panPlynCeka->visible());
  EXPECT_FALSE(c().panCekaMenu->visible());
  EXPECT_TRUE(c().btnPlyn->enabled());
}

TEST_F(GuideTest, PressingThrottleOverTheEvaluationSaysWhyItIsDead) {
  start("1\r\n");
  arriveAtTerminus(1);
  c().panVykaz->hide();
  game().key('p');
  EXPECT_TRUE(c().panPlynCeka->shown());
  EXPECT_EQ(game().v.throttle, 0);
}

TEST_F(GuideTest, ALockedShiftSaysWhichShiftOpensItAndStaysLocked) {
  struct Case {
    const char* save;
    int clicked;
    const char* why;  // "" : the shift is open and is chosen
  };
  const Case cases[] = {
      {"1", 2, "Zamčeno – nejdřív dokonči směnu 1"},
      {"1", 9, "Zamčeno – nejdřív dokonči směnu 8"},
      {"4", 5, "Zamčeno – nejdřív dokonči směnu 4"},
      {"4", 4, ""},
      {"0", 9, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("save ") + k.save + ", shift " + std::to_string(k.clicked));
    start(std::string(k.save) + "\r\n");
    click(c().Label2);
    session->sound().drain();
    session->layers().drain();
    std::vector<bool> enabled;
    for (int n = 1; n <= 9; ++n) enabled.push_back(missionButton(n)->enabled());

    click(missionButton(k.clicked));

    for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->enabled(), enabled[n - 1]) << "Level " << n;
    if (*k.why) {
      EXPECT_TRUE(c().memoZamceno->shown());
      EXPECT_EQ(c().memoZamceno->lines(), Strings{k.why});
      EXPECT_EQ(game().v.missionNumber, 1);  // the choice stays where it was
      // The cue is on the air layer: the design's channel stays silent.
      EXPECT_TRUE(session->sound().drain().empty());
      const Strings air = session->layers().drain();
      ASSERT_FALSE(air.empty());
      EXPECT_TRUE(air.back().ends_with(" air Zvuky/MimoZastavku.wav")) << air.back();
      // Beside the shift clicked, and gone with the next click.
      EXPECT_NEAR(c().memoZamceno->top(), missionButton(k.clicked)->top(), 6);
      click(c().btnMise1);
      EXPECT_FALSE(c().memoZamceno->visible());
    } else {
      EXPECT_FALSE(c().memoZamceno->visible());
      EXPECT_EQ(game().v.missionNumber, k.clicked);
    }
  }
}

TEST_F(GuideTest, RetryStartsTheSameShiftAgainTheDesignsWayWithTheLiveryKept) {
  struct Case {
    const char* from;
    const char* saveAfter;  // the report confirms the evaluation first
  };
  for (const Case& k : {Case{"warning", "3"}, Case{"report", "4"}}) {
    SCOPED_TRACE(k.from);
    start("3\r\n");
    click(c().Label2);
    click(c().btnMise3);
    click(c().BitBtn1);
    click(c().BitBtn1);
    click(c().Button1);
    const std::string livery = c().MainAutobus->pictureSource();
    ASSERT_EQ(livery, "Textures/Vozy/KarosaB732/KarosaB732a2.bmp");
    if (std::string(k.from) == "warning") {
      // Far too fast for eight seconds: the over-speed stop.
      c().labAkcelerace->setCaption("200");
      game().v.throttle = 200;
      session->wait(9000);
      ASSERT_EQ(activity(game()), Activity::Stopped);
      ASSERT_TRUE(c().btnZnovu->shown());
      click(c().btnZnovu);
    } else {
      session->wait(50);
      c().Vyhodnoceni->show();
      c().btnPlyn->setEnabled(false);
      showShiftReport(game());
      click(c().btnVykazZnovu);
    }
    EXPECT_EQ(activity(game()), Activity::Driving);
    EXPECT_EQ(game().v.missionNumber, 3);
    EXPECT_EQ(c().labLinka->caption(), "20N");
    EXPECT_EQ(c().MainAutobus->pictureSource(), livery);
    EXPECT_EQ(game().v.distance, 0);
    EXPECT_FALSE(c().panPoznamka->visible());
    EXPECT_TRUE(c().btnPlyn->enabled());
    EXPECT_EQ(c().editSave->caption(), k.saveAfter);
    EXPECT_EQ(session->sound().drain().back(), "Zvuky//Auta2.wav");
  }
}

TEST_F(GuideTest, BestResultsStandLegiblyBesideTheirButtonsOnlyOnTheCampaignScreen) {
  start("9\r\n");
  game().best[1] = BestResult{88, 4};
  game().best[6] = BestResult{42, 2};
  showBestResults(game());
  EXPECT_FALSE(c().labRekord2->shown());  // the main menu alone
  click(c().Label2);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE("shift " + std::to_string(n));
    Control& best = *(std::vector<Control*>{c().labRekord1, c().labRekord2, c().labRekord3, c().labRekord4,
                                            c().labRekord5, c().labRekord6, c().labRekord7, c().labRekord8,
                                            c().labRekord9})[static_cast<std::size_t>(n - 1)];
    const Control& button = *missionButton(n);
    EXPECT_EQ(best.shown(), n == 2 || n == 7);
    if (!best.shown()) continue;
    EXPECT_GE(best.font().px, 12);
    // On the button's row, left of the campaign panel, not under the button.
    EXPECT_LT(best.absLeft() + best.width(), c().Kampan->absLeft());
    EXPECT_LE(best.absTop(), button.absTop() + button.height() / 2);
    EXPECT_GE(best.absTop() + best.height(), button.absTop() + button.height() / 2);
  }
  click(c().Button1);
  EXPECT_FALSE(c().labRekord2->shown());
}

TEST_F(GuideTest, EveryVolumeKeyShowsTheNewLevelForASecondOnAnyScreen) {
  struct Case {
    VolumeLayer layer;
    int percent;
    const char* shown;
  };
  const Case cases[] = {
      {VolumeLayer::Engine, 40, "Motor 40 %"},
      {VolumeLayer::Announcements, 130, "Hlášení 100 %"},
      {VolumeLayer::Effects, -5, "Zvuky 0 %"},
  };
  start("1\r\n");
  for (bool driving : {false, true}) {
    if (driving) startMission(1);
    for (const Case& k : cases) {
      SCOPED_TRACE(k.shown);
      setVolume(game(), k.layer, k.percent);
      EXPECT_TRUE(c().panHlasitost->shown());
      EXPECT_EQ(c().panHlasitost->caption(), k.shown);
      session->wait(900);
      EXPECT_TRUE(c().panHlasitost->shown());
      session->wait(150);
      EXPECT_FALSE(c().panHlasitost->visible());
    }
  }
  // A second key within the second keeps the level up a second from then.
  setVolume(game(), VolumeLayer::Engine, 50);
  session->wait(600);
  setVolume(game(), VolumeLayer::Engine, 60);
  session->wait(600);
  EXPECT_EQ(c().panHlasitost->caption(), "Motor 60 %");
  EXPECT_TRUE(c().panHlasitost->shown());
}

}  // namespace
}  // namespace kz::test
