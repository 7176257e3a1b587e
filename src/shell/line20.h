// What every line is made of: its stops and shifts in the shapes the game's
// code takes (shell/line.h holds them as the line's file gives them), and the
// five bus models its shifts are driven with.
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
  int minute;             // planned minutes from the first stop
};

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

constexpr const BusModelInfo& busModel(BusModel m) { return kBusModels[static_cast<int>(m)]; }

static_assert([] {
  for (int i = 0; i < 5; ++i)
    if (static_cast<int>(kBusModels[i].model) != i) return false;
  return true;
}());

}  // namespace kz
