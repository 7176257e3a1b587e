// A game fresh from start-up on the generated data tree, for the road-life
// tests: state is set directly and the ticks are called or waited for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "shell/handlers.h"
#include "tree_run.h"

namespace kz::test {

inline SessionOptions roadOptions() { return treeRun(1); }

class RoadSession : public ::testing::Test {
 protected:
  Session s{roadOptions()};
  Game& g = s.game();

  // Sets the throttle as the buttons leave it: variable and caption together.
  void setThrottle(int value) {
    g.v.throttle = value;
    Game::writeNumber(*g.c.labAkcelerace, value);
  }
};

}  // namespace kz::test
