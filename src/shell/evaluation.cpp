// The shift evaluation: its button unlocks the next mission.
#include <string>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/report.h"
#include "shell/savefile.h"

namespace kz {

void BitBtn13Click(Game& g) {
  // Mended: a damaged save text counts as level 0 instead of stopping the
  // button before it frees the throttle, which left the player stuck.
  g.v.unlockedLevel = tryParseInteger(g.c.editSave->caption()).value_or(0);
  // The level goes up to the line's last shift (line 20's ninth).
  if (g.v.unlockedLevel < g.line.shiftCount()) ++g.v.unlockedLevel;
  g.c.editSave->setCaption(std::to_string(g.v.unlockedLevel));
  g.t.tJedem->disable();
  g.c.btnPlyn->setEnabled(true);
  g.c.Vyhodnoceni->hide();
  hideShiftReport(g);
  // Mended: the main menu is meant to come back with its three items, the
  // campaign screen hidden as mission set-up leaves it. Over a campaign screen
  // opened behind the panel, Level buttons set from the old save text stayed
  // and refused the shift just unlocked; hidden, "Play" reads the new text.
  g.c.Kampan->hide();
  g.c.MainMenu->show();
  g.play("Zvuky//Tlacitko.wav");
  // Mended: the new level is written at once, not only when the window
  // closes, so a crash or a killed process cannot lose it.
  saveGame(g);
}

}  // namespace kz
