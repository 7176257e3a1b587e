// Screens as the player sees them: every figure of the dashboard inside the
// display window the strip's art gives it; the credits one centred page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/session.h"
#include "tree_run.h"

namespace kz {
namespace {

struct Box {
  int x0, y0, x1, y1;  // window pixels, x1 and y1 excluded
};

// The pixels where two frames differ clearly (JPEG noise in a photograph's
// black border and the faintest edge of a letter are not counted).
Box changed(const Frame& a, const Frame& b) {
  Box box{800, 600, 0, 0};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const std::uint32_t p = a.pixels[static_cast<std::size_t>(y) * 800 + x];
      const std::uint32_t q = b.pixels[static_cast<std::size_t>(y) * 800 + x];
      int d = 0;
      for (int shift : {0, 8, 16}) d += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
      if (d > 48) box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
    }
  return box;
}

// What a control draws: the pixels that change when it is hidden.
Box drawnBy(Session& s, Control& c) {
  c.hide();
  const Frame without = s.wholeFrame();
  c.show();
  return changed(without, s.wholeFrame());
}

TEST(Screens, EveryFigureOfTheLowerStripSitsInsideItsDisplayWindow) {
  Session s(test::treeRun(3));
  Controls& c = s.game().c;
  s.clickControl(*c.Label2);
  s.clickControl(*c.Button1);
  s.game().t.tKontrola1->disable();  // keeps the speedometer as the test writes it
  // The display windows of the lower strip (its art lies at window y 556),
  // inside their rims; the speedometer's shares its window with "km/h".
  struct Case {
    Control* label;
    int most;
    Box window;
  };
  const Case cases[] = {
      {c.labPasazeru, 99, {51, 560, 112, 594}},
      {c.labVystupujici, 99, {245, 560, 316, 594}},
      {c.labCekajicich, 99, {325, 560, 396, 594}},
      {c.labTachometr, 100, {405, 559, 536, 595}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label->name());
    k.label->hide();
    const Frame without = s.wholeFrame();
    k.label->show();
    for (int n = 0; n <= k.most; ++n) {
      k.label->setCaption(std::to_string(n));
      const Box ink = changed(without, s.wholeFrame());
      ASSERT_LT(ink.x0, ink.x1) << n << " draws nothing";
      EXPECT_TRUE(ink.x0 >= k.window.x0 && ink.y0 >= k.window.y0 && ink.x1 <= k.window.x1 && ink.y1 <= k.window.y1)
          << n << " inks " << ink.x0 << "," << ink.y0 << " to " << ink.x1 << "," << ink.y1;
    }
  }
}

// The credits cover the window from -5, -5. Their fixed parts, ZPĚT and the
// two headings, share an axis at window x 382; every line, the emblem and each
// pair of photographs are set on it, the emblem clear of the heading above it
// and of the opaque line below it, and every photograph whole in its frame.
TEST(Screens, TheCreditsAreOnePageCentredOnOneAxis) {
  Session s(test::treeRun(3));
  Controls& c = s.game().c;
  s.clickControl(*c.Label6);
  ASSERT_TRUE(c.panCredits->visible());
  constexpr int kAxis = 382;
  auto centre2 = [](const Box& b) { return b.x0 + b.x1; };  // twice the centre
  for (Control* line :
       {c.Label3, c.Label11, c.Label12, c.Label13, c.Label14, c.Label15, c.Label16, c.Label17, c.Label18, c.BitBtn4}) {
    const Box ink = drawnBy(s, *line);
    EXPECT_NEAR(centre2(ink), 2 * kAxis, 6) << line->name() << " \"" << line->caption() << "\"";
  }
  const Box emblem = drawnBy(s, *c.Image4);
  EXPECT_NEAR(centre2(emblem), 2 * kAxis, 3) << "the emblem";
  EXPECT_GT(emblem.y0, drawnBy(s, *c.Label11).y1) << "the emblem touches the heading above it";
  EXPECT_LT(emblem.y1, c.Label14->top() - 5) << "the line below cuts the emblem";
  for (auto [left, right] : {std::pair{c.Image8, c.Image7}, std::pair{c.Image6, c.Image9}}) {
    const Box a = drawnBy(s, *left), b = drawnBy(s, *right);
    EXPECT_NEAR(a.x0 + b.x1, 2 * kAxis, 2) << left->name() << " and " << right->name() << " off the axis";
    for (auto [photo, box] : {std::pair{left, a}, std::pair{right, b}})
      EXPECT_TRUE(box.x1 < photo->left() - 5 + photo->width() && box.x1 < 800) << photo->name() << " is cropped";
  }
}

// The campaign panel ends at window x 760 and y 559, cutting the livery
// preview's rectangle: the preview of every model shows its whole bus inside.
TEST(Screens, TheLiveryPreviewShowsTheWholeBusOfEveryModel) {
  Session s(test::treeRun(3));
  Controls& c = s.game().c;
  s.clickControl(*c.Label2);
  for (Control* mission : {c.btnMise1, c.btnMise2, c.btnMise4, c.btnMise6, c.btnMise9}) {
    s.clickControl(*mission);
    const Box bus = drawnBy(s, *c.Image3);
    EXPECT_GT(bus.x1 - bus.x0, 200) << mission->name() << ": hardly a bus";
    EXPECT_LT(bus.x1, 760) << mission->name() << ": the panel's edge cuts the bus";
    EXPECT_LE(bus.y1, 559) << mission->name();
  }
}

}  // namespace
}  // namespace kz
