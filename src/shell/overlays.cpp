// MAPA and KURS: the route map and the timetable laid over the drive.
#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

// Kept from the original design: nothing else hides the map, so one left open
// stays over the main menu, where MAPA cannot be reached.
void BitBtn3Click(Game& g) { g.c.panMapa->setVisible(!g.c.panMapa->visible()); }

void BitBtn2Click(Game& g) { g.c.imgJizdniRad->setVisible(!g.c.imgJizdniRad->visible()); }

}  // namespace kz
