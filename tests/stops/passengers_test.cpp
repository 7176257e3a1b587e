// Passengers getting off and on: the draw by the number on board, the pace of
// the exchange, the full bus, the cycles while the doors stay open, and the
// mission's last stop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "stop_bench.h"

namespace kz::test {
namespace {

TEST(Alighting, DrawByPassengersOnBoard) {
  struct Band {
    std::int32_t onBoard;
    std::int32_t fewest, most;  // both are drawn within the presses below
  };
  const Band bands[] = {
      {0, 0, 0},    {3, 0, 3},    {9, 0, 4},    {10, 3, 9},   {19, 3, 9},   {20, 5, 14},  {29, 5, 14},
      {30, 10, 24}, {39, 10, 24}, {40, 15, 34}, {49, 15, 34}, {50, 20, 44}, {70, 20, 44},
  };
  StopBench b(7);
  Game& g = b.g;
  for (const Band& band : bands) {
    SCOPED_TRACE(band.onBoard);
    std::int32_t fewest = 1000, most = -1;
    for (int press = 0; press < 300; ++press) {
      g.v.doorState = 0;
      g.c.btnDvere->setEnabled(true);
      g.c.labVystupujici->setCaption("0");
      g.c.labVystupujici->hide();
      Game::writeNumber(*g.c.labPasazeru, band.onBoard);
      g.key('d');
      ASSERT_TRUE(g.c.labVystupujici->visible());
      const std::int32_t off = Game::readNumber(*g.c.labVystupujici);
      fewest = std::min(fewest, off);
      most = std::max(most, off);
      ASSERT_EQ(g.c.labPasazeru->caption(), std::to_string(band.onBoard));  // nobody leaves before the doors open
    }
    EXPECT_EQ(fewest, band.fewest);
    EXPECT_EQ(most, band.most);
  }
}

// The doors stand open (the tick that opened them is next), with `off` still
// to get off, `onBoard` on board and `waiting` at the stop.
void standOpen(StopBench& b, std::int32_t off, std::int32_t onBoard, std::int32_t waiting) {
  Game& g = b.g;
  b.openDoors();
  g.c.btnDvere->setEnabled(false);
  Game::writeNumber(*g.c.labVystupujici, off);
  Game::writeNumber(*g.c.labPasazeru, onBoard);
  Game::writeNumber(*g.c.labCekajicich, waiting);
  g.c.labVystupujici->show();
  g.c.labCekajicich->show();
}

TEST(Exchange, PaceCapacityAndTheCyclesWhileOpen) {
  struct Case {
    const char* name;
    std::int32_t off, onBoard, waiting;
    std::int64_t releasedAfter;  // ms from the open-door tick's period start
    std::int32_t onBoardAfter, waitingAfter;
  };
  const Case cases[] = {
      // first door tick at 150, then 600 per alighting tick (at least one), 900 per boarding tick (at least one)
      {"nobody waiting", 0, 10, 0, 150 + 600 + 900, 10, 0},
      {"nobody on board", 0, 0, 2, 150 + 600 + 2 * 900, 2, 0},
      {"two get off, three get on", 2, 10, 3, 150 + 2 * 600 + 3 * 900, 11, 0},
      {"68 on board and 5 waiting", 0, 68, 5, 150 + 600 + 2 * 900, 70, 3},
      {"70 on board", 0, 70, 5, 150 + 600 + 900, 70, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StopBench b;
    Game& g = b.g;
    standOpen(b, c.off, c.onBoard, c.waiting);
    bool offLabelHiddenEarly = false;
    const std::int64_t released = b.waitUntil([&] {
      if (!g.c.labVystupujici->visible() && g.c.labVystupujici->caption() != "0") offLabelHiddenEarly = true;
      return g.c.btnDvere->enabled();
    });
    EXPECT_EQ(released, c.releasedAfter);
    EXPECT_FALSE(offLabelHiddenEarly);
    auto settled = [&] {
      EXPECT_EQ(g.c.labPasazeru->caption(), std::to_string(c.onBoardAfter));
      EXPECT_EQ(g.c.labCekajicich->caption(), std::to_string(c.waitingAfter));
      EXPECT_EQ(g.c.labVystupujici->caption(), "0");
      EXPECT_FALSE(g.c.labVystupujici->visible());
      EXPECT_FALSE(g.c.labCekajicich->visible());
      EXPECT_TRUE(g.c.btnDvere->enabled());
      EXPECT_EQ(g.c.imgPeople->pictureSource(), "Zastavka/People" + std::to_string(c.waitingAfter) + ".bmp");
    };
    settled();
    // The door ticks keep setting the exchange going while the doors stay
    // open; those cycles move nobody.
    bool boardingAgain = false;
    for (int ms = 0; ms < 10000; ++ms) {
      b.s.wait(1);
      boardingAgain = boardingAgain || g.t.tNastup->enabled();
    }
    EXPECT_TRUE(boardingAgain);
    settled();
    EXPECT_EQ(g.v.doorState, 2);
    EXPECT_EQ(b.s.errors().drain(), std::vector<std::string>{});
  }
}

// However a close request falls into the cycles that run while the doors stay
// open, the end of the closing is the last to touch the door button.
TEST(Exchange, ClosingEndsAfterTheLastCycle) {
  for (int delay = 0; delay < 1800; delay += 50) {
    SCOPED_TRACE(delay);
    StopBench b;
    Game& g = b.g;
    standOpen(b, 0, 10, 0);
    ASSERT_GE(b.waitUntil([&] { return g.c.btnDvere->enabled(); }), 0);
    b.s.wait(delay);
    g.key('d');
    ASSERT_GE(b.waitUntil([&] { return g.v.doorState == 0; }), 0);
    b.s.wait(3000);
    EXPECT_FALSE(g.c.btnDvere->enabled());
    EXPECT_FALSE(g.t.tVystup->enabled());
    EXPECT_FALSE(g.t.tNastup->enabled());
  }
}

// Chosen behaviour: at the mission's last stop everybody gets off and nobody
// boards; the same stop in another mission works as every other.
TEST(Exchange, MissionsLastStop) {
  struct Case {
    std::int32_t mission;
    const char* servedStop;  // labInformace before the doors open
    bool terminus;
  };
  const Case cases[] = {
      {1, "Slavkovo náměstí", true}, {2, "Slavkovo náměstí", true}, {3, "Slavkovo náměstí", false},
      {3, "Zámeček", true},          {4, "Zámeček", true},          {5, "Loděnice", true},
      {6, "Loděnice", true},         {7, "Loděnice", false},        {7, "Klutovely točna", true},
      {8, "Klutovely točna", true},  {9, "Klutovely točna", true},  {9, "Mezi lesy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mission) + " at " + c.servedStop);
    StopBench b;
    Game& g = b.g;
    g.v.missionNumber = c.mission;
    g.v.doorTicks = 1;
    g.c.labInformace->setCaption(c.servedStop);
    g.c.labPasazeru->setCaption("25");
    g.c.labCekajicich->setCaption("4");
    g.c.labCekajicich->show();
    g.key('d');
    const std::int32_t off = Game::readNumber(*g.c.labVystupujici);
    if (c.terminus) {
      EXPECT_EQ(off, 25);
    } else {
      EXPECT_GE(off, 5);
      EXPECT_LE(off, 14);
    }
    ASSERT_GE(b.waitUntil([&] { return g.c.btnDvere->enabled(); }), 0);
    b.s.wait(5000);  // later cycles keep to it
    EXPECT_EQ(g.c.labPasazeru->caption(), std::to_string(c.terminus ? 0 : 25 - off + 4));
    EXPECT_EQ(g.c.labCekajicich->caption(), c.terminus ? "4" : "0");
    EXPECT_FALSE(g.c.labCekajicich->visible());
    EXPECT_EQ(g.c.imgPeople->pictureSource(), c.terminus ? "Zastavka/People4.bmp" : "Zastavka/People0.bmp");
  }
}

// A data tree with the door frames and the open-door picture of one family
// but no frame 1 and no people pictures.
class MissingPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("kz-stops-missing-" + std::to_string(::getpid()));
    const std::filesystem::path from = KZ_DATA_DIR;
    std::filesystem::create_directories(root_ / "Textures/Vozy/Renault");
    for (int n = 2; n <= 13; ++n) copy("Textures/Vozy/Renault/RenaultDvere" + std::to_string(n) + ".bmp", from);
    copy("Textures/Vozy/Renault/RenaultDvereOtevreno.bmp", from);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void copy(const std::string& rel, const std::filesystem::path& from) {
    std::filesystem::copy_file(from / rel, root_ / rel);
  }
  std::filesystem::path root_;
};

TEST_F(MissingPictures, StopNeitherTheExchangeNorTheClosing) {
  StopBench b(1, root_.string());
  Game& g = b.g;
  g.v.doorTicks = 1;
  g.c.labPasazeru->setCaption("0");
  g.c.labCekajicich->setCaption("1");
  g.key('d');
  b.ticks(13);
  ASSERT_EQ(g.v.doorState, 2);
  ASSERT_GE(b.waitUntil([&] { return g.c.btnDvere->enabled(); }), 0);
  EXPECT_EQ(g.c.labPasazeru->caption(), "1");
  g.key('d');
  b.ticks(13);
  EXPECT_EQ(g.v.doorState, 0);
  EXPECT_EQ(g.v.stopIndex, 2);
  EXPECT_EQ(g.c.labInformace->caption(), "Šimice");
  EXPECT_FALSE(g.c.btnDvere->enabled());
  const auto errors = b.s.errors().drain();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Cannot open file Zastavka/People0.bmp"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Cannot open file Textures/Vozy/Renault/RenaultDvere1.bmp"),
            errors.end());
}

}  // namespace
}  // namespace kz::test
