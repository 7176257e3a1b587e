// The window draws only what changed from frame to frame. Through a real
// drive those frames must stay equal to frames drawn whole.
#include <gtest/gtest.h>

#include "app/session.h"
#include "tree_run.h"

namespace kz {
namespace {

TEST(Frames, DrawnChangeByChangeTheyEqualFramesDrawnWholeThroughADrive) {
  // Two runs of the same game: one draws a frame every 16 ms as the window
  // does, the other draws whole frames at the moments compared.
  Session played(test::treeRun(11)), checked(test::treeRun(11));
  auto both = [&](auto&& act) {
    act(played);
    act(checked);
  };
  auto drive = [&](int frames, const char* keys) {
    for (int i = 0; i < frames; ++i) {
      both([&](Session& s) {
        for (const char* k = keys; *k; ++k) s.game().key(*k);
        s.wait(16);
      });
      played.frame();
      if (i % 10 != 9) continue;
      ASSERT_EQ(played.frame().pixels, checked.wholeFrame().pixels) << "at " << played.now() << " ms";
    }
  };
  played.frame();
  both([](Session& s) { s.clickControl(*s.game().c.Label2); });
  drive(20, "");
  both([](Session& s) { s.clickControl(*s.game().c.Button1); });
  drive(20, "");
  drive(40, "pppppp");  // full throttle
  drive(300, "");
  ASSERT_NE(played.game().c.labTachometr->caption(), "0") << "the bus should be moving";
  drive(60, "bbb");  // brake to a stand
  drive(30, "d");    // the doors
  drive(60, "");
}

}  // namespace
}  // namespace kz
