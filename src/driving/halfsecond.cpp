#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void tZpomalovaniTimer(Game&) {}

}  // namespace kz
