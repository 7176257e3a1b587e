/*
 * Brings SDL's video up, opens the game's window and takes both down again. open() keeps a fixed
 * order: hints, SDL_Init, the test that a window can be seen at all, the choice of present path,
 * then the window itself, whose flags depend on that path. Afterwards show() and showFrame() hand
 * their frames to one Presenter, and toFrame() asks the same one.
 */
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

int showStartFailure(const std::string& message) {
  installQuitSignals();
  std::fprintf(stderr, "%s\n", message.c_str());
  // In force before the box opens: from here SIGTERM or SIGINT ends the process at once, with
  // status 143 for SIGTERM (128 + 15).
  ModalScope modal;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kurzovka", wrapForBox(message).c_str(), nullptr);
  return 1;
}

// Keeps the Presenter and the frame out of the header. The frame lives as long as the window, so
// show() composes into the same one each time.
struct SdlWindow::Shown {
  Shown(SDL_Window* w, const PresentPath& path) : presenter(w, path) {}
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
  const PresentPath path = choosePresentPath();
  std::fprintf(stderr, "video: %s\n", path.said.c_str());
  // The modern form of the exclusive 800 x 600 mode: a full-screen window
  // showing the scene scaled to the monitor.
  SDL_Window* window = SDL_CreateWindow(
      "Kurzovka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSceneWidth, kSceneHeight,
      (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_ALLOW_HIGHDPI |
          (path.gpuDriver >= 0 ? SDL_WINDOW_OPENGL : 0));
  if (!window) {
    error = std::string("Kurzovka: cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // 60 Hz stands when the mode cannot be read or SDL reports a rate of 0, its value for unknown.
  int refresh = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0)
    refresh = mode.refresh_rate;
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, refresh, fullscreen, path));
}

SdlWindow::SdlWindow(SDL_Window* window, int refresh, bool fullscreen, const PresentPath& path)
    : window_(window), refresh_(refresh), fullscreen_(fullscreen), shown_(std::make_unique<Shown>(window, path)) {}

SdlWindow::~SdlWindow() {
  // The presenter was built on the window, so it goes first. Left to the member's own destruction,
  // it would go only after SDL_Quit.
  shown_.reset();
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) {
  shown_->presenter.present(compositor, scene, shown_->frame, whole, stats);
}

void SdlWindow::showFrame(Frame& frame, bool whole) { shown_->presenter.presentWhole(frame, whole); }

bool SdlWindow::toFrame(int wx, int wy, int& fx, int& fy) const { return shown_->presenter.toFrame(wx, wy, fx, fy); }

// A window of the scene's size when it leaves the full screen.
void SdlWindow::setFullscreen(bool on) {
  fullscreen_ = on;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) SDL_SetWindowSize(window_, kSceneWidth, kSceneHeight);
}

}  // namespace kz
