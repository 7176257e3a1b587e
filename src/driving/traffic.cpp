#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void tAutaTimer(Game&) {}
void tVlakTimer(Game&) {}

}  // namespace kz
