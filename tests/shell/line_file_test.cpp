// Line 20's file as the data tree ships it holds the line the game drives:
// the stops, shifts and level texts, and every row of the route tables. A
// damaged copy of it is refused with one message naming the line at fault.
#include "shell/line_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/shell_fixture.h"
#include "toolkit/assets.h"
#include "toolkit/errors.h"
#include "world/route_tables.h"

namespace kz::testing {
namespace {

namespace fs = std::filesystem;

// Loaded on the first call and shared by the tests that follow, which only read it. The store
// lives just as long as the loading, while the line stays until the program ends. If loading
// throws, the static stays unset, so the next call tries again and that test fails too.
const LineFile& line20() {
  static const LineFile line = [] {
    AssetStore store(KZ_DATA_DIR "/");
    return loadLineFile(store, kLine20File);
  }();
  return line;
}

// The file's bytes as they are on disk. Binary mode keeps the line ends untranslated, so the
// damage below is cut into the same text the parser gets. An unopened file gives an empty string,
// which the first search in the damage test then reports.
std::string line20Text() {
  std::ifstream in(fs::path(KZ_DATA_DIR) / kLine20File, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LineFile20, HoldsTheLineItsStopsAndShifts) {
  const LineFile& l = line20();
  EXPECT_EQ(l.number, 20);
  EXPECT_EQ(l.name, "Zdiby – Klutovely");
  EXPECT_EQ(l.direction, "SMĚR: Klutovely");
  EXPECT_EQ(l.turnedRound, "SMĚR: Zdiby");
  EXPECT_EQ(l.terminusAnnouncement, "Konečná zastávka. Prosíme, vystupte.");
  EXPECT_EQ(l.terminusPeople, route::kTerminus.people);

  // The information label's text once each stop is the next, as the end of a
  // closing writes it; the first is what the shift's set-up writes.
  const std::array<std::string_view, kLine20Stops> information{
      "ZDIBY",           "Šimice",         "Hradbařov",        "Hradbařov sever", "Polná",
      "Na statku",       "Výzkumný ústav", "Slavkovo náměstí", "HYPERNOVA",       "Restaurace U Kafků",
      "Centrální banka", "U divadla",      "Zámeček",          "Nábřeží",         "Stromovka",
      "Olšanská",        "Loděnice",       "Vyhlídka",         "Mezi lesy",       "Klutovely točna"};
  // The length is asserted before the loop because the loop indexes kLine20 and the information
  // texts with the same i.
  ASSERT_EQ(l.stops.size(), std::size(kLine20));
  for (std::size_t i = 0; i < l.stops.size(); ++i) {
    const LineFileStop& s = l.stops[i];
    const LineStop& d = kLine20[i];
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.name, d.name);
    EXPECT_EQ(s.distance, d.distance);
    EXPECT_EQ(s.style, d.style);
    // The file holds the design's map point, the game the marker's corner drawn for it: 7 to the
    // left and 5 up. Zdiby at 487, 262 gives 480, 257. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ((MapMarker{s.mapX - 10 + 3, s.mapY - 6 + 1}), mapMarker(d));
    EXPECT_EQ(s.minute, d.minute);
    EXPECT_EQ(s.information, information[i]);
    // Built from the design's name, not from the information text: the ninth stop is shown as
    // HYPERNOVA but announced as Hypernova.
    EXPECT_EQ(s.announcement, "Příští zastávka: " + std::string(d.name) + ".");
    // Only the closing that ends shifts 1 and 2 is applauded.
    EXPECT_EQ(s.applause, i + 1 == 8);
    // The route's stop rows are read only for stops before the last one, here i from 0 to 18. The
    // last stop has its own record, kTerminus, so a lookup by i must not run on to it.
    if (i + 1 < l.stops.size()) {
      const route::StopRow& r = route::kStops[i];
      EXPECT_EQ(s.plate, r.name);
      EXPECT_EQ(s.waiting, (LineDraw{r.waiting.range, r.waiting.base}));
      EXPECT_EQ(s.pedestrian, (LineDraw{r.pedestrian.range, r.pedestrian.base}));
    } else {
      EXPECT_EQ(s.plate, route::kTerminus.name);
      // The style was already compared with kLine20 above, so this also holds the two tables to
      // each other at the last stop.
      EXPECT_EQ(s.style, route::kTerminus.style);
      // A value-initialised draw is what a "-" in the file's column reads as; nobody waits or
      // crosses at the terminus.
      EXPECT_EQ(s.waiting, LineDraw{});
      EXPECT_EQ(s.pedestrian, LineDraw{});
    }
  }

  // A store of its own, since the one line20() loaded from is gone; it reads the campaign's level
  // texts.
  AssetStore store(KZ_DATA_DIR "/");
  ASSERT_EQ(l.shifts.size(), std::size(kMissions));
  for (std::size_t i = 0; i < l.shifts.size(); ++i) {
    const LineShift& s = l.shifts[i];
    const Mission& m = kMissions[i];
    SCOPED_TRACE(s.number);
    EXPECT_EQ(s.number, m.number);
    EXPECT_EQ(s.variant, m.line);
    EXPECT_EQ(s.model, m.model);
    EXPECT_EQ(s.startHour, m.startHour);
    EXPECT_EQ(s.lastStop, m.lastStop);
    // The campaign's text of the shift ends with the file's lines, under the
    // heading the generator writes from the table.
    const std::vector<std::string> shipped = store.textLines("Data/LEVEL" + std::to_string(m.number) + ".txt");
    // Strictly more lines than the shift's text, since a heading has to come first. This also
    // keeps the iterator below inside the vector and makes shipped[0] exist.
    ASSERT_GT(shipped.size(), s.text.size());
    // Only the tail is compared: with five lines shipped and two in the line's file, elements 3
    // and 4 must match. What stands between the heading and the tail is not looked at.
    EXPECT_EQ(std::vector<std::string>(shipped.end() - static_cast<std::ptrdiff_t>(s.text.size()), shipped.end()),
              s.text);
    EXPECT_EQ(shipped[0], "SMĚNA " + std::to_string(m.number));
  }
}

// Each table's length is asserted before its loop, so no index runs past the shorter side, and a
// row missing from the file shows up as a wrong count rather than as a string of shifted rows.
TEST(LineFile20, HoldsEveryRowOfTheRoute) {
  const LineFile& l = line20();
  ASSERT_EQ(l.signs.size(), std::size(route::kSigns));
  for (std::size_t i = 0; i < l.signs.size(); ++i) {
    EXPECT_EQ(l.signs[i].distance, route::kSigns[i].d);
    EXPECT_EQ(l.signs[i].picture, route::kSigns[i].picture);
    EXPECT_EQ(l.signs[i].limit, route::kSigns[i].limit);
  }
  ASSERT_EQ(l.junctions.size(), std::size(route::kJunctions));
  for (std::size_t i = 0; i < l.junctions.size(); ++i) {
    EXPECT_EQ(l.junctions[i].distance, route::kJunctions[i].d);
    EXPECT_EQ(l.junctions[i].horn, route::kJunctions[i].horn);
  }
  ASSERT_EQ(l.road.size(), std::size(route::kRoad));
  for (std::size_t i = 0; i < l.road.size(); ++i) {
    const route::RoadRow& r = route::kRoad[i];
    EXPECT_EQ(l.road[i].lower, r.lower);
    EXPECT_EQ(l.road[i].upper, r.upper);
    EXPECT_EQ(l.road[i].picture, r.picture);
    // Compared as integers, so the match rests on the values of the enumerators on both sides.
    // Reordering either list breaks this check even when the names still agree.
    EXPECT_EQ(static_cast<int>(l.road[i].extra), static_cast<int>(r.extra));
  }
  // The start tiles are held against the design's table in landscape.h, while the stages below are
  // held against the route's own rows.
  ASSERT_EQ(l.startTiles.size(), std::size(kLineStartTiles));
  for (std::size_t i = 0; i < l.startTiles.size(); ++i) {
    EXPECT_EQ(l.startTiles[i].picture, kLineStartTiles[i].picture);
    EXPECT_EQ(l.startTiles[i].width, kLineStartTiles[i].width);
    EXPECT_EQ(l.startTiles[i].x, kLineStartTiles[i].x);
  }
  // The six landscape tiles, numbered as the file numbers them.
  const route::Tile tiles[] = {&Controls::Krajina1, &Controls::Krajina2, &Controls::Krajina3,
                               &Controls::Krajina4, &Controls::Krajina5, &Controls::Krajina6};
  ASSERT_EQ(l.stages.size(), std::size(route::kLandscape));
  for (std::size_t i = 0; i < l.stages.size(); ++i) {
    const LineStage& s = l.stages[i];
    const route::LandscapeRow& r = route::kLandscape[i];
    SCOPED_TRACE(s.stage);
    EXPECT_EQ(s.stage, r.stage);
    // The file counts tiles from 1 and the array from 0: stage 4 watches tile 3, which is
    // tiles[2], Krajina3. The comparison is between pointers to members, so it tells which control
    // is meant, not what that control holds.
    EXPECT_EQ(tiles[s.watched - 1], r.watched);
    EXPECT_EQ(tiles[s.placed - 1], r.placed);
    EXPECT_EQ(s.x, r.x);
    EXPECT_EQ(s.width, r.width);
    EXPECT_EQ(s.picture, r.picture);
    EXPECT_EQ(s.sound, r.sound);
  }
  // Neither value is written in the file; both follow from its last landscape row, as the small
  // line further down shows with a single row.
  EXPECT_EQ(l.lastStage(), route::kLastStage);
  EXPECT_EQ(tiles[l.lastStageWatched() - 1], route::kLastStageWatched);
}

// A line of its own, the least the format takes: two stops, one shift.
// Line 7 as the data tree ships it: a town line of its own beside line 20,
// with stops close together, more junctions, a level crossing, other limits
// and three shifts that end at stops of the line.
TEST(LineFile7, IsATownLineOfThreeShifts) {
  AssetStore store(KZ_DATA_DIR "/");
  const LineFile l = loadLineFile(store, "Data/Linka7.txt");
  EXPECT_EQ(l.number, 7);
  EXPECT_EQ(l.name, "Nádraží – Výsluní");
  EXPECT_EQ(l.direction, "SMĚR: Výsluní");
  EXPECT_EQ(l.turnedRound, "SMĚR: Nádraží");

  const char* names[] = {"Nádraží",          "Pošta",       "Zahradní", "Tržnice",      "Nemocnice",
                         "U Zlaté konvice",  "Sklářské náměstí", "Na Přejezdu", "Sklárna",  "Pod Kalvárií",
                         "Sokolovna",        "Školní",      "Sídliště Výsluní", "Výsluní"};
  // Asserted first, because the loop reads names[i] and the later checks pick stops 6 and 7 by
  // index.
  ASSERT_EQ(l.stops.size(), std::size(names));
  for (std::size_t i = 0; i < l.stops.size(); ++i) {
    EXPECT_EQ(l.stops[i].name, names[i]);
    EXPECT_EQ(l.stops[i].announcement, "Příští zastávka: " + std::string(names[i]) + ".");
  }
  // Shorter than line 20 and denser: stops and junctions come closer.
  const LineFile& twenty = line20();
  const auto perStop = [](const LineFile& f) { return f.stops.back().distance / std::ssize(f.stops); };
  EXPECT_LT(l.stops.back().distance, twenty.stops.back().distance / 2);
  // The tighter of the two length checks: the average must stay below 1625, so with 14 stops the
  // line has to end before 22750, where the check above would allow anything below 32500.
  EXPECT_LT(perStop(l), perStop(twenty) / 2);
  EXPECT_LT(l.stops.back().distance / std::ssize(l.junctions),
            twenty.stops.back().distance / std::ssize(twenty.junctions) * 2 / 3);
  // The town's limits: no open road, thirty through the centre.
  std::set<int> limits;
  // The set drops repeats and order, so signs may be added or moved as long as the limits in use
  // stay these three.
  for (const LineSign& s : l.signs) limits.insert(s.limit);
  EXPECT_EQ(limits, (std::set<int>{30, 50, 80}));
  // The level crossing: the train runs on the stretch where Na Přejezdu stands.
  const std::int32_t crossing = l.stops[7].distance;
  EXPECT_TRUE(std::any_of(l.road.begin(), l.road.end(), [&](const LineRoad& r) {
    return r.extra == LineRoadExtra::Train && r.lower < crossing && crossing < r.upper;
  }));

  ASSERT_EQ(l.shifts.size(), 3u);
  // Counted from 1 as in the shifts' rows: 7 is Sklářské náměstí, 12 Školní and 14 Výsluní, the
  // end of the line.
  const int lastStops[] = {7, 12, 14};
  for (std::size_t i = 0; i < l.shifts.size(); ++i) {
    SCOPED_TRACE("shift " + std::to_string(i + 1));
    EXPECT_EQ(l.shifts[i].lastStop, lastStops[i]);
    EXPECT_FALSE(l.shifts[i].text.empty());
  }
  EXPECT_TRUE(l.stops[6].applause);  // the first shift ends on the square
}

// The text also tries what the format tolerates: a byte order mark, a comment, CRLF beside plain
// LF, an indented row and a section with no rows. It still has to keep the rules the damage table
// lists. The stops at 10 and 1400 are 1390 apart, above the least gap of 1315, and both are
// multiples of 5.
constexpr std::string_view kSmallLine =
    "\xEF\xBB\xBF# a test line\r\n"
    "[linka]\r\n"
    "cislo | 3\n"
    "nazev | Dolní – Horní\n"
    "smer | SMĚR: Horní\n"
    "zpet | SMĚR: Dolní\n"
    "hlaseni-konecna | Konečná.\n"
    "lide-konecna | Zastavka/People0.bmp\n"
    "[zastavky]\n"
    "  Dolní | Dolní | DOLNÍ | 10 | 1 | 2+0 | - | 5 | 6 | 0 | ne | Příští zastávka: Dolní.\n"
    "Horní | Horní konečná | Horní | 1400 | 3 | - | - | 7 | 8 | 2 | ano | Příští zastávka: Horní.\n"
    "[znacky]\n"
    "[krizovatky]\n"
    "500 | -\n"
    "[silnice]\n"
    "0 | 2000 | Silnice/Silnice1.bmp | prace\n"
    "[krajina-zacatek]\n"
    "Maps/Map1.bmp | 464 | 0\n"
    "Maps/Les1.bmp | 1300 | 414\n"
    "[krajina]\n"
    "3 | 2 | 5 | 900 | 97 | Maps/Strom.bmp | -\n"
    "[smeny]\n"
    "1 | 3 | Kar. Renault | 6 | 2\n"
    "[texty]\n"
    "1 | Krátká jízda.\n"
    "1 |\n";

TEST(LineFile, ReadsAnyLineThatKeepsTheRules) {
  // Parsed from memory, so no data tree is needed; none of the pictures the text names has to
  // exist for this.
  const LineFile l = parseLineFile("malá.txt", kSmallLine);
  EXPECT_EQ(l.number, 3);
  ASSERT_EQ(l.stops.size(), 2u);
  EXPECT_EQ(l.stops[0].name, "Dolní");
  // "2+0" is the range followed by the base.
  EXPECT_EQ(l.stops[0].waiting, (LineDraw{2, 0}));
  EXPECT_TRUE(l.stops[1].applause);
  EXPECT_TRUE(l.signs.empty());
  ASSERT_EQ(l.junctions.size(), 1u);
  EXPECT_EQ(l.junctions[0].horn, "");
  EXPECT_EQ(l.road[0].extra, LineRoadExtra::RoadWorks);
  // The only landscape row is stage 3, which watches tile 2 and places tile 5. The last stage is
  // the one after it, 4, and it watches the tile that row placed, 5.
  EXPECT_EQ(l.lastStage(), 4);
  EXPECT_EQ(l.lastStageWatched(), 5);
  ASSERT_EQ(l.shifts.size(), 1u);
  EXPECT_EQ(l.shifts[0].model, BusModel::KarRenault);
  // A text row with nothing after the bar is kept as an empty line, not dropped.
  EXPECT_EQ(l.shifts[0].text, (std::vector<std::string>{"Krátká jízda.", ""}));
}

struct Damage {
  std::string_view find, replace;  // the first `find` of line 20's file becomes `replace`
  std::string_view at;             // the message names the line holding this; empty: the last line
  // The message between the line number and the closing full stop; the test adds both ends.
  std::string_view what;
};

// clang-format off
const Damage kDamages[] = {
    {"Šimice               | Šimice             | Šimice             |       3500",
     "Šimice               | Šimice             | Šimice             |       9000",
     "Hradbařov            |", "zastávka „Hradbařov“ musí ležet dál než předchozí (9000)"},
    {"|       3500 |", "|       3502 |", "|       3502 |", "zastávka „Šimice“ leží na 3502, autobus ji najde jen na násobku 5"},
    {"|       8000 |", "|       4810 |", "|       4810 |", "zastávka „Hradbařov“ musí ležet aspoň 1315 za předchozí (3500)"},
    {"287 |      9 |", "287 |      2 |", "287 |      2 |", "minuta zastávky „Hypernova“ je dřív než u předchozí (8)"},
    {"262 |      0 |", "262 |      1 |", "262 |      1 |", "první zastávka má minutu 0"},
    {"|    2 | -        | -         |    112", "|    2 | 3+1      | -         |    112", "Klutovely konečná",
     "konečná zastávka nemá čekající ani chodce (-)"},
    {"| Klutovely konečná  |", "| Klutov konečná  |", "Klutov konečná", "cedule „Klutov konečná“ nenese název zastávky"},
    {"| HYPERNOVA ", "| HYPERMARKET ", "HYPERMARKET", "informace „HYPERMARKET“ nenese název zastávky"},
    {"|    1 | 12+2 ", "|    4 | 12+2 ", "|    4 | 12+2 ", "styl musí být od 1 do 3, ne 4"},
    {"|    1 | 12+2 ", "|    1 | 12 ", "|    1 | 12 ", "čekající se píše rozsah+základ (např. 12+5) nebo -, ne „12“"},
    {"| ne      | Příští zastávka: Polná.", "| možná   | Příští zastávka: Polná.", "možná",
     "potlesk je ano nebo ne, ne „možná“"},
    {"        5500 | Silnice/Znacka100.bmp", "        2500 | Silnice/Znacka100.bmp", "        2500",
     "značka musí stát dál než předchozí (3000)"},
    {"Silnice/Znacka80.bmp  | 80", "Silnice/Znacka80.bmp  | 8O", "8O", "rychlost není celé číslo: „8O“"},
    {"        3000 | Silnice/Znacka80.bmp  | 80", "        3000 | Silnice/Znacka80.bmp", "        3000 |",
     "počet sloupců je 2, oddíl [znacky] jich chce 3 (vzdálenost | obrázek | rychlost)"},
    {"        9000 | -", "        4000 | -", "        4000 | -", "křižovatka musí ležet dál než předchozí (5000)"},
    {"  10000 | 13000", "   9000 | 13000", "   9000 | 13000", "úsek silnice začíná před koncem předchozího (10000)"},
    {"| Silnice/Silnice1.bmp | -", "| Silnice/Silnice1.bmp | most", "most", "navíc je vlak, prace nebo -, ne „most“"},
    {"     10 |       3", "     11 |       3", "     11 |       3", "etapa má být 10"},
    {"      4 |       3 |       4", "      4 |       2 |       4", "      4 |       2 |       4",
     "hlídaný díl má být 3, kladený etapou před ní"},
    {"      5 |       4 |       5", "      5 |       4 |       4", "      5 |       4 |       4",
     "kladený díl musí být jiný než hlídaný"},
    {"| Karosa B731     |       8 | 8", "| Karosa B731     |       8 | 21", "8 | 21",
     "poslední zastávka 21 je za koncem linky (20 zastávek)"},
    {"      2 | 20X", "      3 | 20X", "      3 | 20X", "směna má číslo 2 (směny jdou po sobě od 1)"},
    {"Karosa B951", "Karosa B952", "Karosa B952",
     "neznámý vůz „Karosa B952“ (hra zná Karosa B731, Karosa B732, Kar. Renault, Karosa B951, Irisbus Citelis)"},
    {"9 | Hodně štěstí!", "10 | Hodně štěstí!", "10 | Hodně", "směna musí být od 1 do 9, ne 10"},
    {"zpet             | SMĚR: Zdiby", "smer             | SMĚR: Zdiby", "smer             | SMĚR: Zdiby",
     "klíč „smer“ je v oddílu [linka] dvakrát"},
    {"zpet             | SMĚR: Zdiby\n", "", "[linka]", "v oddílu [linka] chybí klíč „zpet“"},
    {"cislo            | 20", "linka            | 20", "linka  ", "neznámý klíč „linka“ v oddílu [linka]"},
    {"[texty]", "[textt]", "[textt]", "neznámý oddíl [textt]"},
    {"[krajina-zacatek]\n# obrázek        | šířka | x\nMaps/Map1.bmp    |   464 |   0\nMaps/Les1.bmp    |  1300 | 414\n",
     "", "", "chybí oddíl [krajina-zacatek]"},
    {"Maps/Les1.bmp    |  1300 | 414\n", "Maps/Les1.bmp    |  1300 | 414\nMaps/Les2.bmp    |  1300 | 414\n",
     "Maps/Les2.bmp    |", "na začátku krajiny jsou právě dva díly"},
    {"[smeny]", "[silnice]", "[silnice]\n# směna", "oddíl [silnice] je v souboru podruhé (poprvé na řádku 83)"},
    {"# Linka 20", "cislo | 20\n# Linka 20", "cislo | 20", "řádek před prvním oddílem"},
    {"Šimice               |", "\xC5imice               |", "imice               |", "text není v UTF-8"},
};
// clang-format on

int lineOf(std::string_view text, std::string_view what) {
  // An empty `what` asks for the last line. One final newline is dropped first, so that "a\nb\n"
  // counts as two lines and not three.
  if (what.empty()) {
    std::string_view t = text;
    if (t.ends_with('\n')) t.remove_suffix(1);
    return static_cast<int>(std::count(t.begin(), t.end(), '\n')) + 1;
  }
  // The line where the first match begins: the newlines before it, plus one. Where a text occurs
  // twice, the row must search for something longer. "[silnice]\n# směna" finds the second such
  // heading, since the first is followed by something else.
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string_view::npos) << what;
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// Every row damages a fresh copy of the good text, so no damage carries over to the next. The
// whole message is compared, which pins the wording, the line number and which rule is reported
// first.
TEST(LineFile, RefusesADamagedFileWithOneMessageNamingTheLine) {
  const std::string good = line20Text();
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.what);
    std::string text = good;
    const std::size_t at = text.find(d.find);
    // Fatal, since there is nothing to replace without a match; a change to the shipped file that
    // removes the searched text ends the test here.
    ASSERT_NE(at, std::string::npos) << d.find;
    text.replace(at, d.find.size(), d.replace);
    // The line is counted in the damaged text, after the replacement, because some rows add or
    // remove lines and the parser counts what it is given.
    const std::string expected =
        "Soubor linky Linka.txt, řádek " + std::to_string(lineOf(text, d.at)) + ": " + std::string(d.what) + ".";
    try {
      parseLineFile("Linka.txt", text);
      // Reached only when the parser throws nothing. The failure is not fatal, so the remaining
      // rows still run.
      ADD_FAILURE() << "accepted";
    } catch (const GameError& e) {
      EXPECT_EQ(e.what(), expected);
    }
  }
}

TEST(LineFile, SaysWhenTheFileCannotBeRead) {
  // The process number keeps test runs going on at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("kz-line-file-" + std::to_string(::getpid()));
  // This also creates Data itself, which the overlong file below is written into.
  fs::create_directories(dir / "Data" / "Linka20.txt");  // a directory where the file should be
  AssetStore store(dir.string() + "/");
  // Turns the outcome into a string, so an unexpected success reads as "accepted" in the
  // comparison. Only GameError is caught; any other exception fails the test.
  const auto messageOf = [&](std::string_view path) {
    try {
      loadLineFile(store, path);
    } catch (const GameError& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  // Nothing of this name was created, so this is the missing file; the directory in the next check
  // has to give the same message.
  EXPECT_EQ(messageOf("Data/Linka7.txt"), "Cannot open file Data/Linka7.txt");
  EXPECT_EQ(messageOf(kLine20File), "Cannot open file Data/Linka20.txt");
  std::string many;
  // The <= writes one line more than the limit: with 10000 allowed there are 10001, and the
  // message names the first line too many. Lines holding only a comment count as well.
  for (std::size_t i = 0; i <= AssetStore::kMaxTextLines; ++i) many += "#\n";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is loaded.
  std::ofstream(dir / "Data" / "Dlouha.txt") << many;
  EXPECT_EQ(messageOf("Data/Dlouha.txt"), "Soubor linky Data/Dlouha.txt, řádek 10001: soubor má víc než 10000 řádků.");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kz::testing

namespace kz::test {
namespace {

// The game drives the line its data tree's file writes; a file it cannot
// drive is said once and line 20 as the program holds it plays.
class LineFromTheTree : public ShellTest {
 protected:
  fs::path lineFile() const { return data.path() / "Data" / "Linka20.txt"; }
  // The dereference needs the file to be there, so the tests take the text before they write over
  // or remove it.
  std::string shipped() const { return *fileBytes(lineFile()); }
};

// The first `find` of the text becomes `replace`.
std::string changed(std::string text, std::string_view find, std::string_view replace) {
  const std::size_t at = text.find(find);
  // Not fatal, because a function that returns a value cannot use ASSERT. The text then comes back
  // unchanged, as replace() would throw at npos.
  EXPECT_NE(at, std::string::npos) << find;
  return at == std::string::npos ? text : text.replace(at, find.size(), replace);
}

TEST_F(LineFromTheTree, TheGameDrivesTheLineItsFileWrites) {
  // The new text still carries the stop's name, as the parser demands of the information column;
  // some other word would have the file refused.
  std::string text = changed(shipped(), "| ZDIBY              |", "| ZDIBY NÁDRAŽÍ      |");
  // The first row with this bus and hour is shift 1, the one started below. The file is in place
  // before start(), so that the game finds it when it begins.
  putFile(lineFile(), changed(text, "| Karosa B731     |       8 |", "| Karosa B731     |       6 |"));
  start("1\r\n");
  startMission(1);
  // No message means the file was accepted. With the built-in line the checks below would find
  // ZDIBY and 08 instead.
  EXPECT_TRUE(session->errors().drain().empty());
  EXPECT_EQ(c().labInformace->caption(), "ZDIBY NÁDRAŽÍ");
  EXPECT_EQ(c().labHodiny->caption(), "06");
  // The planned hour follows the changed start hour, since shift 1 arrives at minute 8 of the same
  // hour.
  EXPECT_EQ(c().labHodinyPlan->caption(), "06");
}

TEST_F(LineFromTheTree, AFileTheGameCannotDriveIsSaidAndTheBuiltInLinePlays) {
  const std::string whole = shipped();
  // The shipped file without shift 9's row and texts. Its shifts still run on from 1, so it parses
  // as a line; it is refused only because the campaign needs nine shifts.
  std::string eightShifts;
  for (std::size_t at = 0; at < whole.size();) {
    const std::size_t end = whole.find('\n', at) + 1;
    const std::string_view line = std::string_view(whole).substr(at, end - at);
    if (!line.starts_with("      9 | 20") && !line.starts_with("9 |")) eightShifts += line;
    at = end;
  }
  struct Case {
    // Nothing here stands for a tree without the file, which is also what lets the check on the
    // message's ending pass over this case.
    std::optional<std::string> file;
    std::string message;  // a prefix of the one message
  } cases[] = {
      {std::nullopt, "Cannot open file Data/Linka20.txt"},
      {whole.substr(0, whole.size() / 2), "Soubor linky Data/Linka20.txt, řádek "},
      {eightShifts, "Soubor linky Data/Linka20.txt: kampaň jezdí devět směn po dvaceti zastávkách, linka v souboru "
                    "má 8 směn a 20 zastávek; hraje se linka 20 vestavěná ve hře."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    putFile(lineFile(), k.file);
    start("1\r\n");
    const std::vector<std::string> told = session->errors().drain();
    // Exactly one message, asserted before told[0] is read.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].starts_with(k.message)) << told[0];
    EXPECT_TRUE(!k.file || told[0].ends_with("linka 20 vestavěná ve hře.")) << told[0];
    startMission(1);
    // The built-in line shows in the shipped values of shift 1: the first stop's text and the
    // start hour 8.
    EXPECT_EQ(c().labInformace->caption(), "ZDIBY");
    EXPECT_EQ(c().labHodiny->caption(), "08");
    putFile(lineFile(), whole);
  }
}

}  // namespace
}  // namespace kz::test
