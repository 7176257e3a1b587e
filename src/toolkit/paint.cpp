// Drawing into the frame: the primitives, each parent's face, pictures and
// every other kind of control, leaving alone what the last frame kept.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "toolkit/compose.h"

namespace kz {

namespace {
constexpr std::uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x404040;

inline std::uint32_t blend(std::uint32_t dst, std::uint32_t rgb, unsigned a) {
  unsigned ia = 255 - a;
  unsigned r = (((rgb >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia + 127) / 255;
  unsigned g = (((rgb >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia + 127) / 255;
  unsigned b = ((rgb & 0xFF) * a + (dst & 0xFF) * ia + 127) / 255;
  return kOpaque | (r << 16) | (g << 8) | b;
}
}  // namespace

void fillRect(Frame& f, Rect clip, Rect r, std::uint32_t rgb) {
  Rect c = clip.intersect(r).intersect({0, 0, f.width, f.height});
  if (c.empty()) return;
  std::uint32_t px = kOpaque | rgb;
  for (int y = c.y0; y < c.y1; ++y) std::fill_n(f.row(y) + c.x0, c.x1 - c.x0, px);
}

namespace {
// Pixels of a sprite onto a row: copied, or blended at the sprite's alpha.
inline void putPixels(std::uint32_t* dst, const std::uint32_t* src, int n, const Sprite& s) {
  if (s.alpha == 255) {
    std::memcpy(dst, src, sizeof(std::uint32_t) * n);
    return;
  }
  for (int i = 0; i < n; ++i) dst[i] = blend(dst[i], src[i], s.alpha);
}
}  // namespace

void blitSprite(Frame& f, Rect clip, int x, int y, const Sprite& s, bool seeThrough) {
  Rect c = clip.intersect(Rect::at(x, y, s.width(), s.height())).intersect({0, 0, f.width, f.height});
  if (c.empty()) return;
  const int w = s.width();
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const int sy = dy - y;
    const std::uint32_t* src = &s.image.pixels[static_cast<std::size_t>(sy) * w];
    std::uint32_t* dst = f.row(dy);
    if (!seeThrough) {
      putPixels(dst + c.x0, src + (c.x0 - x), c.x1 - c.x0, s);
      continue;
    }
    // Copy each run of opaque pixels whole.
    for (std::uint32_t i = s.rowRuns[sy]; i < s.rowRuns[sy + 1]; ++i) {
      int a = x + s.runs[i].x, b = a + s.runs[i].len;
      if (b <= c.x0) continue;
      if (a >= c.x1) break;
      a = std::max(a, c.x0);
      b = std::min(b, c.x1);
      putPixels(dst + a, src + (a - x), b - a, s);
    }
  }
}

void bevel(Frame& f, Rect clip, Rect r, bool raised) {
  bevel(f, clip, r, raised ? kLight : kShadow, raised ? kShadow : kLight);
}

void bevel(Frame& f, Rect clip, Rect r, std::uint32_t tl, std::uint32_t br) {
  fillRect(f, clip, {r.x0, r.y0, r.x1, r.y0 + 1}, tl);
  fillRect(f, clip, {r.x0, r.y0, r.x0 + 1, r.y1}, tl);
  fillRect(f, clip, {r.x0, r.y1 - 1, r.x1, r.y1}, br);
  fillRect(f, clip, {r.x1 - 1, r.y0, r.x1, r.y1}, br);
}

void Compositor::drawText(Frame& f, Rect clip, int x, int y, const FontSpec& font, std::string_view text, bool mnemonic,
                          std::uint32_t color) {
  if (text.empty()) return;
  const Rect seen = clip.intersect({0, 0, f.width, f.height});
  if (seen.empty()) return;
  // Only the part of the line that can be seen is rendered.
  auto along = [x](int px) { return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{px} - x, 0, INT_MAX)); };
  const TextMask& m = fonts_.render(font, text, mnemonic, along(seen.x0), along(seen.x1));
  const int mx = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + m.x0, INT_MIN / 2, INT_MAX / 2));
  Rect c = seen.intersect({mx, y, mx + m.width, y + m.height});
  if (c.empty()) return;
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const std::size_t my = static_cast<std::size_t>(dy - y);
    const std::uint8_t* a = &m.alpha[my * m.width];
    std::uint32_t* dst = f.row(dy);
    const int from = std::max(c.x0, mx + m.inkFrom[my]), to = std::min(c.x1, mx + m.inkTo[my]);
    for (int dx = from; dx < to; ++dx) {
      unsigned av = a[dx - mx];
      if (av == 0) continue;
      dst[dx] = av == 255 ? (kOpaque | color) : blend(dst[dx], color, av);
    }
  }
}

// Draws everything that shows inside `region`, leaving alone the parts kept
// from the last frame.
void Compositor::paintRegion(Rect region, Frame& frame) {
  if (region.empty()) return;
  region_.clear();
  for (const Item& it : items_) {
    Item r = it;
    r.extent = it.extent.intersect(region);
    if (r.extent.empty()) continue;
    r.clip = it.clip.intersect(region);
    region_.push_back(r);
  }
  occlude(region);
  for (const Item& it : region_) {
    if (it.hidden) continue;
    if (it.face) {
      paintFace(it, frame);
    } else if (it.c->kind() == Kind::Picture) {
      paintPicture(it, frame);
    } else {
      forEachClip(it, it.clip, [&](const Rect& clip) { paint(*it.c, it.x, it.y, clip, frame); });
    }
  }
}

// Calls `draw(piece)` for pieces of `clip` that together are all of it
// within the item's extent but the pixels kept from the last frame: what
// draws whole rectangles (text, bevels, buttons) must not touch those.
template <class DrawFn>
void Compositor::forEachClip(const Item& it, Rect clip, DrawFn&& draw) {
  clip = clip.intersect(it.extent);
  pieces_.clear();
  pieces_.push_back(clip);
  for (const Rect& k : keep_) cutOut(pieces_, k);
  for (const Rect& p : pieces_) draw(p);
}

// Calls `row(y, holes, n)` for every row of the item, with the x intervals
// (sorted, disjoint) hidden there by the items above. Rows are taken in
// bands over which the holes stay the same.
template <class RowFn>
void Compositor::forEachRow(const Item& it, RowFn&& row) {
  const Rect& e = it.extent;
  bands_.clear();
  bands_.push_back(e.y0);
  bands_.push_back(e.y1);
  for (std::uint32_t i = it.holesFrom; i < it.holesTo; ++i) {
    bands_.push_back(holes_[i].y0);
    bands_.push_back(holes_[i].y1);
  }
  std::sort(bands_.begin(), bands_.end());
  bands_.erase(std::unique(bands_.begin(), bands_.end()), bands_.end());
  for (std::size_t b = 0; b + 1 < bands_.size(); ++b) {
    const int y0 = bands_[b], y1 = bands_[b + 1];
    band_.clear();
    for (std::uint32_t i = it.holesFrom; i < it.holesTo; ++i)
      if (holes_[i].y0 <= y0 && holes_[i].y1 >= y1) band_.push_back({holes_[i].x0, holes_[i].x1});
    std::sort(band_.begin(), band_.end(), [](const Interval& l, const Interval& r) { return l.a < r.a; });
    std::size_t n = 0;
    for (const Interval& h : band_) {
      if (n > 0 && h.a <= band_[n - 1].b)
        band_[n - 1].b = std::max(band_[n - 1].b, h.b);
      else
        band_[n++] = h;
    }
    for (int y = y0; y < y1; ++y) row(y, band_.data(), n);
  }
}

namespace {
// Calls `piece(x0, x1)` for the parts of [a, b) outside the holes.
template <class PieceFn>
inline void outsideHoles(int a, int b, const Compositor::Interval* holes, std::size_t n, PieceFn&& piece) {
  for (std::size_t k = 0; k < n && a < b; ++k) {
    if (holes[k].b <= a) continue;
    if (holes[k].a >= b) break;
    if (holes[k].a > a) piece(a, holes[k].a);
    a = holes[k].b;
  }
  if (a < b) piece(a, b);
}
}  // namespace

void Compositor::paintPicture(const Item& it, Frame& f) {
  const Sprite& sp = *it.c->shownPicture();
  if (it.holesFrom == it.holesTo) {
    blitSprite(f, it.extent, it.x, it.y, sp, it.c->transparent());
    return;
  }
  const Rect& e = it.extent;
  forEachRow(it, [&](int y, const Interval* holes, std::size_t n) {
    const std::uint32_t* src = &sp.image.pixels[static_cast<std::size_t>(y - it.y) * sp.width()] - it.x;
    std::uint32_t* dst = f.row(y);
    auto copy = [&](int a, int b) { putPixels(dst + a, src + a, b - a, sp); };
    if (!it.c->transparent()) {
      outsideHoles(e.x0, e.x1, holes, n, copy);
      return;
    }
    const int sy = y - it.y;
    for (std::uint32_t i = sp.rowRuns[sy]; i < sp.rowRuns[sy + 1]; ++i) {
      const int a = std::max(e.x0, it.x + sp.runs[i].x), b = std::min(e.x1, it.x + sp.runs[i].x + sp.runs[i].len);
      if (b <= e.x0) continue;
      if (a >= e.x1) break;
      outsideHoles(a, b, holes, n, copy);
    }
  });
}

// What a window or panel draws under its children: its colour where nothing
// covers it, a panel's bevel and centred caption.
void Compositor::paintFace(const Item& it, Frame& f) {
  const std::uint32_t px = kOpaque | it.fill;
  forEachRow(it, [&](int y, const Interval* holes, std::size_t n) {
    std::uint32_t* row = f.row(y);
    outsideHoles(it.extent.x0, it.extent.x1, holes, n, [&](int a, int b) { std::fill(row + a, row + b, px); });
  });
  const Control& c = *it.c;
  if (c.kind() != Kind::Panel) return;
  const Rect r = Rect::at(it.x, it.y, c.width(), c.height());
  if (!c.bevel() && c.caption().empty()) return;
  forEachClip(it, it.extent, [&](const Rect& clip) {
    if (c.bevel()) bevel(f, clip, r, true);
    if (!c.caption().empty()) {
      const TextMask& m = fonts_.render(c.font(), c.caption());
      drawText(f, clip, it.x + (c.width() - m.advance) / 2, it.y + (c.height() - m.height) / 2, c.font(), c.caption(),
               false, c.font().color);
    }
  });
}

namespace {

// An ellipse filling the rectangle, 1-pixel black outline.
void paintShape(const Control& c, Rect r, Rect inner, Frame& f) {
  const int x = r.x0, y = r.y0;
  const double rx = c.width() / 2.0, ry = c.height() / 2.0;
  for (int py = inner.y0; py < inner.y1; ++py) {
    for (int px = inner.x0; px < inner.x1; ++px) {
      // The offsets from the corner in doubles: a wide ellipse far out exceeds an int.
      const double ox = double(px) - x + 0.5 - rx, oy = double(py) - y + 0.5 - ry;
      double nx = ox / rx, ny = oy / ry;
      double d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      double ix = ox / std::max(0.5, rx - 1), iy = oy / std::max(0.5, ry - 1);
      f.row(py)[px] = kOpaque | (ix * ix + iy * iy > 1.0 ? 0 : c.color());
    }
  }
}

// A black frame around the gauge's colour, filled from the left to its value.
void paintGauge(const Control& c, Rect r, Rect inner, Frame& f) {
  fillRect(f, inner, r, 0x000000);
  const std::int64_t w = std::int64_t{c.width()} - 2, h = std::int64_t{c.height()} - 2;
  fillRect(f, inner, Rect::at(r.x0 + 1, r.y0 + 1, w, h), c.color());
  fillRect(f, inner, Rect::at(r.x0 + 1, r.y0 + 1, w * c.value() / 100, h), c.foreColor());
}

}  // namespace

void Compositor::paint(const Control& c, int x, int y, Rect clip, Frame& f) {
  const Rect r = Rect::at(x, y, c.width(), c.height());
  const Rect inner = clip.intersect(r);
  if (inner.empty()) return;
  switch (c.kind()) {
    case Kind::Window:
    case Kind::Panel:
      break;  // drawn as a face under their children
    case Kind::Picture:
      if (c.shownPicture()) blitSprite(f, inner, x, y, *c.shownPicture(), c.transparent());
      break;
    case Kind::Label:
      if (!c.transparent()) fillRect(f, inner, r, c.color());
      drawText(f, inner, x, y, c.font(), c.caption(), false, c.font().color);
      break;
    case Kind::Shape:
      paintShape(c, r, inner, f);
      break;
    case Kind::Gauge:
      paintGauge(c, r, inner, f);
      break;
    case Kind::BitBtn:
    case Kind::Button:
      paintButton(c, r, inner, f);
      break;
    case Kind::Memo:
      paintMemo(c, r, inner, f);
      break;
    case Kind::Edit:
      fillRect(f, inner, r, 0xFFFFFF);
      bevel(f, inner, r, false);
      drawText(f, inner, x + 3, y + 2, c.font(), c.caption(), false, c.font().color);
      break;
  }
}

// The face with a light upper-left and a dark lower-right edge, a grey one
// inside that; the glyph and the caption side by side in the middle.
// The face is the control's colour: silver unless the game gives a button
// one of its own, whose inner edges are then its own lighter and darker shade.
void Compositor::paintButton(const Control& c, Rect r, Rect inner, Frame& f) {
  const int x = r.x0, y = r.y0;
  const std::uint32_t face = c.color();
  fillRect(f, inner, r, face);
  bevel(f, inner, r, kLight, kDark);
  const bool own = face != kFace;
  bevel(f, inner, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, own ? blend(face, kLight, 110) : kFace,
        own ? blend(face, kDark, 110) : kShadow);
  // A disabled button shows its disabled glyph where it has one.
  const bool lockedGlyph = !c.enabled() && c.disabledGlyph();
  const SpriteRef& glyph = lockedGlyph ? c.disabledGlyph() : c.glyph();
  const Sprite* g = c.kind() == Kind::BitBtn && glyph ? glyph.get() : nullptr;
  const TextMask* m = c.caption().empty() ? nullptr : &fonts_.render(c.font(), c.caption(), true);
  int gw = g ? g->width() : 0, tw = m ? m->advance : 0;
  int gap = g && m ? 4 : 0;
  int cx = x + (c.width() - gw - gap - tw) / 2;
  if (g) {
    blitSprite(f, inner, cx, y + (c.height() - g->height()) / 2, *g, true);
    if (!c.enabled() && !lockedGlyph) {
      // A disabled button's glyph is dimmed towards the face.
      Rect gr = inner.intersect(
          {cx, y + (c.height() - g->height()) / 2, cx + gw, y + (c.height() - g->height()) / 2 + g->height()});
      for (int py = gr.y0; py < gr.y1; ++py)
        for (int px = gr.x0; px < gr.x1; ++px) {
          auto& p = f.row(py)[px];
          p = blend(p, face, 150);
        }
    }
  }
  if (m) {
    std::uint32_t col = c.enabled() ? c.font().color : kShadow;
    drawText(f, inner, cx + gw + gap, y + (c.height() - m->height) / 2, c.font(), c.caption(), true, col);
  }
}

// The lines one below the other from the top, each wrapped to the box and
// centred or from the left; a sunken memo has a double lowered edge.
void Compositor::paintMemo(const Control& c, Rect r, Rect inner, Frame& f) {
  const int x = r.x0, y = r.y0;
  fillRect(f, inner, r, c.color());
  if (c.sunken()) {
    bevel(f, inner, r, false);
    bevel(f, inner, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, false);
  }
  Rect text = inner.intersect({r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2});
  const int avail = c.width() - 4;
  int ty = y + 2;
  int unusedW = 0, lineHeight = 0;
  fonts_.measure(c.font(), "", unusedW, lineHeight);
  for (const std::string& line : c.lines()) {
    // No further than the box shows: the lines that begin inside it.
    const std::size_t fit =
        lineHeight > 0 ? static_cast<std::size_t>((std::int64_t{r.y1} - ty) / lineHeight + 1) : line.size() + 1;
    wrapped_.clear();
    wrapLine(line, avail, fonts_, c.font(), wrapped_, fit);
    for (std::string_view piece : wrapped_) {
      int lw = 0, lh = 0;
      fonts_.measure(c.font(), piece, lw, lh);
      int tx = c.centred() ? x + 2 + (avail - lw) / 2 : x + 2;
      drawText(f, text, tx, ty, c.font(), piece, false, c.font().color);
      ty += lh;
    }
    if (ty > r.y1) break;
  }
}

void wrapLine(std::string_view line, int width, TextMetrics& metrics, const FontSpec& font,
              std::vector<std::string_view>& out, std::size_t limit) {
  if (limit == 0) return;
  if (line.empty()) {
    out.push_back(line);
    return;
  }
  // The part of `line` from `from` to `to` without the blanks it ends in.
  auto trimmed = [&](std::size_t from, std::size_t to) {
    while (to > from && line[to - 1] == ' ') --to;
    return line.substr(from, to - from);
  };
  std::size_t start = 0, end = 0;  // the line being filled, up to the next word
  while (end < line.size()) {
    const std::size_t space = line.find(' ', end);
    const std::size_t next = space == std::string_view::npos ? line.size() : space + 1;
    int w = 0, h = 0;
    metrics.measure(font, trimmed(start, next), w, h);
    if (w > width && end > start) {
      out.push_back(trimmed(start, end));
      if (--limit == 0) return;
      start = end;
    }
    end = next;
  }
  out.push_back(trimmed(start, end));
}

}  // namespace kz
