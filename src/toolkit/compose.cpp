#include "toolkit/compose.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace kz {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr int kMinHole = 32;
// Stands for "nothing was here" among the last frame's items.
const Compositor::Drawn kNew{nullptr, 0, 0, 0, {0, 0, 0, 0}, false};
constexpr std::uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x404040;

inline std::uint32_t blend(std::uint32_t dst, std::uint32_t rgb, unsigned a) {
  unsigned ia = 255 - a;
  unsigned r = (((rgb >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia + 127) / 255;
  unsigned g = (((rgb >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia + 127) / 255;
  unsigned b = ((rgb & 0xFF) * a + (dst & 0xFF) * ia + 127) / 255;
  return kOpaque | (r << 16) | (g << 8) | b;
}
}  // namespace

namespace {
// Takes `cut` out of a set of disjoint rectangles: each it overlaps leaves up
// to four.
void cutOut(std::vector<Rect>& pieces, const Rect& cut) {
  for (std::size_t n = pieces.size(); n-- > 0;) {
    const Rect p = pieces[n];
    const Rect h = p.intersect(cut);
    if (h.empty()) continue;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(n));
    const Rect parts[] = {
        {p.x0, p.y0, p.x1, h.y0}, {p.x0, h.y1, p.x1, p.y1}, {p.x0, h.y0, h.x0, h.y1}, {h.x1, h.y0, p.x1, h.y1}};
    for (const Rect& q : parts)
      if (!q.empty()) pieces.push_back(q);
  }
}

// Whether a control paints every pixel of its rectangle opaquely: those with
// a surface of their own do, and so do filled labels and the gauge.
bool paintsWholeRectangle(const Control& c) {
  if (c.kind() == Kind::Label) return !c.transparent();
  return c.kind() == Kind::Gauge || ownsSurface(c.kind());
}

bool contains(const Rect& outer, const Rect& r) {
  return outer.x0 <= r.x0 && outer.y0 <= r.y0 && outer.x1 >= r.x1 && outer.y1 >= r.y1;
}
}  // namespace

Rect Rect::intersect(const Rect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void fillRect(Frame& f, Rect clip, Rect r, std::uint32_t rgb) {
  Rect c = clip.intersect(r).intersect({0, 0, f.width, f.height});
  if (c.empty()) return;
  std::uint32_t px = kOpaque | rgb;
  for (int y = c.y0; y < c.y1; ++y) std::fill_n(f.row(y) + c.x0, c.x1 - c.x0, px);
}

void blitSprite(Frame& f, Rect clip, int x, int y, const Sprite& s, bool seeThrough) {
  Rect c = clip.intersect({x, y, x + s.width(), y + s.height()}).intersect({0, 0, f.width, f.height});
  if (c.empty()) return;
  const int w = s.width();
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const int sy = dy - y;
    const std::uint32_t* src = &s.image.pixels[static_cast<std::size_t>(sy) * w];
    std::uint32_t* dst = f.row(dy);
    if (!seeThrough) {
      std::memcpy(dst + c.x0, src + (c.x0 - x), sizeof(std::uint32_t) * (c.x1 - c.x0));
      continue;
    }
    // Copy each run of opaque pixels whole.
    for (std::uint32_t i = s.rowRuns[sy]; i < s.rowRuns[sy + 1]; ++i) {
      int a = x + s.runs[i].x, b = a + s.runs[i].len;
      if (b <= c.x0) continue;
      if (a >= c.x1) break;
      a = std::max(a, c.x0);
      b = std::min(b, c.x1);
      std::memcpy(dst + a, src + (a - x), sizeof(std::uint32_t) * (b - a));
    }
  }
}

void bevel(Frame& f, Rect clip, Rect r, bool raised) {
  std::uint32_t tl = raised ? kLight : kShadow, br = raised ? kShadow : kLight;
  fillRect(f, clip, {r.x0, r.y0, r.x1, r.y0 + 1}, tl);
  fillRect(f, clip, {r.x0, r.y0, r.x0 + 1, r.y1}, tl);
  fillRect(f, clip, {r.x0, r.y1 - 1, r.x1, r.y1}, br);
  fillRect(f, clip, {r.x1 - 1, r.y0, r.x1, r.y1}, br);
}

void Compositor::drawText(Frame& f, Rect clip, int x, int y, const FontSpec& font, const std::string& text,
                          bool mnemonic, std::uint32_t color) {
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

void Compositor::compose(const Scene& scene, Frame& frame) {
  const Control& w = scene.window();
  Rect clip{0, 0, std::min(frame.width, w.width()), std::min(frame.height, w.height())};
  items_.clear();
  if (!clip.empty()) gather(w, 0, 0, clip, w.color());
  damage_.clear();
  keep_.clear();
  const bool sameFrame = valid_ && frame.row(0) == lastMemory_ && frame.stride == lastStride_ &&
                         frame.width == lastWidth_ && frame.height == lastHeight_ && clip.x1 == lastClip_.x1 &&
                         clip.y1 == lastClip_.y1;
  if (sameFrame) {
    findDamage();
  } else {
    if (clip.x1 < frame.width || clip.y1 < frame.height)
      for (int y = 0; y < frame.height; ++y) std::fill_n(frame.row(y), frame.width, kOpaque);
    damage_.push_back({0, 0, frame.width, frame.height});
  }
  for (const Rect& d : damage_) paintRegion(d.intersect(clip), frame);

  last_.clear();
  for (const Item& it : items_) last_.push_back({it.c, it.c->version(), it.x, it.y, it.extent, it.face});
  valid_ = true;
  lastMemory_ = frame.row(0);
  lastStride_ = frame.stride;
  lastWidth_ = frame.width;
  lastHeight_ = frame.height;
  lastClip_ = clip;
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

// Lists what the compose draws, in painting order: each parent's face (its
// colour, a panel's bevel and caption) before its children, panels opened in
// place. Hidden controls and those wholly outside their parent are left out.
void Compositor::gather(const Control& parent, int ox, int oy, Rect clip, std::uint32_t fill) {
  items_.push_back({&parent, ox, oy, clip, clip, fill, true});
  for (const Control* c : Scene::paintOrder(parent)) {
    if (!c->visible()) continue;
    const int x = ox + c->left(), y = oy + c->top();
    Rect extent = clip.intersect({x, y, x + c->width(), y + c->height()});
    if (c->kind() == Kind::Picture) {
      if (!c->shownPicture()) continue;
      // Never stretched: a picture smaller than its rectangle draws only itself.
      extent = extent.intersect({x, y, x + c->shownPicture()->width(), y + c->shownPicture()->height()});
    }
    if (extent.empty()) continue;
    if (c->kind() == Kind::Panel) {
      gather(*c, x, y, extent, c->color());
      continue;
    }
    items_.push_back({c, x, y, clip, extent, 0, false});
  }
}

// Calls `block(r)` for each rectangle the item paints wholly opaque.
template <class BlockFn>
void Compositor::forEachSolidBlock(const Item& it, BlockFn&& block) {
  if (it.face || paintsWholeRectangle(*it.c) || (it.c->kind() == Kind::Picture && !it.c->transparent())) {
    block(it.extent);
  } else if (it.c->kind() == Kind::Picture) {
    for (const Sprite::Block& b : it.c->shownPicture()->solid)
      block(it.extent.intersect({it.x + b.x0, it.y + b.y0, it.x + b.x1, it.y + b.y1}));
  }
}

// What changed since the last frame: the old and new places of every item
// that moved, changed its looks, came or went. Solid parts of unchanged items
// with nothing changed above them keep their pixels even inside that damage
// (the bus over the moving road).
void Compositor::findDamage() {
  std::vector<Rect>& above = above_;  // damage of the items above, going down
  above.clear();
  matched_.assign(last_.size(), 0);
  std::size_t hint = 0;
  auto find = [&](const Item& it) -> const Drawn* {
    for (std::size_t n = 0; n < last_.size(); ++n) {
      const std::size_t k = (hint + n) % last_.size();
      if (last_[k].c == it.c && last_[k].face == it.face && !matched_[k]) {
        matched_[k] = 1;
        hint = k + 1;
        return &last_[k];
      }
    }
    return nullptr;
  };
  changed_.assign(items_.size(), nullptr);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const Drawn* d = find(it);
    if (d && d->version == it.c->version() && d->x == it.x && d->y == it.y && d->extent.x0 == it.extent.x0 &&
        d->extent.y0 == it.extent.y0 && d->extent.x1 == it.extent.x1 && d->extent.y1 == it.extent.y1)
      continue;
    changed_[i] = d ? d : &kNew;
    if (d) addDamage(d->extent);
    addDamage(it.extent);
  }
  for (std::size_t k = 0; k < last_.size(); ++k) {
    if (matched_[k]) continue;
    addDamage(last_[k].extent);
    above.push_back(last_[k].extent);  // gone from somewhere in the stack: counts as above all
  }
  if (damage_.empty()) return;
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& it = items_[i];
    if (changed_[i]) {
      above.push_back(it.extent);
      above.push_back(changed_[i]->extent);
      continue;
    }
    forEachSolidBlock(it, [&](const Rect& b) {
      if (b.x1 - b.x0 < kMinHole || b.empty()) return;
      // What of it no change above touches (the bus around its turning wheels).
      pieces_.clear();
      pieces_.push_back(b);
      for (const Rect& a : above) cutOut(pieces_, a);
      for (const Rect& p : pieces_)
        if (p.x1 - p.x0 >= kMinHole) keep_.push_back(p);
    });
  }
}

// Adds `r` to the damage, joining it with any damage it overlaps or touches.
void Compositor::addDamage(Rect r) {
  if (r.empty()) return;
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t k = 0; k < damage_.size(); ++k) {
      const Rect& d = damage_[k];
      if (d.x0 > r.x1 || r.x0 > d.x1 || d.y0 > r.y1 || r.y0 > d.y1) continue;
      r = {std::min(r.x0, d.x0), std::min(r.y0, d.y0), std::max(r.x1, d.x1), std::max(r.y1, d.y1)};
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(k));
      grown = true;
      break;
    }
  }
  damage_.push_back(r);
}

// Works out, from the top of the stack down, which solid rectangles of the
// items above hide part of each item, so that little is drawn twice: the road
// under the bus, the window's colour under the landscape, everything under
// the main menu. The pixels kept from the last frame count as solid above
// everything. Holes narrower than kMinHole are not worth a second copy.
void Compositor::occlude(Rect region) {
  above_.clear();
  holes_.clear();
  for (const Rect& k : keep_) {
    const Rect r = k.intersect(region);
    if (!r.empty()) above_.push_back(r);
  }
  for (std::size_t i = region_.size(); i-- > 0;) {
    Item& it = region_[i];
    it.hidden = false;
    it.holesFrom = it.holesTo = static_cast<std::uint32_t>(holes_.size());
    for (const Rect& r : above_) {
      const Rect h = r.intersect(it.extent);
      if (h.empty()) continue;
      if (contains(h, it.extent)) {
        it.hidden = true;
        break;
      }
      holes_.push_back(h);
    }
    if (it.hidden) {
      holes_.resize(it.holesFrom);
      continue;
    }
    it.holesTo = static_cast<std::uint32_t>(holes_.size());
    forEachSolidBlock(it, [&](const Rect& r) {
      if (r.x1 - r.x0 < kMinHole || r.empty()) return;
      for (const Rect& o : above_)
        if (contains(o, r)) return;
      above_.push_back(r);
    });
  }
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
    auto copy = [&](int a, int b) { std::memcpy(dst + a, src + a, sizeof(std::uint32_t) * (b - a)); };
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
  const Rect r{it.x, it.y, it.x + c.width(), it.y + c.height()};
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

void Compositor::paint(const Control& c, int x, int y, Rect clip, Frame& f) {
  const Rect r{x, y, x + c.width(), y + c.height()};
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
    case Kind::Shape: {
      // An ellipse filling the rectangle, 1-pixel black outline.
      const double rx = c.width() / 2.0, ry = c.height() / 2.0;
      for (int py = inner.y0; py < inner.y1; ++py) {
        for (int px = inner.x0; px < inner.x1; ++px) {
          double nx = (px - x + 0.5 - rx) / rx, ny = (py - y + 0.5 - ry) / ry;
          double d = nx * nx + ny * ny;
          if (d > 1.0) continue;
          double ix = (px - x + 0.5 - rx) / std::max(0.5, rx - 1), iy = (py - y + 0.5 - ry) / std::max(0.5, ry - 1);
          f.row(py)[px] = kOpaque | (ix * ix + iy * iy > 1.0 ? 0 : c.color());
        }
      }
      break;
    }
    case Kind::Gauge: {
      fillRect(f, inner, r, 0x000000);
      Rect body{x + 1, y + 1, r.x1 - 1, r.y1 - 1};
      fillRect(f, inner, body, c.color());
      int bar = (body.x1 - body.x0) * c.value() / 100;
      fillRect(f, inner, {body.x0, body.y0, body.x0 + bar, body.y1}, c.foreColor());
      break;
    }
    case Kind::BitBtn:
    case Kind::Button: {
      fillRect(f, inner, r, kFace);
      fillRect(f, inner, {r.x0, r.y0, r.x1, r.y0 + 1}, kLight);
      fillRect(f, inner, {r.x0, r.y0, r.x0 + 1, r.y1}, kLight);
      fillRect(f, inner, {r.x0, r.y1 - 1, r.x1, r.y1}, kDark);
      fillRect(f, inner, {r.x1 - 1, r.y0, r.x1, r.y1}, kDark);
      fillRect(f, inner, {r.x0 + 1, r.y1 - 2, r.x1 - 1, r.y1 - 1}, kShadow);
      fillRect(f, inner, {r.x1 - 2, r.y0 + 1, r.x1 - 1, r.y1 - 1}, kShadow);
      const Sprite* g = c.kind() == Kind::BitBtn && c.glyph() ? c.glyph().get() : nullptr;
      const TextMask* m = c.caption().empty() ? nullptr : &fonts_.render(c.font(), c.caption(), true);
      int gw = g ? g->width() : 0, tw = m ? m->advance : 0;
      int gap = g && m ? 4 : 0;
      int cx = x + (c.width() - gw - gap - tw) / 2;
      if (g) {
        blitSprite(f, inner, cx, y + (c.height() - g->height()) / 2, *g, true);
        if (!c.enabled()) {
          // A disabled button's glyph is dimmed towards the face.
          Rect gr = inner.intersect(
              {cx, y + (c.height() - g->height()) / 2, cx + gw, y + (c.height() - g->height()) / 2 + g->height()});
          for (int py = gr.y0; py < gr.y1; ++py)
            for (int px = gr.x0; px < gr.x1; ++px) {
              auto& p = f.row(py)[px];
              p = blend(p, kFace, 150);
            }
        }
      }
      if (m) {
        std::uint32_t col = c.enabled() ? c.font().color : kShadow;
        drawText(f, inner, cx + gw + gap, y + (c.height() - m->height) / 2, c.font(), c.caption(), true, col);
      }
      break;
    }
    case Kind::Memo: {
      fillRect(f, inner, r, c.color());
      if (c.sunken()) {
        bevel(f, inner, r, false);
        bevel(f, inner, {r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1}, false);
      }
      Rect text = inner.intersect({r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2});
      const int avail = c.width() - 4;
      int ty = y + 2;
      auto emit = [&](const std::string& line) {
        int lw = 0, lh = 0;
        fonts_.measure(c.font(), line, lw, lh);
        int tx = c.centred() ? x + 2 + (avail - lw) / 2 : x + 2;
        drawText(f, text, tx, ty, c.font(), line, false, c.font().color);
        ty += lh;
      };
      for (const std::string& line : c.lines()) {
        // Word wrap at spaces; a word wider than the box stands on its own.
        std::string cur;
        std::size_t i = 0;
        if (line.empty()) emit(line);
        while (i < line.size() && ty <= r.y1) {  // no further than the box shows
          std::size_t sp = line.find(' ', i);
          std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i + 1);
          i = sp == std::string::npos ? line.size() : sp + 1;
          std::string trial = cur + word;
          int tw = 0, th = 0;
          std::string trimmed = trial;
          while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
          fonts_.measure(c.font(), trimmed, tw, th);
          if (tw > avail && !cur.empty()) {
            while (!cur.empty() && cur.back() == ' ') cur.pop_back();
            emit(cur);
            cur = word;
          } else {
            cur = trial;
          }
        }
        if (!cur.empty()) {
          while (!cur.empty() && cur.back() == ' ') cur.pop_back();
          emit(cur);
        }
        if (ty > r.y1) break;
      }
      break;
    }
    case Kind::Edit:
      fillRect(f, inner, r, 0xFFFFFF);
      bevel(f, inner, r, false);
      drawText(f, inner, x + 3, y + 2, c.font(), c.caption(), false, c.font().color);
      break;
  }
}

}  // namespace kz
