// The main menu, the credits and the campaign screen, played through a session.
#include <string>
#include <vector>

#include "shell/line20.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

using Strings = std::vector<std::string>;

// One row of the unlock table: the text of the save's first line and how many mission buttons
// "Play" leaves enabled. The same 9 arises in two ways: from the save text "9", and from texts
// that match no level and so leave the buttons as the start had them, all enabled.
struct SaveCase {
  const char* save;
  int unlocked;  // mission buttons 1..unlocked enabled, the rest disabled
};

TEST_F(ShellTest, PlayUnlocksMissionsByTheSaveText) {
  // The text is matched as it is written, not as a number: "01" does not count as 1, so all nine
  // buttons stay enabled, just as for "0", "10" and the empty text.
  const SaveCase cases[] = {{"1", 1}, {"3", 3}, {"9", 9}, {"0", 9}, {"10", 9}, {"01", 9}, {"", 9}};
  for (const SaveCase& k : cases) {
    SCOPED_TRACE(std::string("save text \"") + k.save + "\"");
    start(std::string(k.save) + "\r\n");
    ASSERT_EQ(c().editSave->caption(), k.save);
    // Empties the log of sounds played so far, so that the later comparison sees the click's sound
    // alone.
    session->sound().drain();
    click(c().Label2);

    EXPECT_TRUE(c().Kampan->shown());
    EXPECT_EQ(game().v.missionNumber, 1);
    EXPECT_EQ(c().imgKampan->pictureSource(), "Textures/Mise/001.jpg");
    EXPECT_EQ(c().Memo1->lines(), levelText(1));
    EXPECT_TRUE(c().Button1->enabled());
    EXPECT_EQ(c().Image3->pictureSource(), "Textures/Vozy/KarosaB731/KarosaB731a0.bmp");
    EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Tlacitko.wav"});
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->enabled(), n <= k.unlocked) << "Level " << n;
    EXPECT_TRUE(session->errors().drain().empty());

    // A locked mission cannot be chosen.
    if (k.unlocked < 9) {
      // The first locked button is the one just past the limit: with save "3" it is button 4, and
      // the mission must stay 1. Rows with all nine open are skipped, since there is no button 10.
      click(missionButton(k.unlocked + 1));
      EXPECT_EQ(game().v.missionNumber, 1);
    }
  }
}

// The first "Play" locks buttons 4 to 9. The second meets "10", which matches no level, so that
// lock stays; the same text on a fresh start shows all nine enabled.
TEST_F(ShellTest, OtherSaveTextLeavesTheButtonsAsTheyWere) {
  start("3\r\n");
  click(c().Label2);
  c().editSave->setCaption("10");
  click(c().Label2);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->enabled(), n <= 3) << "Level " << n;
}

TEST_F(ShellTest, EachMissionShowsItsPictureTextAndBus) {
  // Picture paths without the livery digit, indexed by mission number less one: mission 4 reads
  // stems[3], and with "0.bmp" added gives livery 0 of the Renault.
  const char* const stems[] = {"Textures/Vozy/KarosaB731/KarosaB731a", "Textures/Vozy/KarosaB732/KarosaB732a",
                               "Textures/Vozy/KarosaB732/KarosaB732a", "Textures/Vozy/Renault/KarosaRenaulta",
                               "Textures/Vozy/Renault/KarosaRenaulta", "Textures/Vozy/KarosaB951E/KarosaB951Ea",
                               "Textures/Vozy/KarosaB731/KarosaB731a", "Textures/Vozy/KarosaB951E/KarosaB951Ea",
                               "Textures/Vozy/Citelis/Citelisa"};
  start("9\r\n");
  click(c().Label2);
  // Counts down because "Play" has already selected mission 1: the first click then has to change
  // the picture, text and bus, and mission 1 is reached last as a real change.
  for (int n = 9; n >= 1; --n) {
    SCOPED_TRACE("mission " + std::to_string(n));
    session->sound().drain();
    click(missionButton(n));
    EXPECT_EQ(game().v.missionNumber, n);
    EXPECT_EQ(c().imgKampan->pictureSource(), "Textures/Mise/00" + std::to_string(n) + ".jpg");
    EXPECT_EQ(c().Memo1->lines(), levelText(n));
    EXPECT_EQ(c().Image3->pictureSource(), std::string(stems[n - 1]) + "0.bmp");
    EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Tlacitko.wav"});
  }
}

TEST_F(ShellTest, ChosenLiveryCyclesAndStaysAcrossMissionsAndOpenings) {
  start("9\r\n");
  click(c().Label2);
  session->sound().drain();
  // ">>>" straight after "Play" dresses mission 1's bus; five presses come back.
  for (int skin : {1, 2, 3, 4, 0}) {
    click(c().BitBtn1);
    EXPECT_EQ(game().v.busSkin, skin);
    EXPECT_EQ(c().Image3->pictureSource(), "Textures/Vozy/KarosaB731/KarosaB731a" + std::to_string(skin) + ".bmp");
  }
  // Unlike the menu items and mission buttons, the livery button makes no sound.
  EXPECT_TRUE(session->sound().drain().empty());

  // The cycle above ended on livery 0, so two presses give 2, which mission 4's bus must then
  // wear.
  click(c().BitBtn1);
  click(c().BitBtn1);
  click(c().btnMise4);
  EXPECT_EQ(c().Image3->pictureSource(), "Textures/Vozy/Renault/KarosaRenaulta2.bmp");
  click(c().Button1);
  EXPECT_EQ(c().MainAutobus->pictureSource(), "Textures/Vozy/Renault/KarosaRenaulta2.bmp");

  // Back through MENU: "Play" selects mission 1 again, in the chosen livery.
  click(c().btnMenu);
  click(c().Label2);
  EXPECT_EQ(game().v.missionNumber, 1);
  EXPECT_EQ(c().Image3->pictureSource(), "Textures/Vozy/KarosaB731/KarosaB731a2.bmp");
  // Livery 2 is still chosen here, and one press makes it 3, hence Citelisa3 on the road.
  click(c().btnMise9);
  click(c().BitBtn1);
  click(c().Button1);
  EXPECT_EQ(c().MainAutobus->pictureSource(), "Textures/Vozy/Citelis/Citelisa3.bmp");
}

TEST_F(ShellTest, HighlightFollowsTheLastItemTouched) {
  constexpr std::uint32_t kBlue = 0x0000FF, kBlack = 0x000000;
  start("1\r\n");
  struct Step {
    Control* item;  // moved over; null: moved onto the backdrop
    std::uint32_t play, exit, credits;
  };
  // clang-format off
  const Step steps[] = {
      {c().Label2, kBlue,  kBlack, kBlack},
      {nullptr,    kBlue,  kBlack, kBlack},  // leaving "Play" leaves it blue
      {c().Label6, kBlack, kBlack, kBlue},
      {c().Label4, kBlack, kBlue,  kBlack},
      {nullptr,    kBlack, kBlue,  kBlack},
  };
  // clang-format on
  for (const Step& s : steps) {
    // A null item has no control to aim at, so the pointer goes to a bare point of the window
    // instead.
    if (s.item)
      session->moveToControl(*s.item);
    else
      game().mouseMove(600, 100);
    // The steps share one session, so each row's colours also depend on the rows before it: the
    // backdrop rows expect whatever the last item touched left behind.
    EXPECT_EQ(c().Label2->font().color, s.play);
    EXPECT_EQ(c().Label4->font().color, s.exit);
    EXPECT_EQ(c().Label6->font().color, s.credits);
  }
}

TEST_F(ShellTest, CreditsCoverTheWindowUntilZpet) {
  start("1\r\n");
  session->sound().drain();
  click(c().Label6);
  EXPECT_TRUE(c().panCredits->shown());
  EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Tlacitko.wav"});
  // Over the menu: "Play" is out of reach.
  EXPECT_TRUE(inside(game().scene.hitTest(24 + 10, 400 + 10), c().panCredits));
  click(c().BitBtn4);
  EXPECT_FALSE(c().panCredits->visible());
  EXPECT_TRUE(session->sound().drain().empty());
  // The same point, x 34 and y 410, hits "Play" again once the panel is hidden, which shows that
  // the panel alone was covering it.
  EXPECT_EQ(game().scene.hitTest(24 + 10, 400 + 10), c().Label2);
}

TEST_F(ShellTest, ExitClosesTheWindowAndSaves) {
  start("4\r\nold second line\r\n");
  // Differs from the level in the file, so the final check can tell a fresh write from a file left
  // untouched. The old second line must vanish too, as only the caption is written.
  c().editSave->setCaption("5");
  click(c().Label4);
  EXPECT_TRUE(game().closed());
  EXPECT_EQ(fileBytes(savePath()), "5\r\n");
}

TEST_F(ShellTest, MenuStopsOnlyTheBusAndShowsTheThreeItems) {
  start("9\r\n");
  startMission(2);
  // Switched on by hand so that the check after the MENU click sees the timer being stopped, not
  // one that was never running.
  game().t.tJedem->enable();
  session->sound().drain();
  click(c().btnMenu);
  EXPECT_FALSE(game().t.tJedem->enabled());
  EXPECT_TRUE(c().MainMenu->shown());
  EXPECT_FALSE(c().Kampan->visible());
  EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Tlacitko.wav"});
  // The road life goes on behind the menu.
  EXPECT_TRUE(game().t.tAuta->enabled());
  EXPECT_TRUE(game().t.tZpomalovani->enabled());
}

// The failure cases: a file that cannot be loaded stops the handler where it is.
TEST_F(ShellTest, FailedPlayOpensTheScreenButChangesNothingElse) {
  // "Play" shows the screen before it loads this picture, and sets the mission number and the
  // unlocks only afterwards, so the failure leaves the screen open with mission 0.
  fs::remove(data.path() / "Textures/Mise/001.jpg");
  start("3\r\n");
  session->errors().drain();
  click(c().Label2);
  EXPECT_EQ(session->errors().drain(), Strings{"Cannot open file Textures/Mise/001.jpg"});
  EXPECT_TRUE(c().Kampan->shown());
  EXPECT_EQ(game().v.missionNumber, 0);
  EXPECT_FALSE(c().Button1->enabled());
  // Save "3" would lock buttons 4 to 9, but the handler stopped before that step.
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(missionButton(n)->enabled()) << "Level " << n;
  // With no mission chosen yet ">>>" only counts the livery on.
  click(c().BitBtn1);
  EXPECT_EQ(game().v.busSkin, 1);
  EXPECT_EQ(c().Image3->pictureSource(), "builtin");
  EXPECT_TRUE(session->errors().drain().empty());
}

TEST_F(ShellTest, FailedLevelTextKeepsThePreviousDescriptionAndBus) {
  fs::remove(data.path() / "Data/LEVEL3.txt");
  start("9\r\n");
  click(c().Label2);
  session->errors().drain();
  click(c().btnMise3);
  EXPECT_EQ(session->errors().drain(), Strings{"Cannot open file Data/LEVEL3.txt"});
  // The number and the picture are set before the text is loaded, the bus after it. The failure
  // therefore leaves a mix: mission 3's number and picture with mission 1's text and bus.
  EXPECT_EQ(game().v.missionNumber, 3);
  EXPECT_EQ(c().imgKampan->pictureSource(), "Textures/Mise/003.jpg");
  EXPECT_EQ(c().Memo1->lines(), levelText(1));
  EXPECT_EQ(c().Image3->pictureSource(), "Textures/Vozy/KarosaB731/KarosaB731a0.bmp");
  // "OK" drives mission 3 in mission 1's bus.
  click(c().Button1);
  // The line label follows the mission number, while the driven bus takes the preview's picture,
  // which still shows mission 1's.
  EXPECT_EQ(c().labLinka->caption(), "20N");
  EXPECT_EQ(c().MainAutobus->pictureSource(), "Textures/Vozy/KarosaB731/KarosaB731a0.bmp");
}

}  // namespace
}  // namespace kz::test
