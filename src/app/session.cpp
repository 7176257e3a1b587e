#include "app/session.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "shell/handlers.h"
#include "shell/tempo.h"

namespace kz {

Session::Session(const SessionOptions& opt) : assets_(opt.dataRoot), errors_(&box_), opt_(opt) {
  errors_.setRecording(opt.recordErrors);
  registerBuiltins(assets_);
  game_ = std::make_unique<Game>(services());
  game_->dispatch(FormCreate);
  startLoop();
}

Services Session::services() {
  std::string settingsProblem;
  Settings settings = loadSettings(opt_.settingsPath, &settingsProblem);
  return Services{assets_,
                  sound_,
                  errors_,
                  &fonts_,
                  opt_.savePath,
                  opt_.seed ? *opt_.seed : timeSeed(),
                  opt_.shippedSavePath,
                  settings,
                  opt_.settingsPath,
                  &layers_,
                  settingsProblem,
                  opt_.keepDrives};
}

void Session::startLoop() {
  LoopPace pace;
  pace.realClock = false;
  real_ = now();
  loop_ = std::make_unique<GameLoop>(*game_, fonts_, pace, real_);
}

void Session::startReplay(Drive d) {
  replay_.emplace(std::move(d));
  Services s = services();
  replay_->prepare(s);
  loop_.reset();
  game_ = std::make_unique<Game>(s);
  game_->dispatch(FormCreate);
  replay_->begin(*game_);
  startLoop();
}

void Session::wait(std::int64_t ms) {
  // A replay runs on the game's own clock, which its inputs are stamped with.
  if (replay_) {
    real_ += ms;
    replay_->runTo(*game_, now() + ms);
    return;
  }
  // At 1x with the fast key up the game clock keeps the virtual one's pace
  // throughout, and one turn runs it all. Otherwise the rate may change
  // within the wait (the doors' exchange ends, the drive stops): turns of a
  // few milliseconds follow it.
  const std::int64_t until = real_ + ms;
  constexpr std::int64_t kTurnMs = 5;
  while (real_ < until) {
    const bool steady = game_->settings.timeScale == 100 && !game_->held.held(kFastKey);
    real_ = steady ? until : std::min(until, real_ + kTurnMs);
    loop_->step(real_, nullptr);
  }
}

namespace {

// The centre of a control, in window coordinates. A control parked at the far
// end of the coordinates has its centre beyond them, far outside the window:
// the point is kept there rather than wrapped round into it.
std::pair<int, int> centre(const Control& c) {
  return {clampToInt(std::int64_t{c.absLeft()} + c.width() / 2), clampToInt(std::int64_t{c.absTop()} + c.height() / 2)};
}

}  // namespace

void Session::clickControl(const Control& c) {
  auto [x, y] = centre(c);
  game_->click(x, y);
}

void Session::moveToControl(const Control& c) {
  auto [x, y] = centre(c);
  game_->mouseMove(x, y);
}

const Frame& Session::wholeFrame() {
  loop_->compositor().invalidate();
  return frame();
}

const Frame& Session::frame() {
  loop_->compositor().compose(game_->scene, frame_);
  game_->scene.clearDirty();
  return frame_;
}

}  // namespace kz
