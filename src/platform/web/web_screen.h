// The browser's side of the game: the page's canvas the frames are shown on,
// and the browser's storage as the player's home.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/player_files.h"
#include "toolkit/compose.h"
#include "toolkit/platform.h"

namespace kz {

// The page mounts the browser's storage at /persist.
PlayerFiles webPlayerFiles();

// The canvas's pixels: RGBA bytes, converted from the frame where it changed.
// The page switches to the full screen itself (F11 must be its own gesture).
class CanvasScreen : public Screen {
 public:
  void show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) override;
  // Puts the rectangles `damage` of `f` on the canvas.
  void blit(const Frame& f, const std::vector<Rect>& damage);

 private:
  Frame frame_;
  std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(kSceneWidth * kSceneHeight);
};

}  // namespace kz
