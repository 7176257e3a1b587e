// Stacking, hit testing, the see-through colour and keyboard letters.
#include <gtest/gtest.h>

#include "toolkit/compose.h"
#include "toolkit/scene.h"

namespace kz {
namespace {

// Makes a w by h picture of one opaque colour except for its bottom-left pixel, which is the
// see-through colour once a control is set transparent. Rows are stored top first, so that pixel
// is at (h - 1) * w, index 90 in a 10 by 10 picture. Pass the same colour twice for a plain
// picture.
SpriteRef solid(int w, int h, std::uint32_t rgb, std::uint32_t bottomLeft) {
  Image img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<std::size_t>(w) * h, 0xFF000000u | rgb);
  img.pixels[static_cast<std::size_t>(h - 1) * w] = 0xFF000000u | bottomLeft;
  return std::make_shared<const Sprite>(std::move(img));
}

class SceneTest : public ::testing::Test {
 protected:
  // Declared before the scene and the compositor because both are constructed from it, and members
  // are built in order of declaration.
  FontSystem fonts;
  Scene scene{&fonts};
  Compositor compositor{fonts};
  Frame frame;
  void SetUp() override {
    scene.window().setBounds(0, 0, 800, 600);
    scene.window().setColor(0x000000);
  }
  Control& add(Control* parent, const char* name, Kind k, int l, int t, int w, int h) {
    Control& c = scene.add(parent, name, k);
    c.setBounds(l, t, w, h);
    return c;
  }
  // Composes the scene anew on each call, so a test can change a control and read the result at
  // once. The top byte is masked off to compare with plain RGB values; x must stay below 800, the
  // row length.
  std::uint32_t px(int x, int y) {
    compositor.compose(scene, frame);
    return frame.pixels[static_cast<std::size_t>(y) * 800 + x] & 0xFFFFFF;
  }
};

TEST_F(SceneTest, OwnSurfaceControlsLieAboveEveryDrawnOnParentControl) {
  // A panel made before a picture still covers it; among pictures the later wins.
  Control& panel = add(nullptr, "panel", Kind::Panel, 0, 0, 50, 50);
  panel.setColor(0x0000FF);
  panel.setBevel(false);
  Control& under = add(nullptr, "under", Kind::Picture, 0, 0, 100, 100);
  under.setPicture(solid(100, 100, 0xFF0000, 0xFF0000), "x");
  Control& over = add(nullptr, "over", Kind::Picture, 60, 60, 100, 100);
  over.setPicture(solid(100, 100, 0x00FF00, 0x00FF00), "y");
  EXPECT_EQ(px(10, 10), 0x0000FFu);
  // Past the panel, which ends at 50, and before the second picture, which starts at 60.
  EXPECT_EQ(px(55, 55), 0xFF0000u);
  EXPECT_EQ(px(70, 70), 0x00FF00u);
  EXPECT_EQ(scene.hitTest(10, 10), &panel);
  EXPECT_EQ(scene.hitTest(70, 70), &over);
  EXPECT_EQ(scene.hitTest(55, 55), &under);
}

TEST_F(SceneTest, PicturesAreClippedToTheirRectangleAndTheirParentNeverStretched) {
  Control& panel = add(nullptr, "panel", Kind::Panel, 100, 100, 40, 40);
  panel.setColor(0x123456);
  panel.setBevel(false);
  // Bounds count from the parent's corner, so the picture starts at 110,110. It shows in columns
  // 110 to 129, its own 20, and rows 110 to 114, the 5 of the rectangle.
  Control& pic = add(&panel, "pic", Kind::Picture, 10, 10, 100, 5);
  pic.setPicture(solid(20, 20, 0xFF0000, 0xFF0000), "p");
  EXPECT_EQ(px(115, 112), 0xFF0000u);  // inside picture and rectangle
  EXPECT_EQ(px(115, 116), 0x123456u);  // below the 5-pixel rectangle
  EXPECT_EQ(px(131, 112), 0x123456u);  // right of the 20-pixel picture: not stretched
  EXPECT_EQ(px(141, 112), 0x000000u);  // outside the parent
}

TEST_F(SceneTest, SeeThroughColourIsTheBottomLeftPixelWhateverItIs) {
  Control& back = add(nullptr, "back", Kind::Picture, 0, 0, 10, 10);
  back.setPicture(solid(10, 10, 0x0000FF, 0x0000FF), "b");
  Control& front = add(nullptr, "front", Kind::Picture, 0, 0, 10, 10);
  // Green body with a grey key: the grey pixel shows what lies behind.
  front.setPicture(solid(10, 10, 0x00FF00, 0x808080), "f");
  front.setTransparent(true);
  EXPECT_EQ(px(0, 9), 0x0000FFu);
  EXPECT_EQ(px(5, 5), 0x00FF00u);
  front.setTransparent(false);
  EXPECT_EQ(px(0, 9), 0x808080u);
}

TEST_F(SceneTest, AVisiblePanelTakesEveryClickInsideItsRectangle) {
  Control& button = add(nullptr, "button", Kind::BitBtn, 10, 10, 30, 20);
  Control& panel = add(nullptr, "panel", Kind::Panel, 0, 0, 200, 200);
  Control& label = add(&panel, "label", Kind::Label, 100, 100, 20, 10);
  EXPECT_EQ(scene.hitTest(15, 15), &panel);
  EXPECT_EQ(scene.hitTest(105, 105), &label);
  // Hiding the panel takes its label out of hit testing too, so 105,105 falls through to the
  // window, while 15,15 reaches the button that was covered.
  panel.hide();
  EXPECT_EQ(scene.hitTest(15, 15), &button);
  EXPECT_EQ(scene.hitTest(105, 105), &scene.window());
  EXPECT_EQ(scene.hitTest(900, 15), nullptr);  // outside the window
}

TEST_F(SceneTest, KeyboardLettersReachOnlyButtonsThatMayTakeThem) {
  Control& panel = add(nullptr, "panel", Kind::Panel, 0, 0, 800, 600);
  Control& below = add(nullptr, "below", Kind::BitBtn, 10, 650, 75, 25);  // outside the visible area
  below.setCaption("&Plyn");
  Control& inPanel = add(&panel, "inPanel", Kind::BitBtn, 10, 10, 75, 25);
  inPanel.setCaption("&Dvere");
  struct Case {
    const char* what;
    char letter;
    std::function<void()> setup;
    // Null when no button may take the letter.
    Control* expected;
  };
  const Case cases[] = {
      {"outside the visible area, under a panel", 'p', [] {}, &below},
      {"either case", 'P', [] {}, &below},
      {"disabled", 'p', [&] { below.setEnabled(false); }, nullptr},
      {"hidden", 'p', [&] { below.hide(); }, nullptr},
      {"inside a visible panel", 'd', [] {}, &inPanel},
      {"inside a hidden panel", 'd', [&] { panel.hide(); }, nullptr},
      {"no such letter", 'x', [] {}, nullptr},
  };
  for (const Case& c : cases) {
    // The cases share these controls, so each starts from visible and enabled; otherwise the
    // disabled case would spoil the hidden one after it.
    below.show();
    below.setEnabled(true);
    panel.show();
    c.setup();
    EXPECT_EQ(scene.mnemonicTarget(c.letter), c.expected) << c.what;
  }
}

TEST_F(SceneTest, ALabelFollowsItsCaptionInItsFont) {
  Control& label = add(nullptr, "l", Kind::Label, 112, 5, 87, 41);
  label.setFont({"Arial Black", 29, false, 0xFF0000});
  // With this on, each new caption sets the size, replacing the 87 by 41 given above. The second
  // caption has 18 characters against 5, hence more than three times the width.
  label.setAutoSize(true);
  label.setCaption("Zdiby");
  int shortW = label.width();
  label.setCaption("Restaurace U Kafků");
  EXPECT_GT(label.width(), 3 * shortW);
  EXPECT_EQ(label.left(), 112);
  EXPECT_GT(label.height(), 29);
}

TEST_F(SceneTest, OnlyChangesThatCanBeSeenAskForANewFrame) {
  Control& parked = add(nullptr, "parked", Kind::Picture, 900, 10, 50, 50);
  Control& seen = add(nullptr, "seen", Kind::Picture, 10, 10, 50, 50);
  compositor.compose(scene, frame);
  scene.clearDirty();
  parked.setLeft(950);  // out of sight before and after
  EXPECT_FALSE(scene.dirty());
  // The window is 800 wide, so 10 of the picture's 50 columns now show.
  parked.setLeft(790);  // comes into view
  EXPECT_TRUE(scene.dirty());
  // Cleared again so that the move into view does not count in the next check.
  scene.clearDirty();
  seen.setLeft(10);  // no change at all
  EXPECT_FALSE(scene.dirty());
  seen.moveBy(-5);
  EXPECT_TRUE(scene.dirty());
}

}  // namespace
}  // namespace kz
