// Scenario tests of the game shell: each test gets a private data tree (the
// generated one, linked file by file) so that it can write its own save file
// or take a file away without touching the build's tree.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"

namespace kz::test {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kz-shell-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Replaces a file of the private tree (never writing through a link into the
// build's tree); nothing removes it.
inline void putFile(const fs::path& file, const std::optional<std::string>& bytes) {
  fs::remove(file);
  if (!bytes) return;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << *bytes;
}

inline std::optional<std::string> fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Links the generated tree into `dir`, file by file.
inline void mirrorData(const fs::path& dir) {
  const fs::path source = fs::absolute(KZ_DATA_DIR);
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(source)) {
    const fs::path target = dir / fs::relative(e.path(), source);
    if (e.is_directory())
      fs::create_directories(target);
    else
      fs::create_symlink(e.path(), target);
  }
}

// Is `c` the panel `root` or inside it?
inline bool inside(const Control* c, const Control* root) {
  for (; c; c = c->parent())
    if (c == root) return true;
  return false;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { mirrorData(data.path()); }

  fs::path savePath() const { return data.path() / "Data" / "Data.dll"; }
  // Starts the game on a save file holding `saveBytes` (none: no save file).
  Session& start(const std::optional<std::string>& saveBytes) {
    putFile(savePath(), saveBytes);
    return restart();
  }
  // A new run on the same data tree and save file; the old run simply ends.
  Session& restart() {
    session.reset();
    SessionOptions opt;
    opt.dataRoot = data.path().string();
    opt.seed = 1;
    session = std::make_unique<Session>(opt);
    return *session;
  }
  Game& game() { return session->game(); }
  Controls& c() { return session->game().c; }
  void click(const Control* control) { session->clickControl(*control); }

  Control* missionButton(int n) {
    Control* const buttons[] = {c().btnMise1, c().btnMise2, c().btnMise3, c().btnMise4, c().btnMise5,
                                c().btnMise6, c().btnMise7, c().btnMise8, c().btnMise9};
    return buttons[n - 1];
  }
  // "Play", the mission's button and "OK", as the player would.
  void startMission(int n) {
    click(c().Label2);
    click(missionButton(n));
    click(c().Button1);
  }
  std::vector<std::string> levelText(int n) {
    return AssetStore(data.path().string()).textLines("Data/LEVEL" + std::to_string(n) + ".txt");
  }

  TempDir data;
  std::unique_ptr<Session> session;
};

}  // namespace kz::test
