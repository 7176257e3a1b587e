#include "shell/ghost.h"

#include <cstdio>
#include <cstdlib>

#include "shell/activity.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/recording.h"
#include "shell/replay.h"
#include "toolkit/platform.h"

namespace kz {

namespace {

class Unheard : public SoundPlayer {
 public:
  void play(const std::string&) override {}
};

// How much of what lies beneath the ghost shows through it.
constexpr std::uint8_t kGhostAlpha = 110;
constexpr std::int64_t kLongestShiftMs = 3LL * 3600 * 1000;

void setLeftIfNew(Control& c, int left) {
  if (c.left() != left) c.setLeft(left);
}

}  // namespace

std::optional<GhostRun> traceGhost(const Drive& d, AssetStore& assets, TextMetrics* metrics) {
  // No shift of the line takes hours: a file that says so brings no ghost.
  if (d.shift < 1 || d.end - d.start > kLongestShiftMs) return std::nullopt;
  Unheard sound;
  ErrorReporter errors;
  Replay replay(d);
  Services s{assets, sound, errors, metrics, "", 0, "", Settings{}, "", nullptr, "", false};
  replay.prepare(s);
  Game ghost(s);
  ghost.dispatch(FormCreate);
  replay.begin(ghost);
  replay.runTo(ghost, d.start);
  GhostRun run;
  run.busPicture = ghost.c.MainAutobus->pictureSource();
  for (std::int64_t t = d.start; t <= d.end; t += GhostRun::kStepMs) {
    replay.runTo(ghost, t);
    run.distance.push_back(ghost.v.distance);
  }
  for (const StopTimes& t : ghost.shift.stops) run.departures.push_back(t.departure);
  return run;
}

void startGhost(Game& g) {
  g.ghost.reset();
  g.ghostStart = g.scene.scheduler().now();
  g.c.imgDuch->hide();
  if (!g.settings.ghost || g.drivesDir.empty()) return;
  const int shift = g.v.missionNumber;
  if (shift < 1 || shift > 9) return;
  auto drive = loadDrive(bestDrivePath(g.assets.resolve(g.drivesDir), shift, g.line.number()));
  const Drive* d = std::get_if<Drive>(&drive);
  // A drive of another line never races this one.
  if (!d || d->shift != shift || d->line != g.line.number()) return;
  g.ghost = traceGhost(*d, g.assets, g.scene.metrics());
  if (!g.ghost || g.ghost->busPicture.empty()) return;
  g.attempt([&] {
    g.c.imgDuch->setPicture(translucent(g.assets.picture(g.ghost->busPicture), kGhostAlpha), g.ghost->busPicture);
  });
}

void followGhost(Game& g) {
  const std::string caption = std::string("Duch rekordu: ") + (g.settings.ghost ? "zapnuto" : "vypnuto");
  if (g.c.btnDuch->caption() != caption) g.c.btnDuch->setCaption(caption);
  Control& ghost = *g.c.imgDuch;
  const bool on = g.ghost && g.settings.ghost && g.shift.recording() && onTheRoad(activity(g)) && ghost.picture();
  if (!on) {
    if (ghost.visible()) ghost.hide();
    return;
  }
  const std::vector<std::int32_t>& path = g.ghost->distance;
  const std::int64_t step = (g.scene.scheduler().now() - g.ghostStart) / GhostRun::kStepMs;
  const std::int32_t there = path[static_cast<std::size_t>(std::clamp<std::int64_t>(step, 0, path.size() - 1))];
  // One unit of distance is one pixel of the road: the ghost stands as far
  // ahead of our bus as its distance is ahead of ours.
  const std::int64_t left = std::int64_t{g.c.MainAutobus->left()} + there - g.v.distance;
  const bool inView = left > -ghost.width() && left < g.scene.window().width();
  if (inView) setLeftIfNew(ghost, static_cast<int>(left));
  if (ghost.visible() != inView) ghost.setVisible(inView);
}

std::optional<int> ghostGap(const Game& g) {
  if (!g.ghost || !g.settings.ghost || !g.shift.mission) return std::nullopt;
  for (std::size_t i = g.shift.stops.size(); i-- > 0;) {
    const auto& mine = g.shift.stops[i].departure;
    if (!mine) continue;
    const auto& theirs = i < g.ghost->departures.size() ? g.ghost->departures[i] : std::nullopt;
    if (!theirs) return std::nullopt;
    return *mine - *theirs;
  }
  return std::nullopt;
}

std::string gapText(int seconds) {
  const int s = std::abs(seconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%d:%02d proti rekordu", seconds < 0 ? "\u2212" : seconds > 0 ? "+" : "\u00B1",
                s / 60, s % 60);
  return buf;
}

// The pause's switch: kept in the settings; on, the next set-up brings the
// ghost, and a drive under way gets it at once.
void btnDuchClick(Game& g) {
  g.settings.ghost = !g.settings.ghost;
  g.keepSettings();
  if (g.settings.ghost && !g.ghost && g.shift.recording()) {
    const std::int64_t started = g.ghostStart;
    startGhost(g);
    g.ghostStart = started;
  }
  followGhost(g);
}

}  // namespace kz
