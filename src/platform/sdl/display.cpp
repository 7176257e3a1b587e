/*
 * Chooses how finished frames reach an SDL window and then puts them there. A start-up probe picks
 * an accelerated SDL render driver or settles on the window's own surface, and the Presenter built
 * from that answer keeps to one of these two ways. On the card, changed rectangles go into a
 * streaming texture that is drawn whole; on the surface, they are composed, converted or scaled
 * straight into the window's pixels. Both ways share the scaler, whose layout must match the last
 * seen output size before anything is drawn or a mouse position is mapped back to the frame.
 */
#include "platform/sdl/display.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace kz {

// A driver named in the environment counts as showing windows whatever its name is. Only without
// one is SDL's current driver examined, and having none yet gives false.
bool videoDriverShowsWindows() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

void shownWindowSize(SDL_Window* window, int& width, int& height) {
  SDL_GetWindowSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
  // SDL fills this structure only if the version in it was set beforehand. The X server's size can
  // only lower SDL's figure, so an 800 wide window that the server still holds at 640 gives 640.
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

namespace {

// What the OpenGL context current on this thread runs on ("llvmpipe (LLVM
// 15.0.6, 256 bits)", "Mesa Intel(R) UHD Graphics 620"); empty without one.
std::string glRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // The function pointer is fetched at run time through SDL, so nothing here links against an
  // OpenGL library.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// A renderer that the processor draws: no gain over the scaler, and far dearer.
bool drawnByProcessor(std::string name) {
  // The cast to unsigned char matters: tolower is undefined for the negative values a plain char
  // may hold.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "lavapipe"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

}  // namespace

PresentPath choosePresentPath() {
  const char* asked = SDL_getenv("KURZOVKA_RENDERER");
  const std::string want = asked ? asked : "";
  PresentPath path;
  if (want == "software") {
    path.said = "frames scaled by the processor, as KURZOVKA_RENDERER asks";
    return path;
  }
  // "gpu" accepts even an accelerated driver that the processor draws; other values leave the
  // choice to the probe below.
  const bool forced = want == "gpu";
  // A hidden window of its own: a renderer on the game's window would make
  // SDL open that window again.
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  std::string refused;
  for (int i = 0; probe && i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, "software") == 0) continue;
    SDL_Renderer* r = SDL_CreateRenderer(probe, i, SDL_RENDERER_ACCELERATED);
    if (!r) continue;
    // Has to be asked before the renderer is destroyed, as its context goes with it. Six letters
    // are compared so that "opengles2" matches as well as "opengl". Other drivers give an empty
    // name, which is never taken for processor drawing.
    const std::string gl = std::strncmp(info.name, "opengl", 6) == 0 ? glRenderer() : "";
    SDL_DestroyRenderer(r);
    const std::string what = gl.empty() ? info.name : std::string(info.name) + " on " + gl;
    if (drawnByProcessor(gl) && !forced) {
      refused += (refused.empty() ? "" : ", ") + what;
      continue;
    }
    path.gpuDriver = i;
    path.said = "frames shown through the graphics card (" + what + ")";
    break;
  }
  if (probe) SDL_DestroyWindow(probe);
  if (path.gpuDriver < 0)
    path.said = refused.empty() ? "frames scaled by the processor: no graphics card renderer"
                                : "frames scaled by the processor: the accelerated renderers here draw with "
                                      "the processor too (" + refused + ")";
  return path;
}

Presenter::Presenter(SDL_Window* w, const PresentPath& path) : window_(w) {
  if (path.gpuDriver < 0) return;
  renderer_ = SDL_CreateRenderer(w, path.gpuDriver, SDL_RENDERER_ACCELERATED);
  if (renderer_)
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kSceneWidth,
                                 kSceneHeight);
  if (texture_) {
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return;
  }
  std::fprintf(stderr, "video: the graphics card gave no renderer (%s); frames scaled by the processor\n",
               SDL_GetError());
  // Reached with a renderer but no texture, or with neither. Clearing the pointer sends each later
  // call down the surface way, so a renderer that is set implies a texture.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

Presenter::~Presenter() {
  // The texture goes first, because destroying an SDL renderer also frees its textures.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool Presenter::toFrame(int wx, int wy, int& fx, int& fy) const {
  // On a screen of more pixels than the mouse's (a HiDPI output), the mouse's
  // pixel scaled to the output's.
  if (renderer_ && windowW_ > 0 && windowH_ > 0) {
    // With a window 800 wide and an output of 1600, mouse x 100 becomes 200. The product is taken
    // in 64 bits so that it cannot overflow.
    wx = static_cast<int>(std::int64_t{wx} * lw_ / windowW_);
    wy = static_cast<int>(std::int64_t{wy} * lh_ / windowH_);
  }
  return scaler_.toFrame(wx, wy, fx, fy);
}

// The frame's changed rectangles uploaded to the card's copy, which the card
// scales to the output with the nearest pixel, black bars around it.
void Presenter::presentOnGpu(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
  SDL_GetWindowSize(window_, &windowW_, &windowH_);
  const bool fresh = exposed || w != lw_ || h != lh_;
  if (fresh) {
    // Invalidated before composing, so that the damage read below already reflects it.
    compositor.invalidate();
    scaler_.layout(w, h);
    lw_ = w, lh_ = h;
  }
  stats.surface(w, h, 4, false);
  const std::uint64_t t0 = stats.clock(), cpu0 = stats.threadClock();
  compositor.compose(scene, f);
  stats.composed(t0, cpu0);
  for (const Rect& d : compositor.damage()) {
    // Rectangles end before x1 and y1: x0 10 and x1 30 give a width of 20. The stride counts
    // pixels while SDL wants bytes, hence the factor 4.
    const SDL_Rect r{d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0};
    SDL_UpdateTexture(texture_, &r, f.row(d.y0) + d.x0, f.stride * 4);
  }
  // With nothing changed, the picture already on screen stays and no draw is spent.
  if (!fresh && compositor.damage().empty()) return;
  renderTexture();
}

void Presenter::renderTexture() {
  const Rect shown = scaler_.shown();
  const SDL_Rect to{shown.x0, shown.y0, shown.x1 - shown.x0, shown.y1 - shown.y0};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The whole output is redrawn each time, since SDL promises nothing about the back buffer's
  // content after a present. The texture keeps the full frame, so partial uploads are enough.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &to);
  SDL_RenderPresent(renderer_);
}

void Presenter::present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats) {
  if (renderer_) {
    presentOnGpu(compositor, scene, f, exposed, stats);
    return;
  }
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  // Locks the surface if it needs it, so its pixels may be touched only from here until finish,
  // and no return may come between the two.
  const bool fresh = begin(s, exposed);
  if (fresh) compositor.invalidate();
  // Composing straight into the window needs equal size and the frame's own channel order; the
  // pitch must divide by 4 because Frame counts its stride in pixels.
  const bool direct = s->w == f.width && s->h == f.height && s->format->BytesPerPixel == 4 &&
                      s->format->Rmask == 0xFF0000 && s->format->Gmask == 0xFF00 && s->format->Bmask == 0xFF &&
                      s->pitch % 4 == 0;
  stats.surface(s->w, s->h, s->format->BytesPerPixel, direct);
  const std::uint64_t t0 = stats.clock(), cpu0 = stats.threadClock();
  if (direct) {
    Frame view(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4);
    compositor.compose(scene, view);
  } else {
    compositor.compose(scene, f);
  }
  stats.composed(t0, cpu0);
  rects_.clear();
  if (direct) {
    for (const Rect& d : compositor.damage()) rects_.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
  } else {
    blit(s, f, compositor.damage(), fresh);
  }
  finish(s);
}

// Shows a frame without a compositor: there is no damage list, so the full frame is uploaded or
// blitted on each call.
void Presenter::presentWhole(Frame& f, bool exposed) {
  if (renderer_) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    if (exposed || w != lw_ || h != lh_) {
      scaler_.layout(w, h);
      lw_ = w, lh_ = h;
    }
    SDL_UpdateTexture(texture_, nullptr, f.row(0), f.stride * 4);
    renderTexture();
    return;
  }
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  const bool fresh = begin(s, exposed);
  rects_.clear();
  blit(s, f, {Rect{0, 0, f.width, f.height}}, fresh);
  finish(s);
}

bool Presenter::begin(SDL_Surface* s, bool exposed) {
  // SDL may hand out a different surface after a resize, so the pointer is compared as well as the
  // size.
  bool fresh = exposed || s != surface_ || s->w != sw_ || s->h != sh_;
  // While the window is smaller than SDL takes it to be (a window manager
  // may grow it a moment later, or there is none to do it), ask each frame.
  if (fresh || shownW_ < s->w || shownH_ < s->h) shownWindowSize(window_, shownW_, shownH_);
  // The picture is laid out in the part really shown: a 1600x1200 surface in a window shown at
  // 800x600 is laid out for 800x600.
  const int w = std::min(s->w, shownW_), h = std::min(s->h, shownH_);
  fresh = fresh || w != lw_ || h != lh_;
  sw_ = s->w, sh_ = s->h;
  surface_ = s;
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  if (w != lw_ || h != lh_) scaler_.layout(w, h);
  lw_ = w, lh_ = h;
  return fresh;
}

void Presenter::finish(SDL_Surface* s) {
  // Unlocked before the update; an empty list means nothing changed and the update is skipped.
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void Presenter::blit(SDL_Surface* s, Frame& f, const std::vector<Rect>& damage, bool fresh) {
  auto* base = static_cast<std::uint8_t*>(s->pixels);
  if (s->w == f.width && s->h == f.height && s->format->BytesPerPixel == 4) {
    for (const Rect& d : damage) {
      // Same size, so only the channel order is converted. The target is a byte offset: y0 2,
      // pitch 3200 and x0 10 give 2 * 3200 + 40 = 6440.
      SDL_ConvertPixels(d.x1 - d.x0, d.y1 - d.y0, SDL_PIXELFORMAT_ARGB8888, f.row(d.y0) + d.x0, f.stride * 4,
                        s->format->format, base + static_cast<std::size_t>(d.y0) * s->pitch + d.x0 * 4, s->pitch);
      rects_.push_back({d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0});
    }
  } else if (s->format->BytesPerPixel == 4 && s->pitch % 4 == 0) {
    auto* out = static_cast<std::uint32_t*>(s->pixels);
    const std::size_t stride = static_cast<std::size_t>(s->pitch) / 4;
    // Blackens the bars and any leftovers of an earlier layout. The one full rectangle covers the
    // scaled ones, so those are not listed again below.
    if (fresh) {
      for (int y = 0; y < s->h; ++y) std::fill_n(out + y * stride, s->w, 0u);
      rects_.push_back({0, 0, s->w, s->h});
    }
    // Each changed frame rectangle scaled to the window pixels it feeds.
    for (const Rect& d : damage) {
      const Rect r = scaler_.scale(f, d, out, stride);
      // An empty result means there are no window pixels to update for this rectangle.
      if (!fresh && !r.empty()) rects_.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
    }
  }
}

}  // namespace kz
