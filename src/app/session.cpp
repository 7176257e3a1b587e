#include "app/session.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "shell/handlers.h"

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
  loop_ = std::make_unique<GameLoop>(*game_, fonts_, pace, now());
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
  const std::int64_t until = now() + ms;
  // A replay's inputs come from its file, each at its time; between them the
  // loop turns as in any run.
  if (replay_)
    for (std::int64_t at; (at = replay_->nextInput()) >= 0 && at <= until;) {
      loop_->step(at, nullptr);
      replay_->runTo(*game_, at);
    }
  loop_->step(until, nullptr);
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
