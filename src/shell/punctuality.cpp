/*
 * Turns delays and clock times in seconds into a verdict, written text, and a shift's score with
 * its stars. The functions keep no state. judge() and stopPoints() test against the same two
 * window limits, so a stop judged on time earns full points.
 */
#include "shell/punctuality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kz {

Verdict judge(std::optional<int> delay) {
  if (!delay) return Verdict::Missed;
  if (*delay < kEarliestOnTime) return Verdict::Early;
  if (*delay > kLatestOnTime) return Verdict::Late;
  return Verdict::OnTime;
}

const char* verdictWord(Verdict v) {
  switch (v) {
    case Verdict::OnTime:
      return "včas";
    case Verdict::Early:
      return "brzy";
    case Verdict::Late:
      return "pozdě";
    case Verdict::Missed:
      return "vynecháno";
  }
  return "";
}

int delayBetween(int planned, int actual) {
  constexpr int kDay = 24 * 3600;
  // The first remainder is negative when actual is the smaller, so a day is added and the
  // remainder taken again. Planned 86390 and actual 10 give 20; the other way round gives 86380,
  // which the next line turns into -20.
  int d = ((actual - planned) % kDay + kDay) % kDay;
  return d >= kDay / 2 ? d - kDay : d;
}

std::string formatDelay(int seconds) {
  const int a = std::abs(seconds);
  char buf[32];
  // The sign is written apart from the digits because -40 / 60 is 0 and would lose it.
  std::snprintf(buf, sizeof buf, "%s%d:%02d", seconds > 0 ? "+" : seconds < 0 ? "\u2212" : "", a / 60, a % 60);
  return buf;
}

std::string formatClock(int secondsOfDay, bool withSeconds) {
  char buf[32];
  const int h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
  if (withSeconds)
    std::snprintf(buf, sizeof buf, "%d.%02d:%02d", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%d.%02d", h, m);
  return buf;
}

namespace {

// Points of one stop, 0 to 1: full on time, a tenth less for every minute
// late past the window, three tenths less for every minute early before it.
double stopPoints(std::optional<int> delay) {
  if (!delay) return 0;
  // 240 s late is 60 past the window: 1 - 60/600 = 0.9. Nothing is left from 780 s on.
  if (*delay > kLatestOnTime) return std::max(0.0, 1 - (*delay - kLatestOnTime) / 600.0);
  if (*delay < kEarliestOnTime) return std::max(0.0, 1 - (kEarliestOnTime - *delay) / 200.0);
  return 1;
}

}  // namespace

int scoreOf(const ShiftTotals& t) {
  double punctual = 0;
  for (const std::optional<int>& d : t.delays) punctual += stopPoints(d);
  // A shift without stops keeps 0 here and avoids a division by zero.
  if (!t.delays.empty()) punctual = 70 * punctual / static_cast<double>(t.delays.size());
  // Two warnings and 10 half-seconds leave 15 - 6 - 2.5 = 6.5.
  const double speed = std::max(0.0, 15 - 3.0 * t.overSpeedWarnings - 0.5 * (t.overSpeedHalfSeconds / 2.0));
  const double comfort = std::max(0.0, 15 - 3.0 * t.harshStops);
  return std::clamp(static_cast<int>(std::lround(punctual + speed + comfort)), 0, 100);
}

int starsFor(int score) {
  if (score >= 90) return 5;
  if (score >= 75) return 4;
  if (score >= 55) return 3;
  if (score >= 30) return 2;
  return 1;
}

std::string starText(int stars) {
  std::string s;
  for (int k = 1; k <= 5; ++k) s += k <= stars ? "\u2605" : "\u2606";
  return s;
}

}  // namespace kz
