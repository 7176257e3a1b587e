// A recorded drive played back gives the same drive: every control, timer and
// variable, the report and the frames at the same moments, also when the live
// loop caught up late ticks at once; and the runner records and replays files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/session.h"
#include "shell/drive_file.h"
#include "shell/handlers.h"
#include "shell/shell_fixture.h"
#include "toolkit/codec.h"
#include "stops/mission_driver.h"
#include "tree_run.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

// Everything of the game a drive can change, as text.
std::string state(Game& g) {
  std::string s;
  for (const Control* c : g.scene.controls())
    s += c->name() + ' ' + std::to_string(c->left()) + ',' + std::to_string(c->top()) + ' ' +
         std::to_string(c->width()) + 'x' + std::to_string(c->height()) + (c->visible() ? " v" : " h") +
         (c->enabled() ? " e " : " d ") + c->caption() + " [" + c->pictureSource() + "]\n";
  for (const Timer* t : g.scene.scheduler().timers())
    s += t->name() + (t->enabled() ? " on " : " off ") + std::to_string(t->interval()) + ' ' +
         std::to_string(t->due()) + '\n';
  for (std::size_t i = 0; i < kVarCount; ++i)
    s += std::string(kVarTable[i].name) + '=' + std::to_string(g.v.*kVarTable[i].member) + '\n';
  s += "random " + std::to_string(g.rng.state()) + '\n';
  return s;
}

void writePng(const Frame& f, const std::string& path) {
  Image img;
  img.width = f.width, img.height = f.height, img.pixels.assign(f.pixels.begin(), f.pixels.end());
  const auto png = codec::encodePng(img);
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

std::uint64_t frameHash(Session& s) {
  Frame& f = const_cast<Frame&>(s.wholeFrame());
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) h = (h ^ f.row(y)[x]) * 0x100000001b3ULL;
  return h;
}

// The drive through the file format, as a player's file would carry it.
Drive throughFile(const Drive& d) {
  auto back = parseDrive(formatDrive(d));
  EXPECT_TRUE(std::holds_alternative<Drive>(back));
  return std::get<Drive>(back);
}

// A new player's game in a tree of its own that keeps its drives, as the
// window's does.
SessionOptions keepingDrives(TempDir& dir) {
  mirrorData(dir.path());
  putFile(dir.path() / "Data" / "Data.dll", std::string("1\r\n"));
  SessionOptions opt = treeRun(8, dir.path().string());
  opt.savePath = "Data//Data.dll";
  opt.keepDrives = true;
  return opt;
}

SessionOptions onLevel(const std::string& level, const fs::path& dir) {
  fs::create_directories(dir);
  std::ofstream(dir / "shipped.dll") << level << "\r\n";
  SessionOptions o = treeRun(77);
  o.shippedSavePath = (dir / "shipped.dll").string();
  return o;
}

TEST(Replay, AWholeShiftPlaysBackToTheSameReportAndFrames) {
  const fs::path dir = fs::temp_directory_path() / ("kz-replay-" + std::to_string(::getpid()));
  for (int mission : {1, 9}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    Session live(onLevel("9", dir));
    std::map<std::int64_t, std::uint64_t> frames;  // at moments of the drive
    std::string report;
    MissionDriver driver(live);
    driver.afterClosing = [&](std::size_t stops) {
      if (stops % 3 == 1) frames[live.now()] = frameHash(live);
    };
    // Not a frame here: the driver confirms the panel at this same
    // millisecond, and a replay shows a moment after all its inputs.
    driver.atEvaluation = [&] {
      for (Control* c : live.game().scene.controls())
        if (c->name().starts_with("labVykaz") || c->name().starts_with("memoVykaz"))
          for (const std::string& l : c->lines().empty() ? std::vector<std::string>{c->caption()} : c->lines())
            report += c->name() + ": " + l + '\n';
    };
    ASSERT_TRUE(driver.drive(mission).failure.empty());
    const Drive recorded = live.game().recording.upToNow(live.game());
    EXPECT_EQ(recorded.shift, mission);
    ASSERT_TRUE(recorded.result.has_value());
    EXPECT_EQ(recorded.result->score, live.game().v.shiftScore);
    EXPECT_GT(report.size(), 100u);

    Session replay(treeRun(1));  // another seed and level: the file brings its own
    replay.startReplay(throughFile(recorded));
    for (auto [at, hash] : frames) {
      replay.wait(at - replay.now());
      EXPECT_EQ(frameHash(replay), hash) << "the frame at " << at << " ms";
    }
    replay.wait(recorded.end - replay.now());
    std::string replayed;
    for (Control* c : replay.game().scene.controls())
      if (c->name().starts_with("labVykaz") || c->name().starts_with("memoVykaz"))
        for (const std::string& l : c->lines().empty() ? std::vector<std::string>{c->caption()} : c->lines())
          replayed += c->name() + ": " + l + '\n';
    EXPECT_EQ(replayed, report);
    EXPECT_EQ(state(replay.game()), state(live.game()));
    // The replayed game heard exactly the inputs of the file.
    EXPECT_EQ(replay.game().recording.upToNow(replay.game()).inputs, recorded.inputs);
  }
  fs::remove_all(dir);
}

// The game keeps each shift's last drive, and its best beside it; a drive
// that ends without a new record replaces only the last.
TEST(Replay, EachShiftKeepsItsLastAndBestDriveBesideTheResults) {
  TempDir dir;
  Session s(keepingDrives(dir));
  MissionDriver driver(s);
  ASSERT_TRUE(driver.drive(1).failure.empty());
  const fs::path jizdy = dir.path() / "Data" / "Jizdy";
  const auto last = fileBytes(jizdy / "smena1-posledni.jizda"), best = fileBytes(jizdy / "smena1-rekord.jizda");
  ASSERT_TRUE(last && best);
  EXPECT_EQ(*last, *best);
  auto kept = loadDrive((jizdy / "smena1-rekord.jizda").string());
  ASSERT_TRUE(std::holds_alternative<Drive>(kept));
  const Drive& d = std::get<Drive>(kept);
  EXPECT_EQ(d.shift, 1);
  EXPECT_EQ(d.saveText, "1");
  ASSERT_TRUE(d.result.has_value());
  EXPECT_EQ(d.result->score, s.game().v.shiftScore);

  // Shift 1 again, left by MENU after a few seconds.
  s.wait(1000);
  s.clickControl(*s.game().c.Label2);
  s.clickControl(*s.game().c.btnMise1);
  s.clickControl(*s.game().c.Button1);
  s.wait(3000);
  s.clickControl(*s.game().c.btnMenu);
  EXPECT_EQ(fileBytes(jizdy / "smena1-rekord.jizda"), best);
  auto again = loadDrive((jizdy / "smena1-posledni.jizda").string());
  ASSERT_TRUE(std::holds_alternative<Drive>(again));
  EXPECT_FALSE(std::get<Drive>(again).result.has_value());
  EXPECT_GT(std::get<Drive>(again).start, d.end);
  EXPECT_EQ(s.errors().drain(), std::vector<std::string>{});
}

// The report offers the drive just driven, the campaign the chosen shift's
// best; in a window that can play them, and only where they are kept.
TEST(Replay, TheReportAndTheCampaignOfferTheKeptDrives) {
  TempDir dir;
  Session s(keepingDrives(dir));
  Game& g = s.game();
  g.canWatch = true;
  s.clickControl(*g.c.Label2);
  EXPECT_FALSE(g.c.btnZaznamRekordu->shown()) << "no drive is kept yet";
  const std::string jizdy = g.assets.resolve("Data//Jizdy");
  bool offered = false;
  MissionDriver driver(s);
  driver.atEvaluation = [&] { offered = g.c.btnVykazZaznam->shown(); };
  ASSERT_TRUE(driver.drive(1).failure.empty());
  EXPECT_TRUE(offered);

  // On the campaign screen, for shift 1 and not for shift 2, which has none.
  s.clickControl(*g.c.Label2);
  EXPECT_TRUE(g.c.btnZaznamRekordu->shown());
  s.clickControl(*g.c.btnMise2);
  EXPECT_FALSE(g.c.btnZaznamRekordu->shown());
  s.clickControl(*g.c.btnMise1);
  s.clickControl(*g.c.btnZaznamRekordu);
  EXPECT_EQ(g.watchRequest, bestDrivePath(jizdy, 1));

  // A window that cannot play them shows no button.
  g.watchRequest.clear();
  g.canWatch = false;
  s.clickControl(*g.c.btnMise1);
  EXPECT_FALSE(g.c.btnZaznamRekordu->shown());
}

// A shift with a best run kept is driven beside its ghost: the best run's
// bus where it was at the same moment, the gap at each stop, and nothing of
// the drive itself changes with it: its replay, ghostless, is the same drive.
TEST(Replay, TheBestRunDrivesBesideAsAGhostAndChangesNothing) {
  TempDir dir;
  Session s(keepingDrives(dir));
  Game& g = s.game();
  ASSERT_TRUE(MissionDriver(s).drive(1).failure.empty());
  EXPECT_FALSE(g.c.imgDuch->visible()) << "no ghost without a best run";

  // Shift 1 again: its best run drives beside it.
  bool seen = false, gapShown = false;
  std::string gap;
  MissionDriver again(s);
  again.afterClosing = [&](std::size_t stops) {
    seen |= g.c.imgDuch->shown();
    if (stops == 2 && g.c.panProtiRekordu->shown()) {
      gapShown = true;
      gap = g.c.labProtiRekordu->caption();
      const Frame& f = s.wholeFrame();
      writePng(f, std::string(KZ_SHOT_DIR) + "/ghost.png");
    }
  };
  const std::int64_t secondStart = s.now();
  ASSERT_TRUE(again.drive(1).failure.empty());
  EXPECT_TRUE(g.ghost.has_value());
  EXPECT_TRUE(seen) << "the ghost's bus was never on screen";
  ASSERT_TRUE(gapShown);
  EXPECT_NE(gap.find(" proti rekordu"), std::string::npos) << gap;
  EXPECT_EQ(g.c.btnDuch->caption(), "Duch rekordu: zapnuto");

  // Its replay has no ghost (it keeps no files) and is the very same drive.
  Session replay(treeRun(2));
  replay.startReplay(g.recording.upToNow(g));
  replay.wait(s.now());
  EXPECT_FALSE(replay.game().ghost.has_value());
  auto without = [](std::string text) {
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (!line.starts_with("imgDuch ") && !line.starts_with("panProtiRekordu ") &&
          !line.starts_with("labProtiRekordu ") && !line.starts_with("btnDuch "))
        out += line + '\n';
    return out;
  };
  EXPECT_EQ(without(state(replay.game())), without(state(g)));
  EXPECT_GT(s.now(), secondStart);

  // Switched off in the pause: gone at once, and kept in the settings.
  s.clickControl(*g.c.Label2);
  s.clickControl(*g.c.btnMise1);
  s.clickControl(*g.c.Button1);
  s.wait(500);
  g.pressEscape();
  s.clickControl(*g.c.btnDuch);
  EXPECT_FALSE(g.settings.ghost);
  EXPECT_EQ(g.c.btnDuch->caption(), "Duch rekordu: vypnuto");
  EXPECT_FALSE(g.c.imgDuch->visible());
}

// The real-time loop on a loaded machine: it falls behind and catches up,
// merging the ticks it missed. The replay must merge them where it did.
TEST(Replay, CatchUpsOfALateLoopAreReplayedWhereTheyHappened) {
  Session live(treeRun(11));
  Game& g = live.game();
  live.clickControl(*g.c.Label2);
  live.clickControl(*g.c.Button1);
  std::int64_t t = 0;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 6; ++i) g.key('p');
    t = live.now() + 16;
    g.advance(t, false);
    // Now and then the loop was late by far more than a tick's period.
    t = live.now() + (round % 3 == 0 ? 700 : 16);
    g.advance(t, true);
    g.key('b');
    live.wait(500);
  }
  g.pressEscape();
  live.wait(2000);
  g.pressEscape();
  live.wait(3000);
  const Drive recorded = g.recording.upToNow(g);
  std::size_t catchUps = 0;
  for (const InputEvent& e : recorded.inputs) catchUps += e.kind == InputKind::CatchUp;
  EXPECT_GE(catchUps, 14u);

  Session replay(treeRun(11));
  replay.startReplay(throughFile(recorded));
  replay.wait(recorded.end);
  EXPECT_EQ(state(replay.game()), state(g));

  // Without its catch-ups the same inputs drive otherwise: they matter.
  Drive plain = recorded;
  std::erase_if(plain.inputs, [](const InputEvent& e) { return e.kind == InputKind::CatchUp; });
  Session naive(treeRun(11));
  naive.startReplay(plain);
  naive.wait(recorded.end);
  EXPECT_NE(state(naive.game()), state(g));
}

// Keys held down and let go, with the modern controls' steady rhythm and at
// a faster game clock: the held state and every press come back as live.
TEST(Replay, HeldKeysAndTheirRhythmPlayBackAsLive) {
  TempDir dir;
  putFile(dir.path() / "kurzovka.conf", std::string("controls.modern=1\ntime.scale=150\n"));
  SessionOptions opt = treeRun(12);
  opt.settingsPath = (dir.path() / "kurzovka.conf").string();
  Session live(opt);
  Game& g = live.game();
  ASSERT_TRUE(g.settings.modernControls);
  live.clickControl(*g.c.Label2);
  live.clickControl(*g.c.Button1);
  live.wait(700);
  g.keyDown('p', false);
  live.wait(900);
  g.keyDown('p', true);  // the desktop's repeat adds nothing to the rhythm
  live.wait(1300);
  g.keyUp('p');
  live.wait(400);
  g.keyDown('b', false);
  live.wait(260);
  g.keyUp('b');
  g.keyDown('z', false);
  live.wait(3000);
  g.keyUp('z');
  live.wait(2000);
  const Drive recorded = g.recording.upToNow(g);
  EXPECT_TRUE(recorded.modernControls);
  EXPECT_EQ(recorded.timeScale, 150);
  std::size_t presses = 0;
  for (const InputEvent& e : recorded.inputs) presses += e.kind == InputKind::Key && e.a == 'p';
  EXPECT_GT(presses, 40u) << "the rhythm's presses are in the recording";

  Session replay(treeRun(12));
  replay.startReplay(throughFile(recorded));
  replay.wait(recorded.end);
  EXPECT_EQ(state(replay.game()), state(g));
  EXPECT_EQ(replay.game().recording.upToNow(replay.game()).inputs, recorded.inputs);
}

struct SimRun {
  int status;
  std::string out;
};

SimRun sim(const fs::path& dir, const std::string& script, const std::string& args) {
  std::ofstream(dir / "script.txt") << script;
  const std::string cmd = "cd '" KZ_DATA_DIR "' && timeout 120 '" KZ_SIM "' " + args + " '" +
                          (dir / "script.txt").string() + "' >'" + (dir / "out").string() + "' 2>/dev/null";
  const int raw = std::system(cmd.c_str());
  std::ifstream in(dir / "out");
  return {WEXITSTATUS(raw), std::string(std::istreambuf_iterator<char>(in), {})};
}

std::string bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Replay, TheRunnerRecordsAndReplaysFilesWithTheSameShots) {
  const fs::path dir = fs::temp_directory_path() / ("kz-replay-runner-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string d = dir.string();
  // A short drive with the pause, recorded; a shot at three moments.
  SimRun live = sim(dir,
                 "move Label2\nclick Label2\nclick Button1\nwait 500\nkey p\nkey p\nkey p\nkey p\nkey p\nkey p\n"
                 "wait 4000\nshot " + d + "/live1.png\nkey p\nkey p\nwait 9000\npress escape\nshot " + d +
                     "/live2.png\nwait 1500\npress escape\nwait 6000\nshot " + d + "/live3.png\nvar distance\n"
                     "record " + d + "/drive.jizda\n",
                 "--seed 21");
  ASSERT_EQ(live.status, 0);
  // Played on another seed; the input commands in between do not reach it.
  SimRun played = sim(dir,
                   "replay " + d + "/drive.jizda\nwait 4500\nshot " + d + "/rep1.png\nkey b\nkey b\nclick btnMenu\n"
                   "wait 9000\nshot " + d + "/rep2.png\nwait 7500\nshot " + d + "/rep3.png\nvar distance\nerrors\n",
                   "--seed 4");
  ASSERT_EQ(played.status, 0);
  EXPECT_EQ(played.out, live.out);
  for (int i = 1; i <= 3; ++i) {
    const std::string a = bytes(dir / ("live" + std::to_string(i) + ".png")),
                      b = bytes(dir / ("rep" + std::to_string(i) + ".png"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b) << "shot " << i;
  }
  // A damaged file: one Czech message, and the session goes on as it was.
  std::string text = bytes(dir / "drive.jizda");
  text[text.size() / 2] ^= 1;
  std::ofstream(dir / "bad.jizda", std::ios::binary) << text;
  SimRun bad = sim(dir, "replay " + d + "/bad.jizda\nerrors\nget MainMenu.visible\n", "--seed 4");
  EXPECT_EQ(bad.status, 0);
  EXPECT_EQ(bad.out, "error Soubor \u201E" + d +
                         "/bad.jizda\u201C není celý záznam jízdy Kurzovky: je poškozený, useknutý nebo je to jiný "
                         "soubor.\nMainMenu.visible=1\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kz::test
