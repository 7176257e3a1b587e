// MAPA and KURS: the map and the timetable over the drive, and how they stack
// with the menus.
#include <string>

#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

class OverlayTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start("9\r\n");
    startMission(1);
    session->sound().drain();
  }
  Control* at(int x, int y) { return game().scene.hitTest(x, y); }
};

TEST_F(OverlayTest, EachButtonTogglesItsOwnOverlay) {
  struct Step {
    Control* button;
    bool map, timetable;
  };
  const Step steps[] = {
      {c().BitBtn3, true, false},
      {c().BitBtn2, true, true},
      {c().BitBtn3, false, true},
      {c().BitBtn2, false, false},
  };
  for (const Step& s : steps) {
    click(s.button);
    EXPECT_EQ(c().panMapa->shown(), s.map) << "after " << s.button->name();
    EXPECT_EQ(c().imgJizdniRad->shown(), s.timetable) << "after " << s.button->name();
  }
  EXPECT_TRUE(session->sound().drain().empty());
}

TEST_F(OverlayTest, MapLiesOverTheTimetableAndTheEvaluation) {
  click(c().BitBtn3);
  click(c().BitBtn2);
  c().Vyhodnoceni->show();
  // The map covers the timetable from y 56 to 456; its top and bottom rows show.
  EXPECT_TRUE(inside(at(200, 60), c().panMapa));
  EXPECT_TRUE(inside(at(200, 455), c().panMapa));
  EXPECT_EQ(at(200, 30), c().imgJizdniRad);
  EXPECT_EQ(at(200, 470), c().imgJizdniRad);
  // The left edge of the evaluation panel lies under the map.
  EXPECT_TRUE(inside(at(490, 100), c().panMapa));
  EXPECT_TRUE(inside(at(520, 100), c().Vyhodnoceni));
}

TEST_F(OverlayTest, MapStaysOverTheMenuAndTheTimetableUnder) {
  click(c().BitBtn3);
  click(c().BitBtn2);
  click(c().btnMenu);
  // "Play" at window 24, 400 lies under the map: a click there reaches the map.
  EXPECT_TRUE(inside(at(24, 400), c().panMapa));
  EXPECT_NE(at(24, 400), c().Label2);
  game().click(24 + 10, 400 + 10);
  EXPECT_FALSE(c().Kampan->visible());
  // The timetable lies under the menu, and MAPA is out of reach there.
  EXPECT_TRUE(inside(at(200, 30), c().MainMenu));
  click(c().BitBtn3);
  EXPECT_TRUE(c().panMapa->visible());
  // "Exit" stays reachable below the map.
  EXPECT_EQ(at(c().Label4->absLeft() + 10, c().Label4->absTop() + 10), c().Label4);
  // The next drive finds both open again.
  click(c().Label6);
  click(c().BitBtn4);
  EXPECT_TRUE(c().panMapa->shown());
}

TEST_F(OverlayTest, OverlaysOpenInOneDriveAreOpenInTheNext) {
  click(c().BitBtn3);
  click(c().BitBtn2);
  click(c().btnMenu);
  // The map also covers the left part of the campaign screen, its mission
  // buttons among them, so the next drive is started by the handlers.
  c().Kampan->show();
  EXPECT_TRUE(inside(at(c().btnMise2->absLeft() + 5, c().btnMise2->absTop() + 5), c().panMapa));
  game().dispatch(Label2Click);
  game().dispatch(btnMise2Click);
  game().dispatch(Button1Click);
  EXPECT_EQ(c().labVuz->caption(), "Karosa B732");
  EXPECT_TRUE(c().panMapa->shown());
  EXPECT_TRUE(c().imgJizdniRad->shown());
}

}  // namespace
}  // namespace kz::test
