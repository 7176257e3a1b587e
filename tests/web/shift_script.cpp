// Writes the careful driver's drive of one shift as runner commands, for the
// browser test to play in the page: kz_shift_script DATA_DIR SHIFT SEED.
// The drive starts from the shipped save with default settings, as a new
// player's browser does; what the game saves meanwhile goes to a scratch
// folder, never into the data tree.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/session.h"
#include "shell/savefile.h"
#include "stops/mission_driver.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 4) {
    std::cerr << "usage: kz_shift_script DATA_DIR SHIFT SEED\n";
    return 2;
  }
  const fs::path scratch = fs::temp_directory_path() / ("kz-shift-script-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  kz::SessionOptions opt;
  opt.dataRoot = argv[1];
  opt.savePath = (scratch / "save").string();
  opt.shippedSavePath = kz::kSaveFile;
  opt.seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
  std::string script;
  kz::test::MissionRun run;
  {
    kz::Session s(opt);
    kz::test::MissionDriver driver(s, &script);
    run = driver.drive(std::atoi(argv[2]));
  }
  fs::remove_all(scratch);
  if (!run.failure.empty()) {
    std::cerr << "the drive failed: " << run.failure << "\n";
    return 1;
  }
  std::cout << script;
  return 0;
}
