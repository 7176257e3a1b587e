// The gamepad, in the game's terms: the platform reports which control of
// which pad went down or up, and this turns it into the keyboard letters the
// buttons answer to. Throttle and brake repeat while held, in the rhythm of
// the keyboard's own auto-repeat, so a held trigger drives like a held P.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace kz {

class Game;

enum class PadControl { A, B, X, Y, Start, LeftTrigger, RightTrigger };

// What each control does: a letter (repeated while held or pressed once), or
// the pause key.
struct PadBinding {
  PadControl control;
  char letter;  // 0: the pause key
  bool repeats;
};
inline constexpr PadBinding kPadBindings[] = {
    {PadControl::RightTrigger, 'p', true},  // throttle
    {PadControl::A, 'p', true},
    {PadControl::LeftTrigger, 'b', true},  // brake
    {PadControl::B, 'b', true},
    {PadControl::X, 'd', false},  // doors
    {PadControl::Y, 'a', false},  // door alarm
    {PadControl::Start, 0, false},
};

// The keyboard's auto-repeat: the first repeat after `delayMs`, then one
// every `intervalMs` (the X server's defaults).
struct PadRhythm {
  int delayMs = 660;
  int intervalMs = 40;
};

class Gamepad {
 public:
  explicit Gamepad(PadRhythm r = PadRhythm{}) : rhythm_(r) {}

  // Control `c` of pad `pad` went down or up at `now` (ms on any clock that
  // only moves forward).
  void set(Game& g, int pad, PadControl c, bool down, std::int64_t now);
  // A pad was disconnected: whatever it held is let go.
  void drop(int pad);
  // Sends the repeats due by `now`, each at its own time in order.
  void tick(Game& g, std::int64_t now);
  // When the next repeat is due, or -1 when nothing repeats.
  std::int64_t nextDue() const;
  bool held(char letter) const;

 private:
  struct Held {
    int sources = 0;  // controls holding the letter
    std::int64_t due = 0;
  };
  PadRhythm rhythm_;
  std::map<std::pair<int, PadControl>, bool> down_;
  std::map<char, Held> held_;
};

}  // namespace kz
