// What a compose draws and what it may leave: the items of the scene in
// painting order, what changed since the last frame, and what hides what.
#include "toolkit/compose.h"

#include <algorithm>
#include <cstring>

namespace kz {

namespace {
constexpr int kMinHole = 32;
// Unchanged rectangles smaller than this are reported with the damage around them.
constexpr std::int64_t kMinUnchanged = 32 * 32;
// Kinds of picture movement remembered (pictures and steps).
constexpr std::size_t kSamenessKept = 16;
// Stands for "nothing was here" among the last frame's items.
const Compositor::Drawn kNew{nullptr, 0, 0, 0, {0, 0, 0, 0}, false};

Rect shifted(const Rect& r, int dx, int dy) { return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy}; }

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

void Compositor::compose(const Scene& scene, Frame& frame) {
  const Control& w = scene.window();
  Rect clip{0, 0, std::min(frame.width, w.width()), std::min(frame.height, w.height())};
  items_.clear();
  if (!clip.empty()) gather(w, 0, 0, clip, w.color());
  damage_.clear();
  keep_.clear();
  moves_.clear();
  unchanged_.clear();
  moved_ = 0;
  if (sameness_.size() > kSamenessKept)
    sameness_.erase(sameness_.begin(), sameness_.end() - static_cast<std::ptrdiff_t>(kSamenessKept));
  const bool sameFrame = valid_ && frame.row(0) == lastMemory_ && frame.stride == lastStride_ &&
                         frame.width == lastWidth_ && frame.height == lastHeight_ && clip.x1 == lastClip_.x1 &&
                         clip.y1 == lastClip_.y1;
  if (sameFrame) {
    findDamage();
    moveRows(frame);
  } else {
    if (clip.x1 < frame.width || clip.y1 < frame.height)
      for (int y = 0; y < frame.height; ++y) std::fill_n(frame.row(y), frame.width, kOpaque);
    damage_.push_back({0, 0, frame.width, frame.height});
  }
  for (const Rect& d : damage_) paintRegion(d.intersect(clip), frame);
  findShownDamage();

  last_.clear();
  for (const Item& it : items_) {
    const bool picture = !it.face && it.c->kind() == Kind::Picture;
    last_.push_back({it.c, it.c->version(), it.x, it.y, it.extent, it.face,
                     picture ? it.c->shownPicture() : nullptr, picture && it.c->transparent()});
  }
  valid_ = true;
  lastMemory_ = frame.row(0);
  lastStride_ = frame.stride;
  lastWidth_ = frame.width;
  lastHeight_ = frame.height;
  lastClip_ = clip;
}

// Lists what the compose draws, in painting order: each parent's face (its
// colour, a panel's bevel and caption) before its children, panels opened in
// place. Hidden controls and those wholly outside their parent are left out.
void Compositor::gather(const Control& parent, int ox, int oy, Rect clip, std::uint32_t fill) {
  items_.push_back({&parent, ox, oy, clip, clip, fill, true});
  for (const Control* c : Scene::paintOrder(parent)) {
    if (!c->visible()) continue;
    const std::int64_t ax = std::int64_t{ox} + c->left(), ay = std::int64_t{oy} + c->top();
    Rect extent = clip.intersect(Rect::at(ax, ay, c->width(), c->height()));
    if (c->kind() == Kind::Picture) {
      if (!c->shownPicture()) continue;
      // Never stretched: a picture smaller than its rectangle draws only itself.
      extent = extent.intersect(Rect::at(ax, ay, c->shownPicture()->width(), c->shownPicture()->height()));
    }
    if (extent.empty()) continue;
    // Reaching into the clip, its corner lies less than an int's reach from it.
    const int x = static_cast<int>(ax), y = static_cast<int>(ay);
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
  // A translucent picture hides nothing of what lies beneath it.
  if (it.c->kind() == Kind::Picture && it.c->shownPicture() && it.c->shownPicture()->alpha < 255) return;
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
        if (p.x1 - p.x0 >= kMinHole) {
          keep_.push_back(p);
          unchanged_.push_back(p);
        }
    });
  }
  findMoves();
}

// A picture that only moved shows the same pixels again further on (the
// landscape and the road while driving). Where it is opaque and nothing lay
// above it in the last frame, nor lies above it now, its pixels are moved
// within the frame instead of drawn again from the picture.
void Compositor::findMoves() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Drawn* d = changed_[i];
    if (d && d != &kNew) addMoves(i, *d);
  }
}

void Compositor::addMoves(std::size_t i, const Drawn& d) {
  const Item& it = items_[i];
  if (it.face || it.c->kind() != Kind::Picture) return;
  const SpriteRef& sp = it.c->shownPicture();
  if (!sp || sp != d.sprite || sp->alpha < 255 || d.seeThrough != it.c->transparent()) return;
  const std::int64_t dx64 = std::int64_t{it.x} - d.x, dy64 = std::int64_t{it.y} - d.y;
  if (dx64 <= -lastWidth_ || dx64 >= lastWidth_ || dy64 <= -lastHeight_ || dy64 >= lastHeight_) return;
  const int dx = static_cast<int>(dx64), dy = static_cast<int>(dy64);
  const Rect reach = it.extent.intersect(shifted(d.extent, dx, dy));
  if (reach.x1 - reach.x0 < kMinHole || reach.empty()) return;
  pieces_.clear();
  if (!d.seeThrough) {
    pieces_.push_back(reach);
  } else {
    for (const Sprite::Block& b : sp->solid) {
      const Rect r = reach.intersect({it.x + b.x0, it.y + b.y0, it.x + b.x1, it.y + b.y1});
      if (r.x1 - r.x0 >= kMinHole && !r.empty()) pieces_.push_back(r);
    }
  }
  // Not where anything lies above it now, nor where anything lay above it.
  for (std::size_t j = i + 1; j < items_.size() && !pieces_.empty(); ++j) cutOut(pieces_, items_[j].extent);
  for (std::size_t k = static_cast<std::size_t>(&d - last_.data()) + 1; k < last_.size() && !pieces_.empty(); ++k)
    cutOut(pieces_, shifted(last_[k].extent, dx, dy));
  // Moved in this order, a piece never takes its pixels from where an
  // earlier move put others: that part of it is drawn instead. Pieces
  // nearer the way the picture goes move first, so that little is lost.
  std::sort(pieces_.begin(), pieces_.end(), [dx, dy](const Rect& a, const Rect& b) {
    return std::int64_t{a.x0} * dx + std::int64_t{a.y0} * dy < std::int64_t{b.x0} * dx + std::int64_t{b.y0} * dy;
  });
  // Along its rows a flat-coloured picture mostly shows what it showed.
  const Sameness* same = dy == 0 && dx != 0 ? &sameness(sp, dx, d.seeThrough) : nullptr;
  cut_.assign(pieces_.begin(), pieces_.end());
  while (!cut_.empty()) {
    const Rect p = cut_.back();
    cut_.pop_back();
    if (p.x1 - p.x0 < kMinHole || p.empty()) continue;
    bool clear = true;
    for (const Move& m : moves_) {
      const Rect spoilt = shifted(m.to, dx, dy);
      if (p.intersect(spoilt).empty()) continue;
      pieces_.assign(1, p);
      cutOut(pieces_, spoilt);
      cut_.insert(cut_.end(), pieces_.begin(), pieces_.end());
      clear = false;
      break;
    }
    if (!clear) continue;
    Move m{p, dx, dy};
    if (dx == 0 && dy == 0) {
      unchanged_.push_back(p);
    } else if (same) {
      // Where the pixel itself showed the picture before, too.
      const Rect zone = p.intersect(shifted(p, -dx, 0));
      m.stillFrom = static_cast<std::uint32_t>(unchanged_.size());
      for (const Sprite::Block& b : same->blocks) {
        const Rect u = zone.intersect({it.x + b.x0, it.y + b.y0, it.x + b.x1, it.y + b.y1});
        if (!u.empty() && std::int64_t{u.x1 - u.x0} * (u.y1 - u.y0) >= kMinUnchanged) unchanged_.push_back(u);
      }
      m.stillTo = static_cast<std::uint32_t>(unchanged_.size());
    }
    moves_.push_back(m);
  }
}

namespace {
// Where a picture moved `dx` along its rows shows what it showed there before.
std::unique_ptr<Sameness> findSameness(const SpriteRef& sp, int dx, bool seeThrough) {
  auto out = std::make_unique<Sameness>();
  out->sprite = sp;
  out->dx = dx;
  out->seeThrough = seeThrough;
  const Sprite& s = *sp;
  const int w = s.width(), h = s.height();
  // A pixel q shows now what q + dx showed before.
  const int from = std::max(0, -dx), to = std::min(w, w - dx);
  std::vector<std::uint32_t> rowRuns;
  std::vector<Compositor::Interval> runs;
  rowRuns.reserve(static_cast<std::size_t>(h) + 1);
  for (int y = 0; y < h; ++y) {
    rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
    const std::uint32_t* row = &s.image.pixels[static_cast<std::size_t>(y) * w];
    auto same = [&](int q) { return row[q] == row[q + dx] && (!seeThrough || row[q] != s.key); };
    for (int q = from; q < to;) {
      while (q < to && !same(q)) ++q;
      const int start = q;
      while (q < to && same(q)) ++q;
      if (q - start >= kMinHole) runs.push_back({start, q});
    }
  }
  rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
  // Rectangles of them, grown down while the rows below keep most of their
  // width; one that would narrow after a few rows ends and a narrower one
  // starts below it.
  struct Open {
    int x0, x1, y0;
  };
  std::vector<Open> open, next;
  std::vector<Compositor::Interval> covered;
  auto close = [&](const Open& o, int y) {
    if (y - o.y0 >= 2) out->blocks.push_back({o.x0, o.y0, o.x1, y});
  };
  for (int y = 0; y <= h; ++y) {
    next.clear();
    covered.clear();
    const std::uint32_t r0 = y < h ? rowRuns[y] : 0, r1 = y < h ? rowRuns[y + 1] : 0;
    for (const Open& o : open) {
      int a = 0, b = 0;
      for (std::uint32_t i = r0; i < r1; ++i) {
        const int ia = std::max(o.x0, runs[i].a), ib = std::min(o.x1, runs[i].b);
        if (ib - ia > b - a) a = ia, b = ib;
      }
      if (b - a < kMinHole || (b - a) * 4 < (o.x1 - o.x0) * 3) {
        close(o, y);
        continue;
      }
      if (b - a < o.x1 - o.x0 && y - o.y0 >= 8) {
        close(o, y);
        next.push_back({a, b, y});
      } else {
        next.push_back({a, b, o.y0});
      }
      covered.push_back({a, b});
    }
    std::sort(covered.begin(), covered.end(),
              [](const Compositor::Interval& l, const Compositor::Interval& r) { return l.a < r.a; });
    for (std::uint32_t i = r0; i < r1; ++i) {
      int a = runs[i].a;
      const int b = runs[i].b;
      auto start = [&](int x0, int x1) {
        if (x1 - x0 >= kMinHole) next.push_back({x0, x1, y});
      };
      for (const Compositor::Interval& c : covered) {
        if (c.b <= a || c.a >= b) continue;
        start(a, c.a);
        a = std::max(a, c.b);
      }
      start(a, b);
    }
    open.swap(next);
  }
  return out;
}
}  // namespace

// What a picture moved by `dx` shows unchanged, worked out once for each
// picture and step while they are in use.
const Sameness& Compositor::sameness(const SpriteRef& sprite, int dx, bool seeThrough) {
  for (std::size_t n = sameness_.size(); n-- > 0;) {
    const Sameness& s = *sameness_[n];
    if (s.sprite != sprite || s.dx != dx || s.seeThrough != seeThrough) continue;
    std::rotate(sameness_.begin() + static_cast<std::ptrdiff_t>(n), sameness_.begin() + static_cast<std::ptrdiff_t>(n) + 1,
                sameness_.end());
    return *sameness_.back();
  }
  sameness_.push_back(findSameness(sprite, dx, seeThrough));
  return *sameness_.back();
}

// The damage without the larger rectangles that show what they showed: what
// the platform must bring to the screen.
void Compositor::findShownDamage() {
  shown_.assign(damage_.begin(), damage_.end());
  for (const Rect& u : unchanged_)
    if (std::int64_t{u.x1 - u.x0} * (u.y1 - u.y0) >= kMinUnchanged) cutOut(shown_, u);
}

// Moves the pixels found by findMoves, in order; they are kept as they are
// by the drawing that follows.
void Compositor::moveRows(Frame& frame) {
  for (const Move& m : moves_) {
    const Rect& r = m.to;
    const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(r.x1 - r.x0);
    if (m.stillFrom < m.stillTo) {
      for (int y = r.y0; y < r.y1; ++y) moveAlongRow(frame.row(y), y, m);
    } else if (m.dx != 0 || m.dy != 0) {
      // Rows taken from below are moved from the top down, and the other way round.
      if (m.dy > 0) {
        for (int y = r.y1; y-- > r.y0;) std::memmove(frame.row(y) + r.x0, frame.row(y - m.dy) + (r.x0 - m.dx), bytes);
      } else {
        for (int y = r.y0; y < r.y1; ++y) std::memmove(frame.row(y) + r.x0, frame.row(y - m.dy) + (r.x0 - m.dx), bytes);
      }
    }
    keep_.push_back(r);
    moved_ += std::int64_t{r.x1 - r.x0} * (r.y1 - r.y0);
  }
}

// A row of a move along the rows, leaving alone the rectangles that show
// what they showed; taken the way the pixels go, each span reads only pixels
// not yet written or unchanged.
void Compositor::moveAlongRow(std::uint32_t* row, int y, const Move& m) {
  const Rect& r = m.to;
  still_.clear();
  for (std::uint32_t i = m.stillFrom; i < m.stillTo; ++i)
    if (unchanged_[i].y0 <= y && y < unchanged_[i].y1) still_.push_back({unchanged_[i].x0, unchanged_[i].x1});
  std::sort(still_.begin(), still_.end(), [](const Interval& l, const Interval& k) { return l.a < k.a; });
  auto move = [&](int a, int b) {
    if (b > a) std::memmove(row + a, row + (a - m.dx), sizeof(std::uint32_t) * static_cast<std::size_t>(b - a));
  };
  if (m.dx < 0) {
    int at = r.x0;
    for (const Interval& s : still_) {
      move(at, s.a);
      at = s.b;
    }
    move(at, r.x1);
  } else {
    int at = r.x1;
    for (std::size_t i = still_.size(); i-- > 0;) {
      move(still_[i].b, at);
      at = still_[i].a;
    }
    move(r.x0, at);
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

}  // namespace kz
