// kurzovka: the game. It finds its data tree, makes it the current directory
// (every path of the game is relative to it) and opens its window.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/launch.h"
#include "platform/sdl/sdl_app.h"

int main(int argc, char** argv) {
  std::string error;
  auto cl = kz::parseCommandLine({argv, static_cast<std::size_t>(argc)}, error);
  if (!cl) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (cl->help || cl->version) {
    std::fputs((cl->help ? kz::helpText() : kz::versionText()).c_str(), stdout);
    return 0;
  }
  // The file is named from where the game was started, before it moves into its tree.
  std::string replayFile = cl->replayFile;
  if (!replayFile.empty() && replayFile[0] != '/') {
    std::error_code ec;
    replayFile = (std::filesystem::current_path(ec) / replayFile).string();
  }
  auto tree = kz::findDataTree(kz::dataSearchFor(cl->dataDir), error);
  if (!tree) return kz::showStartFailure(error);
  if (::chdir(tree->dir.c_str()) != 0)
    return kz::showStartFailure("Kurzovka nemůže otevřít složku s daty \u201E" + tree->dir + "\u201C.");

  kz::GameStart start;
  start.files = kz::locatePlayerFiles("", tree->installed, [](const char* name) { return std::getenv(name); });
  start.fullscreen = cl->fullscreen;
  start.replayFile = replayFile;
  return kz::runSdlGame(start);
}
