// kurzovka: the game. It finds its data tree, makes it the current directory
// (every path of the game is relative to it), opens its window and runs the
// loop on the desktop's events and clock until the window is closed.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/launch.h"
#include "app/loop.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_layers.h"
#include "platform/sdl/sdl_pad.h"
#include "platform/sdl/sdl_signals.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/builtins.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/player_files.h"
#include "shell/settings.h"
#include "toolkit/clock.h"
#include "toolkit/font.h"

namespace kz {
namespace {

// Feeds the game the window's input, then turns the loop on the real clock:
// a change reaches the screen at the next refresh, and between the timers'
// ticks the loop sleeps.
class DesktopDriver {
 public:
  DesktopDriver(SdlWindow& window, GameLoop& loop, MonotonicClock& clock)
      : window_(window), loop_(loop), game_(loop.game()), clock_(clock) {}

  int run() {
    while (!game_.closed()) {
      if (quitSignalled()) game_.close();
      handleEvents();
      if (game_.closed()) break;
      const std::int64_t wake = loop_.step(clock_.nowMs(), &window_);
      if (game_.closed()) break;
      if (wake < 0) {
        SDL_WaitEventTimeout(nullptr, 100);
      } else if (wake > clock_.nowMs()) {
        // Sleep to the absolute deadline: drift-free and without spinning. The
        // event queue was pumped at the top of this turn; input that comes in
        // meanwhile waits at most one wake quantum.
        clock_.sleepUntilMs(wake);
      }
    }
    return 0;
  }

 private:
  void handleEvents() {
    SDL_Event e;
    while (!game_.closed() && SDL_PollEvent(&e)) handle(e);
  }

  void handle(const SDL_Event& e) {
    int fx = 0, fy = 0;
    switch (e.type) {
      case SDL_QUIT:
        game_.close();
        break;
      case SDL_KEYDOWN:
        onKey(e.key);
        break;
      case SDL_KEYUP:
        if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z)
          game_.keyUp(static_cast<char>('a' + (e.key.keysym.sym - SDLK_a)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && window_.toFrame(e.button.x, e.button.y, fx, fy)) game_.click(fx, fy);
        break;
      case SDL_MOUSEMOTION:
        if (window_.toFrame(e.motion.x, e.motion.y, fx, fy)) game_.mouseMove(fx, fy);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.dispatch(FormDeactivate);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED)
          loop_.expose();
        break;
      default:
        pads_.handle(e, game_, loop_.pad(), loop_.gameTime(clock_.nowMs()));
        break;
    }
  }

  void onKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode k = key.keysym.sym;
    if (k == SDLK_ESCAPE) {
      if (!key.repeat) game_.dispatch(FormKeyEscape);
    } else if (k >= SDLK_F1 && k <= SDLK_F12) {
      loop_.functionKey(1 + (k - SDLK_F1), key.repeat != 0, &window_);
    } else if (k >= SDLK_a && k <= SDLK_z) {
      // Every press and every auto-repeat is one press of the letter (or,
      // with the modern controls, a held P or B keeps its own rhythm).
      game_.keyDown(static_cast<char>('a' + (k - SDLK_a)), key.repeat != 0);
    }
  }

  SdlWindow& window_;
  GameLoop& loop_;
  Game& game_;
  MonotonicClock& clock_;
  SdlPads pads_;
};

int play(SdlWindow& window, const PlayerFiles& files, const Settings& settings, const std::string& settingsProblem,
         std::chrono::steady_clock::time_point started) {
  const std::string savePath = files.path(kSaveFile);
  files.prepare(savePath);
  files.prepare(files.settingsPath());

  AssetStore assets;
  registerBuiltins(assets);
  SdlSound sound(assets);
  SdlLayers layers(sound);
  SdlMessageBox box;
  box.window = window.window();
  ErrorReporter errors(&box);
  FontSystem fonts;
  Game game(Services{assets, sound, errors, &fonts, savePath, timeSeed(), files.redirected ? kSaveFile : "", settings,
                     files.settingsPath(), &layers, settingsProblem});
  MonotonicClock clock;
  game.dispatch(FormCreate);
  // Said once, at the start: what this run cannot keep, and why.
  for (const std::string& warning : files.warnings()) errors.report(warning);
  LoopPace pace;
  pace.refreshHz = std::max(1, window.refreshRate());
  pace.padRhythm = keyboardRhythm();
  pace.started = started;
  GameLoop loop(game, fonts, pace, clock.nowMs());
  DesktopDriver driver(window, loop, clock);
  return driver.run();
}

}  // namespace
}  // namespace kz

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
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
  auto tree = kz::findDataTree(kz::dataSearchFor(cl->dataDir), error);
  if (!tree) return kz::showStartFailure(error);
  if (::chdir(tree->dir.c_str()) != 0)
    return kz::showStartFailure("Kurzovka nemůže otevřít složku s daty \u201E" + tree->dir + "\u201C.");

  const kz::PlayerFiles files =
      kz::locatePlayerFiles("", tree->installed, [](const char* name) { return std::getenv(name); });
  kz::installQuitSignals();
  // F11 switches between the full screen and a window; the choice is kept in
  // the settings, and the command line's overrides it.
  std::string settingsProblem;
  const kz::Settings settings = kz::loadSettings(files.settingsPath(), &settingsProblem);
  auto window = kz::SdlWindow::open(cl->fullscreen.value_or(settings.fullscreen), error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  try {
    return kz::play(*window, files, settings, settingsProblem, started);
  } catch (const std::exception& e) {
    // Nothing should get here; if it does, say so and end.
    kz::ModalScope modal;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", e.what(), window->window());
  } catch (...) {
    kz::ModalScope modal;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", "", window->window());
  }
  return 1;
}
