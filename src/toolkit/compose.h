// Paints the scene into an 800 x 600 frame: the window, then each parent's
// drawn-on-parent controls in table order, then its own-surface controls.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/scene.h"

namespace kz {

// 0xAARRGGBB pixels, row by row. A frame owns its pixels, or draws straight
// into memory of the platform's (the window surface) with its own stride.
struct Frame {
  Frame() : pixels(static_cast<std::size_t>(width) * height, 0xFF000000u) {}
  Frame(std::uint32_t* memory, int strideInPixels) : stride(strideInPixels), external(memory) {}

  int width = 800, height = 600, stride = 800;
  std::vector<std::uint32_t> pixels;
  std::uint32_t* external = nullptr;
  std::uint32_t* row(int y) { return (external ? external : pixels.data()) + static_cast<std::size_t>(y) * stride; }
};

struct Rect {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  Rect intersect(const Rect& o) const;
};

class Compositor {
 public:
  explicit Compositor(FontSystem& fonts) : fonts_(fonts) {}
  void compose(const Scene& scene, Frame& frame);

 private:
  void paint(const Control& c, int ox, int oy, Rect clip, Frame& f);
  void paintFace(const Control& c, int x, int y, Rect clip, Frame& f, std::uint32_t fill,
                 const std::vector<Control*>& order);
  void paintChildren(const Control& parent, int ox, int oy, Rect clip, Frame& f, std::uint32_t fill);
  void drawText(Frame& f, Rect clip, int x, int y, const FontSpec& font, const std::string& text, bool mnemonic,
                std::uint32_t color);
  void fillUncovered(Frame& f, Rect clip, const std::vector<Control*>& order, int ox, int oy, std::uint32_t rgb);

  FontSystem& fonts_;
  std::vector<std::vector<std::pair<int, int>>> rowSpans_;  // reused from frame to frame
};

// Drawing primitives on a frame, clipped to `clip`.
void fillRect(Frame& f, Rect clip, Rect r, std::uint32_t rgb);
void blitSprite(Frame& f, Rect clip, int x, int y, const Sprite& s, bool seeThrough);
void bevel(Frame& f, Rect clip, Rect r, bool raised);

}  // namespace kz
