/*
 * Composes the scene into a frame and brings the changed parts of it to the page's canvas. show()
 * runs the compositor and hands its damage list to blit(), which converts just those rectangles
 * into rgba_; the rest of that buffer keeps its pixels from earlier calls.
 */
#include "platform/web/web_screen.h"

#include <emscripten.h>

#include <bit>
#include <string_view>

#include "toolkit/frame_stats.h"

EM_JS(void, kz_blit, (const std::uint32_t* rgba, int x, int y, int w, int h), { Module.kzBlit(rgba, x, y, w, h); });

namespace kz {

PlayerFiles webPlayerFiles() {
  return locatePlayerFiles("", true, [](const char* name) -> const char* {
    if (std::string_view(name) == "XDG_DATA_HOME") return "/persist/data";
    if (std::string_view(name) == "XDG_CONFIG_HOME") return "/persist/config";
    return nullptr;
  });
}

void CanvasScreen::show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) {
  if (whole) compositor.invalidate();
  // Both clocks are handed back right after compose(), so the time measured leaves out the
  // conversion and the copy to the page.
  const std::uint64_t t0 = stats.clock(), cpu0 = stats.threadClock();
  compositor.compose(scene, frame_);
  stats.composed(t0, cpu0);
  blit(frame_, compositor.damage());
}

static_assert(std::endian::native == std::endian::little);
void CanvasScreen::blit(const Frame& f, const std::vector<Rect>& damage) {
  for (const Rect& d : damage) {
    for (int y = d.y0; y < d.y1; ++y) {
      const std::uint32_t* src = f.pixels.data() + static_cast<std::size_t>(y) * f.stride;
      std::uint32_t* dst = &rgba_[static_cast<std::size_t>(y) * kSceneWidth];
      // 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
      for (int x = d.x0; x < d.x1; ++x) {
        const std::uint32_t p = src[x];
        // The pixel 0xFF112233 becomes 0xFF332211, in memory the bytes 11 22 33 FF; the frame's
        // own alpha is replaced by full opacity.
        dst[x] = 0xFF000000u | (p & 0x00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
      }
    }
    kz_blit(rgba_.data(), d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0);
  }
}

}  // namespace kz
