// What SDL's own view of the display leaves out, and the frames shown in the window.
#pragma once

#include <vector>

#include "toolkit/compose.h"
#include "toolkit/frame_stats.h"
#include "toolkit/scaler.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace kz {

// After SDL_Init: false when SDL found no display and fell back to a driver
// that shows nothing (off-screen, dummy) without SDL_VIDEODRIVER asking for it.
bool videoDriverShowsWindows();
// The window's size as the screen really shows it. SDL takes a full-screen
// request as granted; on an X server without a window manager no one grows
// the window, and it keeps its first size while SDL reports the desktop's.
void shownWindowSize(SDL_Window* window, int& width, int& height);

// Shows the scene's frame in the window, scaled with its aspect kept and
// black bars around it.
class Presenter {
 public:
  explicit Presenter(SDL_Window* w) : window_(w) {}

  // Composes and shows one frame: only what changed since the last one is
  // drawn and handed to the display. When the window is exactly the scene's
  // size in the frame's own pixel layout the scene is drawn straight into it.
  void present(Compositor& compositor, const Scene& scene, Frame& f, bool exposed, FrameStats& stats);

  // Window pixel to frame pixel.
  bool toFrame(int wx, int wy, int& fx, int& fy) const { return scaler_.toFrame(wx, wy, fx, fy); }

 private:
  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Rect> rects_;
  int sw_ = -1, sh_ = -1;        // of the surface
  int shownW_ = 0, shownH_ = 0;  // of the window on the screen, updated when it is uncovered or resized
  int lw_ = -1, lh_ = -1;        // of the picture laid out
  Scaler scaler_;
};

}  // namespace kz
