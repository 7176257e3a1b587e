// A headless game standing at a stop: only the door and exchange timers run,
// so the route, speed and half-second ticks cannot move the stop scenery or
// the counts under a test. The stop picture lies in the door range.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "tree_run.h"

namespace kz::test {

inline constexpr const char* kRenaultStem = "Textures/Vozy/Renault/RenaultDvere";
inline constexpr const char* kKarosaStem = "Textures/Vozy/KarosaB732/KarosaB732Dvere";

struct StopBench {
  explicit StopBench(std::uint32_t seed = 1, std::string dataRoot = KZ_DATA_DIR)
      : s(treeRun(seed, std::move(dataRoot))), g(s.game()) {
    for (Timer* t : {g.t.tKontrola1, g.t.tKrajina, g.t.tZpomalovani, g.t.tVystraha}) t->disable();
    g.c.Zastavka1->setLeft(300);
    s.sound().drain();
    s.errors().drain();  // start-up's misses on a tree with files taken away
  }

  // The doors as the door ticks leave them when they stand open.
  void openDoors() {
    g.v.doorState = 2;
    g.v.doorTicks = 14;
    g.t.tDvere->enable();
  }

  // Door ticks of 150 ms.
  void ticks(int n) { s.wait(150 * n); }

  // Waits in steps of 1 ms until `done` holds; the time waited, or -1 past `limit`.
  template <class Pred>
  std::int64_t waitUntil(Pred done, std::int64_t limit = 60000) {
    for (std::int64_t waited = 0; waited <= limit; ++waited) {
      if (done()) return waited;
      s.wait(1);
    }
    return -1;
  }

  Session s;
  Game& g;
};

}  // namespace kz::test
