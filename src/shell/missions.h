// The nine shifts of line 20 and the five bus models they are driven with.
// Other subsystems read these too: the door and alarm pictures follow the
// model names shown in labVuz.
#pragma once

#include <cstdint>

namespace kz {

enum class BusModel : std::uint8_t { KarosaB731, KarosaB732, KarRenault, KarosaB951, IrisbusCitelis };

struct Mission {
  int number;              // missionNumber, 1 to 9
  const char* line;        // caption of labLinka
  BusModel model;          // its name goes into labVuz
  const char* startHours;  // labHodiny, labMinuty, labSekundy
  const char* startMinutes;
  const char* startSeconds;
  const char* plannedHours;  // labHodinyPlan, labMinutyPlan
  const char* plannedMinutes;
};

// clang-format off
inline constexpr Mission kMissions[] = {
  //  #  line   model                      start               planned
  {1, "20X", BusModel::KarosaB731,     "08", "00", "00",   "08", "08"},
  {2, "20X", BusModel::KarosaB732,     "09", "00", "00",   "09", "08"},
  {3, "20N", BusModel::KarosaB732,     "10", "00", "00",   "10", "16"},
  {4, "20N", BusModel::KarRenault,     "11", "00", "00",   "11", "16"},
  {5, "20o", BusModel::KarRenault,     "13", "00", "00",   "13", "23"},
  {6, "20o", BusModel::KarosaB951,     "14", "00", "00",   "14", "23"},
  {7, "20",  BusModel::KarosaB731,     "15", "00", "00",   "15", "29"},
  {8, "20o", BusModel::KarosaB951,     "16", "00", "00",   "16", "29"},
  {9, "20",  BusModel::IrisbusCitelis, "12", "00", "00",   "12", "29"},
};
// clang-format on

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

// The row of missionNumber n, or nothing for a number outside 1 to 9.
constexpr const Mission* findMission(int n) { return n >= 1 && n <= 9 ? &kMissions[n - 1] : nullptr; }
constexpr const BusModelInfo& busModel(BusModel m) { return kBusModels[static_cast<int>(m)]; }

static_assert([] {
  for (int i = 0; i < 9; ++i)
    if (kMissions[i].number != i + 1) return false;
  for (int i = 0; i < 5; ++i)
    if (static_cast<int>(kBusModels[i].model) != i) return false;
  return true;
}());

}  // namespace kz
