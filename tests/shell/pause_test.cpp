// The pause: the drive stands while the panel is up, and goes on as it was.
#include "shell/handlers.h"
#include "shell_fixture.h"
#include "stops/mission_driver.h"

namespace kz::test {
namespace {

class PauseTest : public ShellTest {
 protected:
  // Mission 1 under way at 25 km/h.
  void drive() {
    start("9\r\n");
    startMission(1);
    for (int i = 0; i < 60; ++i) game().key('p');
    session->wait(3000);
    ASSERT_FALSE(c().MainMenu->visible());
    ASSERT_TRUE(game().t.tJedem->enabled());
  }
  struct Snapshot {
    std::string clock, throttle, distance, gauge;
    int lights, junction, stop, car;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snapshot() {
    return {c().labHodiny->caption() + c().labMinuty->caption() + c().labSekundy->caption(),
            c().labAkcelerace->caption(),
            c().labVzdalenost->caption(),
            std::to_string(c().CGauge1->value()),
            game().v.lightCycleTicks,
            c().Krizovatka->left(),
            c().Zastavka1->left(),
            c().imgAuto1->left()};
  }
};

TEST_F(PauseTest, APausedMinuteCostsNothingAndOnlyThePanelTakesInput) {
  drive();
  session->sound().drain();
  const Snapshot before = snapshot();
  game().dispatch(FormKeyEscape);
  EXPECT_TRUE(c().panPauza->visible());
  EXPECT_TRUE(game().paused());
  EXPECT_TRUE(session->sound().paused());
  EXPECT_TRUE(session->layers().drain().back().ends_with(" pause"));

  session->wait(60000);
  game().key('p');
  game().key('b');
  click(c().BitBtn3);   // MAPA, beside the panel
  click(c().btnClose);  // KONEC
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(c().panMapa->visible());
  EXPECT_FALSE(game().closed());
  EXPECT_TRUE(session->sound().drain().empty());

  // Continuing: the drive goes on from where it stood, in its rhythm.
  click(c().btnPokracovat);
  EXPECT_FALSE(c().panPauza->visible());
  EXPECT_FALSE(session->sound().paused());
  // Nothing was heard from the road meanwhile: the pause's last event is
  // its end.
  const auto layers = session->layers().drain();
  EXPECT_TRUE(layers.back().ends_with(" resume"));
  EXPECT_EQ(layers.size(), 3u);  // the engine, the volumes, the resume
  session->wait(1000);
  EXPECT_NE(snapshot().distance, before.distance);
  EXPECT_EQ(game().v.lightCycleTicks, before.lights + 2);
}

TEST_F(PauseTest, EscapeTogglesFocusLossOnlyPausesAndTheMenusNeverPause) {
  start("9\r\n");
  game().dispatch(FormKeyEscape);
  game().dispatch(FormDeactivate);
  EXPECT_FALSE(game().paused());  // nothing to pause behind the main menu
  drive();
  game().dispatch(FormDeactivate);
  EXPECT_TRUE(game().paused());
  game().dispatch(FormDeactivate);
  EXPECT_TRUE(game().paused());
  game().dispatch(FormKeyEscape);
  EXPECT_FALSE(game().paused());
  game().dispatch(FormKeyEscape);
  EXPECT_TRUE(game().paused());
}

TEST_F(PauseTest, ThePanelListsEveryKeyOfTheDrive) {
  drive();
  game().dispatch(FormKeyEscape);
  std::string shown;
  for (const auto& ctl : game().scene.controls())
    if (ctl->parent() == c().panPauza && ctl->shown()) shown += ctl->caption() + "\n";
  // The keys the drive answers to, each at the start of a line of its own.
  for (const char* key :
       {"P – ", "B – ", "D – ", "A – ", "MAPA – ", "KURS – ", "F11 – ", "Esc – ", "F5–F10 – ", "Z (drž) – "})
    EXPECT_NE(shown.find(std::string("\n") + key), std::string::npos) << key << " is missing from:\n" << shown;
  // Every line lies inside the panel, clear of the buttons below the list.
  for (const auto& ctl : game().scene.controls()) {
    if (ctl->parent() != c().panPauza || ctl == c().btnPokracovat || ctl == c().btnHlavniMenu) continue;
    EXPECT_LE(ctl->left() + ctl->width(), c().panPauza->width()) << ctl->name();
    EXPECT_LE(ctl->top() + ctl->height(), c().btnPokracovat->top()) << ctl->name();
  }
}

TEST_F(PauseTest, TheEvaluationNeverPausesSoItsButtonStaysInReach) {
  start("1\r\n");
  MissionDriver driver(*session);
  bool reached = false;
  driver.atEvaluation = [&] {
    reached = true;
    // Escape, the gamepad's Start and the window losing focus (the player
    // looking elsewhere while reading the report) all leave it as it is.
    game().dispatch(FormKeyEscape);
    game().dispatch(FormDeactivate);
    EXPECT_FALSE(game().paused());
    EXPECT_FALSE(c().panPauza->visible());
    EXPECT_TRUE(c().panVykaz->visible());
  };
  const MissionRun run = driver.drive(1);
  EXPECT_EQ(run.failure, "");
  EXPECT_TRUE(reached);
  EXPECT_TRUE(run.menuAfter);
  EXPECT_EQ(run.saveTextAfter, "2");
  EXPECT_FALSE(game().paused());
}

TEST_F(PauseTest, MainMenuFromThePauseEndsTheDriveWhereMenuWould) {
  drive();
  game().dispatch(FormKeyEscape);
  EXPECT_TRUE(c().btnHlavniMenu->enabled());
  click(c().btnHlavniMenu);
  EXPECT_FALSE(game().paused());
  EXPECT_TRUE(c().MainMenu->visible());
  EXPECT_FALSE(game().t.tJedem->enabled());

  // While the doors are worked MENU is locked, and so is the way out of the pause.
  drive();
  c().btnMenu->setEnabled(false);
  game().dispatch(FormKeyEscape);
  EXPECT_FALSE(c().btnHlavniMenu->enabled());
  click(c().btnHlavniMenu);
  EXPECT_TRUE(game().paused());
  EXPECT_FALSE(c().MainMenu->visible());
}

}  // namespace
}  // namespace kz::test
