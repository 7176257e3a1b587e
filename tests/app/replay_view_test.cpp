// Watching a drive: the session before the shift goes by unheard, the drive
// then plays at the watcher's speed with its sounds, the bar takes the
// watcher's clicks and the drive's game hears only its recording; the end
// stays a moment on screen.
#include "shell/replay_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/session.h"
#include "shell/builtins.h"
#include "stops/mission_driver.h"
#include "toolkit/codec.h"
#include "tree_run.h"

namespace kz::test {
namespace {

struct Window {
  AssetStore assets{KZ_DATA_DIR};
  RecordingSound sound;
  RecordingLayers layers{[] { return 0; }};
  SilentMessageBox box;
  ErrorReporter errors{&box};
  FontSystem fonts;
  Services services() { return Services{assets, sound, errors, &fonts, "", 0, "", Settings{}, "", &layers, "", false}; }
  Window() { registerBuiltins(assets); }
};

bool sameOutsideBar(const Frame& a, Frame& b) {
  Frame& x = const_cast<Frame&>(a);
  for (int y = 0; y < kSceneHeight; ++y)
    for (int xx = 0; xx < kSceneWidth; ++xx) {
      const bool inBar = xx >= kReplayBar.x0 && xx < kReplayBar.x1 && y >= kReplayBar.y0 && y < kReplayBar.y1;
      if (!inBar && x.row(y)[xx] != b.row(y)[xx]) return false;
    }
  return true;
}

TEST(ReplayView, PlaysTheShiftAtTheWatchersSpeedAndTakesOnlyTheBarsInput) {
  Session live(treeRun(31));
  // A while in the menus first: that part is played through unheard.
  live.wait(5000);
  MissionDriver driver(live);
  ASSERT_TRUE(driver.drive(1).failure.empty());
  Drive d = live.game().recording.upToNow(live.game());
  // The drive as the game keeps it: up to its report.
  const std::int64_t shiftEnd = d.end;
  ASSERT_EQ(d.start, 5000);

  Window w;
  ReplayView view(w.services(), w.fonts, d);
  EXPECT_EQ(w.sound.drain(), std::vector<std::string>{}) << "the menus before the shift are heard";
  EXPECT_EQ(view.game().scene.scheduler().now(), d.start - 1);

  view.step(0);
  view.step(1000);
  EXPECT_EQ(view.game().scene.scheduler().now(), d.start - 1 + 1000);
  EXPECT_FALSE(w.sound.drain().empty()) << "the set-up's sound and the road are heard";

  view.setSpeed(8);
  view.step(2000);
  EXPECT_EQ(view.game().scene.scheduler().now(), d.start - 1 + 9000);

  // The frame is the drive's own, the bar aside.
  Session same(treeRun(2));
  same.startReplay(d);
  same.wait(view.game().scene.scheduler().now());
  EXPECT_TRUE(sameOutsideBar(view.frame(), const_cast<Frame&>(same.wholeFrame())));
  {
    const Frame& f = view.frame();
    Image img;
    img.width = f.width, img.height = f.height, img.pixels.assign(f.pixels.begin(), f.pixels.end());
    const auto png = codec::encodePng(img);
    std::filesystem::create_directories(KZ_SHOT_DIR);
    std::ofstream(std::string(KZ_SHOT_DIR) + "/replay-view.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  // The bar's pause button: the drive stands and its sound pauses.
  w.layers.drain();
  view.click(kReplayBar.x0 + 188, kReplayBar.y0 + 33);
  ASSERT_TRUE(view.paused());
  EXPECT_NE(w.layers.drain().back().find("pause"), std::string::npos);
  view.step(60000);
  EXPECT_EQ(view.game().scene.scheduler().now(), d.start - 1 + 9000);
  EXPECT_EQ(view.nextWake(60000), -1);
  // A click elsewhere reaches nothing: the drive's game has no input but its own.
  view.click(400, 500);
  view.togglePause();

  // To the end, which stays on screen a moment, then the view is done.
  view.step(60000 + (shiftEnd - d.start) / 8 + 10);
  EXPECT_TRUE(view.over());
  EXPECT_FALSE(view.done());
  EXPECT_EQ(view.game().recording.upToNow(view.game()).inputs, d.inputs);
  view.step(60000 + (shiftEnd - d.start) / 8 + 10 + ReplayView::kHoldEndMs);
  EXPECT_TRUE(view.done());
}

}  // namespace
}  // namespace kz::test
