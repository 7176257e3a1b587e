// The window after start-up: the design's places and the controls' order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/session.h"

namespace kz {
namespace {

SessionOptions opts() {
  SessionOptions o;
  o.dataRoot = KZ_DATA_DIR;
  o.savePath = ::testing::TempDir() + "kz-layout-Data.dll";
  o.seed = 7;
  return o;
}

TEST(Layout, StartUpMovesTheDesignValuesToTheirPlayingPlaces) {
  Session s(opts());
  Game& g = s.game();
  struct Case {
    const char* name;
    int left, top, width, height;
  };
  const Case cases[] = {
      {"panCredits", -5, -5, 815, 615}, {"imgVlak", 1000, 272, 900, 60},   {"Silnice1", 64, 256, 900, 300},
      {"Silnice2", 8, 256, 900, 300},   {"imgAuto1", 200, 376, 105, 65},   {"imgAuto3", 600, 376, 121, 65},
      {"imgAuto5", 1000, 376, 121, 65}, {"imgMainMenu", 24, 80, 800, 605}, {"MainMenu", -24, -80, 849, 705},
      {"Kampan", 284, 240, 500, 399},   {"panMapa", 0, 56, 505, 401},      {"imgMapa", 3, 1, 505, 401},
      {"Shape1", 456, 288, 20, 12},     {"btnPlyn", 648, 608, 75, 25},     {"Krajina2", 64, 56, 57, 265},
  };
  for (const Case& c : cases) {
    const Control* ctl = g.scene.find(c.name);
    ASSERT_NE(ctl, nullptr) << c.name;
    EXPECT_EQ(ctl->left(), c.left) << c.name;
    EXPECT_EQ(ctl->top(), c.top) << c.name;
    EXPECT_EQ(ctl->width(), c.width) << c.name;
    EXPECT_EQ(ctl->height(), c.height) << c.name;
  }
  EXPECT_EQ(g.scene.window().width(), 800);
  EXPECT_EQ(g.scene.window().height(), 600);
  EXPECT_EQ(g.scene.window().color(), 0x000000u);
  EXPECT_EQ(g.c.imgMainMenu->pictureSource(), "Textures/MainMenu.bmp");
  EXPECT_EQ(g.c.imgMapa->pictureSource(), "Textures/Mapa.bmp");
  EXPECT_EQ(g.c.imgJizdniRad->pictureSource(), "JizdniRady/20a.bmp");
}

TEST(Layout, TheSceneHoldsEveryControlAndTimerInCreationOrder) {
  Session s(opts());
  Game& g = s.game();
  const auto& all = g.scene.controls();
  // The design's 127 controls, and ours: the live delay, the shift report,
  // the best results beside the shift buttons, the pause, the help lamps, the
  // line under the warning and the way on for a new player.
  const std::vector<const Control*> wayOn = {g.c.panCekaMenu, g.c.memoZamceno, g.c.btnZnovu, g.c.panPlynCeka,
                                             g.c.panHlasitost};
  auto isWayOn = [&](const Control* c) {
    for (const Control* p = c; p; p = p->parent())
      if (std::find(wayOn.begin(), wayOn.end(), p) != wayOn.end()) return true;
    return false;
  };
  std::size_t design = 0;
  for (const auto& c : all) {
    bool ours = c->name().starts_with("labRekord") || c->name().starts_with("imgLampa") || c->name() == "panPricina";
    for (const Control* p = &*c; p; p = p->parent())
      ours |= p == g.c.panZpozdeni || p == g.c.panDalsi || p == g.c.panVykaz || p == g.c.panPauza;
    if (!ours && !isWayOn(&*c)) ++design;
  }
  ASSERT_EQ(design, 127u);
  EXPECT_EQ(all.front()->name(), "Krajina5");
  // The last of the design's is BitBtn4; only ours come after it, the pause
  // panel above everything.
  const auto last = std::find_if(all.begin(), all.end(), [](const auto& c) { return c->name() == "BitBtn4"; });
  ASSERT_NE(last, all.end());
  for (auto it = last + 1; it != all.end(); ++it) {
    bool pause = false;
    for (const Control* p = &**it; p; p = p->parent()) pause |= p == g.c.panPauza;
    EXPECT_TRUE(pause || (*it)->name() == "panPricina" || isWayOn(&**it) || (*it)->name().starts_with("labRekord"))
        << (*it)->name();
  }
  EXPECT_EQ(all.back()->name(), "btnHlavniMenu");
  // Depth first: a panel, its children, then the panel's next sibling.
  auto indexOf = [&](const char* n) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i]->name() == n) return i;
    return all.size();
  };
  EXPECT_LT(indexOf("BitBtn1"), indexOf("panPoznamka"));
  EXPECT_EQ(indexOf("Button2"), indexOf("panPoznamka") + 1);
  EXPECT_EQ(g.c.Button2->parent(), g.c.panPoznamka);
  const char* timers[] = {"tJedem", "tKontrola1", "tKrajina", "tDvere",    "tZpomalovani",
                          "tAuta",  "tNastup",    "tVystup",  "tVystraha", "tVlak"};
  ASSERT_EQ(g.scene.scheduler().timers().size(), std::size(timers));
  for (std::size_t i = 0; i < std::size(timers); ++i) EXPECT_EQ(g.scene.scheduler().timers()[i]->name(), timers[i]);
}

TEST(Layout, WhileTheMainMenuIsUpEveryClickReachesTheMenu) {
  Session s(opts());
  Game& g = s.game();
  for (const Control* c : {g.c.btnClose, g.c.btnMenu, g.c.BitBtn2, g.c.BitBtn3, g.c.labTachometr}) {
    const Control* hit = g.scene.hitTest(c->absLeft() + 2, c->absTop() + 2);
    ASSERT_NE(hit, nullptr);
    bool inMenu = false;
    for (const Control* p = hit; p; p = p->parent()) inMenu |= p == g.c.MainMenu;
    EXPECT_TRUE(inMenu) << c->name() << " was reached as " << hit->name();
  }
}

}  // namespace
}  // namespace kz
