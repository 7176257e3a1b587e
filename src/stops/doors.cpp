#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void btnDvereClick(Game&) {}
void tDvereTimer(Game&) {}

}  // namespace kz
