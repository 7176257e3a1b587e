// A game fresh from start-up on the generated data tree, for the road-life
// tests: state is set directly and the ticks are called or waited for.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "shell/handlers.h"

namespace kz::test {

inline SessionOptions roadOptions() {
  SessionOptions opt;
  opt.dataRoot = KZ_DATA_DIR;
  opt.savePath = ::testing::TempDir() + "kz-road-life/Data.dll";  // never written: nothing closes
  opt.seed = 1;
  return opt;
}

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
