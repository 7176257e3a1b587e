// The door button and the door ticks: frame sequences, close requests, the
// door range, the sounds, MENU, and what the end of a closing does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "stop_bench.h"

namespace kz::test {
namespace {

using Sounds = std::vector<std::string>;

// Dvere1's picture as a short token: the frame number of `stem`, O for the
// open doors, A for the alarm, - for the scene's own picture.
std::string doorToken(const Control& door, const std::string& stem) {
  const std::string& src = door.pictureSource();
  if (src == "builtin") return "-";
  if (src.rfind(stem, 0) != 0) return src;
  std::string rest = src.substr(stem.size());
  if (rest == "Otevreno.bmp") return "O";
  if (rest == "Alarm.bmp") return "A";
  return rest.substr(0, rest.find(".bmp"));
}

struct DoorRun {
  const char* name;
  const char* model;  // caption of labVuz
  const char* stem;
  std::int32_t mission;
  bool startOpen;          // the doors stand open; otherwise closed with doorTicks below
  std::int32_t doorTicks;  // 0 before the first opening after start, 1 after a closing
  const char* script;      // '+' enables btnDvere, a letter is a key, a number runs that many door ticks
  const char* frames;      // Dvere1 after each tick
  std::int32_t endState;   // doorState at the end …
  int endStateFrom;        // … held from this tick on
  int closings;
  Sounds sounds;
};

const std::string kOpen = "Zvuky//KarosaOpen.wav";
const std::string kClose = "Zvuky//KarosaClose.wav";

// clang-format off
const DoorRun kDoorRuns[] = {
    // name, model, stem, mission, startOpen, doorTicks, script,
    //   frames, endState, endStateFrom, closings, sounds
    {"first opening after start", "Irisbus Citelis", kRenaultStem, 9, false, 0, "d14",
       "2 3 4 5 6 7 8 9 10 11 12 13 O O", 2, 14, 0, {}},
    {"later opening", "Karosa B951", kKarosaStem, 6, false, 1, "d13",
       "3 4 5 6 7 8 9 10 11 12 13 O O", 2, 13, 0, {}},
    {"opening then closing", "Kar. Renault", kRenaultStem, 4, false, 1, "d13 +d13",
       "3 4 5 6 7 8 9 10 11 12 13 O O 13 12 11 10 9 8 7 6 5 4 3 2 1", 0, 26, 1, {}},
    {"close request during opening", "Karosa B732", kKarosaStem, 2, false, 1, "d5 +d5",
       "3 4 5 6 7 5 4 3 2 1", 0, 10, 1, {kOpen, kClose}},
    {"close request during closing", "Karosa B731", kKarosaStem, 7, true, 14, "+d4 d9",
       "13 12 11 10 9 8 7 6 5 4 3 2 1", 0, 13, 1, {kClose, kClose}},
    {"key held while opening", "Karosa B732", kKarosaStem, 3, false, 1, "d1 d1 d11",
       "3 4 5 6 7 8 9 10 11 12 13 O O", 2, 13, 0, {kOpen}},
    {"close request before the opening's first step", "Irisbus Citelis", kRenaultStem, 9, false, 1, "d +d3",
       "1 1 1", 0, 1, 1, {}},
    {"alarm on open doors, then closing", "Karosa B731", kKarosaStem, 1, true, 14, "a1 +d13",
       "A 13 12 11 10 9 8 7 6 5 4 3 2 1", 0, 14, 1, {"Zvuky//KarosaAlarm.wav", kClose}},
    {"model outside the families", "Solaris Urbino", kRenaultStem, 5, false, 1, "d13 +d13",
       "- - - - - - - - - - - - - - - - - - - - - - - - - -", 0, 26, 1, {}},
};
// clang-format on

TEST(Doors, FrameSequencesAndStates) {
  for (const DoorRun& run : kDoorRuns) {
    SCOPED_TRACE(run.name);
    StopBench b;
    Game& g = b.g;
    g.v.missionNumber = run.mission;
    g.c.labVuz->setCaption(run.model);
    if (run.startOpen) b.openDoors();
    g.v.doorTicks = run.doorTicks;

    std::string frames;
    std::vector<std::int32_t> states;
    bool pressed = false;
    const char* p = run.script;
    while (*p) {
      if (*p == '+') {
        g.c.btnDvere->setEnabled(true);
        ++p;
      } else if (std::isalpha(static_cast<unsigned char>(*p))) {
        pressed = pressed || *p == 'd';
        g.key(*p++);
      } else if (std::isdigit(static_cast<unsigned char>(*p))) {
        int n = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) n = n * 10 + (*p++ - '0');
        for (int i = 0; i < n; ++i) {
          b.ticks(1);
          std::string token = doorToken(*g.c.Dvere1, run.stem);
          EXPECT_EQ(g.c.Dvere2->pictureSource(), g.c.Dvere1->pictureSource());
          EXPECT_EQ(g.c.Dvere3->pictureSource(), g.c.Dvere1->pictureSource());
          frames += (frames.empty() ? "" : " ") + token;
          states.push_back(g.v.doorState);
          // MENU is locked from a door press until the end of the closing.
          if (pressed) {
            EXPECT_EQ(g.c.btnMenu->enabled(), g.v.doorState == 0) << "tick " << states.size();
          }
        }
      } else {
        ++p;
      }
    }
    EXPECT_EQ(frames, run.frames);
    int from = static_cast<int>(states.size());
    while (from > 0 && states[from - 1] == run.endState) --from;
    EXPECT_EQ(from + 1, run.endStateFrom);
    EXPECT_EQ(g.v.stopIndex - 1, run.closings);
    EXPECT_EQ(b.s.sound().drain(), run.sounds);
    EXPECT_EQ(b.s.errors().drain(), Sounds{});
  }
}

TEST(Doors, PressActsOnlyWithTheStopInRange) {
  struct Case {
    int stopLeft;
    bool acts;
  };
  for (const Case& c : {Case{-100, false}, Case{-99, true}, Case{399, true}, Case{400, false}}) {
    SCOPED_TRACE(c.stopLeft);
    StopBench b;
    Game& g = b.g;
    g.v.missionNumber = 1;
    g.c.Zastavka1->setLeft(c.stopLeft);
    g.key('d');
    EXPECT_EQ(g.v.doorState, c.acts ? 1 : 0);
    EXPECT_EQ(g.t.tDvere->enabled(), c.acts);
    EXPECT_EQ(g.c.btnMenu->enabled(), !c.acts);
    EXPECT_EQ(g.c.btnDvere->enabled(), !c.acts);
    EXPECT_EQ(g.c.labVystupujici->visible(), c.acts);
    EXPECT_EQ(g.c.labInformace->caption(), c.acts ? "SMĚR: Klutovely" : "Zdiby");
    EXPECT_EQ(b.s.sound().drain(), c.acts ? Sounds{kOpen} : Sounds{});
  }
}

TEST(Doors, SoundOnlyInTheKarosaMissions) {
  for (std::int32_t mission = 1; mission <= 9; ++mission) {
    SCOPED_TRACE(mission);
    StopBench b;
    b.g.v.missionNumber = mission;
    b.g.key('d');
    b.ticks(13);
    b.g.c.btnDvere->setEnabled(true);
    b.g.key('d');
    b.ticks(13);
    ASSERT_EQ(b.g.v.stopIndex, 2);
    const bool karosa = mission == 1 || mission == 2 || mission == 3 || mission == 7;
    const Sounds expected = karosa ? Sounds{kOpen, kClose} : Sounds{};
    EXPECT_EQ(b.s.sound().drain(), expected);
  }
}

TEST(Doors, DoorsLeftOpenWhileTheBusDrivesOn) {
  StopBench b;
  Game& g = b.g;
  g.v.missionNumber = 1;
  g.key('d');
  b.ticks(14);
  ASSERT_EQ(g.v.doorState, 2);
  ASSERT_GE(b.waitUntil([&] { return g.c.btnDvere->enabled(); }), 0);
  b.s.sound().drain();

  // The stop has gone by: the doors stay open and the button does nothing.
  g.c.Zastavka1->setLeft(-100);
  g.key('d');
  b.s.wait(5000);
  EXPECT_EQ(g.v.doorState, 2);
  EXPECT_FALSE(g.c.btnMenu->enabled());
  EXPECT_EQ(b.s.sound().drain(), Sounds{});

  // The next stop comes into range: one press closes them, one stop is counted.
  g.c.Zastavka1->setLeft(399);
  g.key('d');
  b.ticks(13);
  EXPECT_EQ(g.v.doorState, 0);
  EXPECT_EQ(g.v.stopIndex, 2);
  EXPECT_EQ(g.c.labInformace->caption(), "Šimice");
  EXPECT_EQ(b.s.sound().drain(), Sounds{kClose});
  b.s.wait(5000);
  EXPECT_EQ(g.v.stopIndex, 2);
  EXPECT_FALSE(g.c.btnDvere->enabled());
  EXPECT_TRUE(g.c.btnMenu->enabled());
}

TEST(Doors, EndOfClosing) {
  struct Case {
    std::int32_t mission;
    std::int32_t newStopIndex;
    const char* information;
    int markerLeft, markerTop;  // 1, 1: not moved
    bool terminus;
    bool applause;
  };
  const Case cases[] = {
      {1, 2, "Šimice", 456, 288, false, false},
      {1, 8, "Slavkovo náměstí", 201, 298, false, false},
      {1, 9, "HYPERNOVA", 169, 282, true, true},
      {2, 9, "HYPERNOVA", 169, 282, true, true},
      {3, 9, "HYPERNOVA", 169, 282, false, false},
      {4, 14, "Nábřeží", 281, 157, true, false},
      {6, 18, "Vyhlídka", 217, 51, true, false},
      {7, 20, "Klutovely točna", 105, 21, false, false},
      {7, 21, "SMĚR: Zdiby", 1, 1, true, false},
      {9, 21, "SMĚR: Zdiby", 1, 1, true, false},
      {5, 21, "SMĚR: Zdiby", 1, 1, false, false},
      {9, 22, "SMĚR: Klutovely", 1, 1, false, false},  // no row past the end of the line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mission) + " to " + std::to_string(c.newStopIndex));
    StopBench b;
    Game& g = b.g;
    g.v.missionNumber = c.mission;
    g.v.stopIndex = c.newStopIndex - 1;
    g.c.labInformace->setCaption("SMĚR: Klutovely");
    g.c.Shape1->setLeft(1);
    g.c.Shape1->setTop(1);
    b.openDoors();
    g.c.btnMenu->setEnabled(false);
    g.c.btnDvere->setEnabled(true);
    g.key('d');
    b.ticks(12);
    ASSERT_EQ(g.v.doorState, 3);
    EXPECT_EQ(g.v.stopIndex, c.newStopIndex - 1);
    b.ticks(1);
    EXPECT_EQ(g.v.doorState, 0);
    EXPECT_EQ(g.v.doorTicks, 1);
    EXPECT_EQ(g.v.stopIndex, c.newStopIndex);
    EXPECT_EQ(g.c.labInformace->caption(), c.information);
    EXPECT_EQ(g.c.Shape1->left(), c.markerLeft);
    EXPECT_EQ(g.c.Shape1->top(), c.markerTop);
    EXPECT_EQ(g.c.Vyhodnoceni->visible(), c.terminus);
    EXPECT_EQ(g.c.btnPlyn->enabled(), !c.terminus);
    EXPECT_FALSE(g.c.btnDvere->enabled());
    EXPECT_TRUE(g.c.btnMenu->enabled());
    Sounds sounds = b.s.sound().drain();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Zvuky//Potlesk.wav"), c.applause ? 1 : 0);
  }
}

}  // namespace
}  // namespace kz::test
