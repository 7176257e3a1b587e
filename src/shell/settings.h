// The player's settings, kept between runs in a small text file of
// "key=value" lines: the display mode, the volume of each sound layer and the
// drive aids.
// A missing or damaged file, or a line with a value out of range, gives the
// defaults for what it could not say; unknown keys are ignored.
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

  bool operator==(const Settings&) const = default;
};

// The text of the file, and back.
Settings parseSettings(std::string_view text);
std::string formatSettings(const Settings& s);

// One setting by its key in the file, as the file writes it; nothing for a
// key the file does not have.
std::optional<std::string> settingText(const Settings& s, std::string_view key);
// Sets one setting from its text as a line of the file would; false for an
// unknown key or a value out of range, which changes nothing.
bool setSetting(Settings& s, std::string_view key, std::string_view value);

// Reads the file at `path`; defaults when there is none or it cannot be read.
Settings loadSettings(const std::string& path);
// Replaces the file through a temporary file renamed over it (the save
// file's writer). Raises GameError when it cannot be written.
void saveSettings(const std::string& path, const Settings& s);

}  // namespace kz
