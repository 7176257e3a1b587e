#include "shell/road_sound.h"

#include <algorithm>

#include "shell/activity.h"
#include "shell/door_state.h"
#include "shell/game.h"
#include "shell/guide.h"
#include "shell/line20.h"

namespace kz {

namespace {

constexpr const char* kBrakeAir = "Zvuky/Brzda.wav";
constexpr const char* kOpeningAir = "Zvuky/VzduchOtevreni.wav";
constexpr const char* kClosingAir = "Zvuky/VzduchZavreni.wav";
// A drive ended by a rule: a gong of its own on the air layer, after the road
// has fallen silent, while the design's channel plays what it plays.
constexpr const char* kRuleStop = "Zvuky/KonecJizdy.wav";
constexpr std::int32_t kTopThrottle = 200;

// clang-format off
// The engine from idle to the top speed: its pitch (rate) and loudness
// (gain). Coasting, the engine works less and sounds softer.
constexpr double kIdleRate = 1.0,  kTopRate = 2.2;
constexpr double kIdleGain = 0.5,  kTopGain = 1.0;
constexpr double kCoastingGain = 0.8;
// clang-format on
// The engine is off load once the throttle has not been pressed for a second.
constexpr std::int64_t kCoastingAfterMs = 1000;

const char* engineOf(const Mission& m) {
  return m.model == BusModel::IrisbusCitelis ? "Zvuky/MotorCitelis.wav" : "Zvuky/MotorKarosa.wav";
}

void followEngine(Game& g, RoadSound& s, const Mission& m) {
  const bool coasting = s.moving && g.scene.scheduler().now() - s.lastRise >= kCoastingAfterMs;
  const double speed = s.moving ? std::clamp(g.v.throttle, 0, kTopThrottle) / double(kTopThrottle) : 0.0;
  const double rate = kIdleRate + (kTopRate - kIdleRate) * speed;
  const double gain = (kIdleGain + (kTopGain - kIdleGain) * speed) * (coasting ? kCoastingGain : 1.0);
  const char* engine = engineOf(m);
  if (engine == s.engine && rate == s.rate && gain == s.gain) return;
  s.engine = engine;
  s.rate = rate;
  s.gain = gain;
  g.layers.engine(engine, rate, gain);
}

// A shift starts: the road sound takes the game as mission set-up left it.
void startDrive(Game& g, RoadSound& s) {
  s.driving = true;
  s.moving = false;
  s.lastRise = g.scene.scheduler().now();
  s.throttle = g.v.throttle;
  s.doorState = g.v.doorState;
  s.stopIndex = g.v.stopIndex;
  s.stopPhase = g.v.stopPhase;
  // The first stop is shown from the start.
  if (g.v.stopIndex == 1) g.layers.announce(g.line.artPath(announcementPath(1)));
}

void endDrive(Game& g, RoadSound& s) {
  s.driving = false;
  s.engine.clear();
  g.layers.silence();
  if (activity(g) == Activity::Stopped) g.layers.air(kRuleStop);
}

}  // namespace

void followRoad(Game& g) {
  RoadSound& s = g.road;
  const Vars& v = g.v;
  // Every end of a drive brings the main menu back over the scene.
  const Mission* m = g.line.mission(v.missionNumber);
  const bool driving = m && onTheRoad(activity(g));
  if (driving != s.driving) {
    if (!driving) return endDrive(g, s);
    startDrive(g, s);
  }
  if (!driving) return;

  const bool moving = g.t.tJedem->enabled();
  if (s.moving && !moving) g.layers.air(kBrakeAir);
  s.moving = moving;
  if (v.throttle > s.throttle) s.lastRise = g.scene.scheduler().now();
  s.throttle = v.throttle;
  followEngine(g, s, *m);

  if (s.doorState == kDoorsClosed && v.doorState != kDoorsClosed) g.layers.air(kOpeningAir);
  if (s.doorState != kDoorsClosing && v.doorState == kDoorsClosing) g.layers.air(kClosingAir);
  s.doorState = v.doorState;

  // A closing has shown the next stop; after the shift's last stop there is
  // none to announce.
  if (v.stopIndex > s.stopIndex && v.stopIndex >= 1 && v.stopIndex <= m->lastStop)
    g.layers.announce(g.line.artPath(announcementPath(v.stopIndex)));
  s.stopIndex = v.stopIndex;

  // The route sets up the stop ahead; when it is the shift's last, say so.
  if (s.stopPhase <= 0 && v.stopPhase > 0 && v.stopIndex == m->lastStop) g.layers.announce(g.line.artPath(kTerminusAnnouncement));
  s.stopPhase = v.stopPhase;
}

namespace {
int Settings::*volumeOf(VolumeLayer layer) {
  switch (layer) {
    case VolumeLayer::Engine:
      return &Settings::volumeEngine;
    case VolumeLayer::Announcements:
      return &Settings::volumeAnnouncements;
    case VolumeLayer::Effects:
      break;
  }
  return &Settings::volumeEffects;
}
}  // namespace

int volume(const Game& g, VolumeLayer layer) { return g.settings.*volumeOf(layer); }

void applyVolumes(Game& g) {
  g.layers.setVolumes(g.settings.volumeEngine, g.settings.volumeAnnouncements, g.settings.volumeEffects);
}

void setVolume(Game& g, VolumeLayer layer, int percent) {
  g.settings.*volumeOf(layer) = std::clamp(percent, 0, 100);
  g.recording.input(g, InputKind::Volume, static_cast<std::int32_t>(layer), g.settings.*volumeOf(layer));
  applyVolumes(g);
  g.keepSettings();
  showVolume(g, layer);
}

}  // namespace kz
