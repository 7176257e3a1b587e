// The save file: one line with the unlocked level, code page 1250, CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kz {
class Game;
class AssetStore;

// The save file in the data tree, spelled as the game has always opened it.
inline constexpr char kSaveFile[] = "Data//Data.dll";

// The save of line `line` beside line 20's at `savePath`: that one itself for
// line 20, "Data-linkaN.dll" in its folder for line N.
std::string lineSavePath(const std::string& savePath, int line);

// The first line of the save file, or nothing when there is no file. Raises
// GameError("Cannot open file PATH") when a file is there but cannot be read,
// with the errno in `why`.
std::optional<std::string> readSaveText(const AssetStore& assets, const std::string& path, int* why = nullptr);
// Replaces the save file with `text` and CR LF (an empty text gives an empty
// file), through a temporary file renamed over the old one so that a crash
// never leaves it torn. Raises GameError when it cannot be written.
void writeSaveText(const AssetStore& assets, const std::string& path, const std::string& text);
// Replaces the file at `full` with `bytes` the same way; false when it could
// not. The one writer of every file the game keeps for the player.
bool replaceFile(const std::string& full, std::string_view bytes);
// What a save of `mine` writes to the file at `path`: `mine`, unless the file
// now holds a higher level, "1" to "9", that another game wrote meanwhile (a
// text that is no number counts below every level). Raises GameError when
// the file is there but cannot be read.
std::string levelToKeep(const AssetStore& assets, const std::string& path, const std::string& mine);
// Writes `text` to the save file at `path`, never lowering the level it holds.
void saveLevel(const AssetStore& assets, const std::string& path, const std::string& text);
// Writes editSave's text to the game's save file, never lowering the level
// the file holds (levelToKeep), unless start-up could not read it
// (Game::keepSaveFile).
void saveGame(Game& g);
}  // namespace kz
