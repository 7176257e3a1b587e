// Line 20 from Zdiby to Klutovely as the design has it: its stops and the
// nine shifts driven on it. The game drives the line's file; the tests hold
// that file, and the game driving it, against these tables.
#pragma once

#include <cstddef>

#include "shell/line20.h"

namespace kz {

// The minutes come from the planned arrivals of the shifts (8 to the 8th stop,
// 16 to the 13th, 23 to the 17th, 29 to the last) and in between in
// proportion to the distance.
// clang-format off
inline constexpr LineStop kLine20[] = {
//   name                   distance  style  map x, y   minute
    {"Zdiby",                   10,    2,    487, 262,    0},
    {"Šimice",                3500,    2,    463, 293,    1},
    {"Hradbařov",             8000,    1,    424, 370,    3},
    {"Hradbařov sever",      12700,    2,    367, 369,    4},
    {"Polná",                15000,    2,    335, 365,    5},
    {"Na statku",            19000,    1,    279, 355,    6},
    {"Výzkumný ústav",       21500,    1,    232, 324,    7},
    {"Slavkovo náměstí",     24000,    1,    208, 303,    8},
    {"Hypernova",            26500,    1,    176, 287,    9},
    {"Restaurace u Kafků",   32800,    1,    160, 234,   12},
    {"Centrální banka",      36300,    3,    192, 210,   14},
    {"U divadla",            38700,    3,    240, 194,   15},
    {"Zámeček",              41000,    3,    264, 178,   16},
    {"Nábřeží",              45800,    1,    288, 162,   19},
    {"Stromovka",            48000,    3,    304, 130,   20},
    {"Olšanská",             50500,    3,    296, 106,   22},
    {"Loděnice",             53000,    3,    256,  80,   23},
    {"Vyhlídka",             55500,    1,    224,  56,   24},
    {"Mezi lesy",            59000,    3,    200,  42,   26},
    {"Klutovely",            65000,    2,    112,  26,   29},
};
// clang-format on
inline constexpr int kLine20Stops = static_cast<int>(std::size(kLine20));

// clang-format off
inline constexpr Mission kMissions[] = {
  //  #  line   model                     start  last stop
  {1, "20X", BusModel::KarosaB731,        8,     8},   // Slavkovo náměstí
  {2, "20X", BusModel::KarosaB732,        9,     8},
  {3, "20N", BusModel::KarosaB732,       10,    13},   // Zámeček
  {4, "20N", BusModel::KarRenault,       11,    13},
  {5, "20o", BusModel::KarRenault,       13,    17},   // Loděnice
  {6, "20o", BusModel::KarosaB951,       14,    17},
  {7, "20",  BusModel::KarosaB731,       15,    20},   // Klutovely
  {8, "20o", BusModel::KarosaB951,       16,    20},
  {9, "20",  BusModel::IrisbusCitelis,   12,    20},
};
// clang-format on

// The planned arrival (labHodinyPlan, labMinutyPlan): the timetable's minute
// of the shift's last stop. Every shift arrives within its start hour.
constexpr const LineStop& lastStopOf(const Mission& m) { return kLine20[m.lastStop - 1]; }
constexpr int plannedMinute(const Mission& m) { return lastStopOf(m).minute; }

// The row of missionNumber n, or nothing for a number outside 1 to 9.
constexpr const Mission* findMission(int n) { return n >= 1 && n <= 9 ? &kMissions[n - 1] : nullptr; }

static_assert([] {
  for (int i = 0; i < 9; ++i)
    if (kMissions[i].number != i + 1 || kMissions[i].lastStop < 1 || kMissions[i].lastStop > kLine20Stops) return false;
  for (int i = 1; i < kLine20Stops; ++i)
    if (kLine20[i].distance <= kLine20[i - 1].distance || kLine20[i].minute < kLine20[i - 1].minute) return false;
  return kLine20[0].minute == 0 && kLine20Stops == 20;
}());

}  // namespace kz
