// The window and its screens: what the player uses inside it, and the
// controls' order of creation and of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/session.h"
#include "shell/handlers.h"
#include "shell/report.h"

namespace kz {
namespace {

SessionOptions opts() {
  SessionOptions o;
  o.dataRoot = KZ_DATA_DIR;
  o.savePath = ::testing::TempDir() + "kz-layout-Data.dll";
  o.seed = 7;
  return o;
}

struct Box {
  int x0, y0, x1, y1;  // window pixels, x1 and y1 excluded
};

// What of a control can show: its rectangle cut to each of its parents'.
Box shownBox(const Control& c) {
  Box b{c.absLeft(), c.absTop(), c.absLeft() + c.width(), c.absTop() + c.height()};
  for (const Control* p = c.parent(); p && p->parent(); p = p->parent()) {
    b.x0 = std::max(b.x0, p->absLeft());
    b.y0 = std::max(b.y0, p->absTop());
    b.x1 = std::min(b.x1, p->absLeft() + p->width());
    b.y1 = std::min(b.y1, p->absTop() + p->height());
  }
  return b;
}
bool insideWindow(const Box& b) { return b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 800 && b.y1 <= 600; }
bool coversWindow(const Control& c) {
  return c.absLeft() <= 0 && c.absTop() <= 0 && c.absLeft() + c.width() >= 800 && c.absTop() + c.height() >= 600;
}

// Every shown control of `panel`, the panel too, shows inside the window.
void expectInside(const Control& panel) {
  std::vector<const Control*> todo{&panel};
  while (!todo.empty()) {
    const Control* c = todo.back();
    todo.pop_back();
    if (!c->visible()) continue;
    const Box b = shownBox(*c);
    if (b.x0 < b.x1 && b.y0 < b.y1) {
      EXPECT_TRUE(insideWindow(b)) << c->name() << " shows at " << b.x0 << "," << b.y0 << " to " << b.x1 << "," << b.y1;
    }
    for (const Control* child : c->children()) todo.push_back(child);
  }
}

// Each screen the player reaches, from start-up on: what it shows to be used
// or read lies inside the 800 x 600 window, the backdrops cover it whole, the
// buttons that only answer the keyboard wait below it and the train beyond
// its right edge.
TEST(Layout, EveryScreenShowsWhatThePlayerUsesInsideTheWindow) {
  Session s(opts());
  Game& g = s.game();
  Controls& c = g.c;
  EXPECT_EQ(g.scene.window().width(), 800);
  EXPECT_EQ(g.scene.window().height(), 600);
  EXPECT_EQ(g.scene.window().color(), 0x000000u);
  EXPECT_EQ(c.imgMainMenu->pictureSource(), "Textures/MainMenu.bmp");
  EXPECT_EQ(c.imgMapa->pictureSource(), "Textures/Mapa.bmp");
  EXPECT_EQ(c.imgJizdniRad->pictureSource(), "JizdniRady/20a.bmp");

  ASSERT_TRUE(c.MainMenu->shown());
  EXPECT_TRUE(coversWindow(*c.MainMenu));
  EXPECT_TRUE(coversWindow(*c.imgMainMenu));
  for (Control* choice : {c.Label2, c.Label4, c.Label6}) expectInside(*choice);
  // The train waits beyond the right edge until the road brings it in.
  EXPECT_GE(shownBox(*c.imgVlak).x0, 800);
  s.clickControl(*c.Label6);  // Credits
  ASSERT_TRUE(c.panCredits->shown());
  EXPECT_TRUE(coversWindow(*c.panCredits));
  expectInside(*c.BitBtn4);
  s.clickControl(*c.BitBtn4);

  s.clickControl(*c.Label2);
  ASSERT_TRUE(c.Kampan->shown());
  expectInside(*c.Kampan);
  s.clickControl(*c.btnMise1);
  s.clickControl(*c.Button1);
  s.wait(1000);
  ASSERT_FALSE(c.MainMenu->visible());
  for (Control* figure : {c.labLinka, c.labInformace, c.labHodiny, c.labMinuty, c.labSekundy, c.labVuz, c.btnClose,
                          c.btnMenu, c.labPasazeru, c.CGauge1, c.labTachometr, c.BitBtn2, c.BitBtn3, c.panZpozdeni})
    expectInside(*figure);
  for (Control* keyOnly : {c.btnDvere, c.btnAlarm, c.btnPlyn, c.btnBrzda}) {
    const Box b = shownBox(*keyOnly);
    EXPECT_GE(b.y0, 600) << keyOnly->name();
  }
  s.clickControl(*c.BitBtn3);
  ASSERT_TRUE(c.panMapa->shown());
  expectInside(*c.panMapa);
  s.clickControl(*c.BitBtn3);
  s.clickControl(*c.BitBtn2);
  ASSERT_TRUE(c.imgJizdniRad->shown());
  expectInside(*c.imgJizdniRad);
  s.clickControl(*c.BitBtn2);
  g.dispatch(FormKeyEscape);
  ASSERT_TRUE(c.panPauza->shown());
  expectInside(*c.panPauza);
  s.clickControl(*c.btnPokracovat);
  showShiftReport(g);
  ASSERT_TRUE(c.panVykaz->shown());
  expectInside(*c.panVykaz);
}

// The drawing order stacks the street as it stands: the landscape behind the
// road, the cars and the far pavement's walkers behind the bus, the bus
// between the back and the front of the stop with the waiting people, the
// near walkers, the doors and the wheels in front of it; the figures over
// their strips, the menu over the whole drive and the report, and the
// evaluation over the menu.
TEST(Layout, TheDrawingOrderStacksTheStreet) {
  Session s(opts());
  Game& g = s.game();
  const auto& all = g.scene.controls();
  auto indexOf = [&](const std::string& n) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i]->name() == n) return i;
    ADD_FAILURE() << "no control " << n;
    return all.size();
  };
  const auto tiles = [](const char* stem, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(stem + std::to_string(n));
    return out;
  };
  struct Layer {
    std::vector<std::string> below, above;
  };
  const Layer layers[] = {
      {tiles("Krajina", 1, 6), {"Silnice1", "Silnice2"}},
      {{"Silnice1", "Silnice2"}, {"Krizovatka", "Zastavka2", "Zastavka1", "imgAuto1", "MainAutobus"}},
      {tiles("imgAuto", 1, 5), {"MainAutobus"}},
      {tiles("Chodec", 1, 7), {"MainAutobus"}},
      {{"Zastavka2"}, {"MainAutobus"}},
      {{"MainAutobus"}, {"Zastavka1", "Dvere1", "Dvere2", "Dvere3", "Kolo1", "Kolo2"}},
      {{"MainAutobus"}, tiles("Chodec", 8, 14)},
      {{"MainAutobus"}, {"imgPeople"}},
      {{"imgPeople"}, {"Zastavka1"}},
      {{"Zastavka1"}, {"labNazev"}},
      {{"imgPanelHorni"}, {"labLinka", "labInformace", "labHodiny", "labMinuty", "labSekundy", "labVuz", "btnClose"}},
      {{"imgPanelDolni"}, {"labPasazeru", "CGauge1", "labTachometr", "BitBtn2", "BitBtn3", "panZpozdeni"}},
      {{"MainAutobus", "Zastavka1", "labTachometr", "panZpozdeni", "panVykaz"}, {"MainMenu"}},
      {{"MainMenu"}, {"Vyhodnoceni"}},
  };
  for (const Layer& l : layers)
    for (const std::string& b : l.below)
      for (const std::string& a : l.above) EXPECT_LT(indexOf(b), indexOf(a)) << b << " must lie below " << a;
}

TEST(Layout, TheSceneHoldsEveryControlAndTimerInCreationOrder) {
  Session s(opts());
  Game& g = s.game();
  const auto& all = g.scene.controls();
  // The design's 127 controls, and ours: the live delay, the shift report,
  // the best results beside the shift buttons, the pause, the help lamps, the
  // line under the warning, the way on for a new player, the drive aids, the
  // best run's ghost and its gap, the campaign's button for its drive, and
  // its line switch when the tree has more lines than line 20.
  const std::set<std::string> aids = {"imgStopCara", "imgLimit",     "imgZonaDveri", "imgStani", "panRada",
                                      "panZrychleni", "panTempo",    "imgDuch",      "btnZaznamRekordu"};
  const std::vector<const Control*> wayOn = {g.c.panCekaMenu, g.c.memoZamceno, g.c.btnZnovu, g.c.panPlynCeka,
                                             g.c.panHlasitost};
  auto isWayOn = [&](const Control* c) {
    for (const Control* p = c; p; p = p->parent())
      if (std::find(wayOn.begin(), wayOn.end(), p) != wayOn.end()) return true;
    return false;
  };
  std::size_t design = 0;
  for (const auto& c : all) {
    bool ours = c->name().starts_with("labRekord") || c->name().starts_with("imgLampa") || c->name() == "panPricina" ||
                c->name().starts_with("btnLinka") || aids.contains(c->name());
    for (const Control* p = &*c; p; p = p->parent())
      ours |= p == g.c.panZpozdeni || p == g.c.panDalsi || p == g.c.panVykaz || p == g.c.panPauza ||
              p == g.c.panProtiRekordu;
    if (!ours && !isWayOn(&*c)) ++design;
  }
  ASSERT_EQ(design, 127u);
  EXPECT_EQ(all.front()->name(), "Krajina5");
  // The last of the design's is BitBtn4; only ours come after it, the pause
  // panel above everything (the line switch is made at start-up, after the
  // scene, inside the campaign screen).
  const auto last = std::find_if(all.begin(), all.end(), [](const auto& c) { return c->name() == "BitBtn4"; });
  ASSERT_NE(last, all.end());
  for (auto it = last + 1; it != all.end(); ++it) {
    bool pause = false;
    for (const Control* p = &**it; p; p = p->parent()) pause |= p == g.c.panPauza;
    EXPECT_TRUE(pause || (*it)->name() == "panPricina" || isWayOn(&**it) || (*it)->name().starts_with("labRekord") ||
                ((*it)->name().starts_with("btnLinka") && (*it)->parent() == g.c.Kampan))
        << (*it)->name();
  }
  const auto lastMade = std::find_if(all.rbegin(), all.rend(), [](const auto& c) { return !c->name().starts_with("btnLinka"); });
  EXPECT_EQ((*lastMade)->parent(), g.c.panPauza) << (*lastMade)->name();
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
