// Line 20 from Zdiby to Klutovely: its stops, the nine shifts driven on it
// and the five bus models they are driven with. The game drives the stops and
// shifts of the line's file (shell/line.h), which the tests hold against
// these tables; the art generator draws from them, and the bus models are
// everybody's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kz {

struct LineStop {
  std::string_view name;  // as the timetable and the route map write it
  std::int32_t distance;  // where the route sets the stop up, in road pixels
  std::int32_t style;     // 1 shelter, 2 pole, 3 platform
  int mapX, mapY;         // centre of its dot on the route map picture
  int minute;             // planned minutes from Zdiby
};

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

// The map marker Shape1 (20 x 12, in panMapa, whose picture lies at 3, 1)
// sits centred on a stop's dot.
struct MapMarker {
  int left, top;
  bool operator==(const MapMarker&) const = default;
};
constexpr MapMarker mapMarker(const LineStop& s) { return {s.mapX - 10 + 3, s.mapY - 6 + 1}; }

// A text of the game names a stop of the line: its name exactly or in other
// capitals ("HYPERNOVA"), or its name and a further word ("Klutovely točna").
constexpr bool namesStop(std::string_view text, const LineStop& s) {
  const std::string_view n = s.name;
  if (text.size() < n.size()) return false;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(n[i])) return false;
  }
  return text.size() == n.size() || (text[n.size()] == ' ' && text.size() > n.size() + 1);
}

enum class BusModel : std::uint8_t { KarosaB731, KarosaB732, KarRenault, KarosaB951, IrisbusCitelis };

struct Mission {
  int number;        // missionNumber, 1 to 9
  const char* line;  // caption of labLinka
  BusModel model;    // its name goes into labVuz
  int startHour;     // the shift starts at hh.00:00 (labHodiny, labMinuty, labSekundy)
  int lastStop;      // stops served; the door closing at the last one ends the shift
};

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

struct DoorPlace {
  int top, left, width;
};
struct WheelPlace {
  int top, left;
};

// How a model is dressed: the name shown in labVuz, the livery previews of the
// campaign screen (stem + livery 0-4 + ".bmp"), frame 1 of its door family and
// the places of its doors and wheels in window coordinates.
struct BusModelInfo {
  BusModel model;
  const char* name;
  const char* liveryStem;
  const char* doorPicture;
  DoorPlace dvere1, dvere2, dvere3;
  WheelPlace kolo1, kolo2;
};

// clang-format off
inline constexpr BusModelInfo kBusModels[] = {
  // model                     labVuz              livery stem
  //   door picture
  //   Dvere1 top, left, width  Dvere2            Dvere3            Kolo1 top, left   Kolo2
  {BusModel::KarosaB731,     "Karosa B731",     "Textures/Vozy/KarosaB731/KarosaB731a",
     "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     {378, 313, 92},          {378, 147, 92},   {378, 14, 92},    {437, 299},       {437, 96}},
  {BusModel::KarosaB732,     "Karosa B732",     "Textures/Vozy/KarosaB732/KarosaB732a",
     "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     {380, 326, 92},          {380, 160, 92},   {380, 27, 92},    {438, 312},       {438, 109}},
  {BusModel::KarRenault,     "Kar. Renault",    "Textures/Vozy/Renault/KarosaRenaulta",
     "Textures/Vozy/Renault/RenaultDvere1.bmp",
     {384, 387, 57},          {383, 215, 57},   {382, 45, 57},    {437, 338},       {437, 109}},
  {BusModel::KarosaB951,     "Karosa B951",     "Textures/Vozy/KarosaB951E/KarosaB951Ea",
     "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     {378, 300, 92},          {378, 148, 92},   {378, 23, 92},    {436, 280},       {436, 107}},
  {BusModel::IrisbusCitelis, "Irisbus Citelis", "Textures/Vozy/Citelis/Citelisa",
     "Textures/Vozy/Renault/RenaultDvere1.bmp",
     {382, 382, 57},          {382, 215, 57},   {382, 47, 57},    {438, 335},       {438, 111}},
};
// clang-format on

// The livery picture MainAutobus lies at window 8, 360 and the wheel
// pictures are 41 x 41.
inline constexpr int kBusLeft = 8, kBusTop = 360, kWheelSize = 41;

// The row of missionNumber n, or nothing for a number outside 1 to 9.
constexpr const Mission* findMission(int n) { return n >= 1 && n <= 9 ? &kMissions[n - 1] : nullptr; }
constexpr const BusModelInfo& busModel(BusModel m) { return kBusModels[static_cast<int>(m)]; }

static_assert([] {
  for (int i = 0; i < 9; ++i)
    if (kMissions[i].number != i + 1 || kMissions[i].lastStop < 1 || kMissions[i].lastStop > kLine20Stops) return false;
  for (int i = 0; i < 5; ++i)
    if (static_cast<int>(kBusModels[i].model) != i) return false;
  for (int i = 1; i < kLine20Stops; ++i)
    if (kLine20[i].distance <= kLine20[i - 1].distance || kLine20[i].minute < kLine20[i - 1].minute) return false;
  return kLine20[0].minute == 0 && kLine20Stops == 20;
}());

}  // namespace kz
