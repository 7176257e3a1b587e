// kurzovka-sim: the game logic on the headless platform, driven by a script.
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/runner.h"

// Arguments and the script file are checked before the session is built, so a bad command line
// exits with 2 without starting the game.
int main(int argc, char** argv) {
  kz::SessionOptions opt;
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      // 0 to 4294967295, as the generator's state: nothing is cut short.
      const std::string_view text = argv[++i];
      std::uint32_t v = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      // Parsing stops at the first non-digit without an error, so "12x" is caught only by the end
      // check; 4294967296 sets the error code instead.
      if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        std::cerr << "kurzovka-sim: --seed takes a number from 0 to 4294967295\n";
        return 2;
      }
      // Zero is a real seed here: only an unset option falls back to the time.
      opt.seed = v;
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
