// Passengers getting off and on while the doors stand open.
#pragma once

#include <string_view>

namespace kz {
class Game;

// The door button's alighting set-up as an opening begins: shows
// labVystupujici and draws alightingCount from the number on board. The
// caller writes the count into the label. `servedStop` is what labInformace
// showed before the doors began to open.
void setUpAlighting(Game& g, std::string_view servedStop);

}  // namespace kz
