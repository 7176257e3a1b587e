// A headless game right after start-up, for tests that drive the world by
// hand: set the state a case needs, run one handler, look at the result.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "shell/handlers.h"
#include "tree_run.h"

namespace kz::testing {

inline SessionOptions sessionOptions(std::string dataRoot = KZ_DATA_DIR) {
  return test::treeRun(1, std::move(dataRoot));
}

class WorldSessionTest : public ::testing::Test {
 protected:
  explicit WorldSessionTest(std::string dataRoot = KZ_DATA_DIR) : s(sessionOptions(std::move(dataRoot))), g(s.game()) {
    s.errors().drain();  // start-up's misses on a tree with files taken away
  }

  // The distance lives in its caption; the variable follows it.
  void setDistance(std::int32_t d) {
    Game::writeNumber(*g.c.labVzdalenost, d);
    g.v.distance = d;
  }
  void setThrottle(std::int32_t t) {
    Game::writeNumber(*g.c.labAkcelerace, t);
    g.v.throttle = t;
  }
  void routeTick() { g.dispatch(tKrajinaTimer); }
  void driveTick() { g.dispatch(tJedemTimer); }

  Session s;
  Game& g;
};

}  // namespace kz::testing
