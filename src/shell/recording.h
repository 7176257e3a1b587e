// Every drive is recorded as it happens: what start-up read, then each input
// at the one place it enters the game (Game::click, key, ...), stamped with the
// game's clock. When a shift ends its recording is kept as the shift's last
// drive, and as its best when the result is a new record.
#pragma once

#include <cstdint>
#include <string>

#include "shell/drive_file.h"

namespace kz {

class Game;

class Recording {
 public:
  // Start-up has run: what it read heads the recording.
  void begin(const Game& g);
  bool begun() const { return begun_; }
  // An input reached the game now.
  void input(const Game& g, InputKind kind, std::int32_t a = 0, std::int32_t b = 0);
  // The session chose line `line` for the first time, whose player files
  // held `start`: a replay finds it there.
  void lineRead(int line, const LineStart& start);
  // Mission set-up started a shift now.
  void shiftStarted(const Game& g);
  // The report is out: the shift is over with its score.
  void shiftFinished(Game& g);
  // After every handler and at closing: a drive that the menu (or the
  // closing window) ended is kept.
  void follow(Game& g);
  void closing(Game& g);
  bool driving() const { return driving_; }

  // The recording up to now, headed by the last shift started (none: shift 0).
  Drive upToNow(const Game& g) const;
  // Bytes the inputs take in memory.
  std::size_t packedBytes() const { return packed_.size(); }

 private:
  void end(Game& g, bool best);
  std::vector<InputEvent> inputs() const;

  // The header of the file; its inputs are kept packed below, a few bytes
  // each, since a session records every one of them from start-up on.
  Drive d_;
  std::string packed_;
  std::int64_t last_ = 0;  // the clock at the last input
  bool begun_ = false;
  bool driving_ = false;
};

// Where the drives of shift `shift` of line `line` are kept in folder `dir`.
std::string lastDrivePath(const std::string& dir, int shift, int line = 20);
std::string bestDrivePath(const std::string& dir, int shift, int line = 20);
// The folder of the drives beside the results file at `resultsPath`.
std::string drivesDirBeside(const std::string& resultsPath);

}  // namespace kz
