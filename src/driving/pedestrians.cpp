#include "driving/pedestrians.h"

namespace kz {

namespace {

struct ThrottleBand {
  std::int32_t from;  // lowest throttle of the band
  int step;
};
// A throttle below 0 or above 200 never comes from the buttons; it takes the
// nearest band.
constexpr ThrottleBand kBands[] = {{0, 0}, {4, 2}, {60, 4}, {100, 6}, {181, 8}};

// A walker's own pixels per traffic tick on top of the scene's drift.
constexpr int pace(Walks w) { return w == Walks::Left ? -1 : w == Walks::Right ? 1 : 0; }

}  // namespace

int sceneStep(std::int32_t throttle) {
  int step = kBands[0].step;
  for (const ThrottleBand& b : kBands)
    if (throttle >= b.from) step = b.step;
  return step;
}

void walkPedestrians(Game& g, int step) {
  for (const Pedestrian& p : kPedestrians) (g.c.*p.control)->moveBy(pace(p.walks) - step);
}

void bringBackPedestrians(Game& g) {
  for (const Pedestrian& p : kPedestrians) {
    Control& c = *(g.c.*p.control);
    if (c.left() < p.reentryBound) c.setLeft(plus(g.v.pedestrianRespawnX, p.reentryOffset));
  }
}

void loadWalkPictures(Game& g, bool first) {
  for (const Pedestrian& p : kPedestrians)
    if (p.walks != Walks::Stands) g.loadPicture(*(g.c.*p.control), first ? p.firstPicture : p.secondPicture);
}

}  // namespace kz
