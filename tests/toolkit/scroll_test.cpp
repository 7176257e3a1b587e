// Pictures that only move keep their pixels: the compositor moves them within
// the frame instead of drawing them again. Whatever moves, the frame must
// equal one drawn whole from scratch, and every changed pixel must lie inside
// the damage it reports.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "toolkit/compose.h"
#include "toolkit/frame_check.h"
#include "toolkit/scene.h"

namespace kz {
namespace {

// A picture drawn as the game's scenery is: rows of flat colour spans, a
// band of see-through colour (the bottom-left pixel) at the top with a few
// posts standing in it, and the odd see-through pixel inside.
SpriteRef scenery(std::mt19937& rng, int w, int h, std::uint32_t key) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h, 0xFF000000u | key);
  const int sky = static_cast<int>(rng() % (h / 4 + 1));
  std::uint32_t colour = 0xFF000000u | (rng() & 0xFFFFFF);
  for (int y = sky; y < h; ++y) {
    for (int x = 0; x < w;) {
      if (rng() % 3 == 0) colour = 0xFF000000u | (rng() & 0xFFFFFF);
      const int span = 1 + static_cast<int>(rng() % 120);
      for (int e = std::min(w, x + span); x < e; ++x) img.pixels[static_cast<std::size_t>(y) * w + x] = colour;
    }
  }
  for (int x = static_cast<int>(rng() % 40); x < w; x += 60 + static_cast<int>(rng() % 200))
    for (int y = 0; y < sky; ++y) img.pixels[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | (rng() & 0xFFFFFF);
  for (int n = static_cast<int>(rng() % 30); n-- > 0;)
    img.pixels[static_cast<std::size_t>(rng() % h) * w + rng() % w] = 0xFF000000u | key;
  img.pixels[static_cast<std::size_t>(h - 1) * w] = 0xFF000000u | key;
  return std::make_shared<const Sprite>(std::move(img));
}

// A narrow figure, as the pedestrians are: a run or two of opaque pixels
// in each row that wanders and splits now and then, with see-through
// colour (the bottom-left pixel) around it.
SpriteRef figure(std::mt19937& rng, int w, int h, std::uint32_t key) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h, 0xFF000000u | key);
  auto r = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int a = r(w), b = a + 1 + r(w - a);
  std::uint32_t colour = 0xFF000000u | (rng() & 0xFFFFFF);
  for (int y = 0; y < h; ++y) {
    if (r(4) == 0) a = r(w), b = a + 1 + r(w - a);
    if (r(5) == 0) colour = 0xFF000000u | (rng() & 0xFFFFFF);
    std::uint32_t* row = &img.pixels[static_cast<std::size_t>(y) * w];
    std::fill(row + a, row + b, colour);
    if (b + 1 < w && r(3) == 0) std::fill(row + b + 1, row + b + 2 + r(w - b - 1), colour ^ 0x305070);
  }
  img.pixels[static_cast<std::size_t>(h - 1) * w] = 0xFF000000u | key;
  return std::make_shared<const Sprite>(std::move(img));
}

// A w x h picture with the colour colourAt(x, y) at each pixel.
template <class ColourFn>
SpriteRef pictureOf(int w, int h, ColourFn&& colourAt) {
  Image img;
  img.width = w, img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels[static_cast<std::size_t>(y) * w + x] = colourAt(x, y);
  return std::make_shared<const Sprite>(std::move(img));
}

class ScrollingScene : public ::testing::TestWithParam<unsigned> {
 protected:
  FontSystem fonts;
  Scene scene{&fonts};
  std::mt19937 rng{GetParam()};
  int r(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

  struct Layer {
    Control* a;
    Control* b;  // the tile that follows a
    int step;    // pixels a frame, to the left
  };
  std::vector<Layer> layers;
  std::vector<Control*> movers, others, figures;
  std::vector<SpriteRef> spare;
  Control* caption = nullptr;
  Control* panel = nullptr;

  Control& add(Control* parent, Kind k, int x, int y, int w, int h) {
    std::string name = "c";
    name += std::to_string(scene.controls().size());
    Control& c = scene.add(parent, name, k);
    c.setBounds(x, y, w, h);
    return c;
  }

  // Landscape and road as tile pairs scrolling at their own speeds, things
  // moving and standing over them, text and a translucent picture among them.
  void build() {
    scene.window().setBounds(0, 0, 800, 600);
    scene.window().setColor(0x6090C0);
    const int tops[] = {40, 60, 250, 300};
    for (int i = 0; i < 4; ++i) {
      const bool seeThrough = i % 2 == 1;
      SpriteRef sp = scenery(rng, 850 + r(500), 120 + r(200), 0xFF00FF);
      Control& a = add(nullptr, Kind::Picture, r(100) - 50, tops[i], sp->width(), sp->height());
      Control& b = add(nullptr, Kind::Picture, a.left() + sp->width(), tops[i], sp->width(), sp->height());
      for (Control* c : {&a, &b}) {
        c->setPicture(sp, "tile");
        c->setTransparent(seeThrough);
      }
      layers.push_back({&a, &b, 1 + r(9)});
      spare.push_back(scenery(rng, sp->width(), sp->height(), 0x00FF00));
    }
    for (int i = 0; i < 8; ++i) {
      SpriteRef sp = scenery(rng, 20 + r(150), 20 + r(120), 0xFF00FF);
      if (i == 3) sp = translucent(sp, 120);
      Control& c = add(nullptr, Kind::Picture, r(800), 200 + r(300), sp->width(), sp->height());
      c.setPicture(sp, "thing");
      c.setTransparent(i % 3 != 0);
      (i % 2 ? movers : others).push_back(&c);
    }
    caption = &add(nullptr, Kind::Label, 300, 180, 120, 30);
    caption->setTransparent(true);
    caption->setFontColor(0xFFFF00);
    caption->setCaption("Hradbařov");
    panel = &add(nullptr, Kind::Panel, 600, 520, 180, 60);
    panel->setColor(0x304050);
    others.push_back(panel);
    others.push_back(caption);
  }

  // Narrow figures over the scenery, see-through and opaque, one translucent;
  // some walk on the road, the others ride with it as a stop does.
  void addFigures() {
    for (int i = 0; i < 14; ++i) {
      SpriteRef sp = figure(rng, 1 + r(40), 10 + r(70), 0xFF00FF);
      if (i == 5) sp = translucent(sp, 90);
      Control& c = add(nullptr, Kind::Picture, r(840) - 20, 230 + r(340), sp->width(), sp->height());
      c.setPicture(sp, "figure");
      c.setTransparent(i % 4 != 0);
      figures.push_back(&c);
    }
    // One stands in the panel, half out of it: the panel cuts it off.
    SpriteRef sp = figure(rng, 30, 50, 0xFF00FF);
    Control& c = add(panel, Kind::Picture, -12, -20, sp->width(), sp->height());
    c.setPicture(sp, "figure");
    c.setTransparent(true);
  }
  void walkFigures() {
    for (std::size_t i = 0; i < figures.size(); ++i) {
      Control& c = *figures[i];
      c.moveBy(i % 3 == 0 ? -layers.back().step : r(5) - 2);
      if (c.left() < -60) c.setLeft(820);
      if (r(50) == 0) c.setVisible(!c.visible());
    }
  }

  // One frame of driving, and now and then something else a handler does.
  void drive() {
    for (Layer& l : layers) {
      for (Control* c : {l.a, l.b}) c->moveBy(-l.step);
      if (l.a->left() + l.a->width() < 0) l.a->setLeft(l.b->left() + l.b->width());
      if (l.b->left() + l.b->width() < 0) l.b->setLeft(l.a->left() + l.a->width());
    }
    for (Control* c : movers) c->moveBy(r(13) - 8);
    switch (r(24)) {
      case 0: {
        Control& c = *others[static_cast<std::size_t>(r(static_cast<int>(others.size())))];
        c.setVisible(!c.visible());
        break;
      }
      case 1: {
        Layer& l = layers[static_cast<std::size_t>(r(4))];
        l.b->setPicture(spare[static_cast<std::size_t>(&l - layers.data())], "other");
        break;
      }
      case 2:
        layers[static_cast<std::size_t>(r(4))].a->setTop(layers[0].a->top() + r(7) - 3);
        break;
      case 3:
        layers[static_cast<std::size_t>(r(4))].step = r(13) - 2;  // now and then standing or going right
        break;
      case 4:
        caption->setCaption(std::to_string(r(100)));
        break;
      case 5:
        layers[static_cast<std::size_t>(r(4))].a->setWidth(100 + r(800));
        break;
      case 6:
        movers[static_cast<std::size_t>(r(static_cast<int>(movers.size())))]->setTop(150 + r(400));
        break;
      default:
        break;
    }
  }

  // Drives `steps` frames drawn from the last, each checked against a whole
  // redraw; adds up the pixels moved and those that changed.
  ::testing::AssertionResult play(int steps, std::int64_t& moved, std::int64_t& changed) {
    Compositor incremental(fonts);
    Frame kept, before;
    incremental.compose(scene, kept);
    before = kept;
    for (int step = 0; step < steps; ++step) {
      drive();
      walkFigures();
      incremental.compose(scene, kept);
      moved += incremental.movedPixels();
      ::testing::AssertionResult same = keptAsDrawnWhole(fonts, scene, incremental, kept, before, &changed);
      if (!same) return same << " at step " << step;
      before = kept;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_P(ScrollingScene, MovedPixelsEqualAWholeFrameAndLieInsideTheDamage) {
  build();
  std::int64_t moved = 0, changed = 0;
  ASSERT_TRUE(play(300, moved, changed));
  // The scenery was mostly moved, not drawn.
  EXPECT_GT(moved, changed / 4);
}

// Pictures narrower than a hole walking over the scrolling scenery and
// riding with it, see-through, opaque and translucent: every frame still
// equals a whole redraw, and what changed lies inside the damage.
TEST_P(ScrollingScene, NarrowFiguresOverTheSceneryEqualAWholeFrame) {
  build();
  addFigures();
  std::int64_t moved = 0, changed = 0;
  EXPECT_TRUE(play(300, moved, changed));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ScrollingScene, ::testing::Values(1u, 2u, 3u, 4u));

// One wide picture of flat colour stripes moved once, with what lies above
// it: exactly the pixels that show the same picture pixel before and after,
// with nothing over them in either frame, are moved.
TEST(Scroll, MovesExactlyWhatShowsThePictureInBothFrames) {
  struct Case {
    const char* what;
    int dx, dy;
    bool seeThrough, translucent, newPicture, thingAbove;
    std::int64_t moved;
  };
  const Case cases[] = {
      {"to the left", -3, 0, false, false, false, false, 797 * 200},
      {"to the right", 4, 0, false, false, false, false, 796 * 200},
      {"down", 0, 2, false, false, false, false, 800 * 200},
      {"up and to the left", -5, -6, false, false, false, false, 795 * 200},
      // The thing above hides 50 x 50 where it stands and, 3 to the right of
      // that, where its pixels came from.
      {"under something standing", -3, 0, false, false, false, true, 797 * 200 - 53 * 50},
      {"see-through, wholly opaque", -3, 0, true, false, false, false, 797 * 200},
      {"translucent", -3, 0, false, true, false, false, 0},
      {"with another picture", -3, 0, false, false, true, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    FontSystem fonts;
    Scene scene{&fonts};
    scene.window().setBounds(0, 0, 800, 600);
    SpriteRef sp = pictureOf(1000, 200, [](int x, int y) { return 0xFF000000u | (x / 7 * 0x030507u + y); });
    if (k.translucent) sp = translucent(sp, 128);
    Control& pic = scene.add(nullptr, "pic", Kind::Picture);
    pic.setBounds(-100, 100, 1000, 200);
    pic.setPicture(sp, "stripes");
    pic.setTransparent(k.seeThrough);
    if (k.thingAbove) {
      Control& thing = scene.add(nullptr, "thing", Kind::Label);
      thing.setBounds(100, 150, 50, 50);
      thing.setColor(0x123456);
    }
    Compositor c(fonts);
    Frame kept;
    c.compose(scene, kept);
    pic.setBounds(pic.left() + k.dx, pic.top() + k.dy, pic.width(), pic.height());
    if (k.newPicture) pic.setPicture(std::make_shared<const Sprite>(sp->image), "copy");
    const Frame before = kept;
    c.compose(scene, kept);
    EXPECT_EQ(c.movedPixels(), k.moved);
    EXPECT_TRUE(keptAsDrawnWhole(fonts, scene, c, kept, before));
  }
}

// Flat colours moved along their rows mostly show what they showed: the
// damage leaves that out, and still holds every pixel that changed.
TEST(Scroll, WhatShowsTheSameColourAgainIsNotDamage) {
  FontSystem fonts;
  Scene scene{&fonts};
  scene.window().setBounds(0, 0, 800, 600);
  // Stripes 100 wide; the lower half has a see-through hole in each.
  const SpriteRef sp = pictureOf(1200, 200, [](int x, int y) {
    return y >= 100 && x % 100 >= 40 && x % 100 < 50 ? 0xFFFF00FFu : 0xFF000000u | (x / 100 * 0x112233u);
  });
  for (const bool seeThrough : {false, true}) {
    SCOPED_TRACE(seeThrough ? "see-through" : "opaque");
    Control& pic = scene.add(nullptr, seeThrough ? "b" : "a", Kind::Picture);
    pic.setBounds(-50, seeThrough ? 320 : 60, 1200, 200);
    pic.setPicture(sp, "stripes");
    pic.setTransparent(seeThrough);
    Compositor c(fonts);
    Frame kept;
    c.compose(scene, kept);
    for (const int dx : {-3, -7, 4}) {
      const Frame before = kept;
      pic.moveBy(dx);
      c.compose(scene, kept);
      ASSERT_TRUE(keptAsDrawnWhole(fonts, scene, c, kept, before)) << dx;
      std::int64_t area = 0;
      for (const Rect& d : c.damage()) area += std::int64_t{d.x1 - d.x0} * (d.y1 - d.y0);
      EXPECT_LT(area, 800 * 200 / 4) << dx;
    }
    pic.hide();
  }
}

}  // namespace
}  // namespace kz
