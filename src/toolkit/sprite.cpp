#include "toolkit/sprite.h"

#include <algorithm>

namespace kz {

Sprite::Sprite(Image img) : image(std::move(img)) {
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0) {
    rowRuns.assign(1, 0);
    return;
  }
  key = image.pixels[static_cast<std::size_t>(h - 1) * w];
  rowRuns.reserve(h + 1);
  for (int y = 0; y < h; ++y) {
    rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
    const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * w];
    int x = 0;
    while (x < w) {
      while (x < w && row[x] == key) ++x;
      int start = x;
      while (x < w && row[x] != key && x - start < 65535) ++x;
      if (x > start) runs.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(x - start)});
    }
  }
  rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
  findSolidBlocks();
}

// Grows blocks down from each row's longest run while the rows below keep
// most of its width opaque and are not much wider. A few large blocks say nearly all a picture
// hides; narrow ones are not worth keeping.
void Sprite::findSolidBlocks() {
  constexpr int kMinWidth = 32;
  Block cur{0, 0, 0, 0};
  auto close = [&](int y) {
    cur.y1 = y;
    if (cur.x1 - cur.x0 >= kMinWidth && cur.y1 > cur.y0) solid.push_back(cur);
    cur.x1 = cur.x0;
  };
  for (int y = 0; y < height(); ++y) {
    int a = 0, b = 0;
    for (std::uint32_t i = rowRuns[y]; i < rowRuns[y + 1]; ++i)
      if (runs[i].len > b - a) a = runs[i].x, b = runs[i].x + runs[i].len;
    if (cur.x1 > cur.x0) {
      const int ia = std::max(cur.x0, a), ib = std::min(cur.x1, b);
      const int width = cur.x1 - cur.x0;
      // Go on while the row keeps most of the block and offers not much more.
      if (ib - ia >= kMinWidth && (ib - ia) * 4 >= width * 3 && (b - a) * 2 <= width * 3) {
        cur.x0 = ia, cur.x1 = ib;
        continue;
      }
      close(y);
    }
    if (b - a >= kMinWidth) cur = {a, y, b, y};
  }
  if (cur.x1 > cur.x0) close(height());
}

SpriteRef shrunkToFit(const SpriteRef& s, int w, int h) {
  if (!s || (s->width() <= w && s->height() <= h) || w <= 0 || h <= 0) return s;
  const double scale = std::min(double(w) / s->width(), double(h) / s->height());
  const int sw = std::max(1, static_cast<int>(s->width() * scale)),
            sh = std::max(1, static_cast<int>(s->height() * scale));
  Image out;
  out.width = sw;
  out.height = h;
  out.pixels.assign(static_cast<std::size_t>(sw) * h, s->key);
  constexpr int kSamples = 4;  // per axis and new pixel
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      std::uint32_t r = 0, g = 0, b = 0, opaque = 0;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i) {
          const int sx = std::min(s->width() - 1, static_cast<int>((x + (i + 0.5) / kSamples) / scale));
          const int sy = std::min(s->height() - 1, static_cast<int>((y + (j + 0.5) / kSamples) / scale));
          const std::uint32_t p = s->image.at(sx, sy);
          if (p == s->key) continue;
          r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF, ++opaque;
        }
      if (opaque * 2 < kSamples * kSamples) continue;
      std::uint32_t p = 0xFF000000u | (r / opaque) << 16 | (g / opaque) << 8 | b / opaque;
      if (p == s->key) p ^= 1;  // an average that happens to be the see-through colour
      out.pixels[static_cast<std::size_t>(h - sh + y) * sw + x] = p;
    }
  out.pixels[static_cast<std::size_t>(h - 1) * sw] = s->key;  // the see-through colour stays the bottom-left pixel's
  return std::make_shared<const Sprite>(std::move(out));
}

SpriteRef translucent(const SpriteRef& s, std::uint8_t alpha) {
  if (!s) return s;
  auto t = std::make_shared<Sprite>(*s);
  t->alpha = alpha;
  if (alpha < 255) t->solid.clear();
  return t;
}

}  // namespace kz
