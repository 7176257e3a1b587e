// Line 20 from Zdiby to Klutovely as the design has it: every row of the
// route, one row a line; distances are in road pixels, 5 per drive tick. The
// game drives the rows of the line's file (shell/line.h); the tests hold that
// file against these.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/game.h"
#include "shell/landscape.h"
#include "shell/line20_tables.h"

namespace kz::route {

using std::int32_t;
using std::string_view;

// A landscape tile named by its control.
using Tile = Control* Controls::*;

// Fires while D < distance < D + 50: loads the picture into imgZnacka and sets
// speedLimit. The 100 km/h sign sets 101, above the top speed: no limit.
struct SignRow {
  int32_t d;
  string_view picture;
  int32_t limit;
};

// Fires while D < distance < D + 50; an empty horn plays nothing.
struct JunctionRow {
  int32_t d;
  string_view horn;
};

// random(range) + base; a range of 0 means the row makes no draw at all.
struct Draw {
  int32_t range;
  int32_t base;
};
inline constexpr Draw kNoDraw{0, 0};

// Fires while distance equals D exactly.
struct StopRow {
  int32_t d;
  string_view name;
  int32_t style;
  Draw waiting;     // waitingCount
  Draw pedestrian;  // pedestrianRespawnX
};

// The last stop draws no waiting count and shows an empty stop.
struct TerminusRow {
  int32_t d;
  string_view name;
  int32_t style;
  string_view people;
};

// Fires when routeStage is the stage and the watched tile's right edge lies
// strictly between 900 and 950. Stage 48 places nothing: it ends the line.
struct LandscapeRow {
  int32_t stage;
  Tile watched;
  Tile placed;
  int32_t x;
  int32_t width;
  string_view picture;
  string_view sound;
};

// What a road range does besides giving a waiting road tile its picture.
enum class RoadExtra : std::uint8_t { None, Train, RoadWorks };

// Applies while lower < distance < upper.
struct RoadRow {
  int32_t lower;
  int32_t upper;
  string_view picture;
  RoadExtra extra;
};


// clang-format off
inline constexpr SignRow kSigns[] = {
//   D       picture                    limit
    {1000,  "Silnice/Znacka100.bmp",   101},
    {3000,  "Silnice/Znacka80.bmp",     80},
    {5500,  "Silnice/Znacka100.bmp",   101},
    {7300,  "Silnice/Znacka50.bmp",     50},
    {9700,  "Silnice/Znacka100.bmp",   101},
    {12500, "Silnice/Znacka50.bmp",     50},
    {16000, "Silnice/Znacka30.bmp",     30},
    {18100, "Silnice/Znacka50.bmp",     50},
    {31700, "Silnice/Znacka30.bmp",     30},
    {33500, "Silnice/Znacka50.bmp",     50},
    {43000, "Silnice/Znacka100.bmp",   101},
    {45500, "Silnice/Znacka50.bmp",     50},
    {52000, "Silnice/Znacka80.bmp",     80},
    {54000, "Silnice/Znacka50.bmp",     50},
    {57000, "Silnice/Znacka80.bmp",     80},
    {59700, "Silnice/Znacka50.bmp",     50},
    {60700, "Silnice/Znacka80.bmp",     80},
    {63000, "Silnice/Znacka50.bmp",     50},
    {64000, "Silnice/Znacka80.bmp",     80},
};

inline constexpr JunctionRow kJunctions[] = {
//   D       horn
    {5000,  "Zvuky//Troubeni1.wav"},
    {9000,  ""},
    {13500, "Zvuky//Troubeni2.wav"},
    {20000, ""},
    {23000, "Zvuky//Troubeni2.wav"},
    {25500, ""},
    {28000, "Zvuky//Troubeni1.wav"},
    {30000, ""},
    {34000, "Zvuky//Troubeni3.wav"},
    {35700, ""},
    {37500, "Zvuky//Troubeni2.wav"},
    {40000, ""},
    {42500, "Zvuky//Troubeni3.wav"},
    {47000, ""},
    {50000, "Zvuky//Troubeni1.wav"},
    {51300, ""},
    {54000, "Zvuky//Troubeni1.wav"},
    {56500, ""},
    {60000, "Zvuky//Troubeni3.wav"},
    {63000, ""},
    {64500, "Zvuky//Troubeni2.wav"},
};

inline constexpr StopRow kStops[] = {
//   D       name                    style  waiting    pedestrian
    {10,    "Zdiby",                 2,    {3, 1},    {2000, 2000}},
    {3500,  "Šimice",                2,    {5, 1},    kNoDraw},
    {8000,  "Hradbařov",             1,    {12, 2},   kNoDraw},
    {12700, "Hradbařov sever",       2,    {3, 1},    kNoDraw},
    {15000, "Polná",                 2,    {4, 0},    kNoDraw},
    {19000, "Na statku",             1,    {10, 5},   kNoDraw},
    {21500, "Výzkumný ústav",        1,    {12, 5},   {2000, 1000}},
    {24000, "Slavkovo náměstí",      1,    {12, 5},   {500, 1000}},
    {26500, "Hypernova",             1,    {15, 8},   kNoDraw},
    {32800, "Restaurace u Kafků",    1,    {10, 5},   kNoDraw},
    {36300, "Centrální banka",       3,    {20, 20},  kNoDraw},
    {38700, "U divadla",             3,    {25, 15},  kNoDraw},
    {41000, "Zámeček",               3,    {25, 15},  {1000, 1000}},
    {45800, "Nábřeží",               1,    {30, 10},  {500, 1000}},
    {48000, "Stromovka",             3,    {30, 10},  {1000, 1000}},
    {50500, "Olšanská",              3,    {25, 15},  kNoDraw},
    {53000, "Loděnice",              3,    {10, 8},   {1000, 2000}},
    {55500, "Vyhlídka",              1,    {15, 5},   {3000, 2000}},
    {59000, "Mezi lesy",             3,    {20, 10},  kNoDraw},
};

// The twentieth stop of the line.
inline constexpr TerminusRow kTerminus =
    {65000, "Klutovely konečná",     2,    "Zastavka/People0.bmp"};

inline constexpr LandscapeRow kLandscape[] = {
//   stage  watched             placed              x    width  picture          sound
    {3,  &Controls::Krajina2, &Controls::Krajina3, 900,  653, "Maps/Map2.bmp",  "Zvuky//Zvony1.wav"},
    {4,  &Controls::Krajina3, &Controls::Krajina4, 830, 1300, "Maps/Les2.bmp",  "Zvuky//Ptaci1.wav"},
    {5,  &Controls::Krajina4, &Controls::Krajina5, 830,  465, "Maps/Map3.bmp",  "Zvuky//Zvony2.wav"},
    {6,  &Controls::Krajina5, &Controls::Krajina6, 900,   97, "Maps/Strom.bmp", "Zvuky//Ptaci3.wav"},
    {7,  &Controls::Krajina6, &Controls::Krajina1, 900,  354, "Maps/Map4.bmp",  ""},
    {8,  &Controls::Krajina1, &Controls::Krajina2, 900, 1300, "Maps/Les1.bmp",  "Zvuky//Ptaci1.wav"},
    {9,  &Controls::Krajina2, &Controls::Krajina3, 900,  743, "Maps/Map5.bmp",  "Zvuky//Zvony1.wav"},
    {10, &Controls::Krajina3, &Controls::Krajina4, 900,   97, "Maps/Strom.bmp", ""},
    {11, &Controls::Krajina4, &Controls::Krajina5, 900,  586, "Maps/Map6.bmp",  ""},
    {12, &Controls::Krajina5, &Controls::Krajina6, 830, 1300, "Maps/Les2.bmp",  "Zvuky//Ptaci2.wav"},
    {13, &Controls::Krajina6, &Controls::Krajina1, 830,  581, "Maps/Map7.bmp",  ""},
    {14, &Controls::Krajina1, &Controls::Krajina2, 900,   97, "Maps/Strom.bmp", ""},
    {15, &Controls::Krajina2, &Controls::Krajina3, 900,  464, "Maps/Map8.bmp",  ""},
    {16, &Controls::Krajina3, &Controls::Krajina4, 830, 1300, "Maps/Les2.bmp",  "Zvuky//Ptaci3.wav"},
    {17, &Controls::Krajina4, &Controls::Krajina5, 830,  464, "Maps/Map9.bmp",  "Zvuky//Zvony2.wav"},
    {18, &Controls::Krajina5, &Controls::Krajina6, 900,   97, "Maps/Strom.bmp", ""},
    {19, &Controls::Krajina6, &Controls::Krajina1, 900,  743, "Maps/Map10.bmp", ""},
    {20, &Controls::Krajina1, &Controls::Krajina2, 900,   97, "Maps/Strom.bmp", ""},
    {21, &Controls::Krajina2, &Controls::Krajina3, 900,  354, "Maps/Map11.bmp", ""},
    {22, &Controls::Krajina3, &Controls::Krajina4, 900, 1300, "Maps/Les1.bmp",  "Zvuky//Ptaci1.wav"},
    {23, &Controls::Krajina4, &Controls::Krajina5, 900,  743, "Maps/Map12.bmp", ""},
    {24, &Controls::Krajina5, &Controls::Krajina6, 900,   97, "Maps/Strom.bmp", ""},
    {25, &Controls::Krajina6, &Controls::Krajina1, 900,  354, "Maps/Map13.bmp", ""},
    {26, &Controls::Krajina1, &Controls::Krajina2, 830, 1300, "Maps/Les2.bmp",  "Zvuky//Ptaci3.wav"},
    {27, &Controls::Krajina2, &Controls::Krajina3, 830,  464, "Maps/Map14.bmp", ""},
    {28, &Controls::Krajina3, &Controls::Krajina4, 900,   97, "Maps/Strom.bmp", ""},
    {29, &Controls::Krajina4, &Controls::Krajina5, 900,  503, "Maps/Map15.bmp", ""},
    {30, &Controls::Krajina5, &Controls::Krajina6, 900,   97, "Maps/Strom.bmp", ""},
    {31, &Controls::Krajina6, &Controls::Krajina1, 900,  578, "Maps/Map16.bmp", ""},
    {32, &Controls::Krajina1, &Controls::Krajina2, 900,   97, "Maps/Strom.bmp", "Zvuky//Ptaci2.wav"},
    {33, &Controls::Krajina2, &Controls::Krajina3, 900,  465, "Maps/Map17.bmp", "Zvuky//Zvony1.wav"},
    {34, &Controls::Krajina3, &Controls::Krajina4, 900,   97, "Maps/Strom.bmp", ""},
    {35, &Controls::Krajina4, &Controls::Krajina5, 900,  464, "Maps/Map18.bmp", "Zvuky//Zvony2.wav"},
    {36, &Controls::Krajina5, &Controls::Krajina6, 900, 1300, "Maps/Les1.bmp",  "Zvuky//Ptaci1.wav"},
    {37, &Controls::Krajina6, &Controls::Krajina1, 900,  465, "Maps/Map19.bmp", ""},
    {38, &Controls::Krajina1, &Controls::Krajina2, 900, 1300, "Maps/Les1.bmp",  ""},
    {39, &Controls::Krajina2, &Controls::Krajina3, 900,  864, "Maps/Map20.bmp", ""},
    {40, &Controls::Krajina3, &Controls::Krajina4, 900,   97, "Maps/Strom.bmp", ""},
    {41, &Controls::Krajina4, &Controls::Krajina5, 900, 1795, "Maps/Map21.bmp", ""},
    {42, &Controls::Krajina5, &Controls::Krajina6, 830, 1300, "Maps/Les2.bmp",  "Zvuky//Ptaci3.wav"},
    {43, &Controls::Krajina6, &Controls::Krajina1, 830,  530, "Maps/Map22.bmp", ""},
    {44, &Controls::Krajina1, &Controls::Krajina2, 830, 1300, "Maps/Les2.bmp",  ""},
    {45, &Controls::Krajina2, &Controls::Krajina3, 830,  508, "Maps/Map23.bmp", ""},
    {46, &Controls::Krajina3, &Controls::Krajina4, 900,   97, "Maps/Strom.bmp", ""},
    {47, &Controls::Krajina4, &Controls::Krajina5, 900, 1398, "Maps/Map24.bmp", "Zvuky//Ptaci1.wav"},
};

// Stage 48: the last tile has come by and the line ends.
inline constexpr int32_t kLastStage = 48;
inline constexpr Tile kLastStageWatched = &Controls::Krajina5;

inline constexpr RoadRow kRoad[] = {
//   lower  upper   picture                  extra
    {0,     7000,  "Silnice/Silnice2.bmp",  RoadExtra::Train},
    {7000,  10000, "Silnice/Silnice1.bmp",  RoadExtra::None},
    {10000, 13000, "Silnice/Silnice2.bmp",  RoadExtra::None},
    {13000, 14500, "Silnice/Silnice3.bmp",  RoadExtra::None},
    {14500, 16000, "Silnice/Silnice2.bmp",  RoadExtra::Train},
    {16000, 18000, "Silnice/Silnice4.bmp",  RoadExtra::RoadWorks},
    {18000, 21500, "Silnice/Silnice1.bmp",  RoadExtra::None},
    {21500, 23500, "Silnice/Silnice2.bmp",  RoadExtra::None},
    {23500, 26000, "Silnice/Silnice3.bmp",  RoadExtra::None},
    {26000, 28000, "Silnice/Silnice4.bmp",  RoadExtra::RoadWorks},
    {28000, 31000, "Silnice/Silnice3.bmp",  RoadExtra::None},
    {31000, 32500, "Silnice/Silnice4.bmp",  RoadExtra::RoadWorks},
    {32500, 35000, "Silnice/Silnice1.bmp",  RoadExtra::None},
    {35000, 37000, "Silnice/Silnice5.bmp",  RoadExtra::None},
    {37000, 40000, "Silnice/Silnice6.bmp",  RoadExtra::None},
    {40000, 42000, "Silnice/Silnice5.bmp",  RoadExtra::None},
    {42000, 45000, "Silnice/Silnice2.bmp",  RoadExtra::Train},
    {45000, 47000, "Silnice/Silnice5.bmp",  RoadExtra::None},
    {47000, 49500, "Silnice/Silnice3.bmp",  RoadExtra::None},
    {49500, 55000, "Silnice/Silnice6.bmp",  RoadExtra::None},
    {55000, 59000, "Silnice/Silnice2.bmp",  RoadExtra::None},
    {59000, 61000, "Silnice/Silnice1.bmp",  RoadExtra::None},
    {61000, 68000, "Silnice/Silnice2.bmp",  RoadExtra::None},
};
// clang-format on

// Each landscape row sits at index stage - 3, so a stage finds its row at once.
constexpr bool landscapeInStageOrder() {
  for (std::size_t i = 0; i < std::size(kLandscape); ++i)
    if (kLandscape[i].stage != static_cast<int32_t>(i) + 3) return false;
  return std::size(kLandscape) == kLastStage - 3;
}
static_assert(landscapeInStageOrder());
// The landscape rows lay the line's pieces: the same pictures, widths and
// places, in the same order.
constexpr bool landscapeIsTheLine() {
  if (std::size(kLandscape) != kLandscapePieceCount) return false;
  for (std::size_t i = 0; i < std::size(kLandscape); ++i)
    if (kLandscape[i].picture != kLandscapePieces[i].picture || kLandscape[i].width != kLandscapePieces[i].width ||
        kLandscape[i].x != kLandscapePieces[i].x)
      return false;
  return true;
}
static_assert(landscapeIsTheLine());
// The stop rows are the stops of the line, in order: the same places and
// looks, and the name plates name them.
constexpr bool stopsAreTheLine() {
  if (std::size(kStops) + 1 != kLine20Stops) return false;
  for (std::size_t i = 0; i < std::size(kStops); ++i)
    if (kStops[i].d != kLine20[i].distance || kStops[i].style != kLine20[i].style ||
        !namesStop(kStops[i].name, kLine20[i]))
      return false;
  const LineStop& last = kLine20[kLine20Stops - 1];
  return kTerminus.d == last.distance && kTerminus.style == last.style && namesStop(kTerminus.name, last);
}
static_assert(stopsAreTheLine());
static_assert(std::size(kSigns) == 19 && std::size(kJunctions) == 21 && std::size(kStops) == 19 &&
              std::size(kRoad) == 23);

}  // namespace kz::route
