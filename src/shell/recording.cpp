/*
 * Records a session as a header and a packed string of inputs, and writes drive files when a shift
 * ends. begin() must come first, since input() drops everything before it. shiftStarted() opens a
 * drive; shiftFinished(), follow() or closing() ends it through end(), which unpacks the inputs
 * and formats the text. The driving_ flag ties these together, so one drive is ended once even
 * though follow() is called again and again.
 */
#include "shell/recording.h"

#include <filesystem>

#include "shell/game.h"
#include "shell/savefile.h"

namespace kz {

void Recording::begin(const Game& g) {
  begun_ = true;
  d_ = Drive{};
  packed_.clear();
  last_ = 0;
  d_.version = std::string(gameVersion());
  d_.seed = g.randomSeed;
  d_.saveText = g.c.editSave->caption();
  d_.best = g.best;
  d_.volumeEngine = g.settings.volumeEngine;
  d_.volumeAnnouncements = g.settings.volumeAnnouncements;
  d_.volumeEffects = g.settings.volumeEffects;
  d_.stoppingHelp = g.settings.stoppingHelp;
  d_.coach = g.settings.coach;
  d_.modernControls = g.settings.modernControls;
  d_.timeScale = g.settings.timeScale;
}

namespace {

// Packed, each input is the gap since the last one as a base-128 number, then
// its letter (a key) or its kind's code, then its numbers, zig-zagged.
void putNumber(std::string& out, std::uint64_t v) {
  // Seven bits go out at a time, lowest first, and the high bit says that more follow: 300 becomes
  // the bytes 0xAC 0x02.
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

std::uint64_t getNumber(const std::string& in, std::size_t& at) {
  std::uint64_t v = 0;
  // There is no check for the end of the string: `at` must stand at the start of a number that
  // putNumber() wrote whole.
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(in[at++]);
    v |= std::uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) return v;
  }
}

std::uint64_t zigzag(std::int32_t v) { return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)) << 1) ^ (v < 0 ? ~std::uint64_t{0} : 0); }
std::int32_t unzigzag(std::uint64_t v) { return static_cast<std::int32_t>((v >> 1) ^ (~(v & 1) + 1)); }

// Both input() and inputs() ask here how many numbers follow a code. If they disagreed, every
// later input would be read from the wrong byte.
int numbersOf(InputKind k) {
  switch (k) {
    case InputKind::Click:
    case InputKind::Move:
    case InputKind::Volume:
    case InputKind::KeyDown:
      return 2;
    case InputKind::CatchUp:
    case InputKind::KeyUp:
    case InputKind::Line:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void Recording::input(const Game& g, InputKind kind, std::int32_t a, std::int32_t b) {
  if (!begun_) return;
  const std::int64_t now = g.scene.scheduler().now();
  // The first gap is counted from clock 0, because begin() clears last_; inputs() starts its sum
  // at 0 to match.
  putNumber(packed_, static_cast<std::uint64_t>(now - last_));
  last_ = now;
  if (kind == InputKind::Key) {
    packed_ += static_cast<char>(a);  // a letter a-z: no kind's code is one
    return;
  }
  packed_ += static_cast<char>(kind) & 0x5F;  // the code in upper case
  const int n = numbersOf(kind);
  if (n >= 1) putNumber(packed_, zigzag(a));
  if (n >= 2) putNumber(packed_, zigzag(b));
}

std::vector<InputEvent> Recording::inputs() const {
  std::vector<InputEvent> out;
  std::int64_t clock = 0;
  // The step is left out of the loop head because the reads themselves move `at` past each input.
  for (std::size_t at = 0; at < packed_.size();) {
    InputEvent e;
    clock += static_cast<std::int64_t>(getNumber(packed_, at));
    e.at = clock;
    const char code = packed_[at++];
    if (code >= 'a' && code <= 'z') {
      e.kind = InputKind::Key;
      e.a = code;
    } else {
      // Puts back the bit 0x20 that input() masked off, turning an upper-case code into its
      // lower-case kind.
      e.kind = static_cast<InputKind>(code | 0x20);
      const int n = numbersOf(e.kind);
      if (n >= 1) e.a = unzigzag(getNumber(packed_, at));
      if (n >= 2) e.b = unzigzag(getNumber(packed_, at));
    }
    out.push_back(e);
  }
  return out;
}

// The packed inputs are kept, so the drive's file also holds what was done in the session before
// the shift. An earlier shift's result is cleared.
void Recording::shiftStarted(const Game& g) {
  driving_ = true;
  d_.start = g.scene.scheduler().now();
  d_.shift = g.v.missionNumber;
  d_.livery = g.v.busSkin;
  d_.line = g.line.number();
  d_.result.reset();
}

void Recording::lineRead(int line, const LineStart& start) {
  if (begun_) d_.lines.emplace(line, start);
}

void Recording::shiftFinished(Game& g) {
  if (!driving_) return;
  // Set before end(), which copies the header into the file.
  d_.result = BestResult{g.v.shiftScore, g.v.shiftStars};
  end(g, g.v.newBest != 0);
}

void Recording::follow(Game& g) {
  if (driving_ && g.c.MainMenu->visible()) end(g, false);
}

void Recording::closing(Game& g) {
  if (driving_) end(g, false);
}

Drive Recording::upToNow(const Game& g) const {
  Drive d = d_;
  d.end = g.scene.scheduler().now();
  // Works on a copy, so the recording goes on undisturbed.
  d.inputs = inputs();
  return d;
}

void Recording::end(Game& g, bool best) {
  // Cleared before the early return below, so a drive that is not kept still counts as ended.
  driving_ = false;
  d_.end = g.scene.scheduler().now();
  if (g.drivesDir.empty() || d_.shift < 1 || d_.shift > 9) return;
  const std::string dir = g.assets.resolve(g.drivesDir);
  Drive d = d_;
  d.inputs = inputs();
  const std::string text = formatDrive(d);
  auto keep = [&](const std::string& path) {
    std::error_code ec;
    // An error here is not reported by itself; the player is told when the write that follows
    // fails.
    std::filesystem::create_directories(dir, ec);
    if (!replaceFile(path, text)) g.errors.report("Záznam jízdy se nepodařilo uložit do souboru " + path);
  };
  // A record is written twice from the same text, so the next ordinary drive replaces the last one
  // and leaves the best alone.
  keep(lastDrivePath(dir, d_.shift, d_.line));
  if (best) keep(bestDrivePath(dir, d_.shift, d_.line));
}

namespace {
// Line 20's drives keep the names they have always had; line N's begin "linkaN-".
std::string drivePath(const std::string& dir, int shift, int line, std::string_view which) {
  const std::string prefix = line == 20 ? "" : "linka" + std::to_string(line) + "-";
  return dir + "/" + prefix + "smena" + std::to_string(shift) + "-" + std::string(which) + ".jizda";
}
}  // namespace

std::string lastDrivePath(const std::string& dir, int shift, int line) {
  return drivePath(dir, shift, line, "posledni");
}

std::string bestDrivePath(const std::string& dir, int shift, int line) { return drivePath(dir, shift, line, "rekord"); }

std::string drivesDirBeside(const std::string& resultsPath) {
  const std::size_t slash = resultsPath.rfind('/');
  // The slash is kept with the folder: "a/b" gives "a/Jizdy", and a bare name gives "Jizdy".
  return resultsPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + "Jizdy";
}

}  // namespace kz
