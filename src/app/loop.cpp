#include "app/loop.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/road_sound.h"
#include "shell/tempo.h"
#include "toolkit/clock.h"

namespace kz {

namespace {

enum class KeyDoes { Volume, Fullscreen };
struct FunctionKey {
  int n;
  KeyDoes does;
  VolumeLayer layer;
  int step;
  bool repeats;  // held down, the key's auto-repeat counts as more presses
};
// clang-format off
constexpr FunctionKey kFunctionKeys[] = {
    {5,  KeyDoes::Volume, VolumeLayer::Engine,        -10, true},
    {6,  KeyDoes::Volume, VolumeLayer::Engine,        +10, true},
    {7,  KeyDoes::Volume, VolumeLayer::Announcements, -10, true},
    {8,  KeyDoes::Volume, VolumeLayer::Announcements, +10, true},
    {9,  KeyDoes::Volume, VolumeLayer::Effects,       -10, true},
    {10, KeyDoes::Volume, VolumeLayer::Effects,       +10, true},
    {11, KeyDoes::Fullscreen, {},                      0, false},
};
// clang-format on

}  // namespace

GameLoop::GameLoop(Game& game, FontSystem& fonts, const LoopPace& pace, std::int64_t now)
    : game_(game),
      pace_(pace),
      pad_(pace.padRhythm),
      compositor_(fonts),
      stats_(pace.started, now),
      realAt_(now),
      gameAt_(now) {}

std::int64_t GameLoop::gameTime(std::int64_t real) const {
  return gameAt_ + (std::max<std::int64_t>(0, real - realAt_) * scale_ + carry_) / 100;
}

std::int64_t GameLoop::realTime(std::int64_t game) const {
  if (game <= gameAt_) return realAt_;
  return realAt_ + ((game - gameAt_) * 100 - carry_ + scale_ - 1) / scale_;
}

std::int64_t GameLoop::step(std::int64_t now, Screen* screen) {
  // The game clock moves on at the rate the game asks for as this turn
  // begins: only input between the turns can have changed it, and a turn
  // that changes it ends within a few milliseconds of game time.
  scale_ = timeScale(game_);
  const std::int64_t units = std::max<std::int64_t>(0, now - realAt_) * scale_ + carry_;
  gameAt_ += units / 100;
  carry_ = units % 100;
  realAt_ = std::max(realAt_, now);
  const std::int64_t game = gameAt_;
  const bool merge = pace_.realClock && TimerPacing::merge(game_.scene.scheduler(), game);
  // Held pad controls and held keys press between the ticks, each press at
  // its own time.
  const auto nextPress = [this] {
    const std::int64_t pad = pad_.nextDue(), key = game_.held.nextDue();
    return pad < 0 ? key : key < 0 ? pad : std::min(pad, key);
  };
  for (std::int64_t due; !game_.closed() && (due = nextPress()) >= 0 && due <= game;) {
    game_.advance(due, merge);
    pad_.tick(game_, due);
    game_.held.tick(game_, due);
  }
  // Once the game has closed its time still moves on, with no handler run.
  game_.advance(game, merge);
  if (game_.closed()) return -1;
  stats_.turn(now, game_.scene.dirty());
  if (screen && (game_.scene.dirty() || exposed_) && now >= nextFrame_) {
    const std::uint64_t t0 = stats_.clock();
    screen->show(compositor_, game_.scene, exposed_, stats_);
    game_.scene.clearDirty();
    stats_.presented(now, pace_.refreshHz > 0 ? (1000 + pace_.refreshHz - 1) / pace_.refreshHz : 0, t0);
    exposed_ = false;
    nextBeat(now);
  }
  return nextWake(now);
}

// Beat k at beatsFrom_ + k * 1000 / refreshHz ms, rounded up to the clock's
// millisecond: frames 17, 17 and 16 ms apart at 60 Hz, exactly 60 a second.
// A frame shown a beat or more late (nothing changed for a while, or the
// machine stalled) starts the beats again from itself.
void GameLoop::nextBeat(std::int64_t now) {
  const std::int64_t hz = pace_.refreshHz;
  if (hz <= 0) {
    nextFrame_ = now;
    return;
  }
  const auto at = [&](std::int64_t k) { return beatsFrom_ + (k * 1000 + hz - 1) / hz; };
  if (now >= at(beat_ + 1)) beatsFrom_ = now, beat_ = 0;
  nextFrame_ = at(++beat_);
}

// The next timer tick, gamepad repeat or held key's press, or the next frame
// while a change waits to be shown, in real time.
std::int64_t GameLoop::nextWake(std::int64_t now) const {
  std::int64_t wake = pace_.realClock ? TimerPacing::nextWake(game_.scene.scheduler(), gameAt_)
                                      : game_.scene.scheduler().nextDue();
  const auto sooner = [&wake](std::int64_t t) { wake = wake < 0 ? t : std::min(wake, t); };
  if (pad_.nextDue() >= 0) sooner(pad_.nextDue());
  if (game_.held.nextDue() >= 0) sooner(game_.held.nextDue());
  if (wake >= 0) wake = std::max(now, realTime(wake));
  // Timers woken a millisecond before the refresh's beat wait for it: the
  // ticks run in the same order either way, and the turn shows their frame.
  if (wake >= 0 && nextFrame_ > wake && nextFrame_ - wake <= 1) wake = nextFrame_;
  if (game_.scene.dirty() || exposed_) sooner(nextFrame_);
  return wake;
}

bool GameLoop::functionKey(int n, bool repeat, Screen* screen) {
  const FunctionKey* k =
      std::find_if(std::begin(kFunctionKeys), std::end(kFunctionKeys), [n](const FunctionKey& f) { return f.n == n; });
  if (k == std::end(kFunctionKeys) || (repeat && !k->repeats) || game_.closed()) return false;
  if (k->does == KeyDoes::Volume) {
    setVolume(game_, k->layer, volume(game_, k->layer) + k->step);
    return true;
  }
  if (!screen || !screen->canSwitchFullscreen()) return false;
  const bool on = !screen->fullscreen();
  screen->setFullscreen(on);
  expose();
  game_.settings.fullscreen = on;
  game_.keepSettings();
  return true;
}

}  // namespace kz
