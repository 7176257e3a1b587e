// Killing the game at any moment after a level was unlocked never loses that
// level and never leaves a torn save file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "shell/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(KilledGame, NeverLosesAnUnlockedLevelNorTearsTheSaveFile) {
  // A data tree of links to the generated one, with a save file of its own.
  kz::test::TempDir dir;
  kz::test::mirrorData(dir.path());
  const fs::path save = dir.path() / "Data/Data.dll";
  kz::test::putFile(save, std::nullopt);

  // The evaluation's button raises the level and writes the file at once.
  // The runner is driven line by line: after each reply the level is known
  // to be unlocked; then one more click is sent and the runner is killed at
  // a random moment while that click may be writing the file.
  auto clickFor = [](int k) {
    return "set editSave.caption " + std::to_string(k - 1) +
           "\nset Vyhodnoceni.visible 1\nclick BitBtn13\nget editSave.caption\n";
  };
  std::mt19937 rng(12345);
  for (int trial = 0; trial < 20; ++trial) {
    std::ofstream(save, std::ios::binary) << "0\r\n";
    int in[2], out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      if (::chdir(dir.path().c_str()) != 0) _exit(127);
      ::execl(KZ_SIM, KZ_SIM, "--seed", "1", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    FILE* to = ::fdopen(in[1], "w");
    FILE* from = ::fdopen(out[0], "r");
    const int rounds = static_cast<int>(rng() % 8) + 1;
    int unlocked = 0;
    char line[128];
    for (int k = 1; k <= rounds; ++k) {
      std::fputs(clickFor(k).c_str(), to);
      std::fflush(to);
      ASSERT_NE(std::fgets(line, sizeof line, from), nullptr);
      ASSERT_EQ(std::string(line), "editSave.caption=" + std::to_string(k) + "\n");
      unlocked = k;
    }
    std::fputs(clickFor(unlocked + 1).c_str(), to);
    std::fflush(to);
    ::usleep(static_cast<useconds_t>(rng() % 2000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::fclose(to);
    std::fclose(from);
    const std::string file = kz::test::fileBytes(save).value_or("");
    ASSERT_EQ(file.size(), 3u) << "torn save file: '" << file << "'";
    EXPECT_EQ(file.substr(1), "\r\n");
    const int saved = file[0] - '0';
    EXPECT_TRUE(saved == unlocked || saved == unlocked + 1) << "unlocked " << unlocked << ", saved " << saved;
  }
}

}  // namespace
