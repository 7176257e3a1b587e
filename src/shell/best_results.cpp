#include "shell/best_results.h"

#include <cerrno>
#include <cstdio>

#include "shell/game.h"
#include "shell/savefile.h"

namespace kz {

namespace {

// "1 87 4": the shift, its best score and its stars.
std::optional<std::pair<int, BestResult>> parseLine(std::string_view line) {
  int fields[3];
  for (int& f : fields) {
    const std::size_t end = line.find(' ');
    const std::optional<std::int32_t> n = tryParseInteger(line.substr(0, end));
    if (!n) return std::nullopt;
    f = *n;
    // Three fields, one space between each, nothing after the last.
    if ((end == std::string_view::npos) != (&f == &fields[2])) return std::nullopt;
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
  }
  const auto [shift, score, stars] = fields;
  if (shift < 1 || shift > 9 || score < 0 || score > 100 || stars < 1 || stars > 5) return std::nullopt;
  return std::pair{shift, BestResult{score, stars}};
}

}  // namespace

BestResults parseBestResults(std::string_view text) {
  BestResults out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const auto row = parseLine(line);
    if (!row || out[row->first - 1]) return {};
    out[row->first - 1] = row->second;
  }
  return out;
}

std::string formatBestResults(const BestResults& r) {
  std::string out;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i]) {
      char line[32];
      std::snprintf(line, sizeof line, "%zu %d %d\r\n", i + 1, r[i]->score, r[i]->stars);
      out += line;
    }
  return out;
}

std::string bestResultsPath(const std::string& savePath) {
  const std::size_t slash = savePath.rfind('/');
  return savePath.substr(0, slash == std::string::npos ? 0 : slash + 1) + "Vysledky.txt";
}

BestResults loadBestResults(const AssetStore& assets, const std::string& path) {
  if (path.empty()) return {};  // a game that keeps no files
  int why = 0;
  const auto data = assets.readFile(path, &why);
  if (!data && why != ENOENT) throw GameError("Cannot open file " + path);
  if (!data) return {};
  return parseBestResults(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

void saveBestResults(const AssetStore& assets, const std::string& path, const BestResults& r) {
  if (!replaceFile(assets.resolve(path), formatBestResults(r))) throw GameError("Cannot create file " + path);
}

bool recordResult(BestResults& r, int shift, BestResult result) {
  if (shift < 1 || shift > 9) return false;
  std::optional<BestResult>& kept = r[static_cast<std::size_t>(shift - 1)];
  if (kept && kept->score >= result.score) return false;
  kept = result;
  return true;
}

}  // namespace kz
