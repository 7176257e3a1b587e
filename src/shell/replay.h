// Plays a recorded drive back on a game made for it: the same start-up, then
// each input at its time on the game's clock, and each catch-up of the late
// loop where it happened. The game is an ordinary one; it keeps no files.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "shell/drive_file.h"

namespace kz {

class Game;
struct Services;

class Replay {
 public:
  explicit Replay(Drive d) : d_(std::move(d)) {}
  const Drive& drive() const { return d_; }

  // What the game for the replay is given: the seed and volumes of the
  // recording, and no files of the player to read or write.
  void prepare(Services& s) const;
  // Start-up has run on the game: it is set as start-up found it then.
  void begin(Game& g) const;
  // Plays every input due by `t` and moves the clock to `t`.
  void runTo(Game& g, std::int64_t t);
  // Every input has been played and the clock is at the drive's end.
  bool over(const Game& g) const;
  // When the next input is due, or -1 when none is left.
  std::int64_t nextInput() const { return next_ < d_.inputs.size() ? d_.inputs[next_].at : -1; }

 private:
  void apply(Game& g, const InputEvent& e) const;
  Drive d_;
  std::size_t next_ = 0;
};

// Reads and checks the drive file at `path`: the drive, or the one message
// that says why it cannot be played.
std::variant<Drive, std::string> loadDrive(const std::string& path);

}  // namespace kz
