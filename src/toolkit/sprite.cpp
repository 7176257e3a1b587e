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

}  // namespace kz
