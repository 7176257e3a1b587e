// kurzovka: the game. It finds its data tree, makes it the current directory
// (every path of the game is relative to it), opens its window and runs the
// loop on the desktop's events and clock until the window is closed.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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
#include "shell/replay_view.h"
#include "shell/road_sound.h"
#include "shell/settings.h"
#include "toolkit/clock.h"
#include "toolkit/font.h"

namespace kz {
namespace {

// Shows a recorded drive: the watcher's keys and clicks work the replay's bar,
// never the drive's game. Ends at the drive's end, with Esc or the window.
class ReplayDriver {
 public:
  ReplayDriver(SdlWindow& window, ReplayView& view, MonotonicClock& clock)
      : window_(window), view_(view), clock_(clock), framePeriod_(std::max(1, 1000 / window.refreshRate())) {}

  // The window was closed while the drive played.
  bool quit() const { return quit_; }

  int run() {
    while (!view_.done()) {
      if (quitSignalled()) {
        quit_ = true;
        break;
      }
      SDL_Event e;
      while (!view_.done() && SDL_PollEvent(&e)) handle(e);
      const std::int64_t now = clock_.nowMs();
      view_.step(now);
      if ((view_.dirty() || exposed_) && now >= nextFrame_) {
        window_.showFrame(view_.frame(), exposed_);
        exposed_ = false;
        nextFrame_ = now + framePeriod_;
      }
      std::int64_t wake = view_.nextWake(now);
      if (view_.dirty() || exposed_) wake = wake < 0 ? nextFrame_ : std::min(wake, nextFrame_);
      if (wake < 0)
        SDL_WaitEventTimeout(nullptr, 100);
      else if (wake > clock_.nowMs())
        clock_.sleepUntilMs(wake);
    }
    return 0;
  }

 private:
  void handle(const SDL_Event& e) {
    int fx = 0, fy = 0;
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        view_.leave();
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) onKey(e.key.keysym.sym);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && window_.toFrame(e.button.x, e.button.y, fx, fy)) view_.click(fx, fy);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED)
          exposed_ = true;
        break;
      default:
        break;
    }
  }

  void onKey(SDL_Keycode k) {
    switch (k) {
      case SDLK_ESCAPE:
        view_.leave();
        break;
      case SDLK_SPACE:
        view_.togglePause();
        break;
      case SDLK_1:
      case SDLK_KP_1:
        view_.setSpeed(1);
        break;
      case SDLK_2:
      case SDLK_KP_2:
        view_.setSpeed(2);
        break;
      case SDLK_4:
      case SDLK_KP_4:
        view_.setSpeed(4);
        break;
      case SDLK_8:
      case SDLK_KP_8:
        view_.setSpeed(8);
        break;
      case SDLK_F11:
        window_.setFullscreen(!window_.fullscreen());
        exposed_ = true;
        break;
      default:
        break;
    }
  }

  SdlWindow& window_;
  ReplayView& view_;
  MonotonicClock& clock_;
  const std::int64_t framePeriod_;
  std::int64_t nextFrame_ = 0;
  bool exposed_ = true;
  bool quit_ = false;
};

// Feeds the game the window's input, then turns the loop on the real clock:
// a change reaches the screen at the next refresh, and between the timers'
// ticks the loop sleeps.
class DesktopDriver {
 public:
  DesktopDriver(SdlWindow& window, GameLoop& loop, MonotonicClock& clock, const Services& platform, FontSystem& fonts)
      : window_(window), loop_(loop), game_(loop.game()), clock_(clock), platform_(platform), fonts_(fonts) {}

  int run() {
    while (!game_.closed()) {
      if (quitSignalled()) game_.close();
      handleEvents();
      if (game_.closed()) break;
      const std::int64_t wake = loop_.step(now(), &window_);
      if (game_.closed()) break;
      if (!game_.watchRequest.empty()) {
        watch(std::exchange(game_.watchRequest, std::string()));
        continue;
      }
      if (wake < 0) {
        SDL_WaitEventTimeout(nullptr, 100);
      } else if (wake > now()) {
        // Sleep to the absolute deadline: drift-free and without spinning. The
        // event queue was pumped at the top of this turn; input that comes in
        // meanwhile waits at most one wake quantum.
        clock_.sleepUntilMs(wake + away_);
      }
    }
    return 0;
  }

 private:
  // The game's clock: the window's, less the time spent watching drives, so
  // that the game stands still meanwhile instead of catching up after.
  std::int64_t now() const { return clock_.nowMs() - away_; }

  // A button asked for a kept drive: it plays over the game, which waits.
  void watch(const std::string& file) {
    auto drive = loadDrive(file);
    if (auto* why = std::get_if<std::string>(&drive)) {
      game_.errors.report(*why);
      return;
    }
    const std::int64_t left = clock_.nowMs();
    {
      ReplayView view(platform_, fonts_, std::get<Drive>(std::move(drive)));
      ReplayDriver driver(window_, view, clock_);
      driver.run();
      if (driver.quit()) game_.close();
    }
    away_ += clock_.nowMs() - left;
    // The drive played at its own volumes: the player's again.
    applyVolumes(game_);
    loop_.expose();
  }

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
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.loseFocus();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED)
          loop_.expose();
        break;
      default:
        pads_.handle(e, game_, loop_.pad(), loop_.gameTime(now()));
        break;
    }
  }

  void onKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode k = key.keysym.sym;
    if (k == SDLK_ESCAPE) {
      if (!key.repeat) game_.pressEscape();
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
  const Services& platform_;
  FontSystem& fonts_;
  std::int64_t away_ = 0;
  SdlPads pads_;
};

// What the desktop gives a game: its pictures, sound, layers, message box and
// fonts, shared by the game and the drives watched over it.
struct Desktop {
  explicit Desktop(SdlWindow& window) : sound(assets), layers(sound) {
    registerBuiltins(assets);
    box.window = window.window();
  }
  // For a game that keeps no files: a drive played back.
  Services services(const Settings& settings) {
    return Services{assets, sound, errors, &fonts, "", 0, "", settings, "", &layers, "", false};
  }
  AssetStore assets;
  SdlSound sound;
  SdlLayers layers;
  SdlMessageBox box;
  ErrorReporter errors{&box};
  FontSystem fonts;
};

int play(SdlWindow& window, const PlayerFiles& files, const Settings& settings, const std::string& settingsProblem,
         std::chrono::steady_clock::time_point started) {
  const std::string savePath = files.path(kSaveFile);
  files.prepare(savePath);
  files.prepare(files.settingsPath());

  Desktop d(window);
  Game game(Services{d.assets, d.sound, d.errors, &d.fonts, savePath, timeSeed(), files.redirected ? kSaveFile : "",
                     settings, files.settingsPath(), &d.layers, settingsProblem, /*keepDrives=*/true});
  MonotonicClock clock;
  game.dispatch(FormCreate);
  // Said once, at the start: what this run cannot keep, and why.
  for (const std::string& warning : files.warnings()) d.errors.report(warning);
  LoopPace pace;
  pace.refreshHz = std::max(1, window.refreshRate());
  pace.padRhythm = keyboardRhythm();
  pace.started = started;
  GameLoop loop(game, d.fonts, pace, clock.nowMs());
  game.canWatch = true;
  const Services platform = d.services(settings);
  DesktopDriver driver(window, loop, clock, platform, d.fonts);
  return driver.run();
}

// kurzovka --replay FILE: the drive in the window, then the program ends.
int watch(SdlWindow& window, const std::string& file, const Settings& settings) {
  auto drive = loadDrive(file);
  if (auto* why = std::get_if<std::string>(&drive)) return showStartFailure(*why);
  Desktop d(window);
  ReplayView view(d.services(settings), d.fonts, std::get<Drive>(std::move(drive)));
  MonotonicClock clock;
  ReplayDriver driver(window, view, clock);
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
    if (!replayFile.empty()) return kz::watch(*window, replayFile, settings);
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
