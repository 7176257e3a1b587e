// The compositor's promise after any change: its frame equals one drawn
// whole from scratch, and every pixel that changed since `before` lies
// inside the damage it reports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "toolkit/compose.h"

namespace kz {

// Counts in `changed` the pixels that changed since `before`.
inline ::testing::AssertionResult keptAsDrawnWhole(FontSystem& fonts, const Scene& scene, const Compositor& c,
                                                   const Frame& kept, const Frame& before, std::int64_t* changed = nullptr) {
  Compositor whole(fonts);
  Frame fresh;
  whole.compose(scene, fresh);
  for (int y = 0; y < kept.height; ++y) {
    for (int x = 0; x < kept.width; ++x) {
      const std::uint32_t now = kept.row(y)[x];
      if (now != fresh.row(y)[x]) return ::testing::AssertionFailure() << "a wrong pixel at " << x << "," << y;
      if (now == before.row(y)[x]) continue;
      if (changed) ++*changed;
      bool inside = false;
      for (const Rect& d : c.damage()) inside |= x >= d.x0 && x < d.x1 && y >= d.y0 && y < d.y1;
      if (!inside) return ::testing::AssertionFailure() << "pixel " << x << "," << y << " changed outside the damage";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kz
