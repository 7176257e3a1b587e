#pragma once

namespace kz {
class Game;
// Creates every control and timer of the window with its design values.
void buildScene(Game& g);
}  // namespace kz
