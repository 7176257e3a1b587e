// The drive aids, beside the design's rules and never changing them: the
// limit in force on the dashboard, a stop's door zone on the kerb, the post
// where the bus would stand with the brake held, the reason for a refused
// door press, and the first-drive coach's hints. Their state is worked out
// from the scene and the game clock after every handler; what they keep of
// their own is below.
#pragma once

#include <cstdint>
#include <string>

namespace kz {

class Game;

struct AidState {
  // The brake presses seen: the last one's game time, -1 for none, and the
  // gap before it (0: not known), which is the held key's rhythm.
  std::int64_t lastBrake = -1;
  std::int64_t brakeGap = 0;
  // The coach: the hints given this drive (a bit each), the one on screen
  // (-1: none) and when it came.
  unsigned given = 0;
  int hint = -1;
  std::int64_t hintSince = 0;
  // A short message (a refused door press) and until when it stays.
  std::string message;
  std::int64_t messageUntil = -1;
  // The bus picture the front was measured on, and the front in it.
  const void* frontOf = nullptr;
  int front = 0;
};

// The bus's front on screen, the column the aids measure the design's ranges
// against: the last opaque column of the bus picture along its body.
int busFront(Game& g);

// Brings every aid up to date with the scene; run after every handler.
void updateAids(Game& g);
// A key press, before it reaches its button.
void aidsBeforeKey(Game& g, char letter);
// A drive begins: the coach's hints of the new drive are still to come.
void startAids(Game& g);
// The captions of the switches in the pause panel, from the settings.
void showAidSwitches(Game& g);

// The player has finished no shift yet: nothing is unlocked beyond shift 1
// and no shift has a result.
bool newcomer(const Game& g);

}  // namespace kz
