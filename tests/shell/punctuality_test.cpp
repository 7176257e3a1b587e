// The score of a shift, the stars it earns, and how delays and times read.
#include "shell/punctuality.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kz {
namespace {

using Delays = std::vector<std::optional<int>>;

TEST(Punctuality, TheScoreRewardsPunctualityMostAndEarlyCostsMoreThanLate) {
  struct Case {
    const char* what;
    ShiftTotals totals;
    int score;
  };
  const Case cases[] = {
      {"every stop on time, clean driving", {Delays(8, 0), 0, 0, 0}, 100},
      {"the edges of the window are on time", {{-60, 180, -60, 180}, 0, 0, 0}, 100},
      {"every stop missed", {Delays(8, std::nullopt), 0, 0, 0}, 30},
      {"half the stops missed", {{0, std::nullopt, 0, std::nullopt}, 0, 0, 0}, 65},
      // Late: a tenth of a stop's points for each minute past +3:00.
      {"five minutes past the window at every stop", {Delays(4, 180 + 300), 0, 0, 0}, 65},
      {"ten minutes past the window loses the stop", {Delays(4, 180 + 600), 0, 0, 0}, 30},
      // Early: three tenths for each minute before -1:00.
      {"one minute before the window at every stop", {Delays(4, -60 - 60), 0, 0, 0}, 79},
      {"one minute past the window at every stop", {Delays(4, 180 + 60), 0, 0, 0}, 93},
      {"far too early is as bad as missed", {Delays(4, -60 - 1000), 0, 0, 0}, 30},
      // Driving: 3 points a warning and half a point a second over the limit,
      // out of 15; 3 points a harsh stop, out of 15.
      {"two warnings, six seconds over", {Delays(4, 0), 12, 2, 0}, 91},
      {"speeding costs at most its 15 points", {Delays(4, 0), 200, 9, 0}, 85},
      {"two harsh stops", {Delays(4, 0), 0, 0, 2}, 94},
      {"harsh stops cost at most their 15 points", {Delays(4, 0), 0, 0, 40}, 85},
      {"nothing driven well", {Delays(4, std::nullopt), 200, 9, 40}, 0},
  };
  for (const Case& k : cases) EXPECT_EQ(scoreOf(k.totals), k.score) << k.what;

  // The same minutes cost more early than late.
  const ShiftTotals early{Delays(4, -60 - 120), 0, 0, 0}, late{Delays(4, 180 + 120), 0, 0, 0};
  EXPECT_LT(scoreOf(early), scoreOf(late));
}

TEST(Punctuality, StarsFollowTheScore) {
  const std::pair<int, int> cases[] = {{0, 1},  {29, 1}, {30, 2}, {54, 2}, {55, 3},
                                       {74, 3}, {75, 4}, {89, 4}, {90, 5}, {100, 5}};
  for (auto [score, stars] : cases) EXPECT_EQ(starsFor(score), stars) << score;
  EXPECT_EQ(starText(4), "★★★★☆");
}

TEST(Punctuality, DelaysAndTimesReadAsOnTheDashboard) {
  const std::pair<int, const char*> delays[] = {
      {0, "0:00"}, {135, "+2:15"}, {-40, "\u22120:40"}, {-61, "\u22121:01"}, {3725, "+62:05"}};
  for (auto [s, text] : delays) EXPECT_EQ(formatDelay(s), text) << s;
  EXPECT_EQ(formatClock(8 * 3600 + 8 * 60 + 5), "8.08:05");
  EXPECT_EQ(formatClock(12 * 3600 + 29 * 60, false), "12.29");
  // Round midnight the short way.
  EXPECT_EQ(delayBetween(23 * 3600 + 59 * 60, 30), 90);
  EXPECT_EQ(delayBetween(30, 23 * 3600 + 59 * 60), -90);
  EXPECT_EQ(judge(std::nullopt), Verdict::Missed);
}

}  // namespace
}  // namespace kz
