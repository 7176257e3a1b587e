#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void BitBtn13Click(Game&) {}

}  // namespace kz
