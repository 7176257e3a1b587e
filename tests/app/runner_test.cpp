// The scenario runner's command language, through the real executable.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};

// Runs kurzovka-sim in a copy-free way: the data tree is its current
// directory, the save file lives in a scratch copy of Data/.
Result sim(const std::string& script, const std::string& args = "--seed 3") {
  fs::path dir = fs::temp_directory_path() / ("kz-sim-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  // A runner that hangs fails with status 124 instead of holding the suite up;
  // under the leak checker its list of suppressions stays off standard error.
  std::string cmd =
      "cd '" KZ_DATA_DIR "' && LSAN_OPTIONS=\"$LSAN_OPTIONS:print_suppressions=0\" timeout 120 '" KZ_SIM "' " + args +
      " '" + (dir / "script.txt").string() + "' >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  int raw = std::system(cmd.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Result r{WEXITSTATUS(raw), slurp(dir / "out"), slurp(dir / "err")};
  fs::remove_all(dir);
  return r;
}

// The timetable's state beside the design's: its variables by `var`, its
// controls by `get` and in `dump`, with their captions.
TEST(Runner, TheTimetableIsReadLikeTheDesignsState) {
  Result r =
      sim("get labZpozdeni.caption\nvar lastDelay\nvar shiftScore\nget panVykaz.visible\nclick Label2\nclick Button1\n"
          "wait 10\nget labDalsiPlan.caption\nget labRekord1.caption\ndump\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("\n", r.out.find("labRekord1")) + 1),
            "labZpozdeni.caption=–:––\nlastDelay=0\nshiftScore=0\npanVykaz.visible=0\nlabDalsiPlan.caption=další: Zdiby 8.00\n"
            "labRekord1.caption=\n");
  for (const char* line : {"\nlabZpozdeni.caption=–:––\n", "\nlabPresnost.caption=jízdní řád\n",
                           "\nmemoVykazOdjezd.text=\n", "\nstopsOnTime=0\n", "\nharshStops=0\n", "\nnewBest=0\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

TEST(Runner, QueriesPrintOneLineEach) {
  Result r =
      sim("# a comment\n\nget MainMenu.left\nget Kampan.shown\nget labTachometr.fontcolor\nget CGauge1.forecolor\n"
          "get tKrajina.interval\nget tJedem.enabled\nvar speedLimit\nget memoSave.text\nget imgVlak.picture\n"
          "get Label9.caption\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "MainMenu.left=-24\nKampan.shown=0\nlabTachometr.fontcolor=#00FF00\nCGauge1.forecolor=#00FF00\n"
            "tKrajina.interval=1\ntJedem.enabled=0\nspeedLimit=80\nmemoSave.text=1\nimgVlak.picture=builtin\n"
            "Label9.caption=Vyhodnocení směny\n");
}

// `layers` prints the engine and the volumes now, then what the layers
// started since the last `layers`; `sounds` still lists the effect channel
// alone.
TEST(Runner, LayersReportTheEngineTheVolumesAndWhatStarted) {
  Result r = sim(
      "layers\nclick Label2\nclick Button1\nwait 40\nkey p\nkey p\nkey p\nkey p\nkey p\nwait 10\nlayers\n"
      "volume announcements 55\nclick btnMenu\nlayers\nsounds\nvolume horn 3\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            "engine -\nvolumes engine=70 announcements=100 effects=100\n"
            "engine Zvuky/MotorKarosa.wav rate=1.030 gain=0.512\nvolumes engine=70 announcements=100 effects=100\n"
            "at 0 announce Zvuky/Hlaseni/Zastavka01.wav\n"
            "engine -\nvolumes engine=70 announcements=55 effects=100\nat 50 silence\n"
            "sound Zvuky//Tlacitko.wav\nsound Zvuky//Auta2.wav\nsound Zvuky//Tlacitko.wav\n");
  EXPECT_NE(r.err.find("line 16: unknown volume 'horn'"), std::string::npos) << r.err;
}

TEST(Runner, SetAndSetvarActAsAHandlerWould) {
  Result r =
      sim("set labInformace.caption Restaurace U Kafků\nget labInformace.caption\nset tJedem.interval 250\n"
          "get tJedem.interval\nsetvar distance 4242\nvar distance\nset btnPlyn.enabled 0\nget btnPlyn.enabled\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "labInformace.caption=Restaurace U Kafků\ntJedem.interval=250\ndistance=4242\nbtnPlyn.enabled=0\n");
}

// `activity` reads what the player is doing from the panels and the pause,
// through a shift's life: the menu, the campaign, the road, the pause, the
// evaluation, back to the menu, and the warning of a rule that ended a drive.
TEST(Runner, ActivityFollowsThePlayerThroughTheMenusAndTheDrive) {
  Result r = sim(
      "activity\nclick Label2\nactivity\nclick Button1\nwait 10\nactivity\npress escape\nactivity\n"
      "press escape\nactivity\nset Vyhodnoceni.visible 1\nactivity\npress escape\nactivity\n"
      "set Vyhodnoceni.visible 0\nclick btnMenu\nactivity\nclick Label2\nclick Button1\nwait 10\n"
      "setvar speedLimit 0\nset labAkcelerace.caption 60\nkey p\n"
      "wait 9000\nactivity\nclick Button2\nactivity\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "activity=menu\nactivity=campaign\nactivity=driving\nactivity=paused\nactivity=driving\n"
            "activity=evaluation\nactivity=evaluation\nactivity=menu\nactivity=stopped\nactivity=menu\n");
}

// `setting` reads and sets a key of the settings file as the pause's switches
// do; the drive aids answer at once.
TEST(Runner, SettingReadsAndSetsTheKeysOfTheSettingsFile) {
  Result r = sim(
      "setting help.stopping\nsetting help.coach 0\nsetting help.coach\nget btnRady.caption\n"
      "setting volume.engine 40\nsetting volume.engine\nsetting help.stopping 2\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            "help.stopping=1\nhelp.coach=0\nbtnRady.caption=Rady pro začátečníka: vypnuto\nvolume.engine=40\n");
  EXPECT_EQ(r.err, "line 7: malformed value '2': setting help.stopping 2\n");
  r = sim("setting colour blue\n");
  EXPECT_EQ(r.err, "line 1: unknown setting 'colour': setting colour blue\n");
}

// `keydown` and `keyup` are a letter's key going down and up: the design's
// presses, or with the modern controls the held key's own rhythm.
TEST(Runner, KeysGoDownAndUp) {
  Result r = sim(
      "click Label2\nclick Button1\nwait 10\nset tZpomalovani.enabled 0\nkeydown p\nkeydown p repeat\nkeyup p\n"
      "var throttle\nsetting controls.modern 1\nkeydown p\nwait 200\nkeydown p repeat\nkeyup p\nwait 200\n"
      "var throttle\ntimescale\nsetting time.scale 150\ntimescale\nkeydown p twice\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "throttle=2\nthrottle=8\ntimescale=100\ntimescale=150\n");
  EXPECT_EQ(r.err, "line 19: keydown takes a letter and repeat: keydown p twice\n");
}

TEST(Runner, AControlMovedBeyondTheWindowTakesNoClick) {
  // "Play" parked at the far end of the coordinates: its centre lies outside
  // the window, so the click reaches nothing and the menu stays.
  Result r = sim("set Label2.left 2147483647\nmove Label2\nclick Label2\nget MainMenu.shown\nget Kampan.shown\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "MainMenu.shown=1\nKampan.shown=0\n");
}

TEST(Runner, VirtualTimeRunsTheTimers) {
  // The route's 1 ms tick starts the line on its first turn; the half-second
  // tick counts the light cycle at 500 ms, not a millisecond before, and once
  // for each half second of a longer wait.
  Result r =
      sim("var routeStage\nwait 1\nvar routeStage\nvar lightCycleTicks\nwait 498\nvar lightCycleTicks\nwait 1\n"
          "var lightCycleTicks\nwait 1000\nvar lightCycleTicks\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "routeStage=1\nrouteStage=3\nlightCycleTicks=1\nlightCycleTicks=1\nlightCycleTicks=2\n"
            "lightCycleTicks=4\n");
}

// A refused line prints nothing on standard output (what the lines before it
// printed stays), one line on standard error, and ends the run with status 2.
TEST(Runner, RefusedLinesPrintOnlyTheirErrorAndEndWithStatusTwo) {
  struct Case {
    const char* script;
    const char* out;  // printed by the lines before the refused one
    const char* err;
    const char* args = "--seed 3";
  };
  const Case cases[] = {
      {"get MainMenu.left\nfly away\n", "MainMenu.left=-24\n", "line 2: unknown command 'fly': fly away\n"},
      {"get Nothing.left\n", "", "line 1: unknown control 'Nothing': get Nothing.left\n"},
      {"get MainMenu.colour\n", "", "line 1: unknown property 'colour': get MainMenu.colour\n"},
      {"var speedLimit\nvar nothing\n", "speedLimit=80\n", "line 2: unknown variable 'nothing': var nothing\n"},
      {"wait soon\n", "", "line 1: malformed number 'soon': wait soon\n"},
      {"key 7\n", "", "line 1: key takes one letter: key 7\n"},
      {"wait\n", "", "line 1: missing argument: wait\n"},
      // Numbers are those the game keeps, 32-bit integers, never cut short.
      {"wait 9223372036854775807\n", "", "line 1: value out of range: wait 9223372036854775807\n"},
      {"wait 10\nwait 9223372036854775800\n", "", "line 2: value out of range: wait 9223372036854775800\n"},
      {"wait 99999999999999999999\n", "", "line 1: value out of range: wait 99999999999999999999\n"},
      {"wait -1\n", "", "line 1: negative wait: wait -1\n"},
      // A day of virtual time is the longest wait; more is refused at once.
      {"wait 86400001\n", "", "line 1: čekání delší než 24 hodin (86400000 ms) runner odmítá: wait 86400001\n"},
      {"get MainMenu.left\nwait 2147483647\n", "MainMenu.left=-24\n",
       "line 2: čekání delší než 24 hodin (86400000 ms) runner odmítá: wait 2147483647\n"},
      {"set MainMenu.left 2147483648\n", "", "line 1: value out of range: set MainMenu.left 2147483648\n"},
      {"set MainMenu.height -2147483649\n", "", "line 1: value out of range: set MainMenu.height -2147483649\n"},
      {"set tJedem.interval 4294967396\n", "", "line 1: value out of range: set tJedem.interval 4294967396\n"},
      {"clickat 4294967306 10\n", "", "line 1: value out of range: clickat 4294967306 10\n"},
      {"setvar distance 2147483648\n", "", "line 1: value out of range: setvar distance 2147483648\n"},
      // One argument too many is refused, unless the last one is the rest of the line.
      {"wait 10 20\n", "", "line 1: unexpected argument '20': wait 10 20\n"},
      {"var distance speedLimit\n", "", "line 1: unexpected argument 'speedLimit': var distance speedLimit\n"},
      {"get MainMenu.left top\n", "", "line 1: unexpected argument 'top': get MainMenu.left top\n"},
      {"setvar distance 1 2\n", "", "line 1: unexpected argument '2': setvar distance 1 2\n"},
      {"clickat 1 2 3\n", "", "line 1: unexpected argument '3': clickat 1 2 3\n"},
      {"key p q\n", "", "line 1: unexpected argument 'q': key p q\n"},
      {"click Label2 twice\n", "", "line 1: unexpected argument 'twice': click Label2 twice\n"},
      {"dump all\n", "", "line 1: unexpected argument 'all': dump all\n"},
      {"close now\n", "", "line 1: unexpected argument 'now': close now\n"},
      {"set MainMenu.left 5 6\n", "", "line 1: malformed number '5 6': set MainMenu.left 5 6\n"},
      {"set btnPlyn.enabled 0 1\n", "", "line 1: malformed flag '0 1': set btnPlyn.enabled 0 1\n"},
      {"line\nline 8\n", "line 20\n", "line 2: unknown line 8: line 8\n"},
      {"line 20 7\n", "", "line 1: unexpected argument '7': line 20 7\n"},
      {"line x\n", "", "line 1: malformed number 'x': line x\n"},
      // The seed is the generator's 32-bit state.
      {"", "", "kurzovka-sim: --seed takes a number from 0 to 4294967295\n", "--seed 4294967296"},
      {"", "", "kurzovka-sim: --seed takes a number from 0 to 4294967295\n", "--seed -1"},
      {"", "", "kurzovka-sim: --seed takes a number from 0 to 4294967295\n", "--seed ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " / " + c.script);
    Result r = sim(c.script, c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(Runner, ShotWritesAnEightHundredBySixHundredPng) {
  fs::path png = fs::temp_directory_path() / ("kz-shot-" + std::to_string(::getpid()) + ".png");
  Result r = sim("shot " + png.string() + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(png, std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  EXPECT_EQ(head.substr(1, 3), "PNG");
  auto be32 = [&](int o) {
    return (static_cast<unsigned char>(head[o]) << 24) | (static_cast<unsigned char>(head[o + 1]) << 16) |
           (static_cast<unsigned char>(head[o + 2]) << 8) | static_cast<unsigned char>(head[o + 3]);
  };
  EXPECT_EQ(be32(16), 800);
  EXPECT_EQ(be32(20), 600);
  fs::remove(png);
}

// Mission 1 from the campaign screen to its second stop, with the doors
// worked at both: the stops' waiting counts and pedestrians, and the
// passengers who get off, are the generator's draws.
std::string driveToTheSecondStop() {
  std::string s = "click Label2\nclick Button1\n";
  auto keys = [&](char k, int n) {
    for (int i = 0; i < n; ++i) s += std::string("key ") + k + "\n";
  };
  auto drive = [&](int seconds) {  // two presses a second hold the throttle against coasting
    for (int i = 0; i < seconds; ++i) s += "key p\nkey p\nwait 1000\n";
  };
  auto serve = [&] {
    keys('b', 15);
    s += "wait 2000\nvar waitingCount\nvar pedestrianRespawnX\nkey d\nwait 300\nvar alightingCount\n";
    s += "wait 20000\nkey d\nwait 3000\nget labPasazeru.caption\nvar stopIndex\n";
    keys('p', 40);
  };
  keys('p', 40);
  drive(12);
  serve();
  drive(68);
  serve();
  return s;
}

TEST(Runner, ASeedMakesTheRunRepeatable) {
  const std::string script = driveToTheSecondStop() + "dump\n";
  const Result first = sim(script, "--seed 11"), again = sim(script, "--seed 11"), other = sim(script, "--seed 12");
  for (const Result* r : {&first, &again, &other}) {
    ASSERT_EQ(r->status, 0) << r->err;
    ASSERT_NE(r->out.find("stopIndex=3\n"), std::string::npos) << "the second stop was not served:\n" << r->out;
  }
  EXPECT_EQ(first.out, again.out);
  auto draws = [](const std::string& out) { return out.substr(0, out.find("stopIndex=3\n")); };
  EXPECT_NE(draws(first.out), draws(other.out));
}

}  // namespace
