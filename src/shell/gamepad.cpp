/*
 * Turns changes of pad controls into key presses of the game. set() acts only on real changes and
 * counts, for each repeating letter, the controls that hold it; tick() sends repeats while that
 * count is above zero, and drop() takes a lost pad's controls out of the counts.
 */
#include "shell/gamepad.h"

#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

namespace {
const PadBinding* binding(PadControl c) {
  for (const PadBinding& b : kPadBindings)
    if (b.control == c) return &b;
  return nullptr;
}
}  // namespace

void Gamepad::set(Game& g, int pad, PadControl c, bool down, std::int64_t now) {
  // A control not reported before starts as up, so a first report of up changes nothing.
  bool& was = down_[{pad, c}];
  if (was == down) return;
  was = down;
  const PadBinding* b = binding(c);
  if (!b) return;
  if (!b->letter) {
    if (down) g.pressEscape();
    return;
  }
  if (!b->repeats) {
    if (down) g.key(b->letter);
    return;
  }
  Held& h = held_[b->letter];
  if (down) {
    // A second control on the same letter adds no press of its own.
    if (h.sources++ == 0) {
      h.due = now + rhythm_.delayMs;
      g.key(b->letter);
    }
  } else if (h.sources > 0) {
    --h.sources;
  }
}

void Gamepad::drop(int pad) {
  for (auto& [key, down] : down_) {
    if (key.first != pad || !down) continue;
    down = false;
    const PadBinding* b = binding(key.second);
    if (b && b->repeats && held_[b->letter].sources > 0) --held_[b->letter].sources;
  }
}

void Gamepad::tick(Game& g, std::int64_t now) {
  for (std::int64_t due; (due = nextDue()) >= 0 && due <= now;)
    for (auto& [letter, h] : held_)
      if (h.sources > 0 && h.due == due) {
        // Pressed at 1000 in the default rhythm, a letter is due at 1660, then 1700; tick() at
        // 1700 sends both.
        h.due += rhythm_.intervalMs;
        g.key(letter);
      }
}

std::int64_t Gamepad::nextDue() const {
  std::int64_t best = -1;
  for (const auto& [letter, h] : held_)
    if (h.sources > 0 && (best < 0 || h.due < best)) best = h.due;
  return best;
}

bool Gamepad::held(char letter) const {
  auto it = held_.find(letter);
  return it != held_.end() && it->second.sources > 0;
}

}  // namespace kz
