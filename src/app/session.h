// One run of the real game logic on the headless platform with a virtual
// clock: what the scenario runner, the tests and the benchmarks drive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/loop.h"
#include "platform/headless/headless.h"
#include "shell/builtins.h"
#include "shell/game.h"
#include "shell/gamepad.h"
#include "shell/replay.h"
#include "toolkit/compose.h"
#include "toolkit/font.h"

namespace kz {

struct SessionOptions {
  std::string dataRoot;               // "" = the current directory, as the game
  std::string savePath = kSaveFile;   // relative to dataRoot, or absolute
  std::string shippedSavePath;        // read when savePath has no file
  std::string settingsPath;           // "" = defaults, nothing kept
  std::optional<std::uint32_t> seed;  // none: seeded from the time
  bool recordErrors = true;
  bool keepDrives = false;  // each shift's last and best drive, as the game keeps them
};

class Session {
 public:
  explicit Session(const SessionOptions& opt = {});
  Game& game() { return *game_; }
  AssetStore& assets() { return assets_; }
  RecordingSound& sound() { return sound_; }
  RecordingLayers& layers() { return layers_; }
  ErrorReporter& errors() { return errors_; }
  SilentMessageBox& boxes() { return box_; }
  Gamepad& pad() { return loop_->pad(); }
  Compositor& compositor() { return loop_->compositor(); }

  // The game clock.
  std::int64_t now() const { return game_->scene.scheduler().now(); }
  // The virtual real clock, which the game clock follows at its time scale.
  std::int64_t realNow() const { return real_; }
  // Moves the virtual real clock on by turns of the loop, running every tick
  // that falls due on the game clock (in a replay: the game clock itself, and
  // every recorded input).
  void wait(std::int64_t ms);

  // The session starts over as the drive's game, at its start-up: waiting
  // plays the drive, and no other input reaches it.
  void startReplay(Drive d);
  bool replaying() const { return replay_.has_value(); }
  // Clicks the centre of a control's rectangle through the hit test.
  void clickControl(const Control& c);
  void moveToControl(const Control& c);
  // The frame the window shows now: what changed since the last call is drawn.
  const Frame& frame();
  // The same, drawn whole, as after the window was uncovered.
  const Frame& wholeFrame();

 private:
  Services services();
  void startLoop();
  AssetStore assets_;
  RecordingSound sound_;
  RecordingLayers layers_{[this] { return game_ ? now() : 0; }};
  SilentMessageBox box_;
  ErrorReporter errors_;
  FontSystem fonts_;
  SessionOptions opt_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameLoop> loop_;
  std::optional<Replay> replay_;
  std::int64_t real_ = 0;
  Frame frame_;
};

}  // namespace kz
