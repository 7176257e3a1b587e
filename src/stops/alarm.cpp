#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void btnAlarmClick(Game&) {}

}  // namespace kz
