// Help at stops and lights, beside the design's rules and never changing
// them: a lamp on the dashboard while D would act on the stop, which blinks
// twice for a D outside that range (silently, as the press is), the aspect of
// a junction ahead as soon as it is on screen, and a line under the warning
// saying which rule ended the drive.
#pragma once

namespace kz {

class Game;

enum class StopReason { Speed, RedLight };

// Brings the lamps up to date with the scene; run after every handler.
void updateHelp(Game& g);
// A key press, before it reaches its button: D outside the range blinks the lamp.
void helpBeforeKey(Game& g, char letter);
// The drive was ended by `why`: its line under the warning.
void showStopReason(Game& g, StopReason why);

}  // namespace kz
