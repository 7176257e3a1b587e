#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void Button1Click(Game&) {}

}  // namespace kz
