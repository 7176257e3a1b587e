// A recorded whole shift 9 played back headless: how much faster than real
// time the replay runs (`speedup`: the drive's game time over wall time) and
// how large its file is.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "app/session.h"
#include "bench/driving_scene.h"
#include "shell/drive_file.h"
#include "tests/stops/mission_driver.h"

namespace kz {
namespace {

// Shift 9 driven to its report by the careful driver, as a drive file's text.
const std::string& shift9File() {
  static const std::string text = [] {
    // A player who has every shift open.
    const std::string level = "/tmp/kz-bench-level9.dll";
    std::ofstream(level) << "9\r\n";
    SessionOptions o = benchSessionOptions();
    o.savePath = "";  // nothing of the player is kept
    o.shippedSavePath = level;
    Session s(o);
    test::MissionDriver driver(s);
    driver.drive(9);
    return formatDrive(s.game().recording.upToNow(s.game()));
  }();
  return text;
}

void BM_ReplayWholeShift9(benchmark::State& state) {
  const std::string& text = shift9File();
  Drive d = std::get<Drive>(parseDrive(text));
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    Session s(benchSessionOptions());
    s.startReplay(std::get<Drive>(parseDrive(text)));
    s.wait(d.end);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(s.game().v.shiftScore);
    state.counters["drive_s"] = static_cast<double>(d.end - d.start) / 1000.0;
    state.counters["speedup"] = static_cast<double>(d.end - d.start) / 1000.0 / wall;
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  state.counters["inputs"] = static_cast<double>(d.inputs.size());
}
BENCHMARK(BM_ReplayWholeShift9)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kz
