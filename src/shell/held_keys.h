// The keyboard's letters as keys that go down and up. Each press and each
// auto-repeat of a letter is a press of its button, as the design has it;
// with the modern controls a held P or B instead presses its button at a
// steady rhythm of its own, from the moment it goes down until it comes up,
// whatever the desktop's repeat (as a held gamepad trigger does). The rhythm
// runs on the game clock, so it is part of the game's own state.
#pragma once

#include <array>
#include <cstdint>

namespace kz {

class Game;

// The modern rhythm: a press as the key goes down, then one every `everyMs`.
struct HeldRhythm {
  char letter;
  int everyMs;
};
inline constexpr HeldRhythm kModernRhythm[] = {
    {'p', 40},  // throttle: 25 presses a second, from the first moment
    {'b', 40},  // brake: 25 presses a second
};

class HeldKeys {
 public:
  // Letter `letter` went down (`repeat`: by the keyboard's auto-repeat) at
  // game time `now`.
  void down(Game& g, char letter, bool repeat, std::int64_t now);
  void up(char letter);
  // Whatever is held is let go (the window lost the keyboard).
  void releaseAll();
  // Presses the rhythm's presses due by `now`, each at its own time.
  void tick(Game& g, std::int64_t now);
  // When the rhythm's next press is due, or -1 when none is.
  std::int64_t nextDue() const;
  bool held(char letter) const;
  // The letter's key has gone down through down() and is up now: a platform
  // that reports keys going up says it is not held.
  bool released(char letter) const;
  // When the rhythm presses the held letter next, -1 when it does not.
  std::int64_t dueOf(char letter) const;
  // The modern rhythm's interval for a held letter, 0 when it has none.
  static int rhythmOf(const Game& g, char letter);

 private:
  struct Key {
    bool down = false;
    bool seen = false;      // it has gone down through down()
    std::int64_t due = -1;  // the rhythm's next press, -1: none
  };
  static int slot(char letter);
  std::array<Key, 26> keys_{};
};

}  // namespace kz
