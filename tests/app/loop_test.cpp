// The loop every program turns, on a real clock: what the function keys do,
// and when a change reaches the screen.
#include "app/loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "shell/road_sound.h"
#include "tree_run.h"

namespace kz {
namespace {

// A screen that counts what it is asked to show, and may switch to the full
// screen.
class CountingScreen : public Screen {
 public:
  explicit CountingScreen(bool switches) : switches_(switches) {}
  void show(Compositor& compositor, const Scene& scene, bool whole, FrameStats&) override {
    if (whole) compositor.invalidate();
    compositor.compose(scene, frame_);
    shows.push_back(whole);
  }
  bool canSwitchFullscreen() const override { return switches_; }
  bool fullscreen() const override { return fullscreen_; }
  void setFullscreen(bool on) override { fullscreen_ = on; }
  std::vector<bool> shows;  // each frame shown: whole or not

 private:
  bool switches_;
  bool fullscreen_ = false;
  Frame frame_;
};

struct RealClockLoop {
  RealClockLoop() : s(test::treeRun(4)), loop(s.game(), fonts, pace()) {}
  static LoopPace pace() {
    LoopPace p;
    p.refreshHz = 60;
    return p;
  }
  Session s;
  FontSystem fonts;
  GameLoop loop;
};

TEST(Loop, FunctionKeysTurnTheVolumesAndSwitchTheFullScreen) {
  struct Case {
    int key;
    VolumeLayer layer;
    int step;
  };
  const Case cases[] = {
      {5, VolumeLayer::Engine, -10},        {6, VolumeLayer::Engine, +10},  {7, VolumeLayer::Announcements, -10},
      {8, VolumeLayer::Announcements, +10}, {9, VolumeLayer::Effects, -10}, {10, VolumeLayer::Effects, +10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.key);
    RealClockLoop l;
    Game& g = l.s.game();
    setVolume(g, k.layer, 50);
    EXPECT_TRUE(l.loop.functionKey(k.key, false, nullptr));
    EXPECT_EQ(volume(g, k.layer), 50 + k.step);
    // Held down, the key goes on turning.
    EXPECT_TRUE(l.loop.functionKey(k.key, true, nullptr));
    EXPECT_EQ(volume(g, k.layer), 50 + 2 * k.step);
  }

  RealClockLoop l;
  Game& g = l.s.game();
  CountingScreen fixed(false), window(true);
  EXPECT_FALSE(l.loop.functionKey(11, false, &fixed));
  EXPECT_FALSE(l.loop.functionKey(11, false, nullptr));
  EXPECT_FALSE(l.loop.functionKey(12, false, &window));
  g.settings.fullscreen = false;
  l.loop.step(0, &window);
  ASSERT_EQ(window.shows.size(), 1u);
  EXPECT_TRUE(l.loop.functionKey(11, false, &window));
  EXPECT_TRUE(window.fullscreen());
  EXPECT_TRUE(g.settings.fullscreen);  // kept for the next start
  // Auto-repeat does not switch back and forth, and the switched screen is
  // shown whole.
  EXPECT_FALSE(l.loop.functionKey(11, true, &window));
  EXPECT_TRUE(window.fullscreen());
  l.loop.step(20, &window);
  ASSERT_EQ(window.shows.size(), 2u);
  EXPECT_TRUE(window.shows[1]);
  EXPECT_TRUE(l.loop.functionKey(11, false, &window));
  EXPECT_FALSE(window.fullscreen());
  EXPECT_FALSE(g.settings.fullscreen);
}

TEST(Loop, AChangeReachesTheScreenAtTheNextRefreshOnly) {
  RealClockLoop l;
  Game& g = l.s.game();
  CountingScreen screen(false);
  l.loop.step(0, &screen);
  ASSERT_EQ(screen.shows, std::vector<bool>{true});  // the first frame is whole
  l.loop.step(1, &screen);
  EXPECT_EQ(screen.shows.size(), 1u);  // nothing changed
  g.c.labInformace->setCaption("zmena");
  const std::int64_t wake = l.loop.step(5, &screen);
  EXPECT_EQ(screen.shows.size(), 1u);  // a refresh has not passed
  EXPECT_EQ(wake, 17);                 // the loop comes back for it
  l.loop.step(16, &screen);
  EXPECT_EQ(screen.shows.size(), 1u);
  l.loop.step(17, &screen);
  EXPECT_EQ(screen.shows, (std::vector<bool>{true, false}));
  l.loop.expose();
  l.loop.step(40, &screen);
  EXPECT_EQ(screen.shows, (std::vector<bool>{true, false, true}));
  // No screen: the turn only moves time on.
  g.c.labInformace->setCaption("jina");
  l.loop.step(80, nullptr);
  EXPECT_EQ(screen.shows.size(), 3u);
  EXPECT_EQ(g.scene.scheduler().now(), 80);
}

// Something changes at every turn: the frames come on the display's beat,
// 16 or 17 ms apart and exactly 60 in a second of a 60 Hz display; after a
// pause the beat starts again from the frame that ends it.
TEST(Loop, FramesFollowTheRefreshExactly) {
  RealClockLoop l;
  Game& g = l.s.game();
  struct Beat : CountingScreen {
    Beat() : CountingScreen(false) {}
    void show(Compositor& c, const Scene& s, bool whole, FrameStats& f) override {
      CountingScreen::show(c, s, whole, f);
      at.push_back(now);
    }
    std::int64_t now = 0;
    std::vector<std::int64_t> at;
  } screen;
  int n = 0;
  for (std::int64_t now = 0; now <= 1000;) {
    g.c.labInformace->setCaption(std::to_string(++n));
    screen.now = now;
    const std::int64_t wake = l.loop.step(now, &screen);
    ASSERT_GT(wake, now);
    now = wake;
  }
  ASSERT_EQ(screen.at.size(), 61u);  // at 0 and at the 60 beats after it
  EXPECT_EQ(screen.at.back(), 1000);
  for (std::size_t i = 1; i < screen.at.size(); ++i) {
    const std::int64_t gap = screen.at[i] - screen.at[i - 1];
    EXPECT_TRUE(gap == 16 || gap == 17) << "frame " << i << " came " << gap << " ms after the one before";
  }
  g.c.labInformace->setCaption("po pauze");
  screen.now = 1500;
  EXPECT_EQ(l.loop.step(1500, &screen), 1517);
  EXPECT_EQ(screen.at.back(), 1500);
}

}  // namespace
}  // namespace kz
