// A bus line read from its text file (lines/20.txt in the sources,
// Data/Linka20.txt in the data tree): the line's names, its stops, signs,
// junctions, road, landscape and shifts. The README's "Soubor linky" section
// describes the format. A file that breaks a rule of the line is refused
// whole, with one Czech message naming the file, the line and the fault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/line20.h"

namespace kz {

class AssetStore;

// Where line 20's file lies in the data tree.
inline constexpr std::string_view kLine20File = "Data/Linka20.txt";

// A line has 2 to this many stops (and 1 to 9 shifts: the campaign's buttons).
inline constexpr std::size_t kMostStops = 40;

// random(range) + base; a range of 0 makes no draw.
struct LineDraw {
  std::int32_t range = 0;
  std::int32_t base = 0;
  bool operator==(const LineDraw&) const = default;
};

struct LineFileStop {
  std::string name;         // the timetable's, the map's and the report's
  std::string plate;        // labNazev while the stop is on the road
  std::string information;  // labInformace while it is the next stop
  std::int32_t distance = 0;
  std::int32_t style = 0;  // 1 shelter, 2 pole, 3 platform
  LineDraw waiting;        // waitingCount; none at the last stop
  LineDraw pedestrian;     // pedestrianRespawnX
  int mapX = 0, mapY = 0;  // centre of its dot on the route map
  int minute = 0;          // planned minutes from the first stop
  bool applause = false;   // the closing here ends a shift with applause
  std::string announcement;
};

struct LineSign {
  std::int32_t distance = 0;
  std::string picture;
  std::int32_t limit = 0;  // 101: above the top speed, no limit
};

struct LineJunction {
  std::int32_t distance = 0;
  std::string horn;  // empty: none
};

enum class LineRoadExtra : std::uint8_t { None, Train, RoadWorks };

struct LineRoad {
  std::int32_t lower = 0, upper = 0;
  std::string picture;
  LineRoadExtra extra = LineRoadExtra::None;
};

struct LineTile {
  std::string picture;
  int width = 0;
  int x = 0;
};

// The landscape tiles are Krajina1 to Krajina6, numbered 1 to 6.
struct LineStage {
  std::int32_t stage = 0;
  int watched = 0, placed = 0;
  int x = 0;
  int width = 0;
  std::string picture;
  std::string sound;  // empty: none
};

struct LineShift {
  int number = 0;
  std::string variant;  // caption of labLinka
  BusModel model{};
  int startHour = 0;
  int lastStop = 0;               // stops served, counted from 1
  std::vector<std::string> text;  // the campaign text under its heading
};

struct LineFile {
  int number = 0;
  std::string name;
  std::string direction;    // labInformace while the doors are open
  std::string turnedRound;  // labInformace after the closing at the last stop
  std::string terminusAnnouncement;
  std::string terminusPeople;  // imgPeople at the last stop
  std::vector<LineFileStop> stops;
  std::vector<LineSign> signs;
  std::vector<LineJunction> junctions;
  std::vector<LineRoad> road;
  std::vector<LineTile> startTiles;  // Krajina1 and Krajina2 at the start
  std::vector<LineStage> stages;     // from stage 3 on; the stage after the last ends the line
  std::vector<LineShift> shifts;

  std::int32_t lastStage() const { return stages.back().stage + 1; }
  int lastStageWatched() const { return stages.back().placed; }
};

// Reads a line from the text of its file; `file` names it in the message of
// the GameError a damaged text raises.
LineFile parseLineFile(std::string_view file, std::string_view text);

// Reads the line file at `path` of the data tree (a regular file of the sizes
// the store accepts, at most AssetStore::kMaxTextLines lines). One it cannot
// read raises the store's own "Cannot open file PATH".
LineFile loadLineFile(const AssetStore& assets, std::string_view path);

// Where line `line` keeps a picture, sound or text of its own that line 20
// keeps at `designPath`: there for line 20, under Linky/<line>/ for any other,
// its timetable named after it (JizdniRady/20a.bmp -> Linky/7/JizdniRady/7a.bmp).
// The art generator writes there and the game reads from there.
std::string lineArtPath(int line, std::string_view designPath);

}  // namespace kz
