#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void tJedemTimer(Game&) {}

}  // namespace kz
