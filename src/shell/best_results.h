// The best result of each shift, kept in a small text file beside the save
// file: one line per shift driven, "SHIFT SCORE STARS". The file is read
// generously (a byte-order mark, CR LF, blanks around the fields, "#"
// comments), and what it holds besides the results is written back as it
// stood: nothing a player or an editor put there is dropped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kz {
class AssetStore;

struct BestResult {
  int score = 0;  // 0-100
  int stars = 0;  // 1-5
  bool operator==(const BestResult&) const = default;
};

// By shift, 1 to 9 at index 0 to 8.
using BestResults = std::array<std::optional<BestResult>, 9>;

// The file as read: the best row of each shift, and every line in its order,
// so that a rewrite puts the results where they stood and keeps the rest.
struct ResultsFile {
  struct Line {
    int shift = 0;     // a result row of this shift; 0: a line kept as it is
    std::string text;  // a kept line, without its line end
  };
  BestResults results;
  std::vector<Line> lines;
  bool byteOrderMark = false;
};

ResultsFile parseResultsFile(std::string_view text);
// `results` in place of the file's own: each shift's row where its first row
// stood (further rows of a shift dropped), a shift new to the file among the
// rows in shift order, every other line as it stood; CR LF line ends.
std::string formatResultsFile(const ResultsFile& file, const BestResults& results);

// Only the results, and a file of only results.
BestResults parseBestResults(std::string_view text);
std::string formatBestResults(const BestResults& r);

// The better of two results: the higher score, then more stars.
bool better(const BestResult& a, const BestResult& b);
// Takes every result of `other` that beats the one in `into` (or fills a gap).
void mergeResults(BestResults& into, const BestResults& other);

// The results file of line `line` beside the save file, wherever that lies:
// "Vysledky.txt" for line 20, "Vysledky-linkaN.txt" for line N.
std::string bestResultsPath(const std::string& savePath, int line = 20);

// No file is no results; raises GameError("Cannot open file PATH") for one
// that is there but cannot be read.
BestResults loadBestResults(const AssetStore& assets, const std::string& path);
// Writes `r` merged with the file as it is at this moment (another game may
// have written it since start-up), keeping the file's other lines; `r` takes
// the file's better results too. Raises GameError when the file is there but
// cannot be read (it is then left as it is) or cannot be written.
void saveBestResults(const AssetStore& assets, const std::string& path, BestResults& r);

// Takes a shift's new result in; true when it beats the kept one (or there
// was none).
bool recordResult(BestResults& r, int shift, BestResult result);

}  // namespace kz
