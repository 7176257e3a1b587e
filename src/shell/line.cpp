#include "shell/line.h"

#include "toolkit/errors.h"

namespace kz {

// Written from lines/20.txt by the build.
extern const std::string_view kBuiltinLine20;

namespace {

const LineFile& builtinLine20() {
  static const LineFile line = parseLineFile("lines/20.txt", kBuiltinLine20);
  return line;
}

}  // namespace

Line::Line() { take(builtinLine20()); }

std::optional<std::string> Line::load(const AssetStore& assets) {
  try {
    LineFile file = loadLineFile(assets, kLine20File);
    if (file.stops.size() != static_cast<std::size_t>(kLine20Stops) || file.shifts.size() != std::size(kMissions))
      return "Soubor linky " + std::string(kLine20File) + ": kampaň jezdí devět směn po dvaceti zastávkách, linka " +
             "v souboru má " + std::to_string(file.shifts.size()) + " směn a " + std::to_string(file.stops.size()) +
             " zastávek; hraje se linka 20 vestavěná ve hře.";
    take(std::move(file));
    return std::nullopt;
  } catch (const GameError& e) {
    // A file that is not there is said as any missing file of the tree is.
    const std::string what = e.what();
    if (what.starts_with("Cannot open file ")) return what;
    return what + " Hraje se linka 20 vestavěná ve hře.";
  }
}

void Line::take(LineFile file) {
  file_ = std::move(file);
  stops_.clear();
  for (const LineFileStop& s : file_.stops) stops_.push_back({s.name, s.distance, s.style, s.mapX, s.mapY, s.minute});
  missions_.clear();
  for (const LineShift& s : file_.shifts)
    missions_.push_back({s.number, s.variant.c_str(), s.model, s.startHour, s.lastStop});
}

}  // namespace kz
