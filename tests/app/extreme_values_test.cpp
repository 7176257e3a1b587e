// Every value the runner accepts is one the game's arithmetic takes: a game
// variable, a numeric caption or the geometry of a moving control at either
// end of the 32-bit range, then a drive, a stop, the shift report and the
// campaign screen. The sanitizer build runs this and halts on any finding.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "shell/game.h"
#include "tree_run.h"

namespace kz::test {
namespace {

std::vector<std::string> extremeLines() {
  std::vector<std::string> lines;
  const char* const ends[] = {"-2147483648", "2147483647"};
  for (std::size_t i = 0; i < kVarCount; ++i)
    for (const char* v : ends) lines.push_back(std::string("setvar ") + kVarTable[i].name + " " + v);
  for (const char* label : {"labAkcelerace", "labTachometr", "labVzdalenost", "labPasazeru", "labCekajicich",
                            "labVystupujici", "labSekundy", "labMinuty", "labHodiny"})
    for (const char* v : ends) lines.push_back(std::string("set ") + label + ".caption " + v);
  // What the drive moves or measures: the scenery, the traffic, the delay box;
  // and what the campaign screen lays out by the others' sizes.
  for (const char* control : {"Silnice1", "Silnice2", "Krizovatka", "Semafor2", "Zastavka1", "imgZnacka", "imgAuto1",
                              "Chodec1", "imgVlak", "Krajina3", "panZpozdeni", "labZpozdeni", "MainAutobus",
                              "Kampan", "labRekord1"})
    for (const char* prop : {"left", "width"})
      for (const char* v : ends) lines.push_back(std::string("set ") + control + "." + prop + " " + v);
  for (const char* timer : {"tJedem", "tKrajina", "tDvere", "tZpomalovani"})
    for (const char* v : ends) lines.push_back(std::string("set ") + timer + ".interval " + v);
  return lines;
}

TEST(ExtremeValues, ADriveAndTheReportTakeEveryValueTheRunnerAccepts) {
  const std::string start = "set editSave.caption 9\nclick Label2\nclick btnMise1\nclick Button1\nwait 5\n";
  // Throttle up, a stop's doors, then the closing at the shift's terminus
  // that brings up the evaluation and the report, and the campaign screen.
  const std::string drive = [] {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "key p\n";
    return s + "wait 1500\nkey d\nwait 1000\nkey b\nwait 500\n";
  }() + "setvar stopIndex 8\nsetvar doorState 3\nsetvar doorTicks 2\nset tDvere.enabled 1\nwait 400\n"
        "click BitBtn13\nwait 50\nclick Label2\nwait 50\n";
  for (const std::string& line : extremeLines()) {
    SCOPED_TRACE(line);
    Session s(treeRun(1));
    std::istringstream in(start + line + "\n" + drive);
    std::ostringstream out, err;
    EXPECT_EQ(runScript(s, in, out, err), 0) << err.str();
  }
}

}  // namespace
}  // namespace kz::test
