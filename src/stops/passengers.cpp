#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void tNastupTimer(Game&) {}
void tVystupTimer(Game&) {}

}  // namespace kz
