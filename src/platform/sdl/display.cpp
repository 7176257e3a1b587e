#include "platform/sdl/display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

namespace kz {

bool videoDriverShowsWindows() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void shownWindowSize(SDL_Window* window, int& width, int& height) {
  SDL_GetWindowSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes a;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) {
      width = std::min(width, a.width);
      height = std::min(height, a.height);
    }
  }
#endif
}

void Presenter::present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats) {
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
  if (w != lw_ || h != lh_) scaler_.layout(w, h);
  lw_ = w, lh_ = h;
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
  } else if (s->format->BytesPerPixel == 4 && s->pitch % 4 == 0) {
    auto* out = static_cast<std::uint32_t*>(s->pixels);
    const std::size_t stride = static_cast<std::size_t>(s->pitch) / 4;
    if (fresh) {
      for (int y = 0; y < s->h; ++y) std::fill_n(out + y * stride, s->w, 0u);
      rects_.push_back({0, 0, s->w, s->h});
    }
    // Each changed frame rectangle scaled to the window pixels it feeds.
    for (const Rect& d : compositor.damage()) {
      const Rect r = scaler_.scale(f, d, out, stride);
      if (!fresh && !r.empty()) rects_.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

}  // namespace kz
