// A soak: the whole campaign in one run, all nine missions back to back, each
// driven to its evaluation, which unlocks the next, and then all nine again.
// The picture store keeps every picture it has decoded for the whole run, and
// the later missions reach parts of the line the first ones never see, so
// memory grows through the first round as pictures are first needed; through
// the second round it must stay flat. Leaks are the sanitizer build's to find
// when the run ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "sanitizer.h"
#include "shell/shell_fixture.h"
#include "stops/mission_driver.h"

namespace kz::test {
namespace {

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Soak, TheWholeCampaignInOneRunLeaksNothingAndKeepsMemoryFlat) {
  TempDir dir;
  mirrorData(dir.path());
  putFile(dir.path() / "Data" / "Data.dll", std::string("1\r\n"));  // a new player
  SessionOptions opt;
  opt.dataRoot = dir.path().string();
  opt.seed = 3;
  Session s(opt);

  // The first round unlocks the missions one by one; the second drives them
  // again with everything unlocked, the picture store and every buffer warm.
  // Under the address sanitizer, where memory is not measured, one round
  // gives the leak check all it needs.
  std::vector<long> resident;
  const int rounds = kAddressSanitizer ? 1 : 2;
  for (int round = 1; round <= rounds; ++round) {
    for (int mission = 1; mission <= 9; ++mission) {
      SCOPED_TRACE("round " + std::to_string(round) + ", mission " + std::to_string(mission));
      MissionDriver driver(s);
      const MissionRun run = driver.drive(mission);
      ASSERT_TRUE(run.started) << "the errors: " << ::testing::PrintToString(s.errors().drain());
      ASSERT_EQ(run.failure, "");
      EXPECT_EQ(run.saveTextAfter, round == 1 ? std::to_string(std::min(mission + 1, 9)) : "9");
      EXPECT_TRUE(run.menuAfter);
      // The headless player records every sound it is asked for (some
      // thousands a mission); the game's own player keeps nothing.
      s.sound().drain();
      resident.push_back(residentKiB());
    }
  }
  EXPECT_EQ(s.errors().drain(), std::vector<std::string>{});
  EXPECT_EQ(fileBytes(dir.path() / "Data" / "Data.dll"), std::optional<std::string>("9\r\n"));

  const long afterMission1 = resident.front(), afterRound1 = resident.at(8);
  const long peak = *std::max_element(resident.begin(), resident.end());
  RecordProperty("residentKiBAfterMission1", static_cast<int>(afterMission1));
  RecordProperty("residentKiBAfterRound1", static_cast<int>(afterRound1));
  RecordProperty("residentKiBPeak", static_cast<int>(peak));
  // The address sanitizer holds freed memory back in quarantine: there the
  // figures say nothing, the leak check at exit does.
  if (!kAddressSanitizer) {
    EXPECT_LT(peak - afterRound1, 512) << "resident memory after each mission (KiB): "
                                       << ::testing::PrintToString(resident);
  }
}

}  // namespace
}  // namespace kz::test
