#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/display.h"
#include "platform/sdl/frame_stats.h"
#include "platform/sdl/sdl_layers.h"
#include "platform/sdl/sdl_pad.h"
#include "platform/sdl/sdl_signals.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/builtins.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/settings.h"
#include "toolkit/clock.h"
#include "toolkit/compose.h"
#include "toolkit/font.h"

namespace kz {

namespace {

// F5 to F10 turn the engine, the announcements and the effects down and up.
struct VolumeKey {
  SDL_Keycode key;
  VolumeLayer layer;
  int step;
};
// clang-format off
constexpr VolumeKey kVolumeKeys[] = {
    {SDLK_F5,  VolumeLayer::Engine,        -10}, {SDLK_F6,  VolumeLayer::Engine,        +10},
    {SDLK_F7,  VolumeLayer::Announcements, -10}, {SDLK_F8,  VolumeLayer::Announcements, +10},
    {SDLK_F9,  VolumeLayer::Effects,       -10}, {SDLK_F10, VolumeLayer::Effects,       +10},
};
// clang-format on
const VolumeKey* volumeKey(SDL_Keycode key) {
  for (const VolumeKey& v : kVolumeKeys)
    if (v.key == key) return &v;
  return nullptr;
}

}  // namespace

namespace {
int runLoop(SDL_Window* window, int refresh, const GameStart& start, Settings& settings,
            const std::string& settingsProblem, bool fullscreen, std::chrono::steady_clock::time_point started);
}

int showStartFailure(const std::string& message) {
  installQuitSignals();
  std::fprintf(stderr, "%s\n", message.c_str());
  ModalScope modal;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", wrapForBox(message).c_str(), nullptr);
  return 1;
}

int runSdlGame(const GameStart& start) {
  const auto started = std::chrono::steady_clock::now();
  installQuitSignals();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Kurzovka: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  if (!videoDriverShowsWindows()) {
    // Else the game would run unseen and never end.
    std::fprintf(stderr,
                 "Kurzovka: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY names one "
                 "that can be opened)\n");
    SDL_Quit();
    return 1;
  }
  // The modern form of the exclusive 800 x 600 mode: a full-screen window
  // showing the scene scaled to the monitor. F11 switches to an 800 x 600
  // window and back; the choice is kept in the settings.
  std::string settingsProblem;
  Settings settings = loadSettings(start.files.settingsPath(), &settingsProblem);
  const bool fullscreen = start.fullscreen.value_or(settings.fullscreen);
  SDL_Window* window =
      SDL_CreateWindow("Kurzovka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSceneWidth, kSceneHeight,
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "Kurzovka: cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  int refresh = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;

  int result = 1;
  try {
    result = runLoop(window, refresh, start, settings, settingsProblem, fullscreen, started);
  } catch (const std::exception& e) {
    // Nothing should get here; if it does, say so and end.
    ModalScope modal;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", e.what(), window);
  } catch (...) {
    ModalScope modal;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", "", window);
  }

  SDL_DestroyWindow(window);
  SDL_Quit();
  return result;
}

namespace {

// Feeds the game the window's input and the clock's time and shows its
// frames: a change reaches the screen at the next refresh, and between the
// timers' ticks the loop sleeps.
class PacedLoop {
 public:
  PacedLoop(SDL_Window* window, Game& game, MonotonicClock& clock, FontSystem& fonts, FrameStats& stats, int refresh,
            bool fullscreen)
      : window_(window),
        game_(game),
        clock_(clock),
        stats_(stats),
        compositor_(fonts),
        presenter_(window, stats),
        framePeriod_(std::max(1, 1000 / refresh)),
        fullscreen_(fullscreen),
        pad_(keyboardRhythm()) {}

  int run() {
    while (!game_.closed()) {
      if (quitSignalled()) game_.close();
      handleEvents();
      if (game_.closed()) break;
      std::int64_t now = clock_.nowMs();
      pad_.tick(game_, now);
      game_.advance(now, TimerPacing::merge(game_.scene.scheduler(), now));
      if (game_.closed()) break;
      stats_.turn(now, game_.scene.dirty());
      presentIfDue(now);
      const std::int64_t wake = nextWake(now);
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
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && presenter_.toFrame(e.button.x, e.button.y, fx, fy))
          game_.click(fx, fy);
        break;
      case SDL_MOUSEMOTION:
        if (presenter_.toFrame(e.motion.x, e.motion.y, fx, fy)) game_.mouseMove(fx, fy);
        break;
      case SDL_WINDOWEVENT:
        onWindowEvent(e.window);
        break;
      default:
        pads_.handle(e, game_, pad_, clock_.nowMs());
        break;
    }
  }

  void onKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_F11) {
      if (!key.repeat) switchFullscreen();
    } else if (key.keysym.sym == SDLK_ESCAPE) {
      if (!key.repeat) game_.dispatch(FormKeyEscape);
    } else if (const VolumeKey* v = volumeKey(key.keysym.sym)) {
      setVolume(game_, v->layer, volume(game_, v->layer) + v->step);
    } else if (key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z) {
      // Every press and every auto-repeat is one press of the letter.
      game_.key(static_cast<char>('a' + (key.keysym.sym - SDLK_a)));
    }
  }

  // ----- the window -----
  void onWindowEvent(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) game_.dispatch(FormDeactivate);
    if (w.event == SDL_WINDOWEVENT_EXPOSED || w.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
        w.event == SDL_WINDOWEVENT_RESIZED)
      exposed_ = true;
  }

  // F11: full screen or a window of the scene's size; the choice is kept.
  void switchFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_) SDL_SetWindowSize(window_, kSceneWidth, kSceneHeight);
    exposed_ = true;
    game_.settings.fullscreen = fullscreen_;
    game_.keepSettings();
  }

  // ----- the pace -----
  // Composes only when something on screen changed, at most once a refresh.
  void presentIfDue(std::int64_t now) {
    if (!(game_.scene.dirty() || exposed_) || now < nextFrame_) return;
    const std::uint64_t t0 = stats_.clock();
    presenter_.present(compositor_, game_.scene, frame_, exposed_);
    game_.scene.clearDirty();
    stats_.presented(now, framePeriod_, t0);
    exposed_ = false;
    nextFrame_ = now + framePeriod_;
  }

  // When the loop must next run: the next timer tick or gamepad repeat, or
  // the next refresh while a change waits to be shown; -1 for none.
  std::int64_t nextWake(std::int64_t now) const {
    std::int64_t wake = TimerPacing::nextWake(game_.scene.scheduler(), now);
    if (pad_.nextDue() >= 0) wake = wake < 0 ? pad_.nextDue() : std::min(wake, pad_.nextDue());
    if (game_.scene.dirty() || exposed_) wake = wake < 0 ? nextFrame_ : std::min(wake, nextFrame_);
    return wake;
  }

  SDL_Window* window_;
  Game& game_;
  MonotonicClock& clock_;
  FrameStats& stats_;
  Compositor compositor_;
  Frame frame_;
  Presenter presenter_;
  const std::int64_t framePeriod_;
  std::int64_t nextFrame_ = 0;
  bool fullscreen_;
  bool exposed_ = true;
  SdlPads pads_;
  Gamepad pad_;
};

int runLoop(SDL_Window* window, int refresh, const GameStart& start, Settings& settings,
            const std::string& settingsProblem, bool fullscreen, std::chrono::steady_clock::time_point started) {
  const std::string savePath = start.files.path("Data//Data.dll");
  start.files.prepare(savePath);
  start.files.prepare(start.files.settingsPath());

  AssetStore assets;
  registerBuiltins(assets);
  SdlSound sound(assets);
  SdlLayers layers(sound);
  SdlMessageBox box;
  box.window = window;
  ErrorReporter errors(&box);
  FontSystem fonts;
  Game game(Services{assets, sound, errors, &fonts, savePath, timeSeed(),
                     start.files.redirected ? "Data//Data.dll" : "", settings, start.files.settingsPath(), &layers,
                     settingsProblem});
  MonotonicClock clock;
  game.dispatch(FormCreate);
  // Said once, at the start: what this run cannot keep, and why.
  for (const std::string& warning : start.files.warnings()) errors.report(warning);
  FrameStats stats(started, clock.nowMs());
  PacedLoop loop(window, game, clock, fonts, stats, refresh, fullscreen);
  return loop.run();
}

}  // namespace
}  // namespace kz
