// The people waiting at a stop, People0 (nobody) to People39. Each count adds
// one person to the ones before, so boarding takes them away one by one.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "people.h"
#include "rng.h"

namespace ag {
namespace {

struct Waiting {
  Outfit outfit;
  int row;  // 0 at the back
  double x;
  int facing;  // 0 towards the bus (left), 1 from behind, 2 the other way
};

std::vector<Waiting> waitingPeople() {
  static constexpr Rgb kSkins[] = {hex(0xF4D3B5), hex(0xF1C7A1), hex(0xE9B98F), hex(0xC98B5E), hex(0x8D5A3B)};
  static constexpr Rgb kHair[] = {hex(0x2A1E18), hex(0x5A3A22), hex(0xA0522D),
                                  hex(0xD9A441), hex(0xC8C8C8), hex(0x3B2A20)};
  static constexpr Rgb kTops[] = {hex(0xC9302C), hex(0x2F66B3), hex(0x3E9A4A), hex(0xF2C230),
                                  hex(0x8E5AA8), hex(0xF08A24), hex(0x6E7680), hex(0x1E9AA8),
                                  hex(0xE86A9A), hex(0xF2F0E8), hex(0x9C6B3F), hex(0x2A3550)};
  static constexpr Rgb kBottoms[] = {hex(0x2A3550), hex(0x3A3A44), hex(0x5C6470),
                                     hex(0x3A5C8C), hex(0x5A4A3A), hex(0x2A2A2E)};
  // Slots: fourteen at the front, thirteen in the middle, twelve at the back;
  // the first people spread out along the stop, later ones fill the gaps.
  std::vector<std::pair<int, double>> slots;
  for (int i : {6, 2, 10, 4, 12, 8, 0, 13, 5, 1, 9, 3, 11, 7}) slots.push_back({2, 12 + i * 19.0});
  for (int i : {5, 9, 1, 7, 11, 3, 12, 0, 6, 10, 2, 8, 4}) slots.push_back({1, 20 + i * 19.0});
  for (int i : {4, 8, 0, 10, 6, 2, 11, 5, 9, 1, 7, 3}) slots.push_back({0, 28 + i * 20.0});
  Rng r("People");
  std::vector<Waiting> out;
  // Neighbours in a row differ in their tops and hair, so that no two people
  // side by side look like one figure drawn twice.
  auto nextTo = [&](int row, double x) {
    std::vector<const Outfit*> near;
    for (const Waiting& w : out)
      if (w.row == row && std::abs(w.x - x) < 45) near.push_back(&w.outfit);
    return near;
  };
  for (auto [row, x] : slots) {
    Outfit o;
    o.skin = kSkins[r.below(5)];
    const std::vector<const Outfit*> near = nextTo(row, x);
    auto taken = [&](auto member, Rgb c) {
      return std::any_of(near.begin(), near.end(), [&](const Outfit* n) { return n->*member == c; });
    };
    do o.hair = kHair[r.below(6)];
    while (taken(&Outfit::hair, o.hair) && near.size() < 3);
    do o.top = kTops[r.below(12)];
    while (taken(&Outfit::top, o.top));
    o.bottom = kBottoms[r.below(6)];
    o.shoes = r.chance(0.3) ? hex(0xF2F2F2) : hex(0x2A2018);
    o.hairStyle = static_cast<Hair>(r.below(6));
    o.skirt = r.chance(0.25);
    o.hat = r.chance(0.22) ? static_cast<Hat>(1 + r.below(5)) : Hat::None;
    const Extra extras[] = {Extra::None,        Extra::None,      Extra::Backpack, Extra::Handbag,
                            Extra::ShoppingBag, Extra::Briefcase, Extra::Newspaper};
    o.extra = extras[r.below(7)];
    bool child = r.chance(0.12);
    o.height = child ? r.range(42, 50) : r.range(60, 70);
    o.build = r.range(0.9, 1.15);
    double scale = row == 2 ? 1.0 : row == 1 ? 0.93 : 0.86;
    o.height *= scale;
    int facing = r.chance(0.45) ? 0 : (r.chance(0.75) ? 1 : 2);
    out.push_back({o, row, x + r.range(-4, 4), facing});
  }
  return out;
}

Picture crowd(int count) {
  Canvas cv(281, 73, true);
  std::vector<Waiting> all = waitingPeople();
  std::vector<Waiting> shown(all.begin(), all.begin() + count);
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Waiting& a, const Waiting& b) { return a.row != b.row ? a.row < b.row : a.x < b.x; });
  for (const Waiting& w : shown) {
    const double foot = w.row == 2 ? 71.5 : w.row == 1 ? 67 : 63;
    if (w.facing == 1)
      drawStanding(cv.cr(), w.outfit, w.x, foot, true);
    else
      drawWalker(cv.cr(), w.outfit, w.x, foot, Pose::Stand, w.facing == 0);
  }
  return cv.finish();
}

}  // namespace

void addCrowds(Catalogue& c) {
  for (int n = 0; n <= 39; ++n)
    c.bmp(Tree::Data, "Zastavka/People" + std::to_string(n) + ".bmp", [n] { return crowd(n); });
}

}  // namespace ag
