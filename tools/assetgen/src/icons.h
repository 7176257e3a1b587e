// The game's icon for the desktop: the bus of the first shift at its stop
// sign, on a rounded tile of sky and road.
#pragma once

#include <filesystem>

namespace ag {

// Writes kurzovka-48.png, kurzovka-128.png, kurzovka-256.png and the
// scalable kurzovka.svg into `dir`.
void writeIcons(const std::filesystem::path& dir);

}  // namespace ag
