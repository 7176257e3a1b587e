// Help at stops and lights: the lamps say exactly what the rules do, the cue
// sounds only where D does nothing, the warning says which rule ended the
// drive, and none of it covers a control of the design.
#include "shell/help.h"

#include <algorithm>

#include "shell_fixture.h"

namespace kz::test {
namespace {

struct Box {
  int x0, y0, x1, y1;
};
Box boxOf(const Control& c) { return {c.absLeft(), c.absTop(), c.absLeft() + c.width(), c.absTop() + c.height()}; }
bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class HelpTest : public ShellTest {
 protected:
  // Pixels of the frame inside `b` that `like` accepts.
  template <class Pred>
  int pixels(const Box& b, Pred like) {
    const Frame& f = session->wholeFrame();
    int n = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, 600); ++y)
      for (int x = std::max(b.x0, 0); x < std::min(b.x1, 800); ++x) {
        const std::uint32_t p = f.pixels[static_cast<std::size_t>(y) * f.stride + x];
        n += like((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      }
    return n;
  }
  int litGreen(const Control& c) {
    return pixels(boxOf(c), [](int r, int g, int b) { return g > 180 && r < 150 && b < 150; });
  }
  int litRed(const Control& c) {
    return pixels(boxOf(c), [](int r, int g, int b) { return r > 200 && g < 110 && b < 110; });
  }
  // Mission 1, kept at about 30 km/h, until `until` says stop (true) or the
  // drive ends; `each` sees every tenth of a second.
  template <class Each>
  void cruise(Each each) {
    start("9\r\n");
    startMission(1);
    for (int i = 0; i < 40; ++i) game().key('p');
    for (int t = 0; t < 400000 && !c().MainMenu->visible(); t += 100) {
      session->wait(100);
      if (game().v.throttle < 60)
        for (int i = 0; i < 10; ++i) game().key('p');
      if (each()) return;
    }
  }
};

TEST_F(HelpTest, TheDoorLampIsLitExactlyWhereDActsAndBlinksTwiceForADElsewhere) {
  struct Case {
    int stopLeft;
    bool acts;
  };
  const Case cases[] = {{-100, false}, {-99, true}, {150, true}, {399, true}, {400, false}, {710, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stopLeft);
    start("9\r\n");
    EXPECT_FALSE(c().imgLampaDvere->visible());  // not over the menu
    startMission(1);
    session->wait(1);  // the route sets the first stop up
    c().Zastavka1->setLeft(k.stopLeft);
    updateHelp(game());
    EXPECT_EQ(c().imgLampaDvere->visible(), k.acts);
    // Unlit, the strip's own pocket shows: no lit green there.
    EXPECT_EQ(litGreen(*c().imgLampaDvere) > 40, k.acts);
    session->sound().drain();
    game().key('d');
    EXPECT_EQ(game().v.doorState, k.acts ? 1 : 0);
    if (k.acts) continue;
    // Out of range the press stays silent; the lamp blinks twice, then is dark.
    EXPECT_TRUE(session->sound().drain().empty());
    std::string seen;
    for (int t = 0; t < 900; t += 75) {
      seen += c().imgLampaDvere->visible() ? '#' : '.';
      session->wait(75);
    }
    EXPECT_EQ(seen, "##..##......");
    EXPECT_TRUE(session->sound().drain().empty());
  }
  // Behind the menus D is no drive key and gets no cue.
  start("9\r\n");
  session->sound().drain();
  game().key('d');
  EXPECT_TRUE(session->sound().drain().empty());
}

TEST_F(HelpTest, AJunctionAheadShowsItsAspectFromTheMomentItIsOnScreenUntilPassed) {
  int firstSeenAt = -1, samples = 0;
  bool passed = false;
  cruise([&] {
    const int left = c().Krizovatka->left();
    const bool ahead = left >= 201 && left < 800;
    EXPECT_EQ(c().imgLampaSemafor->visible(), ahead) << "junction at " << left;
    if (!ahead) return firstSeenAt >= 0 && (passed = true);
    if (firstSeenAt < 0) firstSeenAt = left;
    const int t = game().v.lightCycleTicks;
    const char* aspect = t < 80 ? "LampaSemaforA" : t < 100 ? "LampaSemaforB" : "LampaSemaforC";
    EXPECT_EQ(c().imgLampaSemafor->pictureSource(), aspect);
    if (++samples % 10 == 0) {
      EXPECT_EQ(litRed(*c().imgLampaSemafor) > 15, t >= 100) << "counter " << t;
    }
    return false;
  });
  EXPECT_TRUE(passed);
  EXPECT_GE(firstSeenAt, 780);  // within a tenth of a second of entering the screen
  EXPECT_GT(samples, 20);
}

TEST_F(HelpTest, TheWarningSaysWhichRuleEndedTheDrive) {
  // Through a red light: the stop aspect as the junction comes under the bus.
  cruise([&] {
    const int left = c().Krizovatka->left();
    if (left < 260 || left > 349) return false;
    game().v.lightCycleTicks = 110;
    session->wait(600);
    return true;
  });
  ASSERT_TRUE(c().panPoznamka->visible());
  EXPECT_TRUE(c().panPricina->visible());
  EXPECT_EQ(c().panPricina->caption(), "Vjezd do křižovatky, když semafor ukazoval červenou.");
  EXPECT_EQ(c().panPoznamka->caption(), "Jedete příliš rychle nebo nerespektujete světelnou signalizaci !!!");
  click(c().Button2);
  EXPECT_FALSE(c().panPricina->visible());

  // Too fast: eight seconds at 10 km/h or more over the limit.
  start("9\r\n");
  startMission(1);
  Game::writeNumber(*c().labAkcelerace, 199);
  game().key('p');
  game().t.tKrajina->disable();  // no sign changes the limit meanwhile
  game().v.speedLimit = 50;
  session->wait(8500);
  ASSERT_TRUE(c().panPoznamka->visible());
  EXPECT_EQ(c().panPricina->caption(), "Celých 8 sekund jízdy o 10 km/h a víc nad povolenou rychlostí.");
  // Both lines fit the window and lie clear of the menu's items.
  for (const Control* item : {c().Label2, c().Label4, c().Label6, c().panPoznamka})
    EXPECT_FALSE(overlap(boxOf(*c().panPricina), boxOf(*item))) << item->name();
  EXPECT_LE(boxOf(*c().panPricina).x1, 800);
}

TEST_F(HelpTest, TheLampsCoverNoOtherControl) {
  start("9\r\n");
  startMission(1);
  session->wait(1);
  c().Krizovatka->setLeft(600);
  c().Zastavka1->setLeft(100);
  updateHelp(game());
  const auto& all = game().scene.controls();
  for (const Control* lamp : {c().imgLampaDvere, c().imgLampaSemafor}) {
    ASSERT_TRUE(lamp->shown()) << lamp->name();
    for (const auto& other : all) {
      const Control& d = *other;
      if (&d == lamp || &d == c().imgPanelDolni || !d.shown()) continue;  // the strip made for them
      EXPECT_FALSE(overlap(boxOf(*lamp), boxOf(d))) << lamp->name() << " covers " << d.name();
    }
  }
}

}  // namespace
}  // namespace kz::test
