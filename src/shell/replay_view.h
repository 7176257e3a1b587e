// Watching a recorded drive in the window: the drive's own game plays on the
// window's clock at 1x, 2x, 4x or 8x, or stands paused, under a bar that
// shows the speed and the keys. The watcher's input goes to the bar alone;
// the replayed game hears nothing but its recording. The session before the
// shift is played through silently first, so the watcher starts at the shift.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/game.h"
#include "shell/replay.h"
#include "toolkit/compose.h"

namespace kz {

class ReplayView {
 public:
  // `platform` holds the window's asset store, sound, layers, errors and
  // fonts; the drive's game gets them as the live one does.
  ReplayView(const Services& platform, FontSystem& fonts, Drive d);
  ~ReplayView();

  Game& game() { return *game_; }
  const Drive& drive() const { return replay_.drive(); }

  // Moves the drive on to the window's clock (ms on any clock that only
  // moves forward).
  void step(std::int64_t realMs);
  // When step() next has something to do, or -1 when nothing moves.
  std::int64_t nextWake(std::int64_t realMs) const;

  // The watcher's controls.
  void setSpeed(int factor);  // 1, 2, 4 or 8
  int speed() const { return speed_; }
  void togglePause();
  bool paused() const { return paused_; }
  void leave() { leaving_ = true; }
  // A click on the bar (window coordinates); elsewhere it does nothing.
  void click(int x, int y);
  // The watcher left, or the drive has ended and been shown a moment.
  bool done() const { return leaving_; }
  bool over() const { return replay_.over(*game_); }

  // The frame to show: the drive's with the bar over it, drawn whole.
  Frame& frame();
  // Something on screen changed since the last frame.
  bool dirty() const;

  // How long the end of the drive stays on screen.
  static constexpr std::int64_t kHoldEndMs = 3000;

 private:
  class Hush;
  void buildBar();
  void updateBar();

  std::unique_ptr<Hush> hush_;
  std::unique_ptr<Game> game_;
  Replay replay_;
  Compositor compositor_, barCompositor_;
  Scene bar_;
  Control* panel_ = nullptr;
  Control* title_ = nullptr;
  Control* clock_ = nullptr;
  Control* hint_ = nullptr;
  Control* speedButtons_[4] = {};
  Control* pauseButton_ = nullptr;
  Control* leaveButton_ = nullptr;
  Frame gameFrame_, barFrame_, out_;
  int speed_ = 1;
  bool paused_ = false, leaving_ = false;
  std::int64_t lastReal_ = -1;  // the window's clock at the last step
  std::int64_t target_ = 0;     // where the drive's clock is to be
  std::int64_t carry_ = 0;      // of the last step, in hundredths of a ms
  std::int64_t overSince_ = -1;
};

// The bar's place in the window: over the trees on the right, clear of the
// bus, the evaluation panel and the shift report.
inline constexpr Rect kReplayBar{484, 166, 796, 234};

}  // namespace kz
