// kurzovka: the game, started with its data tree as the current directory.
#include "platform/sdl/sdl_app.h"

int main() { return kz::runSdlGame(); }
