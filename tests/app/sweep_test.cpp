// Missing and damaged files: for every file of the data tree in turn, the file
// is deleted (and, separately, cut to half its length) and a stretch of
// mission 1 is driven: "Play", "OK", up to the first stop, the doors opened
// and closed, a little further, and back to the menu with MENU. Nothing may
// crash or hang, no message may be boxed twice, every message must come from
// the broken file, and the rest of the game must keep working.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sanitizer.h"
#include "shell/shell_fixture.h"

namespace kz::test {
namespace {

namespace fs = std::filesystem;

enum class Damage { Deleted, Halved };

// Files without which the stretch cannot be driven to its end, by the game's
// own rules (kept on purpose): their loss excuses the stretch from its end,
// never the rest of the game from working.
enum class Consequence {
  None,         // the stretch is driven to its end
  NoMission,    // "Play" stops before it enables "OK"
  FrozenStops,  // the drive tick stops at the wheels: stops never come up
};
const std::map<std::string, Consequence> kStretchStoppers = {
    {"Textures/Mise/001.jpg", Consequence::NoMission},
    {"Data/LEVEL1.txt", Consequence::NoMission},
    {"Textures/Vozy/Kolo1.bmp", Consequence::FrozenStops},
    {"Textures/Vozy/Kolo2.bmp", Consequence::FrozenStops},
    {"Textures/Vozy/Kolo3.bmp", Consequence::FrozenStops},
    {"Textures/Vozy/Kolo4.bmp", Consequence::FrozenStops},
};

// What became of one stretch.
struct Stretch {
  bool started = false;       // the driving view came up
  bool doorsOpened = false;   // the doors opened at the first stop
  bool doorsClosed = false;   // ... and closed again, the stop counted
  std::int32_t distance = 0;  // at the end of the drive
  bool menuBack = false;      // MENU, or for no mission the credits, worked
  std::vector<std::string> errors;
  std::vector<std::string> boxes;
};

// Waits in small slices of virtual time until `done` holds or `ms` have passed.
template <class Pred>
bool waitFor(Session& s, std::int64_t ms, Pred done) {
  for (std::int64_t t = 0; t < ms; t += 50) {
    if (done()) return true;
    s.wait(50);
  }
  return done();
}

void press(Game& g, char key, int times) {
  for (int i = 0; i < times; ++i) g.key(key);
}

Stretch drive(const fs::path& tree) {
  SessionOptions opt;
  opt.dataRoot = tree.string();
  opt.seed = 7;
  Session s(opt);
  Game& g = s.game();
  Controls& c = g.c;
  Stretch r;
  s.moveToControl(*c.Label2);
  s.clickControl(*c.Label2);
  s.clickControl(*c.Button1);
  s.wait(100);
  r.started = !c.MainMenu->visible();
  if (r.started) {
    press(g, 'p', 94);  // 47 km/h, below every limit of the first stretch
    const bool inRange = waitFor(s, 20000, [&] {
      const int x = c.Zastavka1->left();
      return g.v.stopPhase > 0 && x <= 300 && x >= -99;
    });
    press(g, 'b', 40);
    s.wait(400);
    if (inRange) g.key('d');
    r.doorsOpened = waitFor(s, 30000, [&] { return g.v.doorState == 2 && c.btnDvere->enabled(); });
    if (r.doorsOpened) g.key('d');
    r.doorsClosed = waitFor(s, 5000, [&] { return g.v.doorState == 0; }) && g.v.stopIndex == 2;
    press(g, 'p', 94);
    s.wait(8000);
    r.distance = Game::readNumber(*c.labVzdalenost);
    s.clickControl(*c.btnMenu);
    r.menuBack = c.MainMenu->visible();
  } else {
    s.clickControl(*c.Label6);
    const bool credits = c.panCredits->visible();
    s.clickControl(*c.BitBtn4);
    r.menuBack = credits && !c.panCredits->visible() && c.MainMenu->visible();
  }
  r.errors = s.errors().drain();
  r.boxes = s.boxes().shown;
  return r;
}

// One shard of the sweep: the files under one directory of the tree.
class Sweep : public ::testing::TestWithParam<const char*> {};

TEST_P(Sweep, EveryFileDeletedOrHalved) {
  TempDir dir;
  mirrorData(dir.path());
  // The save file is the tree's own, never a link into the build's tree.
  const fs::path save = dir.path() / "Data" / "Data.dll";
  const std::optional<std::string> saveBytes = fileBytes(save);
  putFile(save, saveBytes);

  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path() / GetParam()))
    if (!e.is_directory()) files.push_back(e.path().lexically_relative(dir.path()));
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& rel = files[i];
    const fs::path file = dir.path() / rel;
    const std::optional<std::string> bytes = fileBytes(file);
    ASSERT_TRUE(bytes) << rel;
    const bool linked = fs::is_symlink(file);
    const fs::path target = linked ? fs::read_symlink(file) : fs::path();
    const auto stopper = kStretchStoppers.find(rel.generic_string());

    // Under the address sanitizer each file is damaged one way only, the two
    // ways taking turns, to keep the sweep within its time.
    std::vector<Damage> damages = {Damage::Deleted, Damage::Halved};
    if (kAddressSanitizer) damages = {i % 2 ? Damage::Halved : Damage::Deleted};
    for (Damage damage : damages) {
      const bool deleted = damage == Damage::Deleted;
      SCOPED_TRACE(rel.generic_string() + (deleted ? " deleted" : " cut to half"));
      putFile(file, deleted ? std::nullopt : std::optional(bytes->substr(0, bytes->size() / 2)));

      const auto begin = std::chrono::steady_clock::now();
      const Stretch r = drive(dir.path());
      const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      EXPECT_LT(seconds, 60.0) << "the stretch took too long";

      // One box per distinct message, every message from the broken file.
      const std::set<std::string> distinct(r.boxes.begin(), r.boxes.end());
      EXPECT_EQ(distinct.size(), r.boxes.size()) << "a message was boxed twice";
      const std::string cannotOpen = "Cannot open file ";
      for (const std::string& e : r.errors) {
        if (e.rfind(cannotOpen, 0) == 0)
          EXPECT_EQ(AssetStore::normalize(e.substr(cannotOpen.size())), rel.generic_string());
        else
          EXPECT_FALSE(deleted) << "a deleted file reported as: " << e;  // a decoder's message
      }

      // The rest of the game keeps working.
      const Consequence expected =
          r.errors.empty() || stopper == kStretchStoppers.end() ? Consequence::None : stopper->second;
      EXPECT_TRUE(r.menuBack);
      switch (expected) {
        case Consequence::None:
          EXPECT_TRUE(r.started);
          EXPECT_TRUE(r.doorsOpened);
          EXPECT_TRUE(r.doorsClosed);
          EXPECT_GT(r.distance, 1009) << "the bus did not drive on past the first stop";
          break;
        case Consequence::NoMission:
          break;
        case Consequence::FrozenStops:
          EXPECT_TRUE(r.started);
          EXPECT_GT(r.distance, 1009) << "the bus did not drive";
          break;
      }
    }
    // Put the file back as it was.
    fs::remove(file);
    if (linked)
      fs::create_symlink(target, file);
    else
      putFile(file, bytes);
  }
}

// The directories of the data tree, one shard each; Linky holds the other
// lines' own files, whose loss line 20 never notices.
const char* const kShards[] = {"Chodci",  "Data",     "Doprava",  "JizdniRady", "Linky",
                               "Maps",    "Silnice",  "Textures", "Zastavka",   "Zvuky"};
INSTANTIATE_TEST_SUITE_P(DataTree, Sweep, ::testing::ValuesIn(kShards),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(SweepShards, CoverTheWholeTree) {
  for (const fs::directory_entry& e : fs::directory_iterator(KZ_DATA_DIR)) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(e.is_directory() && std::count(std::begin(kShards), std::end(kShards), name) == 1)
        << name << " is in no shard of the sweep";
  }
}

}  // namespace
}  // namespace kz::test
