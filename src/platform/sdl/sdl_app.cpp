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

// Shows the scene's frame in the window, scaled with its aspect kept and
// black bars around it.
class Presenter {
 public:
  Presenter(SDL_Window* w, FrameStats& stats) : window_(w), stats_(stats) {}

  // Composes and shows one frame: only what changed since the last one is
  // drawn and handed to the display. When the window is exactly the scene's size in
  // the frame's own pixel layout the scene is drawn straight into it.
  void present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) return;
    bool fresh = exposed || s != surface_ || s->w != sw_ || s->h != sh_;
    // While the window is smaller than SDL takes it to be (a window manager
    // may grow it a moment later, or there is none to do it), ask each frame.
    if (fresh || shownW_ < s->w || shownH_ < s->h) shownWindowSize(window_, shownW_, shownH_);
    const int w = std::min(s->w, shownW_), h = std::min(s->h, shownH_);
    fresh = fresh || w != lw_ || h != lh_;
    sw_ = s->w, sh_ = s->h;
    if (fresh) compositor.invalidate();
    surface_ = s;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    layout(w, h);
    const bool direct = s->w == f.width && s->h == f.height && s->format->BytesPerPixel == 4 &&
                        s->format->Rmask == 0xFF0000 && s->format->Gmask == 0xFF00 && s->format->Bmask == 0xFF &&
                        s->pitch % 4 == 0;
    stats_.surface(s, direct);
    const std::uint64_t t0 = stats_.clock();
    if (direct) {
      Frame view(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4);
      compositor.compose(scene, view);
    } else {
      compositor.compose(scene, f);
    }
    stats_.composed(t0);
    rects_.clear();
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    if (direct) {
      for (const Rect& d : compositor.damage()) rects_.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
    } else if (s->w == f.width && s->h == f.height && s->format->BytesPerPixel == 4) {
      for (const Rect& d : compositor.damage()) {
        SDL_ConvertPixels(d.x1 - d.x0, d.y1 - d.y0, SDL_PIXELFORMAT_ARGB8888, f.row(d.y0) + d.x0, f.stride * 4,
                          s->format->format, base + static_cast<std::size_t>(d.y0) * s->pitch + d.x0 * 4, s->pitch);
        rects_.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
      }
    } else if (s->format->BytesPerPixel == 4) {
      if (fresh) {
        for (int y = 0; y < s->h; ++y)
          std::fill_n(reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y) * s->pitch), s->w, 0u);
        rects_.push_back({0, 0, s->w, s->h});
      }
      // Each changed frame rectangle scaled to the window pixels it feeds.
      for (const Rect& d : compositor.damage()) {
        const int x0 = (d.x0 * dw_ + f.width - 1) / f.width, x1 = (d.x1 * dw_ + f.width - 1) / f.width;
        const int y0 = (d.y0 * dh_ + f.height - 1) / f.height, y1 = (d.y1 * dh_ + f.height - 1) / f.height;
        for (int y = y0; y < y1; ++y) {
          auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(y + dy_) * s->pitch) + dx_;
          const std::uint32_t* src = f.row(y * f.height / dh_);
          for (int x = x0; x < x1; ++x) row[x] = src[xmap_[x]];
        }
        if (!fresh && x1 > x0 && y1 > y0) rects_.push_back({dx_ + x0, dy_ + y0, x1 - x0, y1 - y0});
      }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }

  // Window pixel to frame pixel.
  bool toFrame(int wx, int wy, int& fx, int& fy) const {
    if (dw_ <= 0 || dh_ <= 0) return false;
    fx = (wx - dx_) * kSceneWidth / dw_;
    fy = (wy - dy_) * kSceneHeight / dh_;
    return fx >= 0 && fy >= 0 && fx < kSceneWidth && fy < kSceneHeight;
  }

  void layout(int w, int h) {
    if (w == lw_ && h == lh_) return;
    lw_ = w, lh_ = h;
    if (w * kSceneHeight > h * kSceneWidth) {
      dh_ = h, dw_ = h * kSceneWidth / kSceneHeight;
    } else {
      dw_ = w, dh_ = w * kSceneHeight / kSceneWidth;
    }
    dx_ = (w - dw_) / 2, dy_ = (h - dh_) / 2;
    xmap_.resize(static_cast<std::size_t>(dw_));
    for (int x = 0; x < dw_; ++x) xmap_[x] = x * kSceneWidth / dw_;
  }

 private:
  SDL_Window* window_;
  FrameStats& stats_;
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;
  int sw_ = -1, sh_ = -1;        // of the surface
  int shownW_ = 0, shownH_ = 0;  // of the window on the screen, updated when it is uncovered or resized
  int lw_ = -1, lh_ = -1, dx_ = 0, dy_ = 0, dw_ = kSceneWidth, dh_ = kSceneHeight;
  std::vector<int> xmap_;
};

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
