/*
 * Reads, merges and rewrites the text file of best results without losing its other lines.
 * parseResultsFile() splits the text into the best result of each shift and a list of lines that
 * remembers where rows and foreign text stood; formatResultsFile() walks that list to put new
 * results in the old places. Saving reads the file afresh and merges it first, so a better result
 * written there in the meantime survives.
 */
#include "shell/best_results.h"

#include <cerrno>
#include <cstdio>

#include "shell/game.h"
#include "shell/savefile.h"

namespace kz {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool blank(char ch) { return ch == ' ' || ch == '\t'; }

// "1 87 4": the shift, its best score and its stars, with any blanks around
// and between the three fields.
std::optional<std::pair<int, BestResult>> parseRow(std::string_view line) {
  int fields[3];
  for (int& f : fields) {
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    std::size_t end = 0;
    while (end < line.size() && !blank(line[end])) ++end;
    if (end == 0) return std::nullopt;
    // Digits only: no sign, as the game writes them.
    if (line[0] < '0' || line[0] > '9') return std::nullopt;
    const std::optional<std::int32_t> n = tryParseInteger(line.substr(0, end));
    if (!n) return std::nullopt;
    f = *n;
    line.remove_prefix(end);
  }
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  if (!line.empty()) return std::nullopt;
  const auto [shift, score, stars] = fields;
  // Callers index arrays with shift - 1, so this check also keeps them in bounds. A row such as
  // "10 50 3" fails it and is then kept as plain text.
  if (shift < 1 || shift > 9 || score < 0 || score > 100 || stars < 1 || stars > 5) return std::nullopt;
  return std::pair{shift, BestResult{score, stars}};
}

std::string rowText(int shift, const BestResult& r) {
  char line[32];
  std::snprintf(line, sizeof line, "%d %d %d", shift, r.score, r.stars);
  return line;
}

}  // namespace

bool better(const BestResult& a, const BestResult& b) {
  return a.score != b.score ? a.score > b.score : a.stars > b.stars;
}

void mergeResults(BestResults& into, const BestResults& other) {
  for (std::size_t i = 0; i < into.size(); ++i)
    if (other[i] && (!into[i] || better(*other[i], *into[i]))) into[i] = other[i];
}

ResultsFile parseResultsFile(std::string_view text) {
  ResultsFile out;
  // Left in place, the mark would make the first row fail the digit test and be kept as text.
  if (text.starts_with(kByteOrderMark)) {
    out.byteOrderMark = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline empties the text and so ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto row = parseRow(line);
    if (!row) {
      // A comment, a blank line or one that cannot be understood: kept.
      out.lines.push_back({0, std::string(line)});
      continue;
    }
    std::optional<BestResult>& kept = out.results[static_cast<std::size_t>(row->first - 1)];
    // The better of two rows for one shift wins, whichever comes first, but both get an entry in
    // `lines`.
    if (!kept || better(row->second, *kept)) kept = row->second;
    out.lines.push_back({row->first, {}});
  }
  return out;
}

std::string formatResultsFile(const ResultsFile& file, const BestResults& results) {
  std::string out = file.byteOrderMark ? std::string(kByteOrderMark) : std::string();
  std::array<bool, 9> written{};
  // Shifts without a row of their own in the file go in before the first
  // row of a later shift, else after the last row (at the end when the file
  // has no rows).
  std::array<bool, 9> hasRow{};
  for (const ResultsFile::Line& l : file.lines)
    if (l.shift) hasRow[static_cast<std::size_t>(l.shift - 1)] = true;
  auto writeRow = [&](int shift) {
    const std::size_t i = static_cast<std::size_t>(shift - 1);
    // Further rows of a shift already written are dropped here.
    if (written[i] || !results[i]) return;
    written[i] = true;
    out += rowText(shift, *results[i]) + "\r\n";
  };
  auto writeNewBefore = [&](int shift) {
    for (int s = 1; s < shift; ++s)
      if (!hasRow[static_cast<std::size_t>(s - 1)]) writeRow(s);
  };
  // With file rows 2 and 5 and results for 1, 2, 3, 5 and 7, the output runs 1, 2, 3, 5, 7: 1 goes
  // in before 2, 3 before 5, and 7 right after the last row, ahead of any text that follows.
  // Without rows this index stays past the end, and the final call below writes the results after
  // the text.
  std::size_t lastRow = file.lines.size();
  for (std::size_t i = 0; i < file.lines.size(); ++i)
    if (file.lines[i].shift) lastRow = i;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const ResultsFile::Line& l = file.lines[i];
    if (l.shift) {
      writeNewBefore(l.shift);
      writeRow(l.shift);
      if (i == lastRow) writeNewBefore(10);
    } else {
      out += l.text + "\r\n";
    }
  }
  writeNewBefore(10);
  return out;
}

BestResults parseBestResults(std::string_view text) { return parseResultsFile(text).results; }

std::string formatBestResults(const BestResults& r) { return formatResultsFile({}, r); }

std::string bestResultsPath(const std::string& savePath, int line) {
  const std::size_t slash = savePath.rfind('/');
  const std::string name = line == 20 ? "Vysledky.txt" : "Vysledky-linka" + std::to_string(line) + ".txt";
  return savePath.substr(0, slash == std::string::npos ? 0 : slash + 1) + name;
}

namespace {
// The file as it is now; none when there is none.
std::optional<ResultsFile> readResultsFile(const AssetStore& assets, const std::string& path) {
  int why = 0;
  const auto data = assets.readFile(path, &why);
  // Only a file that does not exist counts as having no results. Any other failure has to throw,
  // or saveBestResults() would take the file for empty and replace its contents.
  if (!data && why != ENOENT) throw GameError("Cannot open file " + path);
  if (!data) return std::nullopt;
  return parseResultsFile(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}
}  // namespace

BestResults loadBestResults(const AssetStore& assets, const std::string& path) {
  const auto file = readResultsFile(assets, path);
  return file ? file->results : BestResults{};
}

void saveBestResults(const AssetStore& assets, const std::string& path, BestResults& r) {
  const ResultsFile file = readResultsFile(assets, path).value_or(ResultsFile{});
  // The merge comes before the write, so `r` has taken the file's better results even when the
  // write then fails and throws.
  mergeResults(r, file.results);
  if (!replaceFile(assets.resolve(path), formatResultsFile(file, r))) throw GameError("Cannot create file " + path);
}

bool recordResult(BestResults& r, int shift, BestResult result) {
  if (shift < 1 || shift > 9) return false;
  std::optional<BestResult>& kept = r[static_cast<std::size_t>(shift - 1)];
  // An equal result is no improvement: 87 points with 4 stars does not replace the same again.
  if (kept && !better(result, *kept)) return false;
  kept = result;
  return true;
}

}  // namespace kz
