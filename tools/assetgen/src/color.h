// Colours as doubles 0..1, with the few mixing helpers the art needs.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ag {

struct Rgb {
  double r = 0, g = 0, b = 0;
  constexpr bool operator==(const Rgb&) const = default;
};

constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

constexpr Rgb lighter(Rgb c, double t) { return mix(c, Rgb{1, 1, 1}, t); }
constexpr Rgb darker(Rgb c, double t) { return mix(c, Rgb{0, 0, 0}, t); }

// The ink of outlines: a deep, slightly violet darkening of the fill, so that
// outlines stay in the family of the colour they surround.
constexpr Rgb ink(Rgb c) { return mix(c, Rgb{0.09, 0.07, 0.13}, 0.72); }

}  // namespace ag
