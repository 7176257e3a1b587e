// The lines the game can drive and the one it drives: line 20 as its file in
// the data tree gives it (or as the program has it built in when that file
// cannot be read), and every other valid line file of the tree's Data folder.
// The route, the doors, the shifts and the report read the chosen one here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/line20.h"
#include "shell/line_file.h"

namespace kz {

// Where line N's file lies in the data tree ("Data/LinkaN.txt").
std::string lineFilePath(int number);
// The number a file name of the Data folder gives a line ("Linka7.txt": 7),
// or nothing: digits only, 1 to 999, no leading zero.
std::optional<int> lineNumberOf(std::string_view fileName);

class Line {
 public:
  // The design's line; the campaign always has it.
  static constexpr int kDesignLine = 20;
  // Its campaign: nine shifts on twenty stops.
  static constexpr std::size_t kDesignStops = 20, kDesignShifts = 9;
  // The campaign's switch has room for this many lines.
  static constexpr std::size_t kMostLines = 7;

  // Line 20 as built into the program, the only line.
  Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Reads line 20's file, then every other line file of the Data folder, and
  // chooses line 20. A file of line 20 that cannot be read, or whose line is
  // not the campaign's nine shifts on twenty stops, leaves the built-in line
  // 20; another line whose file cannot be read is not offered. One message
  // for each file that was not taken.
  std::vector<std::string> load(const AssetStore& assets);

  // The lines that can be chosen: line 20 first, then the others by number.
  std::vector<int> numbers() const;
  // Makes line `number` the line driven; false when there is no such line.
  bool choose(int number);

  int number() const { return file_.number; }
  int shiftCount() const { return static_cast<int>(missions_.size()); }
  // A picture, text or sound of the line's own at the path line 20 has it:
  // the path itself for line 20, "Linky/N/PATH" for line N, whose timetable
  // picture is "Linky/N/JizdniRady/Na.bmp".
  std::string artPath(std::string_view designPath) const;

  const LineFile& file() const { return file_; }
  const std::vector<LineStop>& stops() const { return stops_; }
  // The shift numbered n, or nothing for a number the line has no row for.
  const Mission* mission(int n) const {
    return n >= 1 && n <= static_cast<int>(missions_.size()) ? &missions_[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  const LineStop& lastStopOf(const Mission& m) const { return stops_[static_cast<std::size_t>(m.lastStop - 1)]; }
  int plannedMinute(const Mission& m) const { return lastStopOf(m).minute; }

 private:
  void take(const LineFile& file);

  // Every line that can be chosen, by number.
  std::map<int, LineFile> lines_;
  LineFile file_;
  // The chosen line's stops and shifts in the shapes the game's code takes;
  // their texts point into file_.
  std::vector<LineStop> stops_;
  std::vector<Mission> missions_;
};

}  // namespace kz
