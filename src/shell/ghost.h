// The best run of the shift being driven, driven beside it as a ghost: its
// bus drawn translucent where it was on the line at the same moment of its
// shift, ahead of ours or behind, and at each stop the gap to it. The best
// drive is played through once, headless, when the shift is set up; after
// that the ghost is only read, so it never touches the drive itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/drive_file.h"
#include "shell/line20.h"

namespace kz {

class AssetStore;
class Game;
class TextMetrics;

struct GhostRun {
  static constexpr int kStepMs = 50;
  std::vector<std::int32_t> distance;  // at every kStepMs of its shift, from its set-up on
  std::vector<std::optional<int>> departures;  // shift clock seconds, one for each stop
  std::string busPicture;  // its bus in its livery
};

// Plays a drive through to its end and notes where its bus was and when it
// left each stop; nothing when the drive holds no shift.
std::optional<GhostRun> traceGhost(const Drive& d, AssetStore& assets, TextMetrics* metrics);

// The best run of the shift the set-up just started, when one is kept and
// the ghost is on.
void startGhost(Game& g);
// After every handler: the ghost's bus follows the clock, and the pause's
// switch says whether it is on.
void followGhost(Game& g);
// The gap of the stop departed last to the best run's departure there (s),
// when both left it.
std::optional<int> ghostGap(const Game& g);
// The words for a gap: "−0:12 proti rekordu".
std::string gapText(int seconds);

}  // namespace kz
