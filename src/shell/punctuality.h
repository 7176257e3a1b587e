// Driving to the timetable: how a departure is judged, how delays and times
// are written, and the score of a shift.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kz {

// A departure from one minute early to three minutes late is on time.
inline constexpr int kEarliestOnTime = -60, kLatestOnTime = 180;

enum class Verdict : std::uint8_t { OnTime, Early, Late, Missed };

// The verdict on a departure `delay` seconds after the plan; nothing: missed.
Verdict judge(std::optional<int> delay);
// "včas", "brzy", "pozdě", "vynecháno".
const char* verdictWord(Verdict v);

// Actual minus planned, both seconds of the day, taken the short way round
// midnight.
int delayBetween(int planned, int actual);

// "+2:15", "−0:40" (a real minus sign), "0:00".
std::string formatDelay(int seconds);
// A time of day as the dashboard clock writes it: "8.08:00", or "8.08".
std::string formatClock(int secondsOfDay, bool withSeconds = true);

// What a shift is scored on.
struct ShiftTotals {
  std::vector<std::optional<int>> delays;  // each stop of the shift; nothing = missed
  int overSpeedHalfSeconds = 0;            // 10 km/h or more over the limit
  int overSpeedWarnings = 0;
  int harshStops = 0;
};

// 0-100; the formula is written in the README.
int scoreOf(const ShiftTotals& t);
// 1-5.
int starsFor(int score);
// "★★★★☆".
std::string starText(int stars);

}  // namespace kz
