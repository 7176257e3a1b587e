// How loud each kind of effect is at its height: the RMS of its loudest half
// second, in dB of full scale. All effects share one channel, so the player's
// reward and the warnings lie well above the life of the street around them.
#pragma once

namespace ag::loudness {

inline constexpr double kReward = -9;    // applause at the terminus
inline constexpr double kWarning = -9;   // the door alarms
inline constexpr double kTraffic = -15;  // cars, buses, the police car, horns
inline constexpr double kTown = -16;     // church bells, the road drill
inline constexpr double kNature = -17;   // birds
inline constexpr double kDoors = -17;    // the doors' air

}  // namespace ag::loudness
