// random(n): one seeded generator for every draw of the game, so a run with a
// seed repeats exactly.
#pragma once

#include <cstdint>

namespace kz {

class Random {
 public:
  void seed(std::uint32_t s) { state_ = s; }
  // Uniform in [0, n); 0 when n is 0 or less.
  std::int32_t operator()(std::int32_t n) {
    state_ = state_ * 0x08088405u + 1u;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(n)) >> 32);
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace kz
