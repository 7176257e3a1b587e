// Two games at once on one save file, as two launches from the desktop menu
// give: the one that closes later never takes back a level the other one
// unlocked, whichever closes first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// A runner in the tree `dir`, conversed with line by line.
class Runner {
 public:
  explicit Runner(const fs::path& dir) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      if (::chdir(dir.c_str()) != 0) _exit(127);
      ::execl(KZ_SIM, KZ_SIM, "--seed", "1", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~Runner() {
    std::fclose(to_);
    std::fclose(from_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  // Sends the commands; the reply to the last one, a query.
  std::string ask(const std::string& commands) {
    std::fputs(commands.c_str(), to_);
    std::fflush(to_);
    char line[256];
    return std::fgets(line, sizeof line, from_) ? std::string(line) : "";
  }
  // The platform's close; the runner ends.
  void close() {
    std::fputs("close\n", to_);
    std::fflush(to_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

TEST(TwoGames, TheOneClosingLaterNeverTakesBackAnUnlockedLevel) {
  kz::test::TempDir dir;
  kz::test::mirrorData(dir.path());
  const fs::path save = dir.path() / "Data/Data.dll";
  struct Case {
    const char* name;
    bool unlockerClosesFirst;
    const char* start;
    const char* saved;
  };
  const Case cases[] = {
      {"the unlocking game closes first", true, "1\r\n", "2\r\n"},
      {"the unlocking game closes last", false, "1\r\n", "2\r\n"},
      {"the waiting game held no level", true, "\r\n", "1\r\n"},
      {"a level of ten stays ten", true, "10\r\n", "10\r\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    kz::test::putFile(save, k.start);
    Runner waiting(dir.path()), playing(dir.path());
    // Both are on the menu with the save they read; one unlocks a level.
    const std::string before = std::string(k.start).substr(0, std::string(k.start).find('\r'));
    EXPECT_EQ(waiting.ask("get editSave.caption\n"), "editSave.caption=" + before + "\n");
    EXPECT_EQ(playing.ask("set Vyhodnoceni.visible 1\nclick BitBtn13\nget editSave.caption\n"),
              "editSave.caption=" + std::string(k.saved).substr(0, std::string(k.saved).size() - 2) + "\n");
    if (k.unlockerClosesFirst) {
      playing.close();
      waiting.close();
    } else {
      waiting.close();
      playing.close();
    }
    EXPECT_EQ(kz::test::fileBytes(save), k.saved);
  }
}

}  // namespace
