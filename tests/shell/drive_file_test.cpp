// The drive file: what is written reads back the same, and anything short of
// a whole, intact drive of this version is refused with one message.
#include "shell/drive_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kz {
namespace {

// The refusal cases below search for pieces of this drive's written text, such as "konec 90000" or
// "hlasitost 40", so a value changed here must be changed in their search strings too.
Drive sample() {
  Drive d;
  d.version = std::string(gameVersion());
  // Above the signed 32-bit maximum of 2147483647 but still below 2^32, so a reader that went
  // through a signed int would not give it back.
  d.seed = 4000000000u;
  d.saveText.push_back('3');
  // The array counts from 0 and the file from shift 1: best[0] is written as "rekord 1 87 4" and
  // best[8] as "rekord 9 100 5".
  d.best[0] = BestResult{87, 4};
  d.best[8] = BestResult{100, 5};
  d.volumeEngine = 40;
  d.coach = false;
  d.shift = 2;
  d.livery = 3;
  d.start = 1500;
  d.end = 90000;
  d.result = BestResult{71, 3};
  // Fourteen inputs, which the file counts as "vstupy 14". Times may repeat, as the two equal
  // presses at 2000 do, may lie before the start at 1500, and may reach the end: Close falls
  // exactly on 90000.
  d.inputs = {{0, InputKind::Move, 62, 419},   {0, InputKind::Click, 62, 419}, {1500, InputKind::Click, 316, 519},
              {2000, InputKind::Key, 'p'},     {2000, InputKind::Key, 'p'},    {2016, InputKind::CatchUp, 400},
              {2416, InputKind::Escape},       {2500, InputKind::KeyDown, 'p', 0}, {2540, InputKind::KeyDown, 'p', 1},
              {2600, InputKind::KeyUp, 'p'},       {5000, InputKind::FocusLost},  {6000, InputKind::Volume, 2, 30},
              {89000, InputKind::Click, -5, 100000}, {90000, InputKind::Close}};
  return d;
}

// Writes to needs only on a refusal; when the text parses, the caller's string keeps what it held.
bool refused(const std::string& text, std::string* needs = nullptr) {
  auto r = parseDrive(text);
  if (auto* why = std::get_if<DriveRefusal>(&r)) {
    if (needs) *needs = why->needs;
    return true;
  }
  return false;
}

// Replaces the first `from` in the text, keeping the checksum honest, so
// that only the content is wrong.
std::string edited(const std::string& from, const std::string& to, bool fixChecksum = true) {
  std::string s = formatDrive(sample());
  // A search string that is not found only records a failure here, because an ASSERT cannot be
  // used in a function that returns a value.
  const auto at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  s = s.substr(0, at) + to + s.substr(at + from.size());
  if (!fixChecksum) return s;
  // The checksum is the last line, hence the search from the back; the old one is cut off and a
  // new one computed over the edited body.
  return withChecksum(s.substr(0, s.rfind("kontrola ")));
}

TEST(DriveFile, WhatIsWrittenReadsBackTheSame) {
  const Drive d = sample();
  const std::string text = formatDrive(d);
  auto back = parseDrive(text);
  ASSERT_TRUE(std::holds_alternative<Drive>(back));
  EXPECT_EQ(std::get<Drive>(back), d);
  EXPECT_EQ(formatDrive(std::get<Drive>(back)), text);
  // A drive without a result or inputs, as a run that never set up a shift.
  Drive empty;
  // Needed even in an otherwise empty drive, since the parser refuses a version other than the
  // game's own.
  empty.version = std::string(gameVersion());
  auto e = parseDrive(formatDrive(empty));
  ASSERT_TRUE(std::holds_alternative<Drive>(e));
  EXPECT_EQ(std::get<Drive>(e), empty);
}

TEST(DriveFile, RefusesWhatIsNotAWholeIntactDrive) {
  const std::string good = formatDrive(sample());
  // Several values sit just past their limit: 86400001 ms is one more than 24 × 60 × 60 × 1000,
  // and 4294967296 is 2^32.
  const struct {
    const char* what;
    // A std::string with an explicit length where needed, because the picture's bytes contain
    // zeros that would end a C string early.
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"a picture", std::string("BM\x36\x00\x00\x00", 6)},
      {"the save file", "3\r\n"},
      {"cut after the header", good.substr(0, good.find("vstupy"))},
      {"cut in the middle of a line", good.substr(0, good.size() - 5)},
      {"without its checksum", good.substr(0, good.rfind("kontrola"))},
      {"one byte changed", edited("k p", "k b", false)},
      {"carriage returns", [&] {
         // Turns every LF into CR LF: a drive whose line ends were converted is refused, unlike
         // the best results file, which takes both.
         std::string s;
         for (char c : good) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return s;
       }()},
      {"something after the end", good + "0 k p\n"},
      {"more inputs counted than there are", edited("vstupy 14", "vstupy 15")},
      {"fewer inputs counted", edited("vstupy 14", "vstupy 13")},
      {"a count beyond any drive", edited("vstupy 14", "vstupy 99999999999")},
      {"a key held with no repeat flag", edited(" d p 1\n", " d p\n")},
      {"a time scale below 1x", edited("ovladani 0 100", "ovladani 0 50")},
      {"a letter that is no key", edited("k p", "k P")},
      {"an unknown input", edited("0 e\n", "0 q\n")},
      {"a negative gap", edited("\n0 c 62", "\n-1 c 62")},
      {"a gap of days", edited("\n0 c 62", "\n999999999 c 62")},
      {"inputs after the end", edited("konec 90000", "konec 80000")},
      {"a session of more than a day", edited("konec 90000", "konec 86400001")},
      {"an end before the start", edited("zacatek 1500", "zacatek 95000")},
      {"a coordinate far outside", edited("100000\n", "10000000\n")},
      {"a shift beyond nine", edited("smena 2", "smena 10")},
      {"a livery beyond four", edited("nater 3", "nater 5")},
      {"stars beyond five", edited("rekord 1 87 4", "rekord 1 87 6")},
      {"a shift's record twice", edited("rekord 9 100 5", "rekord 1 100 5")},
      {"a volume over 100", edited("hlasitost 40", "hlasitost 400")},
      {"an aid neither on nor off", edited("pomoc 1 0", "pomoc 1 2")},
      {"a seed beyond 32 bits", edited("seminko 4000000000", "seminko 4294967296")},
      {"a control character in the save text", edited("ulozeno 3", std::string("ulozeno 3\x01", 10))},
      {"a number with a sign", edited("zacatek 1500", "zacatek +1500")},
      {"a number with leading zeros", edited("zacatek 1500", "zacatek 01500")},
      {"a minus zero", edited("\n0 c 62", "\n-0 c 62")},
      {"two blanks", edited("c 316 519", "c 316  519")},
      {"a blank after a key", edited("smena 2", "smena 2 ")},
      {"a line out of its place", edited("smena 2\nnater 3", "nater 3\nsmena 2")},
  };
  for (const auto& c : cases) {
    // Starts as a value no refusal gives, so the empty string expected below must have come from
    // the parser: damage names no version.
    std::string needs = "?";
    EXPECT_TRUE(refused(c.text, &needs)) << c.what;
    EXPECT_EQ(needs, "") << c.what;
  }
  // The counter-check: 1600 is still a valid start before the end at 90000, so an edit with good
  // content passes, and the refusals above are not caused by the editing.
  EXPECT_FALSE(refused(edited("zacatek 1500", "zacatek 1600"))) << "the re-signing itself keeps a file whole";
}

TEST(DriveFile, AnotherVersionSaysWhichVersionItNeeds) {
  std::string needs;
  // Recorded by another build of the game.
  ASSERT_TRUE(refused(edited("verze " + std::string(gameVersion()), "verze 0.7"), &needs));
  EXPECT_EQ(needs, "0.7");
  // A later format: only its first two lines are read.
  ASSERT_TRUE(refused("kurzovka-jizda 2\nverze 2.5\nwhatever the format holds\n", &needs));
  EXPECT_EQ(needs, "2.5");
  // Without a version on the second line there is none to name, so it counts as plain damage;
  // needs still held "2.5" and must be emptied.
  EXPECT_TRUE(refused("kurzovka-jizda 2\nnothing\n", &needs));
  EXPECT_EQ(needs, "");

  // The text follows needs: a version there is named to the player together with the file, while
  // an empty one gives the message about a damaged file.
  const std::string other = refusalText(DriveRefusal{"0.7"}, "jizda.jizda");
  EXPECT_NE(other.find("Kurzovka 0.7"), std::string::npos) << other;
  EXPECT_NE(other.find("\u201Ejizda.jizda\u201C"), std::string::npos) << other;
  const std::string damaged = refusalText(DriveRefusal{}, "x.jizda");
  EXPECT_NE(damaged.find("poškozený"), std::string::npos) << damaged;
}

}  // namespace
}  // namespace kz
