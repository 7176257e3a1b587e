#include "shell/watch.h"

#include <sys/stat.h>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/recording.h"

namespace kz {

namespace {

int shiftOfReport(const Game& g) { return g.shift.mission ? g.shift.mission->number : g.v.missionNumber; }

// The file of a kept drive, when the window can play it and it is there.
std::string kept(const Game& g, bool best, int shift) {
  if (!g.canWatch || g.drivesDir.empty() || shift < 1 || shift > 9) return "";
  const std::string dir = g.assets.resolve(g.drivesDir);
  const int line = g.line.number();
  std::string path = best ? bestDrivePath(dir, shift, line) : lastDrivePath(dir, shift, line);
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : "";
}

}  // namespace

void showWatchButtons(Game& g) {
  g.c.btnVykazZaznam->setVisible(!kept(g, false, shiftOfReport(g)).empty());
  g.c.btnZaznamRekordu->setVisible(!kept(g, true, g.v.missionNumber).empty());
}

// The report's: the shift is finished as its own button finishes it, the
// drive plays, and the menu is there after it.
void btnVykazZaznamClick(Game& g) {
  const std::string file = kept(g, false, shiftOfReport(g));
  BitBtn13Click(g);
  g.watchRequest = file;
}

void btnZaznamRekorduClick(Game& g) { g.watchRequest = kept(g, true, g.v.missionNumber); }

}  // namespace kz
