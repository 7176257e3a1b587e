/*
 * Writes a recorded drive as lines of a key and its values, and reads such text back under strict
 * rules. formatDrive and read() must keep the same keys in the same order, because the reader
 * expects each line in its place and does not search. withChecksum closes the body with a hash of
 * the bytes before it. parseDrive takes size, format, version and contents in turn and the
 * checksum last. A step that fails throws Damaged, which parseDrive turns into an empty
 * DriveRefusal; a well-formed version other than this game's is returned in the refusal instead.
 */
#include "shell/drive_file.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace kz {

namespace {

constexpr std::string_view kMagic = "kurzovka-jizda";
// What no drive comes near: a day between two inputs or since start-up (a
// replay plays all of it through, so this bounds its time too), coordinates
// far outside the window, two million inputs.
constexpr std::int64_t kMaxGap = 24LL * 3600 * 1000;
constexpr std::int64_t kMaxClock = kMaxGap;
constexpr std::int64_t kMaxCoordinate = 1'000'000;
constexpr std::int64_t kMaxInputs = 2'000'000;
constexpr std::size_t kMaxSaveText = 256;
constexpr std::int64_t kMaxLine = 999;

// The 64-bit FNV-1a hash; the multiplication is meant to wrap. Reading the bytes as unsigned char
// gives Czech letters the same sum whether plain char is signed or not.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

std::string hex64(std::uint64_t v) {
  // Sixteen digits and the closing zero. The padding fixes the width, so 255 becomes
  // 00000000000000ff, and parseDrive compares exactly this spelling.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

struct Damaged {};

// Reads the file line by line; every step that finds what it does not expect
// throws Damaged.
class Reader {
 public:
  // Only a view is kept, and the lines handed out are views too, so the text must outlive the
  // reader and whatever was taken from it.
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() const { return at_ >= text_.size(); }
  std::size_t offset() const { return at_; }

  std::string_view line() {
    if (atEnd()) throw Damaged{};
    const std::size_t nl = text_.find('\n', at_);
    if (nl == std::string_view::npos) throw Damaged{};  // cut off in the middle of a line
    std::string_view l = text_.substr(at_, nl - at_);
    at_ = nl + 1;
    return l;
  }
  // A line "KEY REST"; REST is returned.
  std::string_view keyed(std::string_view key) {
    std::string_view l = line();
    // The key alone stands for an empty value. A key with a blank and nothing after it is refused
    // below, so an empty value has one spelling too. The length test there also keeps
    // l[key.size()] inside the line.
    if (l == key) return {};
    if (l.size() <= key.size() + 1 || l.substr(0, key.size()) != key || l[key.size()] != ' ') throw Damaged{};
    return l.substr(key.size() + 1);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The words of a line, split at single blanks.
std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> w;
  std::size_t at = 0;
  // The test includes s.size() so that a blank at the end gets one more round: for "1 2 " the last
  // round finds sp equal to at and throws. An empty string fails the same way, so the result has
  // at least one word.
  while (at <= s.size()) {
    std::size_t sp = s.find(' ', at);
    if (sp == std::string_view::npos) sp = s.size();
    if (sp == at) throw Damaged{};  // two blanks, or one at an end
    w.push_back(s.substr(at, sp - at));
    at = sp + 1;
  }
  return w;
}

// Both ends of the range are allowed. Twenty characters hold the longest 64-bit value with its
// sign. "12x" fails because the conversion stops before the end, and "007" converts but differs
// from its respelling "7".
std::int64_t number(std::string_view s, std::int64_t lo, std::int64_t hi) {
  if (s.empty() || s.size() > 20) throw Damaged{};
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) throw Damaged{};
  // One spelling of each number: no sign that is not needed, no leading zero.
  if (std::to_string(v) != s) throw Damaged{};
  return v;
}

std::vector<std::int64_t> numbers(std::string_view s, std::size_t count, std::int64_t lo, std::int64_t hi) {
  auto w = words(s);
  if (w.size() != count) throw Damaged{};
  std::vector<std::int64_t> out;
  for (std::string_view x : w) out.push_back(number(x, lo, hi));
  return out;
}

// Refuses control bytes; bytes from 0x80 up pass, so UTF-8 text is accepted.
bool printable(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// "SHIFT SCORE STARS" into its slot, which must be empty.
void addResult(BestResults& best, std::string_view row) {
  // One range serves all three numbers, so shift and stars are narrowed afterwards. "3 85 4" fills
  // index 2 with score 85 and 4 stars, while "3 85 6" is refused.
  auto v = numbers(row, 3, 0, 100);
  if (v[0] < 1 || v[0] > 9 || v[2] < 1 || v[2] > 5) throw Damaged{};
  auto& slot = best[static_cast<std::size_t>(v[0] - 1)];
  if (slot) throw Damaged{};
  slot = BestResult{static_cast<int>(v[1]), static_cast<int>(v[2])};
}

std::string resultRow(std::size_t slot, const BestResult& r) {
  return std::to_string(slot + 1) + ' ' + std::to_string(r.score) + ' ' + std::to_string(r.stars);
}

// The file holds gaps, not times, and clock carries the sum from call to call: gaps of 100 and 50
// give events at 100 and 150. A gap of 0 is valid, for two inputs in the same millisecond.
InputEvent event(std::string_view l, std::int64_t& clock) {
  auto w = words(l);
  if (w.size() < 2 || w[1].size() != 1) throw Damaged{};
  InputEvent e;
  clock += number(w[0], 0, kMaxGap);
  // Gaps that are each within their limit can still add up to more than a day, so the sum is
  // tested as well.
  if (clock > kMaxClock) throw Damaged{};
  e.at = clock;
  // Any character can be cast here; the default branch of the switch refuses those that are no
  // kind.
  e.kind = static_cast<InputKind>(w[1][0]);
  // Counts the words after the time and the kind. Each case must call it before touching w[2] or
  // w[3], which are read without a bounds check.
  auto args = [&](std::size_t n) {
    if (w.size() != n + 2) throw Damaged{};
  };
  switch (e.kind) {
    case InputKind::Key:
      args(1);
      if (w[2].size() != 1 || w[2][0] < 'a' || w[2][0] > 'z') throw Damaged{};
      e.a = w[2][0];
      break;
    case InputKind::Click:
    case InputKind::Move:
      args(2);
      e.a = static_cast<std::int32_t>(number(w[2], -kMaxCoordinate, kMaxCoordinate));
      e.b = static_cast<std::int32_t>(number(w[3], -kMaxCoordinate, kMaxCoordinate));
      break;
    case InputKind::Volume:
      args(2);
      e.a = static_cast<std::int32_t>(number(w[2], 0, 2));
      e.b = static_cast<std::int32_t>(number(w[3], 0, 100));
      break;
    case InputKind::CatchUp:
      args(1);
      // The same range that Game::advance records: a stretch above 0, cut to INT32_MAX.
      e.a = static_cast<std::int32_t>(number(w[2], 1, INT32_MAX));
      break;
    case InputKind::KeyDown:
    case InputKind::KeyUp:
      args(e.kind == InputKind::KeyDown ? 2 : 1);
      if (w[2].size() != 1 || w[2][0] < 'a' || w[2][0] > 'z') throw Damaged{};
      e.a = w[2][0];
      if (e.kind == InputKind::KeyDown) e.b = static_cast<std::int32_t>(number(w[3], 0, 1));
      break;
    case InputKind::Line:
      args(1);
      e.a = static_cast<std::int32_t>(number(w[2], 1, kMaxLine));
      break;
    case InputKind::Escape:
    case InputKind::FocusLost:
    case InputKind::Close:
      args(0);
      break;
    default:
      throw Damaged{};
  }
  return e;
}

Drive read(Reader& r) {
  Drive d;
  d.version = std::string(r.keyed("verze"));
  // The lines below are laid out as this version writes them, so another version's are not read.
  // parseDrive compares the version again and drops this half-filled drive.
  if (d.version != gameVersion()) return d;  // the caller says which version it needs
  d.seed = static_cast<std::uint32_t>(number(r.keyed("seminko"), 0, 0xFFFFFFFFLL));
  const std::string_view save = r.keyed("ulozeno");
  if (save.size() > kMaxSaveText || !printable(save)) throw Damaged{};
  d.saveText = std::string(save);
  const auto counted = number(r.keyed("rekordy"), 0, 9);
  for (std::int64_t i = 0; i < counted; ++i) addResult(d.best, r.keyed("rekord"));
  auto vol = numbers(r.keyed("hlasitost"), 3, 0, 100);
  d.volumeEngine = static_cast<int>(vol[0]);
  d.volumeAnnouncements = static_cast<int>(vol[1]);
  d.volumeEffects = static_cast<int>(vol[2]);
  auto aids = numbers(r.keyed("pomoc"), 2, 0, 1);
  d.stoppingHelp = aids[0] == 1;
  d.coach = aids[1] == 1;
  auto controls = numbers(r.keyed("ovladani"), 2, 0, 400);
  // The shared range of 0 to 400 is narrowed here: the first value is a switch, the second runs
  // from 100 to 400. "1 50" gets through numbers() and is refused at this point.
  if (controls[0] > 1 || controls[1] < 100) throw Damaged{};
  d.modernControls = controls[0] == 1;
  d.timeScale = static_cast<int>(controls[1]);
  d.shift = static_cast<int>(number(r.keyed("smena"), 0, 9));
  d.livery = static_cast<int>(number(r.keyed("nater"), 0, 4));
  d.start = number(r.keyed("zacatek"), 0, kMaxClock);
  // The start is the lower bound, so a drive cannot end before it was set up.
  d.end = number(r.keyed("konec"), d.start, kMaxClock);
  // From here on lines may be absent. l holds a line already taken from the reader, and a block
  // that uses it must fetch the next one before it ends.
  std::string_view l = r.line();
  if (l.starts_with("linka ")) {
    d.line = static_cast<int>(number(l.substr(6), 1, kMaxLine));
    if (d.line == 20) throw Damaged{};  // line 20's drives have no such line
    l = r.line();
  }
  // Each other line chosen: its save text, then its best results.
  while (l.starts_with("linka-ulozeno ")) {
    const std::string_view rest = l.substr(14);
    // With an empty save text the number stands alone and sp is npos; substr then takes the whole
    // rest as the number.
    const std::size_t sp = rest.find(' ');
    const int n = static_cast<int>(number(rest.substr(0, sp), 1, kMaxLine));
    const std::string_view text = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
    // A line may have only one block. This has to be asked before d.lines[n], which creates the
    // entry.
    if (n == 20 || d.lines.contains(n) || text.size() > kMaxSaveText || !printable(text)) throw Damaged{};
    LineStart& start = d.lines[n];
    start.saveText = std::string(text);
    const std::string prefix = "linka-rekord " + std::to_string(n) + ' ';
    for (l = r.line(); l.starts_with(prefix); l = r.line()) addResult(start.best, l.substr(prefix.size()));
  }
  if (l.starts_with("vysledek ")) {
    auto v = numbers(l.substr(9), 2, 0, 100);
    if (v[1] < 1 || v[1] > 5) throw Damaged{};
    d.result = BestResult{static_cast<int>(v[0]), static_cast<int>(v[1])};
    l = r.line();
  }
  if (!l.starts_with("vstupy ")) throw Damaged{};
  const std::int64_t count = number(l.substr(7), 0, kMaxInputs);
  std::int64_t clock = 0;
  // Nothing is reserved for the count: one that lies costs only its lines.
  for (std::int64_t i = 0; i < count; ++i) d.inputs.push_back(event(r.line(), clock));
  // Gaps are never negative, so the last event is the latest and this one test covers them all.
  if (clock > d.end) throw Damaged{};
  return d;
}

}  // namespace

std::string_view gameVersion() {
#ifdef KZ_VERSION
  return KZ_VERSION;
#else
  return "0";
#endif
}

std::string formatDrive(const Drive& d) {
  std::string s;
  auto line = [&s](std::string_view key, const std::string& value) {
    s += key;
    if (!value.empty()) s += ' ' + value;
    s += '\n';
  };
  line(kMagic, std::to_string(kDriveFormat));
  line("verze", d.version);
  line("seminko", std::to_string(d.seed));
  line("ulozeno", d.saveText);
  int counted = 0;
  for (const auto& b : d.best) counted += b.has_value();
  line("rekordy", std::to_string(counted));
  for (std::size_t i = 0; i < d.best.size(); ++i)
    if (d.best[i]) line("rekord", resultRow(i, *d.best[i]));
  line("hlasitost", std::to_string(d.volumeEngine) + ' ' + std::to_string(d.volumeAnnouncements) + ' ' +
                        std::to_string(d.volumeEffects));
  line("pomoc", std::string(d.stoppingHelp ? "1" : "0") + (d.coach ? " 1" : " 0"));
  line("ovladani", std::string(d.modernControls ? "1 " : "0 ") + std::to_string(d.timeScale));
  line("smena", std::to_string(d.shift));
  line("nater", std::to_string(d.livery));
  line("zacatek", std::to_string(d.start));
  line("konec", std::to_string(d.end));
  if (d.line != 20) line("linka", std::to_string(d.line));
  // The map goes by rising line number, so equal drives give equal text.
  for (const auto& [n, start] : d.lines) {
    line("linka-ulozeno", std::to_string(n) + (start.saveText.empty() ? "" : ' ' + start.saveText));
    for (std::size_t i = 0; i < start.best.size(); ++i)
      if (start.best[i]) line("linka-rekord", std::to_string(n) + ' ' + resultRow(i, *start.best[i]));
  }
  if (d.result) line("vysledek", std::to_string(d.result->score) + ' ' + std::to_string(d.result->stars));
  line("vstupy", std::to_string(d.inputs.size()));
  std::int64_t clock = 0;
  for (const InputEvent& e : d.inputs) {
    // Writes the gap since the event before: a click at 12, 30 at time 150, after an event at 100,
    // becomes "50 c 12 30". The inputs must be in order of time, as event() refuses a negative
    // gap.
    s += std::to_string(e.at - clock) + ' ' + static_cast<char>(e.kind);
    clock = e.at;
    switch (e.kind) {
      case InputKind::Key:
      case InputKind::KeyUp:
        s += ' ';
        s += static_cast<char>(e.a);
        break;
      case InputKind::KeyDown:
        s += ' ';
        s += static_cast<char>(e.a);
        s += e.b ? " 1" : " 0";
        break;
      case InputKind::Click:
      case InputKind::Move:
      case InputKind::Volume:
        s += ' ' + std::to_string(e.a) + ' ' + std::to_string(e.b);
        break;
      case InputKind::CatchUp:
      case InputKind::Line:
        s += ' ' + std::to_string(e.a);
        break;
      // The kinds left carry no values, and event() expects their line to end here. A new kind
      // with values needs a case in both switches.
      default:
        break;
    }
    s += '\n';
  }
  return withChecksum(std::move(s));
}

std::string withChecksum(std::string body) {
  // The sum includes the body's last line break, just as parseDrive hashes everything before the
  // line with the sum.
  const std::string sum = hex64(fnv1a(body));
  return body + "kontrola " + sum + "\n";
}

std::variant<Drive, DriveRefusal> parseDrive(std::string_view bytes) {
  if (bytes.size() > kDriveFileLimit) return DriveRefusal{};
  try {
    Reader r(bytes);
    const std::string_view magic = r.keyed(kMagic);
    const std::int64_t format = number(magic, 1, 1'000'000'000);
    if (format != kDriveFormat) {
      // A later format still begins with the version that wrote it.
      const std::string_view v = r.keyed("verze");
      // The version will be shown to the player, so it must be short and printable. A file that
      // names this very version but another format contradicts itself and counts as damaged.
      if (v.empty() || v.size() > 32 || !printable(v) || v == gameVersion()) throw Damaged{};
      return DriveRefusal{std::string(v)};
    }
    Drive d = read(r);
    if (d.version != gameVersion()) {
      if (d.version.empty() || d.version.size() > 32 || !printable(d.version)) throw Damaged{};
      return DriveRefusal{d.version};
    }
    // Must be taken before keyed() moves past the checksum line, which is not part of its own sum.
    const std::size_t body = r.offset();
    const std::string_view check = r.keyed("kontrola");
    // Nothing may follow the checksum line, not even an empty one.
    if (!r.atEnd() || check != hex64(fnv1a(bytes.substr(0, body)))) throw Damaged{};
    return d;
  } catch (const Damaged&) {
    return DriveRefusal{};
  }
}

std::string refusalText(const DriveRefusal& r, std::string_view name) {
  const std::string file = "\u201E" + std::string(name) + "\u201C";
  if (!r.needs.empty())
    return "Záznam jízdy " + file + " nahrála Kurzovka " + r.needs + "; přehraje ho jen Kurzovka " + r.needs +
           " (tahle je " + std::string(gameVersion()) + ").";
  return "Soubor " + file + " není celý záznam jízdy Kurzovky: je poškozený, useknutý nebo je to jiný soubor.";
}

}  // namespace kz
