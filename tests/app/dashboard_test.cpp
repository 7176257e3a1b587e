// The dashboard as the player sees it: every figure its labels can show is
// drawn inside the display window the strip's art gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/session.h"

namespace kz {
namespace {

struct Box {
  int x0, y0, x1, y1;  // window pixels, x1 and y1 excluded
};

// The inked pixels where two frames differ.
Box changed(const Frame& a, const Frame& b) {
  Box box{800, 600, 0, 0};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (a.pixels[static_cast<std::size_t>(y) * 800 + x] != b.pixels[static_cast<std::size_t>(y) * 800 + x]) {
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
      }
  return box;
}

TEST(Dashboard, EveryFigureOfTheLowerStripSitsInsideItsDisplayWindow) {
  SessionOptions o;
  o.dataRoot = KZ_DATA_DIR;
  o.savePath = ::testing::TempDir() + "kz-dashboard.dll";
  o.seed = 3;
  Session s(o);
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

}  // namespace
}  // namespace kz
