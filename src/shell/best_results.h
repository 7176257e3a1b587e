// The best result of each shift, kept in a small text file beside the save
// file: one line per shift driven, "SHIFT SCORE STARS". A missing or damaged
// file means no results yet.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kz {
class AssetStore;

struct BestResult {
  int score = 0;  // 0-100
  int stars = 0;  // 1-5
  bool operator==(const BestResult&) const = default;
};

// By shift, 1 to 9 at index 0 to 8.
using BestResults = std::array<std::optional<BestResult>, 9>;

// The file's text and back; a text with any line that is not a result, or
// with a shift twice, gives no results.
BestResults parseBestResults(std::string_view text);
std::string formatBestResults(const BestResults& r);

// The results file beside the save file, wherever that lies.
std::string bestResultsPath(const std::string& savePath);

// No file is no results; raises GameError("Cannot open file PATH") for one
// that is there but cannot be read.
BestResults loadBestResults(const AssetStore& assets, const std::string& path);
// Through the save file's writer; raises GameError when it cannot be written.
void saveBestResults(const AssetStore& assets, const std::string& path, const BestResults& r);

// Takes a shift's new result in; true when it beats the kept one (or there
// was none).
bool recordResult(BestResults& r, int shift, BestResult result);

}  // namespace kz
