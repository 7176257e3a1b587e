#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void btnPlynClick(Game&) {}
void btnBrzdaClick(Game&) {}
void tKontrola1Timer(Game&) {}
void tVystrahaTimer(Game&) {}
void Button2Click(Game&) {}

}  // namespace kz
