// Paints the scene into an 800 x 600 frame: the window, then each parent's
// drawn-on-parent controls in table order, then its own-surface controls.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/font.h"
#include "toolkit/scene.h"

namespace kz {

// Where a picture moved `dx` along its rows shows the colour it showed there
// before: rectangles wholly of such pixels, in the picture's coordinates,
// by their top row.
struct Sameness {
  SpriteRef sprite;
  int dx = 0;
  bool seeThrough = false;
  std::vector<Sprite::Block> blocks;
  int tallest = 0;  // rows of the tallest block
};

// The size of the scene's frame: the window the game was laid out for.
inline constexpr int kSceneWidth = 800, kSceneHeight = 600;

// The alpha of every pixel a frame holds.
inline constexpr std::uint32_t kOpaque = 0xFF000000u;

// 0xAARRGGBB pixels, row by row. A frame owns its pixels, or draws straight
// into memory of the platform's (the window surface) with its own stride.
struct Frame {
  Frame() : pixels(static_cast<std::size_t>(width) * height, kOpaque) {}
  Frame(std::uint32_t* memory, int strideInPixels) : stride(strideInPixels), external(memory) {}

  int width = kSceneWidth, height = kSceneHeight, stride = kSceneWidth;
  std::vector<std::uint32_t> pixels;
  std::uint32_t* external = nullptr;
  std::uint32_t* row(int y) { return (external ? external : pixels.data()) + static_cast<std::size_t>(y) * stride; }
  const std::uint32_t* row(int y) const {
    return (external ? external : pixels.data()) + static_cast<std::size_t>(y) * stride;
  }
};

struct Rect {
  int x0, y0, x1, y1;  // half-open
  // At x, y and w by h of any ints; the far edges stop at the int range,
  // which lies far outside any frame.
  static Rect at(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
    return {clampToInt(x), clampToInt(y), clampToInt(x + w), clampToInt(y + h)};
  }
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  Rect intersect(const Rect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// Takes `cut` out of a set of disjoint rectangles: each it overlaps leaves up
// to four.
void cutOut(std::vector<Rect>& pieces, const Rect& cut);

class Compositor {
 public:
  explicit Compositor(FontSystem& fonts) : fonts_(fonts) {}
  void compose(const Scene& scene, Frame& frame);

  // The parts of the frame the last compose changed; the rest kept its pixels.
  const std::vector<Rect>& damage() const { return shown_; }
  // The frame's pixels were lost or changed behind our back: draw it whole.
  void invalidate() { valid_ = false; }
  // How many pixels the last compose moved within the frame rather than drew.
  std::int64_t movedPixels() const { return moved_; }

  struct Interval {
    int a, b;  // half-open
  };
  // An item as the last frame drew it, with the picture it showed.
  struct Drawn {
    const Control* c;
    std::uint32_t version;
    int x, y;
    Rect extent;
    bool face;
    SpriteRef sprite = nullptr;
    bool seeThrough = false;
  };
  // Pixels of the last frame that show again `dx`, `dy` further on: `to` is
  // where they go. Of a picture moved along its rows, the rectangles that
  // show the colours they showed (unchanged_, from stillFrom to stillTo) are
  // left as they are.
  struct Move {
    Rect to;
    int dx, dy;
    std::uint32_t stillFrom = 0, stillTo = 0;
  };

 private:
  // One thing to draw: a control, or a window's or panel's face.
  struct Item {
    const Control* c;
    int x, y;     // the control's place in the frame
    Rect clip;    // its parent's clip
    Rect extent;  // the part of the frame it may touch
    std::uint32_t fill;
    bool face;
    bool hidden = false;                       // wholly under something solid
    std::uint32_t holesFrom = 0, holesTo = 0;  // in holes_: what hides parts of it
  };

  void gather(const Control& parent, int ox, int oy, Rect clip, std::uint32_t fill);
  void findDamage();
  void findMoves();
  void addMoves(std::size_t i, const Drawn& d);
  const Sameness& sameness(const SpriteRef& sprite, int dx, bool seeThrough);
  void moveRows(Frame& frame);
  void moveAlongRow(std::uint32_t* row, int y, const Move& m);
  std::vector<Interval> still_;
  void findShownDamage();
  void addDamage(Rect r);
  void paintRegion(Rect region, Frame& frame);
  template <class BlockFn>
  void forEachSolidBlock(const Item& it, BlockFn&& block);
  void occlude(Rect region);
  template <class RowFn>
  void forEachRow(const Item& it, RowFn&& row);
  template <class DrawFn>
  void forEachClip(const Item& it, Rect clip, DrawFn&& draw);
  void paintFace(const Item& it, Frame& f);
  void paintPicture(const Item& it, Frame& f);
  void paint(const Control& c, int ox, int oy, Rect clip, Frame& f);
  void paintButton(const Control& c, Rect r, Rect inner, Frame& f);
  void paintMemo(const Control& c, Rect r, Rect inner, Frame& f);
  void drawText(Frame& f, Rect clip, int x, int y, const FontSpec& font, std::string_view text, bool mnemonic,
                std::uint32_t color);

  FontSystem& fonts_;
  // Reused from frame to frame.
  std::vector<Item> items_, region_;
  std::vector<Rect> above_, holes_, damage_, keep_, pieces_, cut_;
  std::vector<Move> moves_;
  // What the frame shows unchanged inside the damage.
  std::vector<Rect> unchanged_, shown_;
  std::vector<std::unique_ptr<Sameness>> sameness_;  // the latest last
  std::int64_t moved_ = 0;
  std::vector<Drawn> last_;
  std::vector<std::uint8_t> matched_;
  std::vector<const Drawn*> changed_;
  bool valid_ = false;
  const std::uint32_t* lastMemory_ = nullptr;
  int lastStride_ = 0, lastWidth_ = 0, lastHeight_ = 0;
  Rect lastClip_{0, 0, 0, 0};
  std::vector<int> bands_;
  std::vector<Interval> band_;
  std::vector<std::string_view> wrapped_;
};

// Drawing primitives on a frame, clipped to `clip`.
void fillRect(Frame& f, Rect clip, Rect r, std::uint32_t rgb);
void blitSprite(Frame& f, Rect clip, int x, int y, const Sprite& s, bool seeThrough);
void bevel(Frame& f, Rect clip, Rect r, bool raised);
// A one-pixel edge: `tl` along the top and left, `br` along the bottom and right.
void bevel(Frame& f, Rect clip, Rect r, std::uint32_t tl, std::uint32_t br);

// The lines a box `width` pixels wide shows of one line of a memo, appended
// to `out` as views into `line`: broken at spaces, the blanks at a break not
// shown; a word wider than the box stands on a line of its own; an empty line
// (or one of blanks only) is one empty line. No more than `limit` lines are
// made: a line far longer than its box costs no more than the box shows.
void wrapLine(std::string_view line, int width, TextMetrics& metrics, const FontSpec& font,
              std::vector<std::string_view>& out, std::size_t limit = SIZE_MAX);

}  // namespace kz
