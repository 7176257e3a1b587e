// The line file: sections in brackets, one table each, cells split at "|",
// "#" lines are comments. Every rule the line must keep is checked here, as
// it loads, and the first one broken refuses the file.
#include "shell/line_file.h"

#include <array>
#include <optional>
#include <string>

#include "toolkit/assets.h"
#include "toolkit/codec.h"
#include "toolkit/errors.h"

namespace kz {

namespace {

// What is wrong and on which line of the file (counted from 1).
struct Fault {
  // Thrown inside the parser only; parseLineFile() adds the file's name and turns it into the
  // GameError callers see.
  int line;
  std::string what;
};

// The bus covers 5 road pixels a drive tick from distance 0, so a stop is
// found only at a multiple of 5. Its pictures come in at x 900 and are done
// with below x -410: the next stop can be set up no sooner than that.
constexpr std::int32_t kDriveStep = 5;
// The first step of 5 below -410 is -415, and 900 + 415 = 1315. After a stop at 1000 the next may
// lie at 2315, but not at 2310.
constexpr std::int32_t kStopSpacing = 1315;

std::string quoted(std::string_view s) { return "„" + std::string(s) + "“"; }

// Strips spaces and tabs only and returns a view into the same text; a blank cell becomes an empty
// view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The order must match kSectionInfo, because read() casts the index it finds there to a Section.
// kSections is the count and stays last.
enum Section : std::uint8_t { Header, Stops, Signs, Junctions, Road, StartTiles, Stages, Shifts, Texts, kSections };

struct SectionInfo {
  std::string_view name;
  std::string_view columns;  // as the message about a wrong row names them
  std::size_t count;
};
// `count` is what lets the handlers index cells without checks: read() refuses a row of any other
// width first. A new column needs its count, its name and its handler changed together.
constexpr std::array<SectionInfo, kSections> kSectionInfo{{
    {"linka", "klíč | hodnota", 2},
    {"zastavky",
     "název | cedule | informace | vzdálenost | styl | čekající | chodec | mapa x | mapa y | minuta | potlesk | "
     "hlášení",
     12},
    {"znacky", "vzdálenost | obrázek | rychlost", 3},
    {"krizovatky", "vzdálenost | troubení", 2},
    {"silnice", "od | do | obrázek | navíc", 4},
    {"krajina-zacatek", "obrázek | šířka | x", 3},
    {"krajina", "etapa | hlídaný | kladený | x | šířka | obrázek | zvuk", 7},
    {"smeny", "směna | varianta | vůz | začátek | poslední zastávka", 5},
    {"texty", "směna | řádek textu", 2},
}};

// One data row of the file: its line and its trimmed cells.
struct Row {
  // The cells are views into the text being parsed, so a Row must not outlive it; Reader::texts
  // keeps rows only until finish() has copied them.
  int line;
  std::vector<std::string_view> cells;

  Fault fault(std::string what) const { return {line, std::move(what)}; }

  // An empty cell is refused, but "-" passes as ordinary text; columns where it means none go
  // through optionalText() or draw().
  std::string_view text(std::size_t i, std::string_view column) const {
    if (cells[i].empty()) throw fault("chybí " + std::string(column));
    return cells[i];
  }
  // "-" stands for none.
  std::string optionalText(std::size_t i) const { return cells[i] == "-" ? std::string() : std::string(cells[i]); }

  // Reads a whole number with an optional minus, both bounds included. At most nine digits are
  // taken, so neither the sum nor the final cast can overflow. "-40" starts at index 1, gathers 40
  // and is negated; a lone "-", an empty cell or "+5" is refused as not a number.
  std::int32_t number(std::size_t i, std::string_view column, std::int64_t low, std::int64_t high) const {
    const std::string_view s = cells[i];
    std::size_t at = s.starts_with('-') ? 1 : 0;
    std::int64_t v = 0;
    bool ok = at < s.size() && s.size() - at <= 9;
    for (; ok && at < s.size(); ++at) {
      ok = s[at] >= '0' && s[at] <= '9';
      v = v * 10 + (s[at] - '0');
    }
    if (!ok) throw fault(std::string(column) + " není celé číslo: " + quoted(s));
    if (s.starts_with('-')) v = -v;
    if (v < low || v > high)
      throw fault(std::string(column) + " musí být od " + std::to_string(low) + " do " + std::to_string(high) +
                  ", ne " + std::to_string(v));
    return static_cast<std::int32_t>(v);
  }

  // "R+B" draws random(R) + B; "-" draws nothing.
  LineDraw draw(std::size_t i, std::string_view column) const {
    const std::string_view s = cells[i];
    if (s == "-") return {};
    const std::size_t plus = s.find('+');
    if (plus == std::string_view::npos)
      throw fault(std::string(column) + " se píše rozsah+základ (např. 12+5) nebo -, ne " + quoted(s));
    // Both halves go into a small Row with the same line number, so number() can check them and
    // its message still points at the right line. "12+5" gives range 12 and base 5. A written
    // range starts at 1 because finish() takes a range of 0 to mean that nothing is drawn.
    Row part{line, {trim(s.substr(0, plus)), trim(s.substr(plus + 1))}};
    return {part.number(0, "rozsah " + std::string(column), 1, 1000000),
            part.number(1, "základ " + std::string(column), 0, 1000000)};
  }

  // The words must match exactly; an empty cell or "Ano" is a fault and not a silent no.
  bool yesNo(std::size_t i, std::string_view column) const {
    if (cells[i] == "ano") return true;
    if (cells[i] == "ne") return false;
    throw fault(std::string(column) + " je ano nebo ne, ne " + quoted(cells[i]));
  }
};

constexpr std::int32_t kFar = 10000000;  // farther than any line drives, in road pixels

// A letter of Czech text in small capitals: ASCII, Latin-1 and the Latin
// Extended-A pairs (Č č, Ř ř, Ů ů, Ž ž, …).
char32_t lowerCase(char32_t c) {
  // Capitals here lie 32 below their small letters; 0xD7 is the multiplication sign in the middle
  // of the range and has no small form.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  // In these ranges the capital is even and its small letter the next odd code: Č is 0x10C and č
  // 0x10D.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  // Here the pairs are shifted by one and the capital is odd: Ž is 0x17D and ž 0x17E.
  if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c & 1)) return c + 1;
  return c;
}

// Works on code points, not bytes, so accented letters fold as well and the lengths compared by
// namesTheStop() count characters.
std::u32string folded(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) out.push_back(lowerCase(codec::nextUtf8(s, i)));
  return out;
}

// A text names a stop as the plates and the information label may: its name
// in any capitals ("HYPERNOVA"), or its name and a further word ("Klutovely
// točna").
bool namesTheStop(std::string_view text, std::string_view name) {
  const std::u32string t = folded(text), n = folded(name);
  // For "Klutovely točna" against "Klutovely", the character at index 9 is a space and 15 > 10, so
  // it matches. "Klutovelyx" does not, nor does the name with nothing but a space after it.
  return t.starts_with(n) && (t.size() == n.size() || (t[n.size()] == U' ' && t.size() > n.size() + 1));
}

// The vehicle must be written exactly as in kBusModels; the message lists the names from the same
// table, so a model added there is accepted and listed without a change here.
BusModel modelNamed(const Row& row, std::size_t i) {
  const std::string_view s = row.text(i, "vůz");
  for (const BusModelInfo& m : kBusModels)
    if (s == m.name) return m.model;
  std::string known;
  for (const BusModelInfo& m : kBusModels) known += std::string(known.empty() ? "" : ", ") + m.name;
  throw row.fault("neznámý vůz " + quoted(s) + " (hra zná " + known + ")");
}

// The UTF-8 text split into lines, each without its CR; the first fault of
// the encoding, if any, raised with its line.
std::vector<std::string_view> splitLines(std::string_view text) {
  // Left in place, the byte order mark would stand before the first "[" and that line would not be
  // taken for a section.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(at, end - at);
    if (l.ends_with('\r')) l.remove_suffix(1);
    lines.push_back(l);
    // Tested after the line is added, so a file of exactly kMaxTextLines lines still passes and
    // the fault names the first line too many.
    if (lines.size() > AssetStore::kMaxTextLines)
      throw Fault{static_cast<int>(lines.size()),
                  "soubor má víc než " + std::to_string(AssetStore::kMaxTextLines) + " řádků"};
    for (std::size_t i = 0; i < l.size();) {
      const std::size_t from = i;
      const char32_t c = codec::nextUtf8(l, i);
      // nextUtf8() answers malformed bytes with the replacement character, which a file may also
      // contain legitimately. Only the three bytes that spell it tell the two apart. A zero
      // character is refused too; Line::take() hands the variant on as a C string, which would end
      // there.
      const bool replacement = l.substr(from, i - from) == "\xEF\xBF\xBD";
      if ((c == codec::kReplacementChar && !replacement) || c == 0)
        throw Fault{static_cast<int>(lines.size()), "text není v UTF-8"};
    }
    // A line break at the very end adds no empty line: "a\nb\n" and "a\nb" both give two.
    at = end + 1;
  }
  return lines;
}

// The position of a key is its case number in header(), and keySeen has one flag for each
// position, so all three change together.
constexpr std::array<std::string_view, 6> kKeys{"cislo", "nazev", "smer", "zpet", "hlaseni-konecna", "lide-konecna"};

// Collects the line while read() feeds it rows. Sections may come in any order, so the row
// handlers check only a row and those before it in its section; what spans sections waits for
// finish().
struct Reader {
  LineFile line;
  // Filled in step with line.stops and line.shifts, so that finish() can name the row at fault by
  // the same index.
  std::vector<int> stopLines, shiftLines;    // where each stop and shift is written
  std::array<int, kSections> sectionLine{};  // where each section begins; 0: not in the file
  std::vector<Row> texts;
  std::array<bool, 6> keySeen{};
  int lastLine = 0;

  void header(const Row& row) {
    std::size_t k = 0;
    while (k < kKeys.size() && row.cells[0] != kKeys[k]) ++k;
    if (k == kKeys.size()) throw row.fault("neznámý klíč " + quoted(row.cells[0]) + " v oddílu [linka]");
    if (keySeen[k]) throw row.fault("klíč " + quoted(kKeys[k]) + " je v oddílu [linka] dvakrát");
    keySeen[k] = true;
    // Read before the switch so that an empty value is refused for every key alike.
    const std::string value(row.text(1, "hodnota klíče " + std::string(kKeys[k])));
    switch (k) {
      case 0:
        line.number = row.number(1, "číslo linky", 1, 999);
        break;
      case 1:
        line.name = value;
        break;
      case 2:
        line.direction = value;
        break;
      case 3:
        line.turnedRound = value;
        break;
      case 4:
        line.terminusAnnouncement = value;
        break;
      default:
        line.terminusPeople = value;
        break;
    }
  }

  void stop(const Row& row) {
    LineFileStop s;
    s.name = row.text(0, "název zastávky");
    s.plate = row.text(1, "cedule");
    s.information = row.text(2, "informace");
    s.distance = row.number(3, "vzdálenost", 0, kFar);
    s.style = row.number(4, "styl", 1, 3);
    s.waiting = row.draw(5, "čekající");
    s.pedestrian = row.draw(6, "chodec");
    s.mapX = row.number(7, "mapa x", -10000, 10000);
    s.mapY = row.number(8, "mapa y", -10000, 10000);
    s.minute = row.number(9, "minuta", 0, 59);
    s.applause = row.yesNo(10, "potlesk");
    s.announcement = row.text(11, "hlášení");
    if (!namesTheStop(s.plate, s.name)) throw row.fault("cedule " + quoted(s.plate) + " nenese název zastávky");
    if (!namesTheStop(s.information, s.name))
      throw row.fault("informace " + quoted(s.information) + " nenese název zastávky");
    if (s.distance % kDriveStep != 0)
      throw row.fault("zastávka " + quoted(s.name) + " leží na " + std::to_string(s.distance) +
                      ", autobus ji najde jen na násobku 5");
    if (!line.stops.empty()) {
      const LineFileStop& before = line.stops.back();
      // The spacing test below would refuse this as well; testing it first gives a plainer message
      // for stops out of order.
      if (s.distance <= before.distance)
        throw row.fault("zastávka " + quoted(s.name) + " musí ležet dál než předchozí (" +
                        std::to_string(before.distance) + ")");
      if (s.distance < before.distance + kStopSpacing)
        throw row.fault("zastávka " + quoted(s.name) + " musí ležet aspoň " + std::to_string(kStopSpacing) +
                        " za předchozí (" + std::to_string(before.distance) + ")");
      // Equal minutes are allowed, so two neighbouring stops may share one.
      if (s.minute < before.minute)
        throw row.fault("minuta zastávky " + quoted(s.name) + " je dřív než u předchozí (" +
                        std::to_string(before.minute) + ")");
    } else if (s.minute != 0) {
      throw row.fault("první zastávka má minutu 0");
    }
    // Added only after every check, so line.stops.back() is a valid stop for the next row to be
    // compared with.
    line.stops.push_back(std::move(s));
    stopLines.push_back(row.line);
  }
  void sign(const Row& row) {
    // Braces evaluate from left to right, so with several bad cells the leftmost is reported.
    LineSign s{row.number(0, "vzdálenost", 0, kFar), std::string(row.text(1, "obrázek")),
               row.number(2, "rychlost", 1, 101)};
    if (!line.signs.empty() && s.distance <= line.signs.back().distance)
      throw row.fault("značka musí stát dál než předchozí (" + std::to_string(line.signs.back().distance) + ")");
    line.signs.push_back(std::move(s));
  }

  void junction(const Row& row) {
    LineJunction j{row.number(0, "vzdálenost", 0, kFar), row.optionalText(1)};
    if (!line.junctions.empty() && j.distance <= line.junctions.back().distance)
      throw row.fault("křižovatka musí ležet dál než předchozí (" + std::to_string(line.junctions.back().distance) +
                      ")");
    line.junctions.push_back(std::move(j));
  }

  void road(const Row& row) {
    LineRoad r{row.number(0, "od", 0, kFar), row.number(1, "do", 0, kFar), std::string(row.text(2, "obrázek")),
               LineRoadExtra::None};
    if (row.cells[3] == "vlak") {
      r.extra = LineRoadExtra::Train;
    } else if (row.cells[3] == "prace") {
      r.extra = LineRoadExtra::RoadWorks;
    } else if (row.cells[3] != "-") {
      throw row.fault("navíc je vlak, prace nebo -, ne " + quoted(row.cells[3]));
    }
    if (r.upper <= r.lower) throw row.fault("úsek silnice musí končit dál, než začíná");
    // A stretch may begin where the one before ends, and gaps are allowed: after one ending at
    // 5000, the next may start at 5000 but not at 4999.
    if (!line.road.empty() && r.lower < line.road.back().upper)
      throw row.fault("úsek silnice začíná před koncem předchozího (" + std::to_string(line.road.back().upper) + ")");
    line.road.push_back(std::move(r));
  }

  void startTile(const Row& row) {
    // Catches a third tile on its own row; too few can only be known in finish().
    if (line.startTiles.size() == 2) throw row.fault("na začátku krajiny jsou právě dva díly");
    line.startTiles.push_back(
        {std::string(row.text(0, "obrázek")), row.number(1, "šířka", 1, 100000), row.number(2, "x", -100000, 100000)});
  }

  void stage(const Row& row) {
    LineStage s;
    s.stage = row.number(0, "etapa", 0, 100000);
    s.watched = row.number(1, "hlídaný díl", 1, 6);
    s.placed = row.number(2, "kladený díl", 1, 6);
    s.x = row.number(3, "x", -100000, 100000);
    s.width = row.number(4, "šířka", 1, 100000);
    s.picture = row.text(5, "obrázek");
    s.sound = row.optionalText(6);
    // Stages are numbered from 3 without gaps, so a missing or swapped row is found at once.
    const std::int32_t expected = line.stages.empty() ? 3 : line.stages.back().stage + 1;
    if (s.stage != expected) throw row.fault("etapa má být " + std::to_string(expected));
    // The tile placed by the stage before (at the start, the second start
    // tile) is the one watched for the next.
    const int before = line.stages.empty() ? 2 : line.stages.back().placed;
    // The rows form a chain: if stage 3 watches tile 2 and places tile 3, stage 4 must watch tile
    // 3.
    if (s.watched != before)
      throw row.fault("hlídaný díl má být " + std::to_string(before) + ", kladený etapou před ní");
    if (s.placed == s.watched) throw row.fault("kladený díl musí být jiný než hlídaný");
    line.stages.push_back(std::move(s));
  }

  void shift(const Row& row) {
    LineShift s;
    s.number = row.number(0, "směna", 1, 9);
    // Keeps shift n at index n - 1, which finish() and Line::mission() rely on. As the number ends
    // at 9, a tenth row cannot pass.
    if (s.number != static_cast<int>(line.shifts.size()) + 1)
      throw row.fault("směna má číslo " + std::to_string(line.shifts.size() + 1) + " (směny jdou po sobě od 1)");
    s.variant = row.text(1, "varianta");
    s.model = modelNamed(row, 2);
    s.startHour = row.number(3, "začátek", 0, 23);
    // The bound is loose because the stops may be written further down; finish() compares it with
    // their real count.
    s.lastStop = row.number(4, "poslední zastávka", 1, 1000);
    line.shifts.push_back(std::move(s));
    shiftLines.push_back(row.line);
  }
  void take(Section section, const Row& row) {
    switch (section) {
      case Header:
        return header(row);
      case Stops:
        return stop(row);
      case Signs:
        return sign(row);
      case Junctions:
        return junction(row);
      case Road:
        return road(row);
      case StartTiles:
        return startTile(row);
      case Stages:
        return stage(row);
      case Shifts:
        return shift(row);
      default:
        // Held back because the shifts they belong to may not have been read yet.
        texts.push_back(row);
        return;
    }
  }

  // What needs the whole file: the sections and keys present, the last stop,
  // the shifts' stops and their texts.
  void finish() {
    // Checked first so that the faults below have a real section line to point at; a missing
    // section has none, and the end of the file is named instead.
    for (std::size_t s = 0; s < kSections; ++s)
      if (sectionLine[s] == 0) throw Fault{lastLine, "chybí oddíl [" + std::string(kSectionInfo[s].name) + "]"};
    for (std::size_t k = 0; k < kKeys.size(); ++k)
      if (!keySeen[k]) throw Fault{sectionLine[Header], "v oddílu [linka] chybí klíč " + quoted(kKeys[k])};
    if (line.stops.size() < 2) throw Fault{sectionLine[Stops], "linka má aspoň dvě zastávky"};
    // The index kMostStops is the first stop over the limit, so its row is the one reported.
    if (line.stops.size() > kMostStops)
      throw Fault{stopLines[kMostStops], "linka má nejvýš " + std::to_string(kMostStops) + " zastávek"};
    // Stops before the terminus must have people waiting, while their pedestrian may be "-". The
    // terminus is left out here and must have neither.
    for (std::size_t i = 0; i + 1 < line.stops.size(); ++i)
      if (line.stops[i].waiting.range == 0)
        throw Fault{stopLines[i], "zastávka " + quoted(line.stops[i].name) + " potřebuje čekající (rozsah+základ)"};
    const LineFileStop& last = line.stops.back();
    if (last.waiting.range != 0 || last.pedestrian.range != 0)
      throw Fault{stopLines.back(), "konečná zastávka nemá čekající ani chodce (-)"};
    if (line.road.empty()) throw Fault{sectionLine[Road], "silnice nemá žádný úsek"};
    if (line.startTiles.size() != 2) throw Fault{sectionLine[StartTiles], "na začátku krajiny jsou právě dva díly"};
    if (line.stages.empty()) throw Fault{sectionLine[Stages], "krajina nemá žádnou etapu"};
    if (line.shifts.empty()) throw Fault{sectionLine[Shifts], "linka nemá žádnou směnu"};
    for (std::size_t i = 0; i < line.shifts.size(); ++i)
      if (line.shifts[i].lastStop > static_cast<int>(line.stops.size()))
        throw Fault{shiftLines[i], "poslední zastávka " + std::to_string(line.shifts[i].lastStop) +
                                       " je za koncem linky (" + std::to_string(line.stops.size()) + " zastávek)"};
    for (const Row& row : texts) {
      const int n = row.number(0, "směna", 1, 9);
      if (n > static_cast<int>(line.shifts.size())) throw row.fault("text směny " + std::to_string(n) + ", která není");
      // Rows of one shift keep their order in the file. An empty second cell is kept as an empty
      // line of text, and a shift without rows is not a fault.
      line.shifts[static_cast<std::size_t>(n - 1)].text.emplace_back(row.cells[1]);
    }
  }
};

LineFile read(std::string_view text) {
  Reader r;
  // Splits and checks the encoding of the whole file first, so an encoding fault is reported
  // before any fault in the tables.
  const std::vector<std::string_view> lines = splitLines(text);
  r.lastLine = static_cast<int>(lines.size());
  std::optional<Section> section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string_view l = trim(lines[i]);
    // Skipped lines still count in `number`, so messages match what an editor shows. A "#" further
    // along a row is part of its cell.
    if (l.empty() || l.starts_with('#')) continue;
    if (l.starts_with('[')) {
      if (!l.ends_with(']')) throw Fault{number, "název oddílu končí ]"};
      // A lone "[" was refused above as not ending in "]", so the line has at least two characters
      // and size() - 2 cannot wrap.
      const std::string_view name = trim(l.substr(1, l.size() - 2));
      std::size_t s = 0;
      while (s < kSections && kSectionInfo[s].name != name) ++s;
      if (s == kSections) throw Fault{number, "neznámý oddíl [" + std::string(name) + "]"};
      if (r.sectionLine[s] != 0)
        throw Fault{number, "oddíl [" + std::string(name) + "] je v souboru podruhé (poprvé na řádku " +
                                std::to_string(r.sectionLine[s]) + ")"};
      // Recorded even if no row follows, so an empty section counts as present; finish() decides
      // which ones may stay empty.
      r.sectionLine[s] = number;
      section = static_cast<Section>(s);
      continue;
    }
    if (!section) throw Fault{number, "řádek před prvním oddílem"};
    Row row{number, {}};
    // Splits at each bar and keeps empty cells: "a | b |" gives three, the last one empty, so a
    // stray bar at the end shows up as a wrong count.
    for (std::size_t at = 0;;) {
      const std::size_t bar = l.find('|', at);
      row.cells.push_back(trim(l.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
      if (bar == std::string_view::npos) break;
      at = bar + 1;
    }
    const SectionInfo& info = kSectionInfo[*section];
    if (row.cells.size() != info.count)
      throw Fault{number, "počet sloupců je " + std::to_string(row.cells.size()) + ", oddíl [" +
                              std::string(info.name) + "] jich chce " + std::to_string(info.count) + " (" +
                              std::string(info.columns) + ")"};
    r.take(*section, row);
  }
  r.finish();
  // A member is not moved from by a plain return, so without std::move the whole line would be
  // copied.
  return std::move(r.line);
}

// Adds the closing full stop, so the texts of the faults are written without one.
std::string message(std::string_view file, int line, std::string_view what) {
  return "Soubor linky " + std::string(file) + ", řádek " + std::to_string(line) + ": " + std::string(what) + ".";
}

}  // namespace

LineFile parseLineFile(std::string_view file, std::string_view text) {
  try {
    // `file` serves the message only and nothing is opened here, which lets the built-in text take
    // the same way.
    return read(text);
  } catch (const Fault& f) {
    throw GameError(message(file, f.line, f.what));
  }
}

LineFile loadLineFile(const AssetStore& assets, std::string_view path) {
  const auto bytes = assets.readFile(path);
  // The start of this message is a contract: line.cpp looks for "Cannot open file " to pass it on
  // as it stands. Another wording would get its remark about the line added.
  if (!bytes) throw GameError("Cannot open file " + std::string(path));
  // The rows hold views into `bytes`, so it has to live until the parse is done.
  return parseLineFile(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string lineArtPath(int line, std::string_view designPath) {
  if (line == 20) return std::string(designPath);
  const std::string number = std::to_string(line);
  const std::string path = AssetStore::normalize(designPath);
  constexpr std::string_view kTimetable = "JizdniRady/20a.bmp";
  if (path == kTimetable) return "Linky/" + number + "/JizdniRady/" + number + "a.bmp";
  return "Linky/" + number + "/" + path;
}

}  // namespace kz
