// The options most scenario tests start a run with: the generated data tree
// (or a private one) and a fixed seed. The save file lies in a folder that
// does not exist, so a run reads no level an earlier run left and writes none.
#pragma once

#include <cstdint>
#include <string>

#include "app/session.h"

namespace kz::test {

inline SessionOptions treeRun(std::uint32_t seed, std::string dataRoot = KZ_DATA_DIR) {
  SessionOptions o;
  o.dataRoot = std::move(dataRoot);
  o.savePath = "/nonexistent/kz-tests/Data.dll";
  o.seed = seed;
  return o;
}

}  // namespace kz::test
