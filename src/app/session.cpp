#include "app/session.h"

#include <chrono>

#include "shell/handlers.h"

namespace kz {

Session::Session(const SessionOptions& opt) : assets_(opt.dataRoot), errors_(&box_) {
  errors_.setRecording(opt.recordErrors);
  registerBuiltins(assets_);
  Services s{assets_,
             sound_,
             errors_,
             &fonts_,
             opt.savePath,
             opt.seed ? *opt.seed : timeSeed(),
             opt.shippedSavePath,
             opt.settingsPath.empty() ? Settings{} : loadSettings(opt.settingsPath),
             opt.settingsPath};
  game_ = std::make_unique<Game>(s);
  game_->dispatch(FormCreate);
}

void Session::wait(std::int64_t ms) {
  const std::int64_t until = now() + ms;
  // A held pad control repeats on the same virtual clock, between the ticks.
  for (std::int64_t due; (due = pad_.nextDue()) >= 0 && due <= until;) {
    game_->advance(due, false);
    pad_.tick(*game_, due);
  }
  game_->advance(until, false);
}

void Session::clickControl(const Control& c) { game_->click(c.absLeft() + c.width() / 2, c.absTop() + c.height() / 2); }

void Session::moveToControl(const Control& c) {
  game_->mouseMove(c.absLeft() + c.width() / 2, c.absTop() + c.height() / 2);
}

const Frame& Session::wholeFrame() {
  compositor_.invalidate();
  return frame();
}

const Frame& Session::frame() {
  compositor_.compose(game_->scene, frame_);
  game_->scene.clearDirty();
  return frame_;
}

}  // namespace kz
