// What the doors, the passenger exchange and the door alarm share: the door
// picture families by bus model, the missions with Karosa door sounds, and the
// last stop of each mission.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/door_state.h"

namespace kz {
class Game;

// One family of door pictures, its paths built once.
struct DoorFamily {
  std::array<std::string, 14> frames;  // frames[1] … frames[13]; frames[0] unused
  std::string open;
  std::string alarm;
};

// The family whose models include this caption of labVuz, or nullptr.
const DoorFamily* doorFamily(std::string_view model);

// One picture step: the same file into Dvere1, Dvere2 and Dvere3, in order.
void showDoors(Game& g, const std::string& path);

// Missions 1, 2, 3 and 7 drive a Karosa B731 or B732: their doors and alarm
// sound like one.
bool karosaSounds(std::int32_t mission);

// The name labInformace shows while the bus heads for the mission's last stop,
// or "" for a mission without one.
std::string_view terminusStopName(const Game& g, std::int32_t mission);

}  // namespace kz
