#include "shell/shift_log.h"

#include "shell/game.h"
#include "shell/punctuality.h"
#include "shell/report.h"

namespace kz {

namespace {

constexpr int kHarshDrop = 10;  // km/h lost within one second
constexpr int kOverBy = 10;     // km/h over the limit that counts as speeding

// The shift clock of the dashboard in seconds of the day; nothing while its
// captions hold no numbers. Captions beyond a day (the runner sets any) read
// as the time of day they come to.
std::optional<int> shiftClock(const Game& g) {
  const auto h = tryParseInteger(g.c.labHodiny->caption());
  const auto m = tryParseInteger(g.c.labMinuty->caption());
  const auto s = tryParseInteger(g.c.labSekundy->caption());
  if (!h || !m || !s) return std::nullopt;
  constexpr std::int64_t kDay = 24 * 3600;
  const std::int64_t t = std::int64_t{*h} * 3600 + std::int64_t{*m} * 60 + *s;
  return static_cast<int>((t % kDay + kDay) % kDay);
}

bool inShift(const ShiftLog& log, int index) { return index >= 0 && index < log.served(); }

// Stops of the shift the route has gone past without a departure.
void countMissed(Game& g) {
  int missed = 0;
  for (int i = 0; i < g.shift.current && i < g.shift.served(); ++i)
    if (!g.shift.stops[static_cast<std::size_t>(i)].departure) ++missed;
  g.v.stopsMissed = missed;
}

}  // namespace

std::optional<int> departureDelay(const ShiftLog& log, int index) {
  const StopTimes& t = log.stops[static_cast<std::size_t>(index)];
  if (!t.departure) return std::nullopt;
  return delayBetween(t.planned, *t.departure);
}

void startShiftLog(Game& g) {
  ShiftLog& log = g.shift;
  log = ShiftLog{};
  log.mission = g.line.mission(g.v.missionNumber);
  log.stops.resize(g.line.stops().size());
  if (log.mission)
    for (std::size_t i = 0; i < log.stops.size(); ++i)
      log.stops[i].planned = log.mission->startHour * 3600 + g.line.stops()[i].minute * 60;
  Vars& v = g.v;
  v.lastDelay = v.stopsDeparted = v.stopsOnTime = v.stopsMissed = v.boardedCount = 0;
  v.overSpeedHalfSeconds = v.overSpeedWarnings = v.harshStops = 0;
  v.shiftScore = v.shiftStars = v.newBest = 0;
  hideShiftReport(g);
  showLiveDelay(g);
  g.recording.shiftStarted(g);
  startGhost(g);
}

void noteStopSetUp(Game& g, int index) {
  if (!g.shift.recording()) return;
  g.shift.current = index;
  countMissed(g);
  showLiveDelay(g);
}

void noteDoorsOpening(Game& g) {
  ShiftLog& log = g.shift;
  if (!log.recording() || log.current < 0) return;
  StopTimes& t = log.stops[static_cast<std::size_t>(log.current)];
  if (!t.arrival) t.arrival = shiftClock(g);
}

void noteDoorsClosed(Game& g) {
  ShiftLog& log = g.shift;
  if (!log.recording() || log.current < 0) return;
  StopTimes& t = log.stops[static_cast<std::size_t>(log.current)];
  // Doors worked twice at one stop: the bus left at the last closing.
  const bool first = !t.departure;
  t.departure = shiftClock(g);
  if (!t.departure) return;
  const int delay = delayBetween(t.planned, *t.departure);
  log.departedOnce = true;
  Vars& v = g.v;
  v.lastDelay = delay;
  if (inShift(log, log.current)) {
    if (first) countUp(v.stopsDeparted);
    v.stopsOnTime = 0;
    for (int i = 0; i < log.served(); ++i)
      if (judge(departureDelay(log, i)) == Verdict::OnTime) ++v.stopsOnTime;
  }
  showLiveDelay(g);
}

void noteBoarding(Game& g) {
  if (g.shift.recording()) countUp(g.v.boardedCount);
}

void sampleDriving(Game& g) {
  ShiftLog& log = g.shift;
  if (!log.recording()) return;
  Vars& v = g.v;
  log.speedSecondAgo = log.speedBefore;
  log.speedBefore = log.speedNow;
  log.speedNow = v.throttle / 2;
  // One harsh stop however long the hard braking lasts.
  const bool harsh = log.speedSecondAgo - log.speedNow > kHarshDrop;
  if (harsh && !log.braking) countUp(v.harshStops);
  log.braking = harsh || (log.braking && log.speedNow < log.speedBefore);
  const bool over = std::int64_t{log.speedNow} - v.speedLimit >= kOverBy;
  if (over) countUp(v.overSpeedHalfSeconds);
  if (over && !log.overSpeed) countUp(v.overSpeedWarnings);
  log.overSpeed = over;
  showLiveDelay(g);  // the next stop changes once a stop has gone by unserved
}

}  // namespace kz
