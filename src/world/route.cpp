#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void tKrajinaTimer(Game&) {}

}  // namespace kz
