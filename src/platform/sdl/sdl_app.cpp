#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/display.h"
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

#ifdef KZ_FRAME_STATS
std::chrono::steady_clock::time_point gStarted;

// Frame pacing, for the measuring build only: a frame is late when the change
// it shows may have happened more than two refresh periods before it was
// presented. A change noticed in a turn of the loop is taken to have happened
// just after the turn before, the earliest it can have.
struct FrameStats {
  std::int64_t frames = 0, late = 0, worst = 0, changedAt = -1;
  std::uint64_t busy = 0;     // performance-counter ticks spent composing and presenting
  std::uint64_t compose = 0;  // of which composing
  void changed(std::int64_t now) {
    if (changedAt < 0) changedAt = now;
  }
  void presented(std::int64_t now, std::int64_t period) {
    if (changedAt >= 0) {
      const std::int64_t wait = now - changedAt;
      worst = std::max(worst, wait);
      if (wait > 2 * period) {
        ++late;
        std::fprintf(stderr, "late frame at %lld ms: its change waited %lld ms\n", static_cast<long long>(now),
                     static_cast<long long>(wait));
      }
    }
    changedAt = -1;
    if (frames == 0)
      std::fprintf(stderr, "first frame presented %.0f ms after start\n",
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gStarted).count());
    ++frames;
  }
  ~FrameStats() {
    const double us = frames ? 1e6 / static_cast<double>(SDL_GetPerformanceFrequency()) / frames : 0.0;
    std::fprintf(stderr, "frames %lld late %lld longest wait %lld ms; a frame: %.0f us to compose, %.0f us in all\n",
                 static_cast<long long>(frames), static_cast<long long>(late), static_cast<long long>(worst),
                 us * static_cast<double>(compose), us * static_cast<double>(busy));
  }
};
#endif

// Shows the 800 x 600 frame in the window, scaled with its aspect kept and
// black bars around it.
class Presenter {
 public:
  explicit Presenter(SDL_Window* w) : window_(w) {}

  // Composes and shows one frame: only what changed since the last one is
  // drawn and handed to the display. When the window is exactly 800 x 600 in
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
#ifdef KZ_FRAME_STATS
    static bool told = false;
    if (!told) {
      told = true;
      std::fprintf(stderr, "window surface %dx%d, %d bytes a pixel, %s\n", s->w, s->h, s->format->BytesPerPixel,
                   direct ? "drawn into directly" : "copied into");
    }
    const std::uint64_t t0 = SDL_GetPerformanceCounter();
#endif
    if (direct) {
      Frame view(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4);
      compositor.compose(scene, view);
    } else {
      compositor.compose(scene, f);
    }
#ifdef KZ_FRAME_STATS
    composeTicks += SDL_GetPerformanceCounter() - t0;
#endif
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
    fx = (wx - dx_) * 800 / dw_;
    fy = (wy - dy_) * 600 / dh_;
    return fx >= 0 && fy >= 0 && fx < 800 && fy < 600;
  }

  void layout(int w, int h) {
    if (w == lw_ && h == lh_) return;
    lw_ = w, lh_ = h;
    if (w * 600 > h * 800) {
      dh_ = h, dw_ = h * 800 / 600;
    } else {
      dw_ = w, dh_ = w * 600 / 800;
    }
    dx_ = (w - dw_) / 2, dy_ = (h - dh_) / 2;
    xmap_.resize(static_cast<std::size_t>(dw_));
    for (int x = 0; x < dw_; ++x) xmap_[x] = x * 800 / dw_;
  }

 private:
  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;

 public:
  std::uint64_t composeTicks = 0;

 private:
  int sw_ = -1, sh_ = -1;        // of the surface
  int shownW_ = 0, shownH_ = 0;  // of the window on the screen, updated when it is uncovered or resized
  int lw_ = -1, lh_ = -1, dx_ = 0, dy_ = 0, dw_ = 800, dh_ = 600;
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
int runLoop(SDL_Window* window, int refresh, const GameStart& start, Settings& settings, bool fullscreen);
}

int showStartFailure(const std::string& message) {
  installQuitSignals();
  std::fprintf(stderr, "%s\n", message.c_str());
  // The box has no wrapping of its own: lines of at most 56 letters fit an
  // 800-pixel screen.
  std::string lines;
  int column = 0;
  for (std::size_t at = 0; at < message.size();) {
    std::size_t end = message.find(' ', at);
    if (end == std::string::npos) end = message.size();
    const std::string word = message.substr(at, end - at);
    int letters = 0;
    for (unsigned char ch : word) letters += (ch & 0xC0) != 0x80;
    if (column > 0 && column + 1 + letters > 56) {
      lines += '\n';
      column = 0;
    } else if (column > 0) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += letters;
    at = end + 1;
  }
  ModalScope modal;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", lines.c_str(), nullptr);
  return 1;
}

int runSdlGame(const GameStart& start) {
#ifdef KZ_FRAME_STATS
  gStarted = std::chrono::steady_clock::now();
#endif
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
  Settings settings = loadSettings(start.files.settingsPath());
  const bool fullscreen = start.fullscreen.value_or(settings.fullscreen);
  SDL_Window* window = SDL_CreateWindow("Kurzovka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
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
    result = runLoop(window, refresh, start, settings, fullscreen);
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

int runLoop(SDL_Window* window, int refresh, const GameStart& start, Settings& settings, bool fullscreen) {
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
                     start.files.redirected ? "Data//Data.dll" : "", settings, start.files.settingsPath(), &layers});
  Compositor compositor(fonts);
  Frame frame;
  Presenter presenter(window);

  MonotonicClock clock;
  game.dispatch(FormCreate);
  SdlPads pads;
  Gamepad pad(keyboardRhythm());

  std::int64_t nextFrame = 0;
#ifdef KZ_FRAME_STATS
  FrameStats stats;
  std::int64_t lastTurn = clock.nowMs();  // start-up has its own figure: the first frame
#endif
  const std::int64_t framePeriod = std::max(1, 1000 / refresh);
  bool exposed = true;
  while (!game.closed()) {
    if (quitSignalled()) game.close();
    SDL_Event e;
    while (!game.closed() && SDL_PollEvent(&e)) {
      int fx = 0, fy = 0;
      switch (e.type) {
        case SDL_QUIT:
          game.close();
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_F11) {
            if (e.key.repeat) break;
            fullscreen = !fullscreen;
            SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            if (!fullscreen) SDL_SetWindowSize(window, 800, 600);
            exposed = true;
            game.settings.fullscreen = fullscreen;
            game.keepSettings();
          } else if (e.key.keysym.sym == SDLK_ESCAPE) {
            if (!e.key.repeat) game.dispatch(FormKeyEscape);
          } else if (const VolumeKey* v = volumeKey(e.key.keysym.sym)) {
            setVolume(game, v->layer, volume(game, v->layer) + v->step);
          } else if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z) {
            // Every press and every auto-repeat is one press of the letter.
            game.key(static_cast<char>('a' + (e.key.keysym.sym - SDLK_a)));
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && presenter.toFrame(e.button.x, e.button.y, fx, fy))
            game.click(fx, fy);
          break;
        case SDL_MOUSEMOTION:
          if (presenter.toFrame(e.motion.x, e.motion.y, fx, fy)) game.mouseMove(fx, fy);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.dispatch(FormDeactivate);
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESIZED)
            exposed = true;
          break;
        default:
          pads.handle(e, game, pad, clock.nowMs());
          break;
      }
    }
    if (game.closed()) break;
    std::int64_t now = clock.nowMs();
    pad.tick(game, now);
    game.advance(now, TimerPacing::merge(game.scene.scheduler(), now));
    if (game.closed()) break;
#ifdef KZ_FRAME_STATS
    if (game.scene.dirty()) stats.changed(lastTurn);
    lastTurn = now;
#endif

    // Compose only when something on screen changed, at most once a refresh.
    if ((game.scene.dirty() || exposed) && now >= nextFrame) {
#ifdef KZ_FRAME_STATS
      const std::int64_t t0 = SDL_GetPerformanceCounter();
#endif
      presenter.present(compositor, game.scene, frame, exposed);
#ifdef KZ_FRAME_STATS
      stats.busy += SDL_GetPerformanceCounter() - t0;
      stats.compose = presenter.composeTicks;
#endif
      game.scene.clearDirty();
#ifdef KZ_FRAME_STATS
      stats.presented(now, framePeriod);
#endif
      exposed = false;
      nextFrame = now + framePeriod;
    }
    std::int64_t wake = TimerPacing::nextWake(game.scene.scheduler(), now);
    if (pad.nextDue() >= 0) wake = wake < 0 ? pad.nextDue() : std::min(wake, pad.nextDue());
    if (game.scene.dirty() || exposed) wake = wake < 0 ? nextFrame : std::min(wake, nextFrame);
    if (wake < 0) {
      SDL_WaitEventTimeout(nullptr, 100);
    } else if (wake > clock.nowMs()) {
      // Sleep to the absolute deadline: drift-free and without spinning. The
      // event queue was pumped at the top of this turn; input that comes in
      // meanwhile waits at most one wake quantum.
      clock.sleepUntilMs(wake);
    }
  }
  return 0;
}

}  // namespace
}  // namespace kz
