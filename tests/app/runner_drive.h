// A drive in the game library replayed through kurzovka-sim: the queries a
// test asks of both, written down as runner commands with the answers the
// runner must print, and the run of the runner itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

#include "shell/game.h"

namespace kz::test {

// Appends `get NAME.PROP` to the script for each query and the line the
// runner prints for it, from the game as it stands now, to `expected`.
// PROP is caption, left, top or visible.
inline void ask(Game& g, std::initializer_list<const char*> queries, std::string& script, std::string& expected) {
  for (const char* q : queries) {
    const std::string name(q, std::strchr(q, '.')), prop(std::strchr(q, '.') + 1);
    const Control& c = *g.scene.find(name);
    const std::string value = prop == "caption" ? c.caption()
                              : prop == "left"  ? std::to_string(c.left())
                              : prop == "top"   ? std::to_string(c.top())
                                                : (c.visible() ? "1" : "0");
    expected += std::string(q) + "=" + value + "\n";
    script += std::string("get ") + q + "\n";
  }
}

// Runs the script through kurzovka-sim started in `tree`, with `seed`; its
// standard output, or nothing when it exits with a status other than 0. The
// script and the output are kept in `scratch`.
inline std::optional<std::string> runSim(const std::filesystem::path& tree, std::uint32_t seed,
                                         const std::string& script, const std::filesystem::path& scratch) {
  const std::filesystem::path in = scratch / "script.txt", out = scratch / "out.txt";
  std::ofstream(in) << script;
  const std::string cmd = "cd '" + tree.string() + "' && '" KZ_SIM "' --seed " + std::to_string(seed) + " '" +
                          in.string() + "' > '" + out.string() + "'";
  if (std::system(cmd.c_str()) != 0) return std::nullopt;
  std::ifstream result(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(result), {});
}

}  // namespace kz::test
