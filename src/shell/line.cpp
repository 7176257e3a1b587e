#include "shell/line.h"

#include "toolkit/assets.h"
#include "toolkit/errors.h"

namespace kz {

// Written from lines/20.txt by the build.
extern const std::string_view kBuiltinLine20;

namespace {

const LineFile& builtinLine20() {
  // Parsed on first use and then kept. The built-in text passes the same rules as a file, so a
  // broken one throws GameError out of the Line constructor.
  static const LineFile line = parseLineFile("lines/20.txt", kBuiltinLine20);
  return line;
}

// A line file named for one line that holds another.
std::string notThisLine(std::string_view path, int found, int named) {
  return "Soubor linky " + std::string(path) + ": v souboru je linka " + std::to_string(found) + ", ne " +
         std::to_string(named) + ".";
}

// Line 20 from its file, or why the built-in line plays.
std::optional<std::string> loadLine20(const AssetStore& assets, LineFile& into) {
  try {
    LineFile file = loadLineFile(assets, kLine20File);
    if (file.number != 20) return notThisLine(kLine20File, file.number, 20) + " Hraje se linka 20 vestavěná ve hře.";
    if (file.stops.size() != Line::kDesignStops || file.shifts.size() != Line::kDesignShifts)
      return "Soubor linky " + std::string(kLine20File) + ": kampaň jezdí devět směn po dvaceti zastávkách, linka " +
             "v souboru má " + std::to_string(file.shifts.size()) + " směn a " + std::to_string(file.stops.size()) +
             " zastávek; hraje se linka 20 vestavěná ve hře.";
    // Reached only when the checks have passed, so on a refusal `into` still holds what load() put
    // there, the built-in line.
    into = std::move(file);
    return std::nullopt;
  } catch (const GameError& e) {
    // A file that is not there is said as any missing file of the tree is.
    const std::string what = e.what();
    if (what.starts_with("Cannot open file ")) return what;
    return what + " Hraje se linka 20 vestavěná ve hře.";
  }
}

}  // namespace

std::string lineFilePath(int number) { return "Data/Linka" + std::to_string(number) + ".txt"; }

std::optional<int> lineNumberOf(std::string_view name) {
  constexpr std::string_view kStem = "Linka", kEnd = ".txt";
  if (!name.starts_with(kStem) || !name.ends_with(kEnd)) return std::nullopt;
  // "Linka" and ".txt" cannot overlap, so the name has at least nine characters here and the
  // length cannot wrap; "Linka.txt" leaves no digits.
  const std::string_view digits = name.substr(kStem.size(), name.size() - kStem.size() - kEnd.size());
  if (digits.empty() || digits.size() > 3 || digits[0] == '0') return std::nullopt;
  int n = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    n = n * 10 + (ch - '0');
  }
  return n;
}

Line::Line() {
  lines_.emplace(kDesignLine, builtinLine20());
  take(builtinLine20());
}

std::vector<std::string> Line::load(const AssetStore& assets) {
  std::vector<std::string> told;
  LineFile line20 = builtinLine20();
  if (std::optional<std::string> problem = loadLine20(assets, line20)) told.push_back(std::move(*problem));
  lines_.clear();
  lines_.emplace(kDesignLine, std::move(line20));
  for (const std::string& name : assets.listFolder("Data")) {
    const std::optional<int> n = lineNumberOf(name);
    if (!n || *n == kDesignLine) continue;
    const std::string path = lineFilePath(*n);
    const std::string refused = " Linka " + std::to_string(*n) + " se nedá vybrat.";
    try {
      LineFile file = loadLineFile(assets, path);
      if (file.number != *n) throw GameError(notThisLine(path, file.number, *n));
      if (lines_.size() == kMostLines)
        throw GameError("Soubor linky " + path + ": přepínač kampaně má místo jen pro " +
                        std::to_string(kMostLines) + " linek.");
      lines_.emplace(*n, std::move(file));
    } catch (const GameError& e) {
      const std::string what = e.what();
      told.push_back(what.starts_with("Cannot open file ") ? what : what + refused);
    }
  }
  take(lines_.at(kDesignLine));
  return told;
}

std::vector<int> Line::numbers() const {
  std::vector<int> out{kDesignLine};
  for (const auto& [n, file] : lines_)
    if (n != kDesignLine) out.push_back(n);
  return out;
}

bool Line::choose(int number) {
  const auto it = lines_.find(number);
  if (it == lines_.end()) return false;
  // Choosing the current line again leaves the tables alone, so pointers into them stay valid.
  if (number != file_.number) take(it->second);
  return true;
}

std::string Line::artPath(std::string_view designPath) const { return lineArtPath(number(), designPath); }

void Line::take(const LineFile& file) {
  // The copy comes first because the names and variants below must point into file_, not into the
  // argument.
  file_ = file;
  stops_.clear();
  for (const LineFileStop& s : file_.stops) stops_.push_back({s.name, s.distance, s.style, s.mapX, s.mapY, s.minute});
  missions_.clear();
  for (const LineShift& s : file_.shifts)
    missions_.push_back({s.number, s.variant.c_str(), s.model, s.startHour, s.lastStop});
}

}  // namespace kz
