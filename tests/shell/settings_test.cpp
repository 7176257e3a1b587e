// The settings file and where the player's files go.
#include "shell/settings.h"

#include <sys/stat.h>

#include <map>

#include "shell/player_files.h"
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
      {"a huge file is not read", std::string(1 << 20, '#') + "\nfullscreen=0\n", defaults},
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

TEST(SettingsFile, SavedThroughATemporaryFileAndReadBack) {
  TempDir dir;
  const std::string path = (dir.path() / "kurzovka.conf").string();
  EXPECT_EQ(loadSettings(path), Settings{});  // no file yet
  const Settings mine{false, 10, 20, 30};
  saveSettings(path, mine);
  EXPECT_EQ(loadSettings(path), mine);
  saveSettings(path, Settings{});
  EXPECT_EQ(loadSettings(path), Settings{});
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_THROW(saveSettings((dir.path() / "no/such/dir/kurzovka.conf").string(), mine), GameError);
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
