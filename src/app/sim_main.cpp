// kurzovka-sim: the game logic on the headless platform, driven by a script.
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) {
  kz::SessionOptions opt;
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      char* end = nullptr;
      unsigned long v = std::strtoul(argv[++i], &end, 10);
      if (!end || *end) {
        std::cerr << "kurzovka-sim: --seed takes a number\n";
        return 2;
      }
      opt.seed = static_cast<std::uint32_t>(v);
    } else if (!script) {
      script = argv[i];
    } else {
      std::cerr << "usage: kurzovka-sim [--seed N] [SCRIPT]\n";
      return 2;
    }
  }
  std::ifstream file;
  if (script) {
    file.open(script);
    if (!file) {
      std::cerr << "kurzovka-sim: cannot open " << script << "\n";
      return 2;
    }
  }
  kz::Session session(opt);
  return kz::runScript(session, script ? static_cast<std::istream&>(file) : std::cin, std::cout, std::cerr);
}
