// The one error of the game: raised in a handler, reported to the player at
// the place where the event loop dispatches handlers, and the loop goes on.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace kz {

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class MessageBox;

// Collects every error of the run. The player sees a box once per distinct
// message (a failing 1 ms tick would otherwise bury the game in boxes), and
// standard error gets the same single line.
class ErrorReporter {
 public:
  explicit ErrorReporter(MessageBox* box = nullptr) : box_(box) {}
  void setBox(MessageBox* box) { box_ = box; }
  // Keep every report for drain() (the runner's `errors`); the game does not.
  void setRecording(bool on) { recording_ = on; }
  void report(const std::string& message);
  // Every report since the last call, oldest first.
  std::vector<std::string> drain();

 private:
  MessageBox* box_;
  bool recording_ = false;
  std::vector<std::string> pending_;
  std::vector<std::string> seen_;
};

}  // namespace kz
