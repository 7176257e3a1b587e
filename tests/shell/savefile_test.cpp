// The save file at start-up and shutdown: first line in, one line out.
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

struct SaveFileCase {
  const char* name;
  std::optional<std::string> file;  // none: no save file
  const char* saveText;             // editSave after start-up
  const char* written;              // the file after closing
};

TEST_F(ShellTest, SaveFileReadAtStartAndRewrittenAtClose) {
  const SaveFileCase cases[] = {
      {"one line", "6\r\n", "6", "6\r\n"},
      {"several lines", "3\r\nsecond\r\nthird\r\n", "3", "3\r\n"},
      {"lone line feeds", "7\nsecond\n", "7", "7\r\n"},
      {"no line end", "2", "2", "2\r\n"},
      {"empty file", "", "", ""},
      {"missing file", std::nullopt, "0", "0\r\n"},
  };
  for (const SaveFileCase& k : cases) {
    SCOPED_TRACE(k.name);
    start(k.file);
    EXPECT_EQ(c().editSave->caption(), k.saveText);
    // The rest of start-up ran: the menu covers the window.
    EXPECT_EQ(c().MainMenu->left(), -24);
    EXPECT_EQ(c().MainMenu->top(), -80);
    EXPECT_EQ(c().Kampan->left(), 284);
    EXPECT_EQ(c().panMapa->top(), 56);
    EXPECT_EQ(c().Shape1->left(), 456);
    EXPECT_EQ(game().scene.hitTest(24 + 10, 400 + 10), c().Label2);
    game().close();
    EXPECT_EQ(fileBytes(savePath()), k.written);
  }
}

// What stands in place of the save file: it is there, but it is no file that
// can be read. Each is reported once, and neither closing nor an unlocked
// level overwrites it.
TEST_F(ShellTest, ASaveThatCannotBeReadIsReportedAndLeftAsItIs) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path&);
    bool needsUser;  // root reads any file: the case exists for users only
    const char* reason;
  };
  const char* const notAFile = "není to obyčejný soubor nebo je příliš velký";
  const Case cases[] = {
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, false, notAFile},
      {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, false, notAFile},
      {"a file without read permission",
       [](const fs::path& p) {
         putFile(p, "7\r\n");
         fs::permissions(p, fs::perms::none);
       },
       true, "chybí k tomu právo"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.needsUser && ::geteuid() == 0) continue;
    putFile(savePath(), std::nullopt);
    k.plant(savePath());
    struct stat before {};
    ASSERT_EQ(::lstat(savePath().c_str(), &before), 0);
    restart();
    // The design's error, then the player is told what it means for the run.
    const std::vector<std::string> told = {"Cannot open file Data//Data.dll",
                                           "Uloženou hru \u201EData//Data.dll\u201C nejde přečíst (" +
                                               std::string(k.reason) +
                                               "): soubor zůstane, jak je, a postup z této hry se neuloží."};
    EXPECT_EQ(session->errors().drain(), told);
    EXPECT_EQ(c().editSave->caption(), "0");
    EXPECT_EQ(game().scene.hitTest(24 + 10, 400 + 10), c().Label2);  // the rest of start-up ran
    game().dispatch(BitBtn13Click);
    game().close();
    EXPECT_TRUE(session->errors().drain().empty());
    struct stat after {};
    ASSERT_EQ(::lstat(savePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    fs::permissions(savePath(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(savePath());
  }
}

// Whatever already has the temporary file's name is neither written through
// nor waited on: the save is written beside it and renamed into place.
TEST_F(ShellTest, TheTemporarySaveFileIsAlwaysANewOne) {
  const fs::path tmp = savePath().string() + ".tmp";
  const fs::path victim = data.path() / "victim";
  struct Case {
    const char* name;
    void (*plant)(const fs::path& tmp, const fs::path& victim);
  };
  const Case cases[] = {
      {"a link to another file", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); }},
      {"a dangling link",
       [](const fs::path& t, const fs::path& v) { fs::create_symlink(v.string() + "-not-there", t); }},
      {"a named pipe", [](const fs::path& t, const fs::path&) { ::mkfifo(t.c_str(), 0644); }},
      {"a file left by a crash", [](const fs::path& t, const fs::path&) { putFile(t, "stale"); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    putFile(victim, "precious");
    k.plant(tmp, victim);
    const fs::file_status planted = fs::symlink_status(tmp);
    start("6\r\n");
    game().close();
    EXPECT_TRUE(session->errors().drain().empty());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(savePath())));
    EXPECT_EQ(fileBytes(savePath()), "6\r\n");
    EXPECT_EQ(fileBytes(victim), "precious");
    EXPECT_EQ(fs::symlink_status(tmp).type(), planted.type());
    std::size_t left = 0;  // nothing of ours is left beside the save
    for (const fs::directory_entry& e : fs::directory_iterator(savePath().parent_path()))
      left += e.path().filename().string().rfind("Data.dll.tmp.", 0) == 0;
    EXPECT_EQ(left, 0u);
    fs::remove(tmp);
  }
}

}  // namespace
}  // namespace kz::test
