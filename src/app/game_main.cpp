// kurzovka: the game, started with its data tree as the current directory.
#include <cstdlib>

#include "platform/sdl/sdl_app.h"

int main() {
  kz::GameStart start;
  start.files = kz::locatePlayerFiles("", false, [](const char* name) { return std::getenv(name); });
  return kz::runSdlGame(start);
}
