// Handlers are kept by the toolkit without its knowing what they receive.
#include <gtest/gtest.h>

#include <stdexcept>

#include "toolkit/scene.h"

namespace kz {
namespace {

struct Counter {
  int clicks = 0;
};
struct Other {};

// Takes its argument by reference, so a call through a handler changes the caller's own counter.
void countClick(Counter& c) { ++c.clicks; }

TEST(Handler, AControlAndATimerHandBackTheFunctionForTheApplicationToCall) {
  Scene scene;
  Control& button = scene.add(nullptr, "btn", Kind::Button);
  EXPECT_FALSE(button.onClick);
  button.onClick = countClick;
  Timer& timer = scene.scheduler().add("tick", 10, true, countClick);
  Counter counter;
  button.onClick(counter);
  // Both handlers get the same counter, so 2 means each reached countClick once; the scheduler is
  // never run here.
  timer.handler()(counter);
  EXPECT_EQ(counter.clicks, 2);
}

TEST(Handler, IsRefusedWithAnObjectOfAnotherTypeAndANullOneIsEmpty) {
  Handler h = countClick;
  Other other;
  // The mismatch compiles and shows only at the call, as an exception.
  EXPECT_THROW(h(other), std::logic_error);
  void (*none)(Counter&) = nullptr;
  EXPECT_FALSE(Handler(none));
  EXPECT_FALSE(Handler());
}

}  // namespace
}  // namespace kz
