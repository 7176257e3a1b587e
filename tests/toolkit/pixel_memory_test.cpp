#include "toolkit/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "toolkit/image.h"

namespace kz::test {
namespace {

// Pictures of every size come and go in a random order; each keeps its own
// pixels, none overlaps another, and when all are gone the pools hold nothing.
TEST(PixelMemory, PicturesComeAndGoWithoutTouchingEachOther) {
  const PixelPoolUse before = pixelPoolUse();
  std::mt19937 rng(7);
  // From a few pixels to more than a pool holds, around the pooling threshold.
  const std::size_t sizes[] = {1, 100, 16383, 16384, 16385, 300000, 1'000'000, 5'000'000, 9'000'000};
  struct Held {
    Pixels px;
    std::uint32_t tag;
  };
  std::vector<Held> held;
  std::uint32_t tag = 0;
  const auto intact = [](const Held& h) {
    return std::all_of(h.px.begin(), h.px.end(), [&](std::uint32_t p) { return p == h.tag; });
  };
  for (int step = 0; step < 160; ++step) {
    if (held.empty() || rng() % 3 != 0) {
      const std::size_t n = sizes[rng() % std::size(sizes)];
      ++tag;
      held.push_back({Pixels(n, tag), tag});
    } else {
      const std::size_t k = rng() % held.size();
      ASSERT_TRUE(intact(held[k])) << "a picture of " << held[k].px.size() << " pixels was written over";
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  for (const Held& h : held) ASSERT_TRUE(intact(h)) << "a picture of " << h.px.size() << " pixels was written over";
  // Overlap checked by address as well: a picture written over by a later
  // one of the same tag would pass the check above.
  std::vector<std::pair<const std::uint32_t*, const std::uint32_t*>> spans;
  for (const Held& h : held) spans.emplace_back(h.px.data(), h.px.data() + h.px.size());
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
  held.clear();
  const PixelPoolUse after = pixelPoolUse();
  EXPECT_EQ(after.used, before.used);
  // Emptied pools go back to the system but one, which the next picture uses.
  EXPECT_LE(after.mapped, std::max<std::size_t>(before.mapped, std::size_t{32} << 20));
}

// A freed picture's memory is taken again by the next picture that fits, so
// decoding pictures in turn does not grow the pools.
TEST(PixelMemory, FreedMemoryIsUsedAgain) {
  const PixelPoolUse before = pixelPoolUse();
  for (int i = 0; i < 50; ++i) {
    Pixels a(400'000, 1u), b(250'000, 2u);
    ASSERT_EQ(a[399'999], 1u);
    ASSERT_EQ(b[0], 2u);
  }
  EXPECT_EQ(pixelPoolUse().used, before.used);
  EXPECT_LE(pixelPoolUse().mapped, std::max<std::size_t>(before.mapped, std::size_t{32} << 20));
}

}  // namespace
}  // namespace kz::test
