// The player's settings, kept between runs in a small text file of
// "key=value" lines: the display mode, the volume of each sound layer and the
// drive aids.
// A line with a value out of range gives the default for what it could not
// say; unknown keys, comments and every other line are kept as they stand
// when the game writes the file again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kz {

struct Settings {
  bool fullscreen = true;
  // Volumes of the sound layers, 0-100.
  int volumeEngine = 70;
  int volumeAnnouncements = 100;
  int volumeEffects = 100;
  // The drive aids: the door zone and the brake marker ("Pomoc při
  // zastavování"), and the first-drive coach's hints.
  bool stoppingHelp = true;
  bool coach = true;
  // Held P and B press their buttons at a steady rhythm of their own instead
  // of the keyboard's repeat.
  bool modernControls = false;
  // The game clock against the real one, in percent: 100, 150 or 200.
  int timeScale = 100;
  // The best run's ghost beside the drive, and its gap at each stop.
  bool ghost = true;

  bool operator==(const Settings&) const = default;
};

// The text of the file, and a whole new file.
Settings parseSettings(std::string_view text);
std::string formatSettings(const Settings& s);
// `text` with the keys whose value differs between `before` and `now` set to
// their value in `now`: the line the reading takes a key from is rewritten in
// place, a key the text lacks is added at its end; nothing else changes.
std::string updateSettingsText(std::string_view text, const Settings& before, const Settings& now);

// One setting by its key in the file, as the file writes it; nothing for a
// key the file does not have.
std::optional<std::string> settingText(const Settings& s, std::string_view key);
// Sets one setting from its text as a line of the file would; false for an
// unknown key or a value out of range, which changes nothing.
bool setSetting(Settings& s, std::string_view key, std::string_view value);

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
