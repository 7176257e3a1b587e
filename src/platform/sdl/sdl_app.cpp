#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/display.h"
#include "platform/sdl/sdl_signals.h"
#include "platform/sdl/sdl_sound.h"
#include "toolkit/compose.h"
#include "toolkit/frame_stats.h"

namespace kz {

namespace {

// Shows the scene's frame in the window, scaled with its aspect kept and
// black bars around it.
class Presenter {
 public:
  explicit Presenter(SDL_Window* w) : window_(w) {}

  // Composes and shows one frame: only what changed since the last one is
  // drawn and handed to the display. When the window is exactly the scene's size in
  // the frame's own pixel layout the scene is drawn straight into it.
  void present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats) {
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
    stats.surface(s->w, s->h, s->format->BytesPerPixel, direct);
    const std::uint64_t t0 = stats.clock();
    if (direct) {
      Frame view(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4);
      compositor.compose(scene, view);
    } else {
      compositor.compose(scene, f);
    }
    stats.composed(t0);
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
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;
  int sw_ = -1, sh_ = -1;        // of the surface
  int shownW_ = 0, shownH_ = 0;  // of the window on the screen, updated when it is uncovered or resized
  int lw_ = -1, lh_ = -1, dx_ = 0, dy_ = 0, dw_ = kSceneWidth, dh_ = kSceneHeight;
  std::vector<int> xmap_;
};

}  // namespace

int showStartFailure(const std::string& message) {
  installQuitSignals();
  std::fprintf(stderr, "%s\n", message.c_str());
  ModalScope modal;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", wrapForBox(message).c_str(), nullptr);
  return 1;
}

struct SdlWindow::Shown {
  explicit Shown(SDL_Window* w) : presenter(w) {}
  Presenter presenter;
  Frame frame;
};

std::unique_ptr<SdlWindow> SdlWindow::open(bool fullscreen, std::string& error) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("Kurzovka: cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!videoDriverShowsWindows()) {
    // Else the game would run unseen and never end.
    error =
        "Kurzovka: cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY names one that can be "
        "opened)";
    SDL_Quit();
    return nullptr;
  }
  // The modern form of the exclusive 800 x 600 mode: a full-screen window
  // showing the scene scaled to the monitor.
  SDL_Window* window =
      SDL_CreateWindow("Kurzovka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSceneWidth, kSceneHeight,
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("Kurzovka: cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  int refresh = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, refresh, fullscreen));
}

SdlWindow::SdlWindow(SDL_Window* window, int refresh, bool fullscreen)
    : window_(window), refresh_(refresh), fullscreen_(fullscreen), shown_(std::make_unique<Shown>(window)) {}

SdlWindow::~SdlWindow() {
  shown_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) {
  shown_->presenter.present(compositor, scene, shown_->frame, whole, stats);
}

bool SdlWindow::toFrame(int wx, int wy, int& fx, int& fy) const { return shown_->presenter.toFrame(wx, wy, fx, fy); }

// A window of the scene's size when it leaves the full screen.
void SdlWindow::setFullscreen(bool on) {
  fullscreen_ = on;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) SDL_SetWindowSize(window_, kSceneWidth, kSceneHeight);
}

}  // namespace kz
