// The way on for a player who has never seen the game, beside the design's
// rules and never changing them: the report's button that finishes the shift,
// a line wherever the evaluation waits unconfirmed behind the menus or over a
// new drive, locked shifts that say why, a retry of the same shift in one
// click, the best result beside each shift's button, and the new volume.
#pragma once

#include <cstdint>

namespace kz {

class Game;

// What the guide remembers between handlers.
struct GuideState {
  std::int64_t volumeShownUntil = 0;  // virtual time the new volume goes at
  std::int32_t closingsSeen = 1;      // stopIndex when the next stop was last shown
};

// Brings what the guide shows up to date with the scene; run after every handler.
void updateGuide(Game& g);
// Before a click reaches its control: a refusal shown earlier goes away.
void guideBeforeClick(Game& g);
// Before a key reaches its button: P over the evaluation says why it is dead.
void guideBeforeKey(Game& g, char letter);
// Escape over the evaluation, where there is no pause: the same.
void explainWaitingEvaluation(Game& g);

// The level of a sound layer just set, on screen for a second ("Motor 40 %").
enum class VolumeLayer;
void showVolume(Game& g, VolumeLayer layer);

// A click on a locked shift's button says which shift opens it.
void sayShiftLocked(Game& g, int mission);
template <int N>
void lockedShiftClick(Game& g) {
  sayShiftLocked(g, N);
}

}  // namespace kz
