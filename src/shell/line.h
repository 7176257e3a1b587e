// The line the game drives: line 20 as its file in the data tree gives it,
// or as the program has it built in when that file cannot be read. The
// route, the doors, the shifts and the report read it from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/line20.h"
#include "shell/line_file.h"

namespace kz {

class Line {
 public:
  // Line 20 as built into the program.
  Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Reads line 20's file. A file that cannot be read, or whose line the
  // campaign cannot drive (it has nine shifts on twenty stops), leaves the
  // built-in line in play; the message says why.
  std::optional<std::string> load(const AssetStore& assets);

  const LineFile& file() const { return file_; }
  const std::vector<LineStop>& stops() const { return stops_; }
  // The shift numbered n, or nothing for a number the line has no row for.
  const Mission* mission(int n) const {
    return n >= 1 && n <= static_cast<int>(missions_.size()) ? &missions_[static_cast<std::size_t>(n - 1)] : nullptr;
  }
  const LineStop& lastStopOf(const Mission& m) const { return stops_[static_cast<std::size_t>(m.lastStop - 1)]; }
  int plannedMinute(const Mission& m) const { return lastStopOf(m).minute; }

 private:
  void take(LineFile file);

  LineFile file_;
  // The file's stops and shifts in the shapes the game's code takes; their
  // texts point into file_.
  std::vector<LineStop> stops_;
  std::vector<Mission> missions_;
};

}  // namespace kz
