// The settings file and where the player's files go.
#include "shell/settings.h"

#include <sys/stat.h>

#include <map>

#include "shell/player_files.h"
#include "shell/road_sound.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

struct ParseCase {
  const char* name;
  std::string text;
  Settings expected;
};

TEST(SettingsFile, DamagedOrOutOfRangeValuesFallBackToTheirDefaults) {
  const Settings defaults;
  const ParseCase cases[] = {
      {"empty", "", defaults},
      {"all set", "fullscreen=0\nvolume.engine=5\nvolume.announcements=0\nvolume.effects=100\n", {false, 5, 0, 100}},
      {"CR LF, blanks, comments and unknown keys",
       "# mine\r\n\r\n  volume.engine = 33 \r\ncolour=blue\r\nfullscreen=1\r\n",
       {true, 33, 100, 100}},
      {"out of range and malformed values keep their defaults",
       "fullscreen=2\nvolume.engine=101\nvolume.announcements=-1\nvolume.effects=5x\n", defaults},
      {"a key without a value", "volume.engine\nvolume.effects=\n", defaults},
      {"later lines win", "volume.effects=10\nvolume.effects=20\n", {true, 70, 100, 20}},
      {"binary garbage", std::string("\0\xff\x01=\x80\n=\n", 8), defaults},
      {"no final line end", "fullscreen=0", {false, 70, 100, 100}},
      {"the drive aids", "help.stopping=0\nhelp.coach=0\n", {true, 70, 100, 100, false, false}},
      {"the drive aids out of range", "help.stopping=2\nhelp.coach=yes\n", defaults},
  };
  for (const ParseCase& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(parseSettings(k.text), k.expected);
  }
  // What is written reads back the same.
  const Settings mine{false, 0, 55, 100, false, true};
  EXPECT_EQ(parseSettings(formatSettings(mine)), mine);
}

// A write changes the lines of the keys that changed and nothing else.
TEST(SettingsFile, AWriteRewritesOnlyTheKeysThatChanged) {
  const Settings before;
  Settings quieter = before;
  quieter.volumeEffects = 5;
  Settings windowed = before;
  windowed.fullscreen = false;
  struct Case {
    const char* name;
    std::string text;
    Settings now;
    std::string written;
  };
  const Case cases[] = {
      {"an empty file takes the key", "", quieter, "volume.effects=5\n"},
      {"the player's lines stay as they stand", "# moje\r\n  volume.effects = 33 \r\ncolour=blue\r\nfullscreen=1\r\n",
       quieter, "# moje\r\nvolume.effects=5\r\ncolour=blue\r\nfullscreen=1\r\n"},
      {"the line that counts is the one rewritten", "volume.effects=10\nvolume.effects=20\nvolume.effects=500\n", quieter,
       "volume.effects=10\nvolume.effects=5\nvolume.effects=500\n"},
      {"a key the file lacks goes at its end", "colour=blue", windowed, "colour=blue\nfullscreen=0\n"},
      {"keys this run did not change keep the file's value", "volume.engine=30\nvolume.effects=90\n", quieter,
       "volume.engine=30\nvolume.effects=5\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string written = updateSettingsText(k.text, before, k.now);
    EXPECT_EQ(written, k.written);
    EXPECT_EQ(parseSettings(written).volumeEffects, k.now.volumeEffects);
    EXPECT_EQ(parseSettings(written).fullscreen, k.now.fullscreen);
  }
}

TEST(SettingsFile, TwoGamesKeepEachOthersChangesAndABigFileIsRead) {
  TempDir dir;
  const std::string path = (dir.path() / "kurzovka.conf").string();
  EXPECT_EQ(loadSettings(path), Settings{});  // no file yet
  const Settings start;
  Settings mine = start;
  mine.volumeAnnouncements = 20;
  saveSettings(path, start, mine);  // a first file is written whole
  EXPECT_EQ(loadSettings(path), mine);
  EXPECT_FALSE(fs::exists(path + ".tmp"));

  // Two games read the same file; each changes one key; neither undoes the
  // other's, and the player's own notes stay, in a file well over 4 KB.
  const std::string notes = "# " + std::string(70000, 'x') + "\n";
  putFile(path, "volume.engine=30\n" + notes);
  std::string problem;
  const Settings a0 = loadSettings(path, &problem), b0 = loadSettings(path, &problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(a0.volumeEngine, 30);
  Settings a = a0, b = b0;
  a.volumeEffects = 40;
  b.fullscreen = false;
  saveSettings(path, a0, a);
  saveSettings(path, b0, b);
  const Settings both{false, 30, 100, 40};
  EXPECT_EQ(loadSettings(path), both);
  EXPECT_NE(fileBytes(path)->find(notes), std::string::npos);
  EXPECT_THROW(saveSettings((dir.path() / "no/such/dir/kurzovka.conf").string(), start, mine), GameError);
}

// A file that cannot be read gives the defaults and a sentence saying so,
// and it is never written over.
TEST(SettingsFile, OneThatCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  const fs::path path = dir.path() / "kurzovka.conf";
  struct Case {
    const char* name;
    void (*plant)(const fs::path&);
  };
  const Case cases[] = {
      {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }},
      {"over a megabyte", [](const fs::path& p) { putFile(p, "volume.engine=30\n" + std::string(2 << 20, '#')); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    fs::remove(path);
    k.plant(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    std::string problem;
    EXPECT_EQ(loadSettings(path.string(), &problem), Settings{});
    EXPECT_NE(problem.find("Nastavení ze souboru \u201E" + path.string() + "\u201C nejde přečíst ("), std::string::npos)
        << problem;
    Settings changed;
    changed.volumeEngine = 10;
    EXPECT_THROW(saveSettings(path.string(), Settings{}, changed), GameError);
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
  }

  // In the game: said once at start-up, and the volume keys leave it alone.
  TempDir data;
  mirrorData(data.path());
  const fs::path conf = data.path() / "Data" / "kurzovka.conf";
  ::mkfifo(conf.c_str(), 0644);
  SessionOptions opt;
  opt.dataRoot = data.path().string();
  opt.settingsPath = conf.string();
  opt.seed = 1;
  Session s(opt);
  const auto errors = s.errors().drain();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Nastavení ze souboru", 0), 0u) << errors[0];
  setVolume(s.game(), VolumeLayer::Engine, 20);
  EXPECT_TRUE(s.errors().drain().empty());
  EXPECT_TRUE(fs::is_fifo(conf));
}

TEST(PlayerFiles, StayInAWritableTreeAndGoToXdgFromAnInstalledOne) {
  TempDir tree;
  fs::create_directories(tree.path() / "Data");
  std::map<std::string, std::string> env = {{"HOME", "/home/hrac"}};
  auto lookup = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };

  PlayerFiles inTree = locatePlayerFiles(tree.path().string(), false, lookup);
  EXPECT_FALSE(inTree.redirected);
  EXPECT_EQ(inTree.path("Data//Data.dll"), "Data//Data.dll");
  EXPECT_EQ(inTree.settingsPath(), "Data/kurzovka.conf");

  // Installed: never into the tree, even when it could be written.
  PlayerFiles home = locatePlayerFiles(tree.path().string(), true, lookup);
  EXPECT_TRUE(home.redirected);
  EXPECT_EQ(home.path("Data//Data.dll"), "/home/hrac/.local/share/kurzovka/Data.dll");
  EXPECT_EQ(home.path("Data/Vysledky.txt"), "/home/hrac/.local/share/kurzovka/Vysledky.txt");
  EXPECT_EQ(home.settingsPath(), "/home/hrac/.config/kurzovka/kurzovka.conf");

  // The XDG variables count only when they are absolute paths.
  env["XDG_DATA_HOME"] = "/xdg/data";
  env["XDG_CONFIG_HOME"] = "relative/config";
  PlayerFiles xdg = locatePlayerFiles(tree.path().string(), true, lookup);
  EXPECT_EQ(xdg.path("Data//Data.dll"), "/xdg/data/kurzovka/Data.dll");
  EXPECT_EQ(xdg.settingsPath(), "/home/hrac/.config/kurzovka/kurzovka.conf");

  // A tree whose Data folder cannot take files sends them away too.
  EXPECT_TRUE(locatePlayerFiles((tree.path() / "elsewhere").string(), false, lookup).redirected);
}

// Without HOME the account's home stands in; without any home nothing is
// kept (never a shared folder such as the temporary one), and the player is
// told once what this run cannot keep, and why.
TEST(PlayerFiles, WithoutAHomeNothingIsKeptAndThePlayerIsTold) {
  TempDir tree;
  std::map<std::string, std::string> env;
  auto lookup = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  auto account = [](std::string home) { return [home] { return home; }; };

  const PlayerFiles user = locatePlayerFiles(tree.path().string(), true, lookup, account("/home/ucet"));
  EXPECT_EQ(user.path("Data//Data.dll"), "/home/ucet/.local/share/kurzovka/Data.dll");
  EXPECT_EQ(user.settingsPath(), "/home/ucet/.config/kurzovka/kurzovka.conf");

  const std::string nothing = "Kurzovka nenašla tvou domovskou složku (proměnná HOME není nastavená a účet žádnou nemá): ";
  const PlayerFiles none = locatePlayerFiles(tree.path().string(), true, lookup, account(""));
  EXPECT_EQ(none.path("Data//Data.dll"), "");
  EXPECT_EQ(none.settingsPath(), "");
  EXPECT_EQ(none.warnings(), std::vector<std::string>{nothing + "postup, rekordy ani nastavení se v této hře neuloží."});

  // Only the settings lack a place.
  env["XDG_DATA_HOME"] = (tree.path() / "share").string();
  const PlayerFiles half = locatePlayerFiles(tree.path().string(), true, lookup, account(""));
  half.prepare(half.path("Data//Data.dll"));
  EXPECT_EQ(half.path("Data//Data.dll"), (tree.path() / "share/kurzovka/Data.dll").string());
  EXPECT_EQ(half.warnings(), std::vector<std::string>{nothing + "nastavení se v této hře neuloží."});

  // A folder that cannot take files (even root cannot make one under a file).
  putFile(tree.path() / "soubor", "x");
  env["XDG_DATA_HOME"] = (tree.path() / "soubor").string();
  env["HOME"] = tree.path().string();
  const PlayerFiles blocked = locatePlayerFiles(tree.path().string(), true, lookup);
  blocked.prepare(blocked.path("Data//Data.dll"));
  blocked.prepare(blocked.settingsPath());
  EXPECT_EQ(blocked.warnings(), std::vector<std::string>{"Do složky \u201E" + (tree.path() / "soubor/kurzovka").string() +
                                                         "\u201C nejde zapisovat (v cestě stojí soubor místo složky): "
                                                         "postup ani rekordy se v této hře neuloží."});
  env.erase("XDG_DATA_HOME");
  const PlayerFiles fine = locatePlayerFiles(tree.path().string(), true, lookup);
  fine.prepare(fine.path("Data//Data.dll"));
  fine.prepare(fine.settingsPath());
  EXPECT_TRUE(fine.warnings().empty());
}

TEST_F(ShellTest, FirstRunOutsideTheTreeStartsFromTheShippedSave) {
  putFile(savePath(), "4\r\n");
  TempDir home;
  PlayerFiles files;
  files.redirected = true;
  files.dataHome = (home.path() / "share/kurzovka").string();
  const std::string mine = files.path("Data//Data.dll");
  files.prepare(mine);
  auto run = [&] {
    session.reset();
    SessionOptions opt;
    opt.dataRoot = data.path().string();
    opt.savePath = mine;
    opt.shippedSavePath = "Data//Data.dll";
    opt.seed = 1;
    session = std::make_unique<Session>(opt);
  };
  run();
  EXPECT_EQ(c().editSave->caption(), "4");
  c().editSave->setCaption("7");
  game().close();
  EXPECT_EQ(fileBytes(mine), "7\r\n");
  EXPECT_EQ(fileBytes(savePath()), "4\r\n");  // the tree is left alone
  // Later runs read the player's own save.
  run();
  EXPECT_EQ(c().editSave->caption(), "7");
}

}  // namespace
}  // namespace kz::test
