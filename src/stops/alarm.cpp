// The door alarm: a sound by mission at any time, and on open doors the alarm
// picture of the bus model until the closing replaces it.
#include "shell/game.h"
#include "shell/handlers.h"
#include "stops/doors.h"

namespace kz {

void btnAlarmClick(Game& g) {
  // The sound follows the mission and the picture the model, as the door
  // sounds and frames do, so the Karosa B951 missions sound like a Renault.
  g.play(karosaSounds(g.v.missionNumber) ? "Zvuky//KarosaAlarm.wav" : "Zvuky//RenaultAlarm.wav");
  if (g.v.doorState != kDoorsOpen) return;
  if (const DoorFamily* f = doorFamily(g.c.labVuz->caption())) showDoors(g, f->alarm);
}

}  // namespace kz
