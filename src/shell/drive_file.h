// A recorded drive as a small text file: what the game read at start-up
// (seed, save text, best results, volumes, drive aids), which shift was driven in which
// livery, and every input that reached the game, stamped with the game's
// clock, together with the catch-ups of a late real-time loop. Played back on
// the same version of the game it gives the same drive, to the millisecond.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "shell/best_results.h"

namespace kz {

// The number of the file format; the first line of every file carries it.
inline constexpr int kDriveFormat = 1;

enum class InputKind : char {
  Key = 'k',        // a: the letter
  Click = 'c',      // a, b: window coordinates
  Move = 'm',       // a, b: window coordinates
  Escape = 'e',     // the pause key
  FocusLost = 'f',  // the window lost the keyboard focus
  Volume = 'v',     // a: the layer (0 engine, 1 announcements, 2 effects), b: percent
  Close = 'x',      // the window is closed
  CatchUp = 's',    // a: the loop ran a late stretch of a ms at once, merging missed ticks
  KeyDown = 'd',    // a: the letter, b: 1 for the keyboard's auto-repeat
  KeyUp = 'u',      // a: the letter
  Line = 'l',       // a: the line chosen (the runner's `line N`)
};

struct InputEvent {
  std::int64_t at = 0;  // the game's clock, ms
  InputKind kind = InputKind::Key;
  std::int32_t a = 0, b = 0;
  bool operator==(const InputEvent&) const = default;
};

// What the player's files of a line other than 20 held when the session
// first chose it: its save text and best results.
struct LineStart {
  std::string saveText;
  BestResults best;
  bool operator==(const LineStart&) const = default;
};

struct Drive {
  std::string version;  // of the game that recorded it
  std::uint32_t seed = 0;
  std::string saveText;  // the save text start-up read
  BestResults best;      // the best results start-up read
  int volumeEngine = 70, volumeAnnouncements = 100, volumeEffects = 100;
  bool stoppingHelp = true, coach = true;  // the drive aids as the settings had them
  bool modernControls = false;             // and the controls and the game clock's rate
  int timeScale = 100;
  int shift = 0;   // 1-9; 0 when no shift was started
  int livery = 0;  // 0-4
  int line = 20;   // the line of the shift
  std::map<int, LineStart> lines;  // every other line the session chose, as it found its files
  std::int64_t start = 0;  // when the shift was set up
  std::int64_t end = 0;    // when the drive ended (the evaluation, a stop, the menu)
  std::optional<BestResult> result;  // the evaluation's score and stars, when it came
  std::vector<InputEvent> inputs;    // in the order they reached the game
  bool operator==(const Drive&) const = default;
};

// The version of this game, which a drive must have been recorded by.
std::string_view gameVersion();

// The file's text.
std::string formatDrive(const Drive& d);

// The body of a file with its closing checksum line added.
std::string withChecksum(std::string body);

// Why a file is not played.
struct DriveRefusal {
  // The version it needs when it is another version's; "" when it is damaged,
  // truncated, not a drive at all or holds what no drive can.
  std::string needs;
};
// A file is read whole; anything short of a complete, intact drive of this
// version is refused.
std::variant<Drive, DriveRefusal> parseDrive(std::string_view bytes);
// The one message a player sees for a refused file named `name`.
std::string refusalText(const DriveRefusal& r, std::string_view name);

// Files larger than this are refused unread.
inline constexpr std::size_t kDriveFileLimit = std::size_t{16} << 20;

}  // namespace kz
