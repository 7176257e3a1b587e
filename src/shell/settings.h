// The player's settings, kept between runs in a small text file of
// "key=value" lines: the display mode and the volume of each sound layer.
// A line with a value out of range gives the default for what it could not
// say; unknown keys, comments and every other line are kept as they stand
// when the game writes the file again.
#pragma once

#include <string>
#include <string_view>

namespace kz {

struct Settings {
  bool fullscreen = true;
  // Volumes of the sound layers, 0-100.
  int volumeEngine = 70;
  int volumeAnnouncements = 100;
  int volumeEffects = 100;

  bool operator==(const Settings&) const = default;
};

// The text of the file, and a whole new file.
Settings parseSettings(std::string_view text);
std::string formatSettings(const Settings& s);
// `text` with the keys whose value differs between `before` and `now` set to
// their value in `now`: the line the reading takes a key from is rewritten in
// place, a key the text lacks is added at its end; nothing else changes.
std::string updateSettingsText(std::string_view text, const Settings& before, const Settings& now);

// Reads the file at `path`; the defaults when there is none. When it is there
// but cannot be read (or is larger than 1 MB), the defaults too, and `error`
// says so in a sentence for the player.
Settings loadSettings(const std::string& path, std::string* error = nullptr);
// Writes what changed from `before` to `now` into the file as it is at this
// moment (another game may have written other keys meanwhile), through a
// temporary file renamed over it (the save file's writer); a file that is
// not there yet is written whole. Raises GameError when the file is there but
// cannot be read (it is then left as it is) or when it cannot be written.
void saveSettings(const std::string& path, const Settings& before, const Settings& now);

}  // namespace kz
