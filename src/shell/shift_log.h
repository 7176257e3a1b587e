// What the running shift has done against the timetable: the planned, arrival
// and departure time at each of its stops, and what the half-second tick
// notices of the driving. Counters the runner can read are game variables
// (names.h); the times per stop live here.
#pragma once

#include <optional>
#include <vector>

#include "shell/line20.h"

namespace kz {
class Game;

struct StopTimes {
  int planned = 0;               // seconds of the day
  std::optional<int> arrival;    // shift clock at the door opening
  std::optional<int> departure;  // shift clock at the end of the door closing
};

struct ShiftLog {
  const Mission* mission = nullptr;  // none: no shift is being recorded
  bool finished = false;             // the report is out
  int current = -1;                  // the stop whose name plate the route set up last
  std::vector<StopTimes> stops;  // one for each stop of the line
  int speedNow = 0, speedBefore = 0;  // km/h at this and the previous half-second tick
  int speedSecondAgo = 0;
  bool braking = false;  // inside a harsh stop already counted
  bool overSpeed = false;
  bool departedOnce = false;  // lastDelay holds a departure of this shift

  bool recording() const { return mission && !finished; }
  // The stops the shift serves, from the line's first to its last stop.
  int served() const { return mission ? mission->lastStop : 0; }
};

// Mission set-up: a new record for the chosen shift, the report put away.
void startShiftLog(Game& g);
// The route has set up stop `index` of the line (its name plate).
void noteStopSetUp(Game& g, int index);
// The doors begin to open / have closed at the stop set up last.
void noteDoorsOpening(Game& g);
void noteDoorsClosed(Game& g);
// One passenger boarded.
void noteBoarding(Game& g);
// Every half-second tick: over-speed time and harsh stops.
void sampleDriving(Game& g);

// The delay of a stop's departure, or nothing when it has none.
std::optional<int> departureDelay(const ShiftLog& log, int index);

}  // namespace kz
