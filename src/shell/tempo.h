// How fast the game clock runs against the real one: the player's setting
// ("Zrychlení času": 1x, 1.5x or 2x) over the whole drive, and 4x while the
// fast key is held as passengers get off and on. The clock that paces every
// timer runs faster, so each rule of the game holds in game time and the
// timetable and the score come out as at 1x.
#pragma once

namespace kz {

class Game;

// The key the design leaves free that hurries the doors' exchange.
inline constexpr char kFastKey = 'z';
inline constexpr int kFastScale = 400;

// The game clock's rate now, in percent of the real clock.
int timeScale(const Game& g);
// The doors are open or opening and the exchange is not over yet.
bool exchanging(const Game& g);
// The line that offers the fast key, and says when it works.
void updateTempo(Game& g);
// "1×", "1,5×", "2×".
const char* scaleName(int percent);

}  // namespace kz
