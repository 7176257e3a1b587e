// The facts of line 20 that the art shows: its stops, the nine shifts and the
// places of the stops on the route map.
#pragma once

#include <array>

namespace ag::line20 {

struct Stop {
  const char* name;  // as the name plate shows it
  int distance;      // along the road, in road pixels
  int style;         // 1 shelter, 2 pole, 3 platform
  int mapX, mapY;    // centre of its dot on the route map picture
};

// The map dots sit where the game puts its 20 x 12 bus marker (the marker's
// top-left in panel coordinates, the picture lying at 3, 1 in the panel), so
// a stop's dot is the marker's centre: left + 10 - 3, top + 6 - 1. Zdiby, the
// first stop, has no marker place of its own and lies just before Šimice.
inline constexpr std::array<Stop, 20> kStops = {{
    {"Zdiby", 10, 2, 487, 262},
    {"Šimice", 3500, 2, 463, 293},
    {"Hradbařov", 8000, 1, 424, 370},
    {"Hradbařov sever", 12700, 2, 367, 369},
    {"Polná", 15000, 2, 335, 365},
    {"Na statku", 19000, 1, 279, 355},
    {"Výzkumný ústav", 21500, 1, 232, 324},
    {"Slavkovo náměstí", 24000, 1, 208, 303},
    {"Hypernova", 26500, 1, 176, 287},
    {"Restaurace u Kafků", 32800, 1, 160, 234},
    {"Centrální banka", 36300, 3, 192, 210},
    {"U divadla", 38700, 3, 240, 194},
    {"Zámeček", 41000, 3, 264, 178},
    {"Nábřeží", 45800, 1, 288, 162},
    {"Stromovka", 48000, 3, 304, 130},
    {"Olšanská", 50500, 3, 296, 106},
    {"Loděnice", 53000, 3, 256, 80},
    {"Vyhlídka", 55500, 1, 224, 56},
    {"Mezi lesy", 59000, 3, 200, 42},
    {"Klutovely", 65000, 2, 112, 26},
}};

struct Shift {
  int number;
  const char* line;  // line variant as the dashboard shows it
  const char* bus;   // bus model as the dashboard shows it
  int model;         // index into the bus models (buses.h)
  int startHour;
  int arrivalHour, arrivalMinute;
  int lastStop;  // 1-based index into kStops
};

inline constexpr std::array<Shift, 9> kShifts = {{
    {1, "20X", "Karosa B731", 0, 8, 8, 8, 8},
    {2, "20X", "Karosa B732", 1, 9, 9, 8, 8},
    {3, "20N", "Karosa B732", 1, 10, 10, 16, 13},
    {4, "20N", "Kar. Renault", 2, 11, 11, 16, 13},
    {5, "20o", "Kar. Renault", 2, 13, 13, 23, 17},
    {6, "20o", "Karosa B951", 3, 14, 14, 23, 17},
    {7, "20", "Karosa B731", 0, 15, 15, 29, 20},
    {8, "20o", "Karosa B951", 3, 16, 16, 29, 20},
    {9, "20", "Irisbus Citelis", 4, 12, 12, 29, 20},
}};

// Minutes from Zdiby to a stop (0-based index), from the planned arrivals of
// the shifts: 8 minutes to the 8th stop, 16 to the 13th, 23 to the 17th and
// 29 to the last, and in between in proportion to the distance.
int minutesTo(int stopIndex);

}  // namespace ag::line20
