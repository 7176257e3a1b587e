// Where on the screen the rules of the road act, and the lights' cycle,
// written once: the rules and the help lamps that show them read these.
#pragma once

#include <cstdint>

namespace kz {

// The door button acts while the stop picture's left edge lies strictly
// between these.
inline constexpr int kDoorZoneAfter = -100, kDoorZoneBefore = 400;
constexpr bool inDoorZone(int stopLeft) { return stopLeft > kDoorZoneAfter && stopLeft < kDoorZoneBefore; }

// A junction whose left edge lies in this range (both ends included) is under
// the bus: entered against the stop aspect, it ends the drive.
inline constexpr int kJunctionUnderBusFrom = 201, kJunctionUnderBusTo = 349;

// The lights' cycle in half-second ticks (lightCycleTicks): aspect b from
// the 80th, c (the stop aspect) from the 100th, a again at the 160th, where
// the cycle starts over.
inline constexpr std::int32_t kAspectBFrom = 80, kAspectCFrom = 100, kLightCycle = 160;

}  // namespace kz
