// The game's window on the desktop: SDL's video, a window of the scene's
// size or the full screen, and the frames shown in it.
#pragma once

#include <memory>
#include <string>

#include "toolkit/platform.h"

struct SDL_Window;

namespace kz {
struct PresentPath;
}

namespace kz {

// One message (standard error and a box) for a game that cannot start;
// returns the failing exit status.
int showStartFailure(const std::string& message);

class SdlWindow : public Screen {
 public:
  // Starts SDL's video and opens the window; nothing, and `error` saying
  // why, when it cannot (no display to show it on).
  static std::unique_ptr<SdlWindow> open(bool fullscreen, std::string& error);
  ~SdlWindow() override;  // closes the window and SDL
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  // The display's refresh rate (Hz).
  int refreshRate() const { return refresh_; }
  // Window pixel to frame pixel: false outside the picture.
  bool toFrame(int wx, int wy, int& fx, int& fy) const;

  // The scene scaled to the window with its aspect kept, black bars around
  // it; only what changed is drawn and handed to the display.
  void show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) override;
  void showFrame(Frame& frame, bool whole) override;
  bool canSwitchFullscreen() const override { return true; }
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool on) override;

 private:
  SdlWindow(SDL_Window* window, int refresh, bool fullscreen, const PresentPath& path);
  struct Shown;
  SDL_Window* window_;
  int refresh_;
  bool fullscreen_;
  std::unique_ptr<Shown> shown_;
};

}  // namespace kz
