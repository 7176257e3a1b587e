// One turn of the game's loop, the same for every platform: the desktop
// window, the browser page and the headless session. The platform delivers
// input to the game between turns; a turn runs what fell due by the clock,
// shows what changed and says when the next turn is due.
#pragma once

#include <chrono>
#include <cstdint>

#include "shell/gamepad.h"
#include "toolkit/compose.h"
#include "toolkit/frame_stats.h"
#include "toolkit/platform.h"

namespace kz {

class Game;

// The clock a loop runs on and how often it may show a frame.
struct LoopPace {
  // A real clock can stall (a message box, a suspended process): the ticks
  // missed in a long stall are merged into one. A virtual clock never stalls.
  bool realClock = true;
  // The display's refresh rate: at most a frame a refresh, on the
  // refresh's own beat (16⅔ ms apart at 60 Hz); 0: a frame at every turn
  // that finds a change (the page's animation frames pace it).
  int refreshHz = 0;
  PadRhythm padRhythm{};
  // When the program started, for the first frame's figure.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class GameLoop {
 public:
  // `now`: the loop's clock as it begins.
  GameLoop(Game& game, FontSystem& fonts, const LoopPace& pace, std::int64_t now = 0);

  Game& game() { return game_; }
  Gamepad& pad() { return pad_; }
  Compositor& compositor() { return compositor_; }

  // One turn at `now`: every gamepad repeat and timer tick due by then runs
  // in the order of its time, then the frame is shown on `screen` if
  // something changed and a frame is due (no screen: frames are composed
  // only when asked for). Returns when the next turn is due, on the same
  // clock, or -1 when nothing is (only input can change anything).
  std::int64_t step(std::int64_t now, Screen* screen);

  // The screen's pixels were lost (uncovered, resized): the next frame is
  // shown whole.
  void expose() { exposed_ = true; }

  // The game clock at real time `real`: it runs at the game's time scale
  // (the setting, or 4x while the doors' exchange is hurried), from the
  // last turn on. Input between turns is stamped with it.
  std::int64_t gameTime(std::int64_t real) const;

  // Function key Fn went down (`repeat`: by the keyboard's auto-repeat): F5
  // to F10 turn the engine, the announcements and the effects down and up,
  // F11 switches a screen that can between full screen and a window and
  // keeps the choice. False for a key that does nothing.
  bool functionKey(int n, bool repeat, Screen* screen);

 private:
  std::int64_t nextWake(std::int64_t now) const;
  // After a frame shown at `now`: the next refresh's beat.
  void nextBeat(std::int64_t now);
  // The real time at which the game clock reaches `game`.
  std::int64_t realTime(std::int64_t game) const;

  Game& game_;
  const LoopPace pace_;
  Gamepad pad_;
  Compositor compositor_;
  FrameStats stats_;
  std::int64_t nextFrame_ = 0;  // the next beat: no frame before it
  std::int64_t beatsFrom_ = 0, beat_ = 0;  // beat k falls k refreshes after beatsFrom_
  bool exposed_ = true;
  // The two clocks at the last turn, the rate of the game clock, and the
  // hundredths of a game millisecond carried over.
  std::int64_t realAt_, gameAt_;
  int scale_ = 100;
  std::int64_t carry_ = 0;
};

}  // namespace kz
