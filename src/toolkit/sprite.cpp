#include "toolkit/sprite.h"

namespace kz {

Sprite::Sprite(Image img) : image(std::move(img)) {
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0) {
    rowRuns.assign(1, 0);
    return;
  }
  key = image.pixels[static_cast<std::size_t>(h - 1) * w];
  rowRuns.reserve(h + 1);
  solidRow.assign(static_cast<std::size_t>(h), 0);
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
    const std::size_t first = rowRuns.back();
    solidRow[static_cast<std::size_t>(y)] = runs.size() == first + 1 && runs[first].x == 0 && runs[first].len == w;
  }
  rowRuns.push_back(static_cast<std::uint32_t>(runs.size()));
}

}  // namespace kz
