/*
 * Keeps one entry for each letter a to z and turns key events into presses. down() presses on
 * every event or, where rhythmOf() gives an interval, presses once and sets a due time that tick()
 * works through; up() ends both the hold and the rhythm. Other characters get slot -1 and are
 * ignored.
 */
#include "shell/held_keys.h"

#include <cctype>

#include "shell/game.h"

namespace kz {

int HeldKeys::slot(char letter) {
  const int c = std::tolower(static_cast<unsigned char>(letter));
  return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

int HeldKeys::rhythmOf(const Game& g, char letter) {
  if (!g.settings.modernControls) return 0;
  const int s = slot(letter);
  for (const HeldRhythm& r : kModernRhythm)
    if (s >= 0 && r.letter == 'a' + s) return r.everyMs;
  return 0;
}

void HeldKeys::down(Game& g, char letter, bool repeat, std::int64_t now) {
  const int s = slot(letter);
  if (s < 0) return;
  Key& k = keys_[static_cast<std::size_t>(s)];
  const bool wasDown = k.down;
  k.down = k.seen = true;
  const int every = rhythmOf(g, letter);
  if (every == 0) {
    // Ends a rhythm begun before the controls were switched, so tick() does not press the letter
    // as well.
    k.due = -1;
    g.heldPress(letter);  // the design's way: every press and repeat
    return;
  }
  // The rhythm presses; the desktop's repeats add nothing.
  if (repeat || wasDown) return;
  k.due = now + every;
  g.heldPress(letter);
}

void HeldKeys::up(char letter) {
  const int s = slot(letter);
  if (s < 0) return;
  Key& k = keys_[static_cast<std::size_t>(s)];
  k.down = false;
  k.due = -1;
}

void HeldKeys::releaseAll() {
  for (std::size_t s = 0; s < keys_.size(); ++s) up(static_cast<char>('a' + s));
}

void HeldKeys::tick(Game& g, std::int64_t now) {
  // Each pass takes the earliest due time, so letters interleave in time order. P down at 1000 is
  // due at 1040; tick() at 1100 presses for 1040 and 1080 and leaves 1120.
  for (std::int64_t due; (due = nextDue()) >= 0 && due <= now;)
    for (std::size_t s = 0; s < keys_.size(); ++s) {
      Key& k = keys_[s];
      if (k.due != due) continue;
      const char letter = static_cast<char>('a' + s);
      const int every = rhythmOf(g, letter);
      // The controls were switched back meanwhile: the rhythm ends.
      k.due = every > 0 && k.down ? due + every : -1;
      if (k.due >= 0) g.heldPress(letter);
    }
}

std::int64_t HeldKeys::nextDue() const {
  std::int64_t best = -1;
  for (const Key& k : keys_)
    if (k.due >= 0 && (best < 0 || k.due < best)) best = k.due;
  return best;
}

std::int64_t HeldKeys::dueOf(char letter) const {
  const int s = slot(letter);
  return s >= 0 ? keys_[static_cast<std::size_t>(s)].due : -1;
}

bool HeldKeys::released(char letter) const {
  const int s = slot(letter);
  // A letter that never went down is neither held nor released; seen tells that case apart.
  return s >= 0 && keys_[static_cast<std::size_t>(s)].seen && !keys_[static_cast<std::size_t>(s)].down;
}

bool HeldKeys::held(char letter) const {
  const int s = slot(letter);
  return s >= 0 && keys_[static_cast<std::size_t>(s)].down;
}

}  // namespace kz
