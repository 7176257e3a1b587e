#include "toolkit/compose.h"

#include <algorithm>
#include <cstring>

namespace kz {

namespace {
constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x404040;

inline std::uint32_t blend(std::uint32_t dst, std::uint32_t rgb, unsigned a) {
  unsigned ia = 255 - a;
  unsigned r = (((rgb >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * ia + 127) / 255;
  unsigned g = (((rgb >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * ia + 127) / 255;
  unsigned b = ((rgb & 0xFF) * a + (dst & 0xFF) * ia + 127) / 255;
  return kOpaque | (r << 16) | (g << 8) | b;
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
  const TextMask& m = fonts_.render(font, text, mnemonic);
  Rect c = clip.intersect({x, y, x + m.width, y + m.height}).intersect({0, 0, f.width, f.height});
  if (c.empty()) return;
  for (int dy = c.y0; dy < c.y1; ++dy) {
    const std::size_t my = static_cast<std::size_t>(dy - y);
    const std::uint8_t* a = &m.alpha[my * m.width];
    std::uint32_t* dst = f.row(dy);
    const int from = std::max(c.x0, x + m.inkFrom[my]), to = std::min(c.x1, x + m.inkTo[my]);
    for (int dx = from; dx < to; ++dx) {
      unsigned av = a[dx - x];
      if (av == 0) continue;
      dst[dx] = av == 255 ? (kOpaque | color) : blend(dst[dx], color, av);
    }
  }
}

void Compositor::compose(const Scene& scene, Frame& frame) {
  const Control& w = scene.window();
  Rect clip{0, 0, std::min(frame.width, w.width()), std::min(frame.height, w.height())};
  if (clip.x1 < frame.width || clip.y1 < frame.height)
    for (int y = 0; y < frame.height; ++y) std::fill_n(frame.row(y), frame.width, kOpaque);
  paintChildren(w, 0, 0, clip, frame, w.color());
}

// The index of the topmost visible panel that covers all of `clip`, or -1.
// Nothing beneath it can show (the main menu hides the driving scene).
static int coveringPanel(const std::vector<Control*>& order, int ox, int oy, Rect clip) {
  for (std::size_t i = order.size(); i-- > 0;) {
    const Control* c = order[i];
    if (c->kind() != Kind::Panel || !c->visible()) continue;
    const int x = ox + c->left(), y = oy + c->top();
    if (x <= clip.x0 && y <= clip.y0 && x + c->width() >= clip.x1 && y + c->height() >= clip.y1)
      return static_cast<int>(i);
  }
  return -1;
}

// Fills the parts of `clip` that no picture among `order` will paint over
// with solid pixels: the window's black shows only where the scene has gaps,
// so a full driving view costs almost no fill at all.
void Compositor::fillUncovered(Frame& f, Rect clip, const std::vector<Control*>& order, int ox, int oy,
                               std::uint32_t rgb) {
  if (clip.empty()) return;
  const int rows = clip.y1 - clip.y0;
  if (static_cast<int>(rowSpans_.size()) < rows) rowSpans_.resize(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) rowSpans_[static_cast<std::size_t>(i)].clear();
  for (const Control* c : order) {
    if (c->kind() != Kind::Picture || !c->visible() || !c->picture()) continue;
    const Sprite& sp = *c->picture();
    const int x = ox + c->left(), y = oy + c->top();
    const Rect r = clip.intersect({x, y, x + std::min(c->width(), sp.width()), y + std::min(c->height(), sp.height())});
    if (r.empty()) continue;
    // A see-through picture covers only its rows without a see-through pixel.
    const std::uint8_t* solid = c->transparent() ? sp.solidRow.data() + (r.y0 - y) : nullptr;
    for (int yy = r.y0; yy < r.y1; ++yy)
      if (!solid || solid[yy - r.y0]) rowSpans_[static_cast<std::size_t>(yy - clip.y0)].emplace_back(r.x0, r.x1);
  }
  const std::uint32_t px = kOpaque | rgb;
  for (int y = clip.y0; y < clip.y1; ++y) {
    auto& spans = rowSpans_[static_cast<std::size_t>(y - clip.y0)];
    if (spans.size() > 1) std::sort(spans.begin(), spans.end());
    std::uint32_t* row = f.row(y);
    int x = clip.x0;
    for (const auto& [a, b] : spans) {
      if (a > x) std::fill(row + x, row + a, px);
      x = std::max(x, b);
    }
    if (x < clip.x1) std::fill(row + x, row + clip.x1, px);
  }
}

void Compositor::paintChildren(const Control& parent, int ox, int oy, Rect clip, Frame& f, std::uint32_t fill) {
  const auto order = Scene::paintOrder(parent);
  const int cover = coveringPanel(order, ox, oy, clip);
  if (cover < 0) paintFace(parent, ox, oy, clip, f, fill, order);
  for (std::size_t i = cover < 0 ? 0 : static_cast<std::size_t>(cover); i < order.size(); ++i) {
    const Control* c = order[i];
    if (c->visible()) paint(*c, ox + c->left(), oy + c->top(), clip, f);
  }
}

// What a window or panel draws under its children: its colour, a panel's
// bevel and centred caption.
void Compositor::paintFace(const Control& c, int x, int y, Rect clip, Frame& f, std::uint32_t fill,
                           const std::vector<Control*>& order) {
  fillUncovered(f, clip, order, x, y, fill);
  if (c.kind() != Kind::Panel) return;
  const Rect r{x, y, x + c.width(), y + c.height()};
  if (c.bevel()) bevel(f, clip, r, true);
  if (!c.caption().empty()) {
    const TextMask& m = fonts_.render(c.font(), c.caption());
    drawText(f, clip, x + (c.width() - m.width) / 2, y + (c.height() - m.height) / 2, c.font(), c.caption(), false,
             c.font().color);
  }
}

void Compositor::paint(const Control& c, int x, int y, Rect clip, Frame& f) {
  const Rect r{x, y, x + c.width(), y + c.height()};
  const Rect inner = clip.intersect(r);
  if (inner.empty()) return;
  switch (c.kind()) {
    case Kind::Window:
      break;
    case Kind::Picture:
      if (c.picture()) blitSprite(f, inner, x, y, *c.picture(), c.transparent());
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
    case Kind::Panel:
      paintChildren(c, x, y, inner, f, c.color());
      break;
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
      int gw = g ? g->width() : 0, tw = m ? m->width : 0;
      int gap = g && m ? 4 : 0;
      int cx = x + (c.width() - gw - gap - tw) / 2;
      if (g) {
        blitSprite(f, inner, cx, y + (c.height() - g->height()) / 2, *g, true);
        if (!c.enabled()) {
          // A disabled button's glyph is dimmed towards the face.
          Rect gr = inner.intersect({cx, y + (c.height() - g->height()) / 2, cx + gw,
                                     y + (c.height() - g->height()) / 2 + g->height()});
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
        while (i < line.size()) {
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

