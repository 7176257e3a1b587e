// The pause: Escape, the window losing focus or the gamepad's Start stop the
// drive where it is. Every timer stands (the scheduler is held, so a paused
// minute costs nothing on the shift clock or the timetable), the sounds
// pause, and the panel panPauza lists the keys. Only its two buttons take
// input until the drive goes on.
#include "shell/activity.h"
#include "shell/game.h"
#include "shell/guide.h"
#include "shell/handlers.h"

namespace kz {

namespace {

// Only a drive pauses: behind the menus there is nothing to keep, and at the
// evaluation the shift is over (a panel there would cover the report and its
// button).
bool driving(const Game& g) { return activity(g) == Activity::Driving; }

void pause(Game& g) {
  if (g.paused() || !driving(g)) return;
  g.scene.scheduler().setHeld(true);
  g.sound.setPaused(true);
  g.layers.setPaused(true);
  // The way back to the menu is open only where MENU itself would act.
  g.c.btnHlavniMenu->setEnabled(g.c.btnMenu->enabled());
  g.c.panPauza->show();
}

void resume(Game& g) {
  if (!g.paused()) return;
  g.c.panPauza->hide();
  g.sound.setPaused(false);
  g.layers.setPaused(false);
  g.scene.scheduler().setHeld(false);
}

}  // namespace

void FormKeyEscape(Game& g) {
  if (g.paused())
    resume(g);
  else if (activity(g) == Activity::Evaluation)
    explainWaitingEvaluation(g);
  else
    pause(g);
}

// A window without the keyboard hears no key come up: what was held is let go.
void FormDeactivate(Game& g) {
  g.held.releaseAll();
  pause(g);
}

void btnPokracovatClick(Game& g) { resume(g); }

void btnHlavniMenuClick(Game& g) {
  resume(g);
  btnMenuClick(g);
}

}  // namespace kz
