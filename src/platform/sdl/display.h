// What SDL's own view of the display leaves out, and the frames shown in the window.
#pragma once

#include <vector>

#include "toolkit/compose.h"
#include "toolkit/frame_stats.h"
#include "toolkit/scaler.h"

#include <string>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace kz {

// After SDL_Init: false when SDL found no display and fell back to a driver
// that shows nothing (off-screen, dummy) without SDL_VIDEODRIVER asking for it.
bool videoDriverShowsWindows();
// The window's size as the screen really shows it. SDL takes a full-screen
// request as granted; on an X server without a window manager no one grows
// the window, and it keeps its first size while SDL reports the desktop's.
void shownWindowSize(SDL_Window* window, int& width, int& height);

// How the frames reach the screen: through the graphics card, which scales
// them, or scaled by the processor into the window's own pixels.
struct PresentPath {
  int gpuDriver = -1;  // SDL's render driver for the graphics card; -1 for the processor
  std::string said;    // the choice and why, in one line
};

// After SDL_Init, before the window opens: the graphics card when SDL has an
// accelerated renderer that is not drawn by the processor itself (llvmpipe
// and its kin cost far more than our own scaler), else the processor.
// KURZOVKA_RENDERER=gpu takes any accelerated renderer there is,
// KURZOVKA_RENDERER=software the processor.
PresentPath choosePresentPath();

// Shows the scene's frame in the window, scaled with its aspect kept and
// black bars around it.
class Presenter {
 public:
  // On the graphics card of `path` when it gives a renderer for the window,
  // else in software.
  Presenter(SDL_Window* w, const PresentPath& path);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Composes and shows one frame: only what changed since the last one is
  // drawn and handed to the display. When the window is exactly the scene's
  // size in the frame's own pixel layout the scene is drawn straight into it.
  void present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats);
  // A frame drawn elsewhere (a replay under its bar), shown whole.
  void presentWhole(Frame& f, bool exposed);

  // Window pixel to frame pixel.
  bool toFrame(int wx, int wy, int& fx, int& fy) const;

 private:
  void presentOnGpu(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats);
  // The card's copy of the frame to the output, black bars around it.
  void renderTexture();
  // Takes the window's surface for a frame: true when it is new or resized
  // and must be drawn whole.
  bool begin(SDL_Surface* s, bool exposed);
  void finish(SDL_Surface* s);
  // The changed rectangles of a frame of our own into the surface.
  void blit(SDL_Surface* s, Frame& f, const std::vector<Rect>& damage, bool fresh);

  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the frame as the graphics card keeps it
  int windowW_ = 0, windowH_ = 0;   // in the mouse's pixels, which may be fewer than the output's
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;
  int sw_ = -1, sh_ = -1;        // of the surface
  int shownW_ = 0, shownH_ = 0;  // of the window on the screen, updated when it is uncovered or resized
  int lw_ = -1, lh_ = -1;        // of the picture laid out
  Scaler scaler_;
};

}  // namespace kz
