// The compositor draws only what changed and skips what is hidden: after any
// sequence of changes its frame must equal a frame drawn whole from scratch,
// and every pixel that changed must lie inside the damage it reports.
#include "toolkit/compose.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "toolkit/frame_check.h"
#include "toolkit/scene.h"

namespace kz {
namespace {

// A picture of one colour with see-through holes (the bottom-left colour):
// a few blocks and scattered pixels, so that it has runs and solid blocks.
SpriteRef holey(std::mt19937& rng, int w, int h, std::uint32_t rgb, std::uint32_t key) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h, 0xFF000000u | rgb);
  auto at = [&](int x, int y) -> std::uint32_t& { return img.pixels[static_cast<std::size_t>(y) * w + x]; };
  for (int n = static_cast<int>(rng() % 4); n-- > 0;) {
    int x0 = static_cast<int>(rng() % w), y0 = static_cast<int>(rng() % h);
    int x1 = std::min(w, x0 + 1 + static_cast<int>(rng() % (w / 2 + 1)));
    int y1 = std::min(h, y0 + 1 + static_cast<int>(rng() % (h / 2 + 1)));
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) at(x, y) = 0xFF000000u | key;
  }
  for (int n = static_cast<int>(rng() % 40); n-- > 0;)
    at(static_cast<int>(rng() % w), static_cast<int>(rng() % h)) = 0xFF000000u | key;
  // A gradient stripe, so that a picture drawn at a wrong offset shows.
  for (int x = 0; x < w; ++x) at(x, 0) = 0xFF000000u | ((rgb + static_cast<std::uint32_t>(x) * 0x010203u) & 0xFFFFFF);
  at(0, h - 1) = 0xFF000000u | key;
  return std::make_shared<const Sprite>(std::move(img));
}

class IncrementalCompose : public ::testing::TestWithParam<unsigned> {
 protected:
  FontSystem fonts;
  Scene scene{&fonts};
  std::mt19937 rng{GetParam()};
  std::vector<Control*> all;
  std::vector<SpriteRef> sprites;

  int r(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  Control& add(Control* parent, Kind k, int w, int h) {
    std::string name = "c";
    name += std::to_string(all.size());
    Control& c = scene.add(parent, name, k);
    c.setBounds(r(900) - 100, r(700) - 100, w, h);
    all.push_back(&c);
    return c;
  }

  void build() {
    scene.window().setBounds(0, 0, 800, 600);
    scene.window().setColor(0x203040);
    for (int i = 0; i < 10; ++i) {
      SpriteRef sp = holey(rng, 20 + r(400), 10 + r(250), rng() & 0xFFFFFF, i % 2 ? 0xFF00FF : 0x00FF00);
      // Some are drawn translucent over what lies beneath them.
      sprites.push_back(i % 3 == 2 ? translucent(sp, static_cast<std::uint8_t>(60 + 40 * (i % 4))) : sp);
    }
    auto picture = [&](Control* parent) {
      Control& c = add(parent, Kind::Picture, 20 + r(400), 10 + r(250));
      c.setPicture(sprites[static_cast<std::size_t>(r(10))], "p");
      c.setTransparent(r(3) != 0);
    };
    for (int i = 0; i < 12; ++i) picture(nullptr);
    for (int i = 0; i < 3; ++i) {
      Control& l = add(nullptr, Kind::Label, 60 + r(100), 20);
      std::string caption = "Zastávka ";
      caption += std::to_string(i);
      l.setCaption(caption);
      l.setTransparent(i != 0);
      l.setFontColor(0xFFFF00);
      l.setColor(0x102030);
    }
    add(nullptr, Kind::Shape, 40, 30).setColor(0xFF8000);
    add(nullptr, Kind::Gauge, 120, 20).setValue(40);
    Control& panel = add(nullptr, Kind::Panel, 200 + r(300), 100 + r(300));
    panel.setColor(0x406080);
    panel.setCaption("Panel");
    for (int i = 0; i < 4; ++i) picture(&panel);
    add(&panel, Kind::Button, 80, 24).setCaption("&OK");
    add(nullptr, Kind::BitBtn, 90, 24).setCaption("&Mapa");
  }

  // One random change a handler could make.
  void change() {
    Control& c = *all[static_cast<std::size_t>(r(static_cast<int>(all.size())))];
    switch (r(7)) {
      case 0:
      case 1:
        c.setLeft(c.left() + r(41) - 20);
        break;
      case 2:
        c.setTop(c.top() + r(21) - 10);
        break;
      case 3:
        c.setVisible(!c.visible());
        break;
      case 4:
        if (c.kind() == Kind::Picture)
          c.setPicture(sprites[static_cast<std::size_t>(r(10))], "q");
        else
          c.setCaption(std::to_string(r(1000)));
        break;
      case 5:
        c.setColor(rng() & 0xFFFFFF);
        if (c.kind() == Kind::Gauge) c.setValue(r(101));
        break;
      default:
        c.setBounds(r(900) - 100, r(700) - 100, c.width(), c.height());
        break;
    }
  }
};

TEST_P(IncrementalCompose, EqualsAWholeFrameAndReportsEveryChangedPixel) {
  build();
  Compositor incremental(fonts);
  Frame kept, before;
  incremental.compose(scene, kept);
  before = kept;
  for (int step = 0; step < 250; ++step) {
    for (int n = 1 + r(3); n-- > 0;) change();
    incremental.compose(scene, kept);
    ASSERT_TRUE(keptAsDrawnWhole(fonts, scene, incremental, kept, before)) << "step " << step;
    before = kept;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalCompose, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// Pictures alone, against the plainest painter there is: every pixel of
// every picture in order, the see-through colour skipped, a translucent one
// blended over what it covers. What solid blocks and holes leave out must
// never show.
TEST(Compose, PicturesLookAsPaintedPixelByPixel) {
  std::mt19937 rng(99);
  FontSystem fonts;
  Scene scene{&fonts};
  scene.window().setBounds(0, 0, 800, 600);
  scene.window().setColor(0x112233);
  struct Placed {
    Control* c;
    SpriteRef sp;
  };
  std::vector<Placed> placed;
  for (int i = 0; i < 24; ++i) {
    std::string name = "p";
    name += std::to_string(i);
    Control& c = scene.add(nullptr, name, Kind::Picture);
    SpriteRef sp =
        holey(rng, 40 + static_cast<int>(rng() % 500), 20 + static_cast<int>(rng() % 300), rng() & 0xFFFFFF, 0xFF00FF);
    if (i % 5 == 2) sp = translucent(sp, 100);
    c.setPicture(sp, "p");
    c.setTransparent(i % 4 != 0);
    c.setBounds(static_cast<int>(rng() % 900) - 100, static_cast<int>(rng() % 700) - 100,
                sp->width() - static_cast<int>(rng() % 20), sp->height());
    placed.push_back({&c, sp});
  }
  Compositor compositor(fonts);
  Frame frame;
  compositor.compose(scene, frame);
  std::vector<std::uint32_t> want(800 * 600, 0xFF112233u);
  for (const Placed& p : placed) {
    const int w = std::min(p.c->width(), p.sp->width()), h = std::min(p.c->height(), p.sp->height());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int fx = p.c->left() + x, fy = p.c->top() + y;
        if (fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
        const std::uint32_t v = p.sp->image.pixels[static_cast<std::size_t>(y) * p.sp->width() + x];
        if (p.c->transparent() && v == p.sp->key) continue;
        std::uint32_t& w0 = want[static_cast<std::size_t>(fy) * 800 + fx];
        // A translucent one: each channel a / 255 of its own, the rest of what was there.
        auto mix = [&](int shift) {
          const unsigned a = p.sp->alpha, mine = (v >> shift) & 0xFF, under = (w0 >> shift) & 0xFF;
          return ((mine * a + under * (255 - a) + 127) / 255) << shift;
        };
        w0 = 0xFF000000u | mix(16) | mix(8) | mix(0);
      }
  }
  for (std::size_t i = 0; i < want.size(); ++i)
    ASSERT_EQ(frame.pixels[i], want[i]) << "at " << i % 800 << "," << i / 800;
}

// A picture larger than its control's fit box is drawn shrunk to the box,
// standing on its bottom edge, with hard edges: every pixel either the
// see-through colour or a colour of the picture, never a blend of the two.
// The control keeps the picture itself, for whoever copies it.
TEST(Compose, AFittedPictureIsDrawnShrunkOnItsFootWithHardEdges) {
  Image img;
  img.width = 300, img.height = 100;
  img.pixels.assign(300 * 100, 0xFFFF00FFu);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x)
      if ((x - 150) * (x - 150) / 9 + (y - 50) * (y - 50) < 45 * 45) img.pixels[y * 300 + x] = 0xFFD02020u;
  const SpriteRef disc = std::make_shared<const Sprite>(std::move(img));
  FontSystem fonts;
  Scene scene{&fonts};
  scene.window().setBounds(0, 0, 800, 600);
  scene.window().setColor(0x112233);
  Control& c = scene.add(nullptr, "preview", Kind::Picture);
  c.setBounds(100, 100, 300, 100);
  c.setTransparent(true);
  c.setFitBox(150, 80);
  c.setPicture(disc, "disc");
  EXPECT_EQ(c.picture(), disc);
  const Sprite& shown = *c.shownPicture();
  ASSERT_EQ(shown.width(), 150);
  ASSERT_EQ(shown.height(), 80);
  int red = 0, top = 80;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 150; ++x) {
      const std::uint32_t p = shown.image.at(x, y);
      ASSERT_TRUE(p == 0xFFFF00FFu || p == 0xFFD02020u) << "a blended pixel at " << x << "," << y;
      if (p == 0xFFD02020u) ++red, top = std::min(top, y);
    }
  EXPECT_NEAR(red, 3.14159 * 67.5 * 22.5, 150);  // the disc at half its size
  EXPECT_EQ(top, 30 + 3);                        // on the box's foot: 30 rows above it, its rim 2.5 below the top
  Compositor compositor(fonts);
  Frame frame;
  compositor.compose(scene, frame);
  EXPECT_EQ(frame.pixels[(100 + 55) * 800 + 100 + 75], 0xFFD02020u) << "the centre of the shrunk disc";
  EXPECT_EQ(frame.pixels[(100 + 10) * 800 + 100 + 75], 0xFF112233u) << "above it, the window";
  EXPECT_EQ(frame.pixels[(100 + 55) * 800 + 100 + 200], 0xFF112233u) << "beside it, where the picture was";
}

TEST(Compose, NothingChangedDrawsNothingAndAnotherFrameIsDrawnWhole) {
  FontSystem fonts;
  Scene scene{&fonts};
  scene.window().setBounds(0, 0, 800, 600);
  Control& pic = scene.add(nullptr, "pic", Kind::Picture);
  std::mt19937 rng(7);
  pic.setPicture(holey(rng, 100, 100, 0x336699, 0xFF00FF), "p");
  pic.setBounds(10, 10, 100, 100);
  Compositor c(fonts);
  Frame a, b;
  c.compose(scene, a);
  c.compose(scene, a);
  EXPECT_TRUE(c.damage().empty());
  // A frame the compositor did not draw last holds nothing of the scene yet.
  c.compose(scene, b);
  ASSERT_EQ(c.damage().size(), 1u);
  EXPECT_EQ(b.pixels, a.pixels);
  c.invalidate();
  c.compose(scene, b);
  ASSERT_EQ(c.damage().size(), 1u);
}

// Positions and sizes anywhere in the int range, as a script may set them:
// each control draws (and takes clicks) exactly where it reaches into the
// window, and no sum of positions and sizes overflows on the way.
TEST(Compose, ControlsAnywhereInTheIntRangeDrawExactlyWhatReachesTheWindow) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  FontSystem fonts;
  Scene scene{&fonts};
  scene.window().setBounds(0, 0, 800, 600);
  scene.window().setColor(0x000000);
  auto add = [&](Control* parent, const char* name, Kind kind, int l, int t, int w, int h) -> Control& {
    Control& c = scene.add(parent, name, kind);
    c.setBounds(l, t, w, h);
    return c;
  };
  // A filled label reaching from far out on the left to x = 300.
  add(nullptr, "wide", Kind::Label, 300 - kMax, 0, kMax, 100).setColor(0x00FF00);
  // A half-full gauge from x = 0 as wide as an int goes: its bar is wider than the window.
  Control& gauge = add(nullptr, "gauge", Kind::Gauge, 0, 100, kMax, 100);
  gauge.setColor(0x0000FF);
  gauge.setForeColor(0xFF0000);
  gauge.setValue(50);
  // An ellipse far wider than the window, its centre far out on the left.
  add(nullptr, "shape", Kind::Shape, 600 - kMax, 200, kMax, 100).setColor(0xFFFF00);
  // A panel in the window whose children lie beyond either end of the int range.
  Control& panel = add(nullptr, "panel", Kind::Panel, 700, 300, 100, 100);
  panel.setColor(0x808080);
  add(&panel, "beyondRight", Kind::Label, kMax, 0, kMax, kMax).setColor(0xFF00FF);
  add(&panel, "beyondLeft", Kind::Label, kMin, 0, kMax, kMax).setColor(0xFF00FF);
  add(nullptr, "far", Kind::Panel, kMin, kMin, kMax, kMax);
  add(nullptr, "button", Kind::Button, 500 - kMax, 400, kMax, 40).setCaption("&OK");
  Control& memo = add(nullptr, "memo", Kind::Memo, -100, 450, kMax, kMax);
  memo.setLines({"Dlouhý řádek poznámky, který se zalomí", "", "konec"});
  memo.setCentred(true);
  memo.setSunken(true);
  add(nullptr, "edit", Kind::Edit, kMax, kMax, kMax, kMax).setCaption("x");

  Compositor compositor(fonts);
  Frame frame;
  compositor.compose(scene, frame);
  auto px = [&](int x, int y) { return frame.pixels[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFF; };
  EXPECT_EQ(px(0, 50), 0x00FF00u);
  EXPECT_EQ(px(299, 50), 0x00FF00u);
  EXPECT_EQ(px(300, 50), 0x000000u);
  EXPECT_EQ(px(0, 150), 0x000000u);  // the gauge's frame
  EXPECT_EQ(px(1, 150), 0xFF0000u);
  EXPECT_EQ(px(799, 150), 0xFF0000u);
  EXPECT_EQ(px(400, 100), 0x000000u);
  EXPECT_EQ(px(750, 350), 0x808080u);  // neither child of the panel reaches it
  EXPECT_EQ(px(450, 420), 0xC0C0C0u);  // the button's face
  EXPECT_EQ(px(498, 420), 0x808080u);  // its inner shadow edge
  EXPECT_EQ(px(499, 420), 0x404040u);  // its dark outer edge

  // Drawn change by change it stays the same picture.
  scene.find("wide")->moveBy(-1);
  compositor.compose(scene, frame);
  Compositor whole(fonts);
  Frame fresh;
  whole.compose(scene, fresh);
  EXPECT_EQ(frame.pixels, fresh.pixels);
  EXPECT_EQ(px(298, 50), 0x00FF00u);
  EXPECT_EQ(px(299, 50), 0x000000u);

  EXPECT_EQ(scene.hitTest(100, 50), scene.find("wide"));
  EXPECT_EQ(scene.hitTest(750, 350), &panel);
  EXPECT_EQ(scene.hitTest(400, 300), &scene.window());
  EXPECT_TRUE(scene.find("wide")->onScreen());
  EXPECT_FALSE(scene.find("beyondRight")->onScreen());
  EXPECT_FALSE(scene.find("edit")->onScreen());
}

}  // namespace
}  // namespace kz
