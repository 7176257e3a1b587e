#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void BitBtn3Click(Game&) {}
void BitBtn2Click(Game&) {}

}  // namespace kz
