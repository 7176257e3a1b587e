// The generated data tree and built-in pictures: every file the game reads is
// there, decodes with the game's own decoders and has the design's size;
// see-through pictures have hard edges against magenta; the buses take their
// door and wheel pictures where mission set-up lays them; the landscape
// pieces share one sky; sounds and texts are well formed; and the generator
// gives the same bytes every time.
//
// Compile definitions: KZ_DATA_DIR and KZ_BUILTIN_DIR (the generated trees),
// KZ_ASSETGEN (the generator, for the repeatability and line tests) and
// KZ_TEST_LINE (a small line file of four stops).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "shell/line_file.h"
#include "toolkit/codec.h"
#include "toolkit/image.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class Root { Data, Builtin };

fs::path pathOf(Root root, const std::string& rel) {
  return fs::path(root == Root::Data ? KZ_DATA_DIR : KZ_BUILTIN_DIR) / rel;
}

kz::Image load(Root root, const std::string& rel) {
  const auto bytes = readFile(pathOf(root, rel));
  return rel.ends_with(".jpg") ? kz::codec::decodeJpeg(bytes) : kz::codec::decodeBmp(bytes);
}

std::string textOf(const fs::path& p) {
  const auto bytes = readFile(p);
  return {bytes.begin(), bytes.end()};
}

// A line file as the game reads it.
kz::LineFile lineOf(const fs::path& file) { return kz::parseLineFile(file.string(), textOf(file)); }

// The width of Maps/MapN.bmp as line 20's file lays it.
int mapPieceWidth(int n) {
  static const kz::LineFile line = lineOf(pathOf(Root::Data, "Data/Linka20.txt"));
  const std::string picture = "Maps/Map" + std::to_string(n) + ".bmp";
  for (const kz::LineTile& t : line.startTiles)
    if (t.picture == picture) return t.width;
  for (const kz::LineStage& t : line.stages)
    if (t.picture == picture) return t.width;
  return 0;
}

// What a line other than 20 has of its own under Linky/<N>/: its map,
// timetable, platform, its shifts' and the oncoming buses with its board,
// shift pictures and texts, the landscape pieces its
// file names there, and its announcements when the voice made line 20's.
std::set<std::string> ownFilesOf(const kz::LineFile& line) {
  const std::string own = "Linky/" + std::to_string(line.number) + "/";
  std::set<std::string> out{own + "Textures/Mapa.bmp", own + "JizdniRady/" + std::to_string(line.number) + "a.bmp",
                            own + "Zastavka/Stanice3.bmp", own + "Zastavka/Stanice3a.bmp"};
  for (int k = 1; k <= 5; ++k) out.insert(own + "Doprava/AutobusMHD" + std::to_string(k) + ".bmp");
  for (const kz::LineShift& s : line.shifts) {
    for (int l = 0; l < 5; ++l) out.insert(own + kz::busModel(s.model).liveryStem + std::to_string(l) + ".bmp");
    char mise[32];
    std::snprintf(mise, sizeof mise, "Textures/Mise/%03d.jpg", s.number);
    out.insert(own + mise);
    out.insert(own + "Data/LEVEL" + std::to_string(s.number) + ".txt");
  }
  for (const kz::LineTile& t : line.startTiles)
    if (t.picture.starts_with(own)) out.insert(t.picture);
  for (const kz::LineStage& t : line.stages)
    if (t.picture.starts_with(own)) out.insert(t.picture);
  if (fs::exists(pathOf(Root::Data, "Zvuky/Hlaseni/Konecna.wav"))) {
    for (std::size_t n = 1; n <= line.stops.size(); ++n) {
      char wav[40];
      std::snprintf(wav, sizeof wav, "Zvuky/Hlaseni/Zastavka%02zu.wav", n);
      out.insert(own + wav);
    }
    out.insert(own + "Zvuky/Hlaseni/Konecna.wav");
  }
  return out;
}

// The lines other than 20 whose files the tree holds.
std::vector<kz::LineFile> otherLines() {
  std::vector<kz::LineFile> out;
  for (const auto& e : fs::directory_iterator(pathOf(Root::Data, "Data")))
    if (const std::string name = e.path().filename().string(); name.starts_with("Linka") && name != "Linka20.txt")
      out.push_back(lineOf(e.path()));
  return out;
}

// ---------------------------------------------------------------------------
// Every picture: where it lives, its size, and whether a see-through control
// shows it.

struct Pic {
  Root root;
  std::string path;
  int width, height;
  bool seeThrough;
  bool mayBeEmpty = false;  // People0: the empty stop
};
// Test output names the file, not the bytes of the case.
void PrintTo(const Pic& p, std::ostream* os) { *os << p.path; }

void range(std::vector<Pic>& t, const std::string& stem, int first, int last, const std::string& suffix, int w, int h,
           bool st) {
  for (int n = first; n <= last; ++n) t.push_back({Root::Data, stem + std::to_string(n) + suffix, w, h, st});
}

std::vector<Pic> pictures() {
  std::vector<Pic> t = {
      {Root::Data, "Textures/PanelHorni.bmp", 617, 57, false},
      {Root::Data, "Textures/PanelDolni.bmp", 809, 41, false},
      {Root::Data, "Textures/MainMenu.bmp", 800, 605, false},
      {Root::Data, "Textures/Mapa.bmp", 505, 401, false},
      {Root::Data, "JizdniRady/20a.bmp", 393, 489, false},
      {Root::Data, "Maps/Les1.bmp", 1300, 265, true},
      {Root::Data, "Maps/Les2.bmp", 1300, 265, true},
      {Root::Data, "Maps/Strom.bmp", 97, 265, true},
      {Root::Data, "Silnice/Krizovatka.bmp", 218, 316, true},
      {Root::Data, "Silnice/Znacka30.bmp", 33, 65, true},
      {Root::Data, "Silnice/Znacka50.bmp", 33, 65, true},
      {Root::Data, "Silnice/Znacka80.bmp", 33, 65, true},
      {Root::Data, "Silnice/Znacka100.bmp", 33, 65, true},
      {Root::Data, "Doprava/AutoP.bmp", 120, 65, true},
      {Root::Builtin, "Vlak.bmp", 900, 60, true},
      {Root::Builtin, "Krizovatka.bmp", 218, 316, true},
      {Root::Builtin, "Chodec.bmp", 26, 71, true},
      {Root::Builtin, "Chodec4.bmp", 31, 71, true},
      {Root::Builtin, "Semafor.bmp", 19, 58, true},
      {Root::Builtin, "Oznaceni.bmp", 410, 26, false},
      {Root::Builtin, "Znacka.bmp", 33, 65, true},
      {Root::Builtin, "Auto.bmp", 116, 65, true},
      {Root::Builtin, "Dvere.bmp", 55, 82, true},
      {Root::Builtin, "Kolo.bmp", 37, 37, true},
      {Root::Builtin, "Kampan.jpg", 500, 399, false},
      {Root::Builtin, "Image3.bmp", 396, 105, true},
      {Root::Builtin, "Image4.bmp", 177, 176, false},
      {Root::Builtin, "Image5.jpg", 800, 98, false},
      {Root::Builtin, "Image6.jpg", 170, 150, false},
      {Root::Builtin, "Image7.jpg", 225, 150, false},
      {Root::Builtin, "Image8.jpg", 225, 150, false},
      {Root::Builtin, "Image9.jpg", 225, 150, false},
      // Button glyphs: the bottom-left colour is left out on the button face.
      {Root::Builtin, "GlyphKonec.bmp", 67, 25, true},
      {Root::Builtin, "GlyphMenu.bmp", 67, 25, true},
      {Root::Builtin, "GlyphKurs.bmp", 67, 25, true},
      {Root::Builtin, "GlyphMapa.bmp", 67, 25, true},
      {Root::Builtin, "GlyphZpet.bmp", 153, 33, true},
      // The help lamps: the door lamp over the lower strip, the junction ahead.
      {Root::Builtin, "LampaDvere.bmp", 48, 41, false},
      {Root::Builtin, "LampaSemaforA.bmp", 18, 53, false},
      {Root::Builtin, "LampaSemaforB.bmp", 18, 53, false},
      {Root::Builtin, "LampaSemaforC.bmp", 18, 53, false},
      // The drive aids: the limit in the speedometer's pocket, the door zone
      // on the kerb, the stand marker and the bus's stop line.
      {Root::Builtin, "Limit30.bmp", 36, 37, false},
      {Root::Builtin, "Limit50.bmp", 36, 37, false},
      {Root::Builtin, "Limit80.bmp", 36, 37, false},
      {Root::Builtin, "Limit100.bmp", 36, 37, false},
      {Root::Builtin, "ZonaDveri.bmp", 499, 9, false},
      {Root::Builtin, "StaniVZone.bmp", 17, 60, true},
      {Root::Builtin, "StaniMimo.bmp", 17, 60, true},
      {Root::Builtin, "StopCara.bmp", 8, 38, false},
  };
  for (int n = 1; n <= 9; ++n) {
    t.push_back({Root::Data, "Textures/Mise/00" + std::to_string(n) + ".jpg", 500, 399, false});
    t.push_back({Root::Builtin, "GlyphLevel" + std::to_string(n) + ".bmp", 81, 25, true});
    t.push_back({Root::Builtin, "GlyphLevel" + std::to_string(n) + "Zamceno.bmp", 81, 25, true});
  }
  // Each piece as wide as the tile the route shows it in.
  for (int n = 1; n <= 24; ++n)
    t.push_back({Root::Data, "Maps/Map" + std::to_string(n) + ".bmp", mapPieceWidth(n), 265, false});
  range(t, "Textures/Vozy/Kolo", 1, 4, ".bmp", 41, 41, true);
  for (const char* stem : {"KarosaB731/KarosaB731a", "KarosaB732/KarosaB732a", "Renault/KarosaRenaulta",
                           "KarosaB951E/KarosaB951Ea", "Citelis/Citelisa"})
    range(t, std::string("Textures/Vozy/") + stem, 0, 4, ".bmp", 457, 105, true);
  for (auto [stem, w] :
       {std::pair{"Textures/Vozy/KarosaB732/KarosaB732Dvere", 92}, {"Textures/Vozy/Renault/RenaultDvere", 57}}) {
    range(t, stem, 1, 13, ".bmp", w, 81, true);
    t.push_back({Root::Data, std::string(stem) + "Otevreno.bmp", w, 81, true});
    t.push_back({Root::Data, std::string(stem) + "Alarm.bmp", w, 81, true});
  }
  range(t, "Silnice/Silnice", 1, 6, ".bmp", 900, 300, true);
  for (const char* light : {"1a", "1b", "1c", "2a", "2b", "2c"})
    t.push_back({Root::Data, std::string("Silnice/Semafor") + light + ".bmp", 19, 58, true});
  range(t, "Zastavka/Stanice", 1, 3, ".bmp", 289, 133, true);
  range(t, "Zastavka/Stanice", 1, 3, "a.bmp", 289, 133, true);
  range(t, "Zastavka/People", 0, 39, ".bmp", 281, 73, true);
  t[t.size() - 40].mayBeEmpty = true;
  for (const char* side : {"Chodci/ChodecVlevo", "Chodci/ChodecVpravo"}) {
    range(t, side, 1, 5, ".bmp", 25, 73, true);
    range(t, side, 1, 5, "a.bmp", 25, 73, true);
  }
  range(t, "Doprava/Auto", 1, 8, ".bmp", 120, 65, true);
  range(t, "Doprava/AutobusMHD", 1, 5, ".bmp", 405, 120, true);
  return t;
}

const std::vector<std::string> kSounds = {
    "Troubeni1", "Troubeni2",      "Troubeni3",     "Zvony1",      "Zvony2",   "Ptaci1",      "Ptaci2",
    "Ptaci3",    "Vrtani",         "KarosaOpen",    "KarosaClose", "Potlesk",  "KarosaAlarm", "RenaultAlarm",
    "Auta1",     "Auta2",          "Autobus1",      "Policie",     "Tlacitko", "MotorKarosa", "MotorCitelis",
    "Brzda",     "VzduchOtevreni", "VzduchZavreni", "MimoZastavku", "KonecJizdy"};
// The engine loops among them, and the announcements of the 20 stops and of
// the terminus.
const std::vector<std::string> kEngineLoops = {"MotorKarosa", "MotorCitelis"};
std::vector<std::string> announcements() {
  std::vector<std::string> out;
  for (int n = 1; n <= 20; ++n) out.push_back("Hlaseni/Zastavka" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  out.push_back("Hlaseni/Konecna");
  return out;
}

constexpr std::uint32_t kMagenta = 0xFF00FF;

std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

bool nearMagenta(std::uint32_t c) {
  int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return r >= 215 && g <= 40 && b >= 215;
}

class PictureFile : public ::testing::TestWithParam<Pic> {};
class SeeThroughPicture : public ::testing::TestWithParam<Pic> {};

TEST_P(PictureFile, ExistsDecodesAndHasTheDesignsSize) {
  const Pic& p = GetParam();
  ASSERT_TRUE(fs::exists(pathOf(p.root, p.path))) << p.path;
  const kz::Image img = load(p.root, p.path);
  EXPECT_EQ(img.width, p.width);
  EXPECT_EQ(img.height, p.height);
  ASSERT_EQ(img.pixels.size(), static_cast<std::size_t>(img.width) * img.height);
  if (p.path.ends_with(".bmp")) {
    // Our writer's format: 24 bits, uncompressed, stored bottom-up.
    const auto b = readFile(pathOf(p.root, p.path));
    ASSERT_GE(b.size(), 54u);
    auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
    auto i32 = [&](std::size_t at) {
      return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24));
    };
    EXPECT_EQ(u16(28), 24);
    EXPECT_EQ(i32(30), 0);
    EXPECT_GT(i32(22), 0);
  }
}

TEST_P(SeeThroughPicture, HasHardEdgesAgainstMagenta) {
  const Pic& p = GetParam();
  const kz::Image img = load(p.root, p.path);
  ASSERT_GT(img.height, 0);
  ASSERT_EQ(rgb(img.at(0, img.height - 1)), kMagenta) << "the see-through colour is the bottom-left pixel";
  std::size_t drawn = 0, fringe = 0;
  for (std::uint32_t px : img.pixels) {
    std::uint32_t c = rgb(px);
    if (c == kMagenta) continue;
    ++drawn;
    if (nearMagenta(c)) ++fringe;
  }
  EXPECT_EQ(fringe, 0u) << "pinkish pixels would show as a fringe around the sprite";
  if (p.mayBeEmpty) {
    EXPECT_EQ(drawn, 0u);
  } else {
    EXPECT_GT(drawn, img.pixels.size() / 50) << "hardly anything is drawn";
  }
}

std::string caseName(const ::testing::TestParamInfo<Pic>& info) {
  std::string s = (info.param.root == Root::Data ? "data_" : "builtin_") + info.param.path;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

std::vector<Pic> seeThroughPictures() {
  std::vector<Pic> out;
  for (const Pic& p : pictures())
    if (p.seeThrough) out.push_back(p);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Assets, PictureFile, ::testing::ValuesIn(pictures()), caseName);
INSTANTIATE_TEST_SUITE_P(Assets, SeeThroughPicture, ::testing::ValuesIn(seeThroughPictures()), caseName);

// ---------------------------------------------------------------------------
// The buses against their door and wheel places (window coordinates of
// mission set-up, the bus picture lying at 8, 360).

struct Model {
  std::string livery;  // stem, livery number and ".bmp" follow
  std::string door;    // frame 1 of the door family
  int doorW;
  int doorLeft[3], doorTop[3];
  int wheelLeft[2], wheelTop;
};

const Model kModels[] = {
    {"KarosaB731/KarosaB731a", "KarosaB732/KarosaB732Dvere1.bmp", 92, {313, 147, 14}, {378, 378, 378}, {299, 96}, 437},
    {"KarosaB732/KarosaB732a", "KarosaB732/KarosaB732Dvere1.bmp", 92, {326, 160, 27}, {380, 380, 380}, {312, 109}, 438},
    {"Renault/KarosaRenaulta", "Renault/RenaultDvere1.bmp", 57, {387, 215, 45}, {384, 383, 382}, {338, 109}, 437},
    {"KarosaB951E/KarosaB951Ea",
     "KarosaB732/KarosaB732Dvere1.bmp",
     92,
     {300, 148, 23},
     {378, 378, 378},
     {280, 107},
     436},
    {"Citelis/Citelisa", "Renault/RenaultDvere1.bmp", 57, {382, 215, 47}, {382, 382, 382}, {335, 111}, 438},
};

// Of the drawn pixels of an overlay laid at x, y on the bus, the share that
// differ clearly from the bus picture below.
double mismatch(const kz::Image& bus, const kz::Image& over, int x, int y) {
  std::size_t drawn = 0, differ = 0;
  const std::uint32_t key = rgb(over.at(0, over.height - 1));
  for (int oy = 0; oy < over.height; ++oy)
    for (int ox = 0; ox < over.width; ++ox) {
      std::uint32_t c = rgb(over.at(ox, oy));
      int bx = x + ox, by = y + oy;
      if (c == key || bx < 0 || by < 0 || bx >= bus.width || by >= bus.height) continue;
      ++drawn;
      std::uint32_t b = rgb(bus.at(bx, by));
      int d = std::abs(int(c >> 16) - int(b >> 16)) + std::abs(int((c >> 8) & 0xFF) - int((b >> 8) & 0xFF)) +
              std::abs(int(c & 0xFF) - int(b & 0xFF));
      if (d > 60) ++differ;
    }
  return drawn ? double(differ) / drawn : 1.0;
}

TEST(Buses, ShutDoorsAndWheelsLieWhereTheGameLaysTheirPictures) {
  const kz::Image wheel = load(Root::Data, "Textures/Vozy/Kolo1.bmp");
  for (const Model& m : kModels) {
    const kz::Image door = load(Root::Data, "Textures/Vozy/" + m.door);
    ASSERT_EQ(door.width, m.doorW);
    for (int livery = 0; livery < 5; ++livery) {
      const std::string name = "Textures/Vozy/" + m.livery + std::to_string(livery) + ".bmp";
      const kz::Image bus = load(Root::Data, name);
      for (int k = 0; k < 3; ++k)
        EXPECT_LT(mismatch(bus, door, m.doorLeft[k] - 8, m.doorTop[k] - 360), 0.05) << name << " door " << k + 1;
      for (int k = 0; k < 2; ++k)
        EXPECT_LT(mismatch(bus, wheel, m.wheelLeft[k] - 8, m.wheelTop - 360), 0.08) << name << " wheel " << k + 1;
    }
  }
}

TEST(Buses, OpeningDoorsChangeFromFrameToFrame) {
  for (const char* family : {"KarosaB732/KarosaB732Dvere", "Renault/RenaultDvere"}) {
    const std::string stem = std::string("Textures/Vozy/") + family;
    std::vector<kz::Image> frames;
    for (int n = 1; n <= 13; ++n) frames.push_back(load(Root::Data, stem + std::to_string(n) + ".bmp"));
    frames.push_back(load(Root::Data, stem + "Otevreno.bmp"));
    frames.push_back(load(Root::Data, stem + "Alarm.bmp"));
    for (std::size_t k = 1; k < frames.size(); ++k)
      EXPECT_NE(frames[k].pixels, frames[k - 1].pixels) << stem << " picture " << k + 1 << " repeats the one before";
  }
}

// The near side of a stop lies over the bus (window top 416) wherever the bus
// may stand to work its doors: Zastavka1's left anywhere from -99 to 399.
TEST(Stops, TheNearSideLeavesEveryDoorInSightWhereverTheBusStops) {
  constexpr int kTop = 416, kLeftMin = -99, kLeftMax = 399, kDoorH = 81;
  for (int style = 1; style <= 3; ++style) {
    const std::string name = "Zastavka/Stanice" + std::to_string(style) + "a.bmp";
    const kz::Image stop = load(Root::Data, name);
    const std::uint32_t key = rgb(stop.at(0, stop.height - 1));
    for (const Model& m : kModels)
      for (int k = 0; k < 3; ++k) {
        // Columns that some stopping place brings over this door.
        const int c0 = m.doorLeft[k] - kLeftMax, c1 = m.doorLeft[k] + m.doorW - 1 - kLeftMin;
        int covered = 0;
        for (int y = std::max(0, m.doorTop[k] - kTop); y < std::min(stop.height, m.doorTop[k] + kDoorH - kTop); ++y)
          for (int x = std::max(0, c0); x <= std::min(stop.width - 1, c1); ++x) covered += rgb(stop.at(x, y)) != key;
        EXPECT_EQ(covered, 0) << name << " over door " << k + 1 << " of " << m.livery;
      }
  }
}

// The waiting people (window top 472) stand in front of the road tiles and
// the junction (window top 256) wherever the stop comes to lie: in the rows
// of their heads and bodies the street shows only its surfaces, asphalt,
// kerb and paving, never a dark grating or post that would sit on a head.
TEST(Stops, NoStreetFurnitureStandsInTheRowsOfTheWaitingCrowd) {
  const kz::Image crowd = load(Root::Data, "Zastavka/People39.bmp");
  const std::uint32_t key = rgb(crowd.at(0, crowd.height - 1));
  int first = crowd.height, last = -1;
  for (int y = 0; y < crowd.height; ++y)
    for (int x = 0; x < crowd.width; ++x)
      if (rgb(crowd.at(x, y)) != key) first = std::min(first, y), last = std::max(last, y);
  ASSERT_LE(first, last);
  std::vector<std::string> tiles = {"Silnice/Krizovatka.bmp"};
  for (int n = 1; n <= 6; ++n) tiles.push_back("Silnice/Silnice" + std::to_string(n) + ".bmp");
  for (const std::string& name : tiles) {
    const kz::Image tile = load(Root::Data, name);
    int dark = 0;
    for (int y = 472 + first - 256; y <= 472 + last - 256; ++y)
      for (int x = 0; x < tile.width; ++x) {
        const std::uint32_t c = rgb(tile.at(x, y));
        dark += (299 * (c >> 16) + 587 * ((c >> 8) & 0xFF) + 114 * (c & 0xFF)) / 1000 < 52;
      }
    EXPECT_EQ(dark, 0) << name << ": pixels darker than any paving or asphalt among the crowd";
  }
}

// The captions engraved under the upper displays stay legible when the window
// is scaled up: capitals at least 7 rows high, and the háčky and čárky above
// them apart from the letters by a dark row.
TEST(Dashboard, TheUpperCaptionsAreLargeWithTheirAccentsApart) {
  const kz::Image strip = load(Root::Data, "Textures/PanelHorni.bmp");
  struct Caption {
    const char* text;
    int x0, x1;  // the columns it is written in
    bool accents;
  };
  for (const Caption& c :
       {Caption{"LINKA", 12, 70, false}, Caption{"PŘÍŠTÍ ZASTÁVKA", 104, 240, true}, Caption{"ČAS", 452, 490, true}}) {
    // Per row below the displays: lit (a letter crosses it) or dark.
    std::string rows;
    for (int y = 44; y < strip.height; ++y) {
      int most = 0;
      for (int x = c.x0; x < c.x1; ++x) {
        const std::uint32_t p = rgb(strip.at(x, y));
        most = std::max<int>(most, (299 * (p >> 16) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000);
      }
      rows += most >= 120 ? '#' : most < 100 ? '.' : '-';
    }
    const std::size_t letters = rows.rfind(std::string(7, '#'));
    EXPECT_NE(letters, std::string::npos) << c.text << ": capitals under 7 rows, rows " << rows;
    if (c.accents && letters != std::string::npos) {
      EXPECT_NE(rows.substr(0, letters).find("#."), std::string::npos)
          << c.text << ": no accent apart from the letters, rows " << rows;
    }
  }
}

// ---------------------------------------------------------------------------
// The landscape: one sky for all pieces, so seams never show.

TEST(Landscape, EveryMapPieceMeetsItsNeighboursInTheSameSky) {
  const kz::Image first = load(Root::Data, "Maps/Map1.bmp");
  for (int n = 1; n <= 24; ++n) {
    const kz::Image map = load(Root::Data, "Maps/Map" + std::to_string(n) + ".bmp");
    for (int y = 0; y < 20; ++y)
      for (int x : {0, map.width - 1}) {
        std::uint32_t a = rgb(map.at(x, y)), b = rgb(first.at(0, y));
        for (int shift : {0, 8, 16})
          EXPECT_NEAR(int((a >> shift) & 0xFF), int((b >> shift) & 0xFF), 3) << "Map" << n << " row " << y;
      }
  }
}

// ---------------------------------------------------------------------------
// Sounds: RIFF PCM 16-bit, short, audible, below full scale.

TEST(Sounds, EverySoundIsShortAudiblePcmThatDoesNotClip) {
  for (const std::string& name : kSounds) {
    SCOPED_TRACE(name);
    const auto bytes = readFile(pathOf(Root::Data, "Zvuky/" + name + ".wav"));
    ASSERT_FALSE(bytes.empty());
    const kz::codec::WavInfo w = kz::codec::parseWav(bytes);
    EXPECT_EQ(w.bitsPerSample, 16);
    EXPECT_EQ(w.channels, 1);
    EXPECT_TRUE(w.sampleRate == 22050 || w.sampleRate == 44100);
    EXPECT_LE(double(w.frames) / w.sampleRate, 4.0);
    int peak = 0;
    double energy = 0;
    for (std::size_t i = 0; i + 1 < w.data.size(); i += 2) {
      int s = static_cast<std::int16_t>(w.data[i] | (w.data[i + 1] << 8));
      peak = std::max(peak, std::abs(s));
      energy += double(s) * s;
    }
    EXPECT_GT(peak, 32767 / 4) << "too quiet to hear";
    EXPECT_LT(peak, 32000) << "touches full scale";
    EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(1, w.frames)), 300.0) << "silent most of the time";
  }
}

// 16-bit mono samples of a sound file, checked as the game checks it.
struct Samples {
  int rate = 0;
  std::vector<double> x;
};
// `rel`: its path in the data tree.
Samples samplesAt(const std::string& rel) {
  const auto bytes = readFile(pathOf(Root::Data, rel));
  const kz::codec::WavInfo w = kz::codec::parseWav(bytes);
  EXPECT_EQ(w.bitsPerSample, 16);
  EXPECT_EQ(w.channels, 1);
  Samples s{w.sampleRate, {}};
  for (std::size_t i = 0; i + 1 < w.data.size(); i += 2)
    s.x.push_back(static_cast<std::int16_t>(w.data[i] | (w.data[i + 1] << 8)));
  return s;
}
// `name`: under Zvuky/, without the type.
Samples samplesOf(const std::string& name) { return samplesAt("Zvuky/" + name + ".wav"); }

// Every line's announcements, as paths in the data tree.
std::vector<std::string> everyLinesAnnouncements() {
  std::vector<std::string> out;
  for (const std::string& a : announcements()) out.push_back("Zvuky/" + a + ".wav");
  for (const kz::LineFile& line : otherLines())
    for (const std::string& f : ownFilesOf(line))
      if (f.find("/Zvuky/Hlaseni/") != std::string::npos) out.push_back(f);
  return out;
}

double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
  double e = 0;
  for (std::size_t i = from; i < to; ++i) e += x[i] * x[i];
  return std::sqrt(e / double(std::max<std::size_t>(1, to - from)));
}

// A loop played round and round: its last samples run on into its first as
// smoothly as any two neighbours inside it (no step, no kink), and it does not
// fade at either end.
TEST(Sounds, EngineLoopsJoinWithoutASeam) {
  for (const std::string& name : kEngineLoops) {
    SCOPED_TRACE(name);
    const Samples s = samplesOf(name);
    const std::vector<double>& x = s.x;
    ASSERT_GT(x.size(), std::size_t(s.rate / 2));
    const std::size_t n = x.size();
    auto at = [&](std::size_t i) { return x[i % n]; };
    std::vector<double> steps, kinks;
    for (std::size_t i = 0; i + 2 < n; ++i) {
      steps.push_back(std::abs(at(i + 1) - at(i)));
      kinks.push_back(std::abs(at(i + 2) - 2 * at(i + 1) + at(i)));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(kinks.begin(), kinks.end());
    const double stepLimit = steps[steps.size() * 999 / 1000], kinkLimit = kinks[kinks.size() * 999 / 1000];
    for (std::size_t i = n - 2; i < n; ++i) {
      EXPECT_LE(std::abs(at(i + 1) - at(i)), stepLimit) << "a step where the loop joins";
      EXPECT_LE(std::abs(at(i + 2) - 2 * at(i + 1) + at(i)), kinkLimit) << "a kink where the loop joins";
    }
    const std::size_t edge = static_cast<std::size_t>(s.rate / 20);
    const double whole = rms(x, 0, n);
    EXPECT_GT(rms(x, 0, edge), whole / 2) << "fades in";
    EXPECT_GT(rms(x, n - edge, n), whole / 2) << "fades out";
  }
}

// All effects share one channel: the applause that rewards the shift and the
// door alarms are heard over the street, each at its height (the RMS of its
// loudest half second) well above the loudest sound of the traffic and town.
TEST(Sounds, RewardsAndWarningsStandOutOverTheStreet) {
  auto loudest = [](const std::string& name) {
    const Samples s = samplesOf(name);
    const std::size_t w = std::min(s.x.size(), static_cast<std::size_t>(s.rate / 2));
    double best = 0;
    for (std::size_t from = 0; from + w <= s.x.size(); from += w / 10) best = std::max(best, rms(s.x, from, from + w));
    return 20 * std::log10(std::max(best, 1.0) / 32768);
  };
  double street = -100;
  std::string loudestStreet;
  for (const char* name : {"Auta1", "Auta2", "Autobus1", "Policie", "Troubeni1", "Troubeni2", "Troubeni3", "Zvony1",
                           "Zvony2", "Ptaci1", "Ptaci2", "Ptaci3", "Vrtani"})
    if (double db = loudest(name); db > street) street = db, loudestStreet = name;
  for (const char* name : {"Potlesk", "KarosaAlarm", "RenaultAlarm"})
    EXPECT_GE(loudest(name), street + 5) << name << " against " << loudestStreet;
}

// The game mixes its channels with the headroom these peaks leave, so that
// all of them at their loudest together stay below full scale: the effects
// peak at 0.85 at most, the announcements at 0.8, the engine and the air at 0.7.
TEST(Sounds, NoSoundPeaksAboveWhatTheMixerLeavesRoomFor) {
  std::vector<std::pair<std::string, double>> limits;
  for (const std::string& name : kSounds) limits.emplace_back(name, 0.85);
  for (const char* name : {"MotorKarosa", "MotorCitelis", "Brzda", "VzduchOtevreni", "VzduchZavreni", "KonecJizdy"})
    std::find_if(limits.begin(), limits.end(), [&](const auto& l) { return l.first == name; })->second = 0.7;
  for (const std::string& rel : everyLinesAnnouncements()) limits.emplace_back(rel, 0.8);
  for (const auto& [name, limit] : limits) {
    double peak = 0;
    for (double v : (name.ends_with(".wav") ? samplesAt(name) : samplesOf(name)).x) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, limit * 32767 + 1) << name;
  }
}

// Each announcement of every line: the chime, then the voice, short and
// below full scale.
TEST(Sounds, AnnouncementsAreAChimeAndThenTheVoice) {
  for (const std::string& rel : everyLinesAnnouncements()) {
    SCOPED_TRACE(rel);
    const Samples s = samplesAt(rel);
    const std::size_t chimeEnd = static_cast<std::size_t>(s.rate * 0.9);
    ASSERT_GT(s.x.size(), chimeEnd + static_cast<std::size_t>(s.rate));
    EXPECT_LE(double(s.x.size()) / s.rate, 6.0);
    double peak = 0;
    for (double v : s.x) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 32000) << "touches full scale";
    EXPECT_GT(rms(s.x, 0, chimeEnd / 2), 1000.0) << "no chime";
    EXPECT_GT(rms(s.x, chimeEnd, s.x.size()), 2000.0) << "no voice";
  }
}

// ---------------------------------------------------------------------------
// Texts: code page 1250 with CR LF, fitting the 113 x 321 memo.

// Advance widths of Liberation Sans, the metrics of Arial and of the game's
// 11-pixel "MS Sans Serif" stand-in, in 1/2048 em. Czech letters take their
// base letter's width, but ď and ť, whose caron stands beside the letter.
double advance(char32_t c) {
  static const std::u32string accented = U"áčéěíňóřšúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
  static const std::string base = "aceeinorsuuyzACDEEINORSTUUYZ";
  if (c == U'ď') return 1264;
  if (c == U'ť') return 758;
  if (auto at = accented.find(c); at != std::u32string::npos) c = static_cast<unsigned char>(base[at]);
  static constexpr int kLower[26] = {1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706,
                                     1139, 1139, 1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024};
  static constexpr int kUpper[26] = {1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706,
                                     1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251};
  if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
  switch (c) {
    case ' ':
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '/':
      return 569;
    case '-':
    case '(':
    case ')':
      return 682;
    default:
      return 1139;  // digits, the dash and the rest
  }
}

std::u32string utf32(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out += cp;
    i += len;
  }
  return out;
}

struct Level {
  int n;
  const char* line;
  const char* bus;
  const char* start;
  const char* arrival;
  const char* lastStop;
};

const Level kLevels[] = {
    {1, "20X", "Karosa B731", "8.00", "8.08", "Slavkovo náměstí"},
    {2, "20X", "Karosa B732", "9.00", "9.08", "Slavkovo náměstí"},
    {3, "20N", "Karosa B732", "10.00", "10.16", "Zámeček"},
    {4, "20N", "Kar. Renault", "11.00", "11.16", "Zámeček"},
    {5, "20o", "Kar. Renault", "13.00", "13.23", "Loděnice"},
    {6, "20o", "Karosa B951", "14.00", "14.23", "Loděnice"},
    {7, "20", "Karosa B731", "15.00", "15.29", "Klutovely"},
    {8, "20o", "Karosa B951", "16.00", "16.29", "Klutovely"},
    {9, "20", "Irisbus", "12.00", "12.29", "Klutovely"},
};

// A level text in code page 1250 with CR LF that fits the memo; its lines
// joined by "\n".
std::string fitsTheMemo(const std::vector<std::uint8_t>& bytes) {
  EXPECT_FALSE(bytes.empty());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line ends without CR LF";
    }
    if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a lone CR";
    }
  }
  const std::vector<std::string> lines = kz::codec::decodeText1250(bytes);
  EXPECT_LE(lines.size(), 24u);
  std::string all;
  for (const std::string& s : lines) {
    EXPECT_EQ(s.find("\xEF\xBF\xBD"), std::string::npos) << "a byte outside code page 1250: " << s;
    double w = 0;
    for (char32_t c : utf32(s)) w += advance(c) * 11.0 / 2048;
    EXPECT_LE(w, 104.0) << "wraps in the 113-pixel memo: " << s;
    all += s + "\n";
  }
  return all;
}

TEST(Texts, LevelTextsTellTheirShiftAndFitTheMemo) {
  for (const Level& l : kLevels) {
    SCOPED_TRACE("LEVEL" + std::to_string(l.n));
    const std::string all = fitsTheMemo(readFile(pathOf(Root::Data, "Data/LEVEL" + std::to_string(l.n) + ".txt")));
    for (const char* fact : {l.line, l.bus, l.start, l.arrival, l.lastStop})
      EXPECT_NE(all.find(fact), std::string::npos) << "does not tell " << fact;
  }
  const std::vector<std::string> one = kz::codec::decodeText1250(readFile(pathOf(Root::Data, "Data/LEVEL1.txt")));
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(one[0], "SMĚNA 1");
  std::string driving;
  for (const std::string& s : one) driving += s + "\n";
  for (const char* key : {"P – plyn", "B – brzda", "D – dveře", "A – alarm", "MAPA", "KURS"})
    EXPECT_NE(driving.find(key), std::string::npos) << "LEVEL1 does not explain " << key;
}

// Every other line's texts fit the memo too and tell their shift's line.
TEST(Texts, EveryOtherLinesLevelTextsFitTheMemo) {
  for (const kz::LineFile& line : otherLines())
    for (const kz::LineShift& shift : line.shifts) {
      const std::string rel = "Linky/" + std::to_string(line.number) + "/Data/LEVEL" + std::to_string(shift.number) + ".txt";
      SCOPED_TRACE(rel);
      const std::string all = fitsTheMemo(readFile(pathOf(Root::Data, rel)));
      EXPECT_NE(all.find("Linka " + shift.variant + "\n"), std::string::npos);
    }
}

TEST(Texts, TheShippedSaveFileUnlocksTheFirstShift) {
  const auto bytes = readFile(pathOf(Root::Data, "Data/Data.dll"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "1\r\n");
}

// ---------------------------------------------------------------------------
// The tree holds nothing but the files above, and the generator is
// repeatable.

std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
  return out;
}

TEST(Tree, HoldsExactlyTheFilesTheGameReads) {
  std::set<std::string> data, builtin;
  // Every line's file (written from lines/ by the generator) and the other
  // lines' own files.
  data.insert("Data/Linka20.txt");
  for (const kz::LineFile& line : otherLines()) {
    data.insert("Data/Linka" + std::to_string(line.number) + ".txt");
    for (const std::string& f : ownFilesOf(line)) data.insert(f);
  }
  for (const Pic& p : pictures()) (p.root == Root::Data ? data : builtin).insert(p.path);
  for (const std::string& s : kSounds) data.insert("Zvuky/" + s + ".wav");
  for (const std::string& s : announcements()) data.insert("Zvuky/" + s + ".wav");
  for (int n = 1; n <= 9; ++n) data.insert("Data/LEVEL" + std::to_string(n) + ".txt");
  data.insert("Data/Data.dll");
  EXPECT_EQ(filesUnder(KZ_DATA_DIR), data);
  EXPECT_EQ(filesUnder(KZ_BUILTIN_DIR), builtin);
}

TEST(Generator, TwoRunsWriteTheSameBytes) {
  const fs::path base = fs::temp_directory_path() / ("kz-assetgen-twice-" + std::to_string(::getpid()));
  fs::remove_all(base);
  // Every line the tree has, so that the other lines' own files are held too.
  std::string lines;
  for (const auto& e : fs::directory_iterator(pathOf(Root::Data, "Data")))
    if (e.path().filename().string().starts_with("Linka")) lines += " \"" + e.path().string() + "\"";
  for (const char* run : {"a", "b"}) {
    const fs::path dir = base / run;
    const std::string cmd = std::string("\"") + KZ_ASSETGEN + "\" \"" + (dir / "data").string() + "\" \"" +
                            (dir / "builtin").string() + "\" \"" + (dir / "sheet.png").string() + "\"" + lines;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  const std::set<std::string> a = filesUnder(base / "a"), b = filesUnder(base / "b");
  ASSERT_EQ(a, b);
  for (const std::string& f : a) {
    const auto x = readFile(base / "a" / f), y = readFile(base / "b" / f);
    const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    EXPECT_TRUE(at.first == x.end() && at.second == y.end())
        << f << " differs from byte " << (at.first - x.begin()) << " (sizes " << x.size() << ", " << y.size() << ")";
  }
  fs::remove_all(base);
}

// Without the Czech voice the data still build: the announcements are left
// out (the game then plays none) and the generator says why.
TEST(Generator, WithoutTheCzechVoiceLeavesTheAnnouncementsOutAndSaysSo) {
  const fs::path dir = fs::temp_directory_path() / ("kz-assetgen-novoice-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string cmd = "env PATH=/nonexistent \"" + std::string(KZ_ASSETGEN) + "\" \"" + (dir / "data").string() +
                          "\" \"" + (dir / "builtin").string() + "\" \"" + (dir / "sheet.png").string() + "\" 2>\"" +
                          (dir / "err").string() + "\"";
  fs::create_directories(dir);
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const auto err = readFile(dir / "err");
  EXPECT_NE(std::string(err.begin(), err.end()).find("the stop announcements are left out"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "data/Zvuky/Hlaseni"));
  EXPECT_TRUE(fs::exists(dir / "data/Zvuky/MotorKarosa.wav"));
  fs::remove_all(dir);
}

// A voice that is there but fails (here text2wave is killed, as the
// out-of-memory killer does on a loaded machine) stops the generator: it
// never leaves the announcements out as if there were no voice.
TEST(Generator, AFailingCzechVoiceIsAnErrorNotAMissingOne) {
  const fs::path dir = fs::temp_directory_path() / ("kz-assetgen-killedvoice-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "bin");
  {
    std::ofstream script(dir / "bin/text2wave");
    script << "#!/bin/sh\nkill -9 $$\n";
  }
  fs::permissions(dir / "bin/text2wave", fs::perms::owner_all);
  const std::string cmd = "env PATH=\"" + (dir / "bin").string() + ":/usr/bin:/bin\" \"" + std::string(KZ_ASSETGEN) +
                          "\" \"" + (dir / "data").string() + "\" \"" + (dir / "builtin").string() + "\" \"" +
                          (dir / "sheet.png").string() + "\" 2>\"" + (dir / "err").string() + "\"";
  EXPECT_NE(std::system(cmd.c_str()), 0) << cmd;
  const auto err = readFile(dir / "err");
  const std::string said(err.begin(), err.end());
  EXPECT_NE(said.find("text2wave failed"), std::string::npos) << said;
  EXPECT_EQ(said.find("left out"), std::string::npos) << said;
  fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// Any line from its file: `kz-assetgen --line FILE DIR` writes the line's own
// files under Linky/<N>/ and the file itself as Data/Linka<N>.txt.

struct Outcome {
  int status;
  std::string err;
};

Outcome assetgen(const std::string& args, const fs::path& dir) {
  fs::create_directories(dir);
  const std::string cmd = "\"" + std::string(KZ_ASSETGEN) + "\" " + args + " 2>\"" + (dir / "err").string() + "\"";
  const int status = std::system(cmd.c_str());
  Outcome r{status, textOf(dir / "err")};
  fs::remove(dir / "err");
  return r;
}

std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// Pixels of exactly this colour in the box of half-size r around x, y.
int countColour(const kz::Image& img, int x, int y, int r, std::uint32_t colour) {
  int n = 0;
  for (int j = std::max(0, y - r); j <= std::min(img.height - 1, y + r); ++j)
    for (int i = std::max(0, x - r); i <= std::min(img.width - 1, x + r); ++i) n += rgb(img.at(i, j)) == colour;
  return n;
}

// Pixels darker than mid-grey in the rectangle.
int inkIn(const kz::Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = rgb(img.at(x, y));
      n += (299 * (p >> 16) + 587 * ((p >> 8) & 0xFF) + 114 * (p & 0xFF)) / 1000 < 128;
    }
  return n;
}

std::string levelText(const fs::path& file) {
  std::string all;
  for (const std::string& s : kz::codec::decodeText1250(readFile(file))) all += s + "\n";
  return all;
}

TEST(Lines, ASmallLineGetsItsOwnMapTimetableShiftsTextsAndAnnouncements) {
  const fs::path dir = fs::temp_directory_path() / ("kz-assetgen-line-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const Outcome run = assetgen("--line " + quoted(KZ_TEST_LINE) + " " + quoted(dir), dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const kz::LineFile line = lineOf(KZ_TEST_LINE);
  ASSERT_EQ(line.number, 5);

  // Exactly the line's own files, nothing of line 20's.
  const bool voice = fs::exists(pathOf(Root::Data, "Zvuky/Hlaseni/Konecna.wav"));
  std::set<std::string> expected{"Data/Linka5.txt",          "Linky/5/Textures/Mapa.bmp",   "Linky/5/JizdniRady/5a.bmp",
                                 "Linky/5/Textures/Mise/001.jpg", "Linky/5/Textures/Mise/002.jpg", "Linky/5/Data/LEVEL1.txt",
                                 "Linky/5/Data/LEVEL2.txt",  "Linky/5/Zastavka/Stanice3.bmp", "Linky/5/Maps/Map5.bmp",
                                 "Linky/5/Maps/Map11.bmp", "Linky/5/Zastavka/Stanice3a.bmp"};
  for (const char* stem : {"Renault/KarosaRenaulta", "KarosaB951E/KarosaB951Ea"})
    for (int l = 0; l < 5; ++l) expected.insert("Linky/5/Textures/Vozy/" + std::string(stem) + std::to_string(l) + ".bmp");
  for (int k = 1; k <= 5; ++k) expected.insert("Linky/5/Doprava/AutobusMHD" + std::to_string(k) + ".bmp");
  if (voice) {
    for (int n = 1; n <= 4; ++n) expected.insert("Linky/5/Zvuky/Hlaseni/Zastavka0" + std::to_string(n) + ".wav");
    expected.insert("Linky/5/Zvuky/Hlaseni/Konecna.wav");
  }
  EXPECT_EQ(filesUnder(dir), expected);
  EXPECT_EQ(textOf(dir / "Data/Linka5.txt"), textOf(KZ_TEST_LINE));

  struct Size {
    const char* path;
    int width, height;
  };
  const Size sizes[] = {{"Linky/5/Textures/Mapa.bmp", 505, 401},     {"Linky/5/JizdniRady/5a.bmp", 393, 489},
                        {"Linky/5/Textures/Mise/001.jpg", 500, 399}, {"Linky/5/Textures/Mise/002.jpg", 500, 399},
                        {"Linky/5/Zastavka/Stanice3.bmp", 289, 133}, {"Linky/5/Maps/Map5.bmp", 743, 265},
                        {"Linky/5/Maps/Map11.bmp", 600, 265},        {"Linky/5/Zastavka/Stanice3a.bmp", 289, 133},
                        {"Linky/5/Textures/Vozy/Renault/KarosaRenaulta2.bmp", 457, 105}};
  for (const Size& sz : sizes) {
    const auto bytes = readFile(dir / sz.path);
    const kz::Image img = std::string(sz.path).ends_with(".jpg") ? kz::codec::decodeJpeg(bytes) : kz::codec::decodeBmp(bytes);
    EXPECT_EQ(img.width, sz.width) << sz.path;
    EXPECT_EQ(img.height, sz.height) << sz.path;
  }

  // The map: the red line runs past each of this line's stops, and nowhere
  // near line 20's stops in the south, which this line does not reach.
  const kz::Image map = kz::codec::decodeBmp(readFile(dir / "Linky/5/Textures/Mapa.bmp"));
  constexpr std::uint32_t kRoute = 0xE2452B;
  for (const kz::LineFileStop& st : line.stops)
    EXPECT_GT(countColour(map, st.mapX, st.mapY, 10, kRoute), 0) << "no line at " << st.name;
  for (auto [x, y] : {std::pair{424, 370}, {367, 369}, {335, 365}, {279, 355}})
    EXPECT_EQ(countColour(map, x, y, 10, kRoute), 0) << "line 20's route at " << x << ", " << y;

  // The timetable: four stops and two shifts leave the rest of the sheet
  // blank where line 20's has twenty rows and nine columns.
  const kz::Image table = kz::codec::decodeBmp(readFile(dir / "Linky/5/JizdniRady/5a.bmp"));
  const kz::Image table20 = load(Root::Data, "JizdniRady/20a.bmp");
  EXPECT_GT(inkIn(table, 10, 85, 140, 160), 0) << "no stop names";
  EXPECT_GT(inkIn(table, 150, 60, 200, 160), 0) << "no departures";
  // (the heads above the rule under them, the rows below it)
  for (auto [y0, y1] : {std::pair{57, 84}, {88, 160}})
    EXPECT_EQ(inkIn(table, 6 + 142 + 2 * 27 + 3, y0, 386, y1), 0) << "a third shift's column";
  EXPECT_EQ(inkIn(table, 10, 200, 380, 480), 0) << "rows below the fourth stop";
  EXPECT_GT(inkIn(table20, 10, 200, 380, 480), 0);

  // The shift pictures, the platform and the buses are this line's, not line 20's.
  EXPECT_NE(readFile(dir / "Linky/5/Textures/Mise/001.jpg"), readFile(pathOf(Root::Data, "Textures/Mise/001.jpg")));
  for (const char* rel : {"Zastavka/Stanice3.bmp", "Zastavka/Stanice3a.bmp", "Textures/Vozy/Renault/KarosaRenaulta2.bmp",
                          "Doprava/AutobusMHD1.bmp"})
    EXPECT_NE(readFile(dir / "Linky/5" / rel), readFile(pathOf(Root::Data, rel))) << rel << " is line 20's";
  // Its own map piece is drawn for its own place along its backdrop.
  EXPECT_NE(readFile(dir / "Linky/5/Maps/Map5.bmp"), readFile(pathOf(Root::Data, "Maps/Map5.bmp")));

  // The level texts: the heading from the line's stops and shifts, then the
  // shift's text from the file.
  struct Level {
    const char* file;
    std::vector<std::string> facts;
  };
  const Level levels[] = {
      {"Linky/5/Data/LEVEL1.txt",
       {"SMĚNA 1\n", "Linka 5X\n", "Vůz: Kar. Renault\n", "Odjezd 7.00\n", "ze zastávky Lhotka\n",
        "Příjezd 7.05\nDubinské náměstí\n", "Krátká ranní\ncesta do Dubiny\nkončí na náměstí.\n"}},
      {"Linky/5/Data/LEVEL2.txt",
       {"SMĚNA 2\n", "Linka 5\n", "Vůz: Karosa B951\n", "Odjezd 17.00\n", "Příjezd 17.07\nDubina\n",
        "Večer jedeš\ncelou linku až\nna točnu.\n"}},
  };
  for (const Level& l : levels) {
    const std::string all = levelText(dir / l.file);
    for (const std::string& fact : l.facts) EXPECT_NE(all.find(fact), std::string::npos) << l.file << ": " << fact;
  }

  // The announcements read this line's sentences.
  if (voice)
    for (const char* name : {"Zastavka01", "Zastavka04", "Konecna"}) {
      const std::string rel = std::string("Zvuky/Hlaseni/") + name + ".wav";
      const auto own = readFile(dir / "Linky/5" / rel);
      EXPECT_GT(kz::codec::parseWav(own).frames, 0u) << name;
      EXPECT_NE(own, readFile(pathOf(Root::Data, rel))) << name << " is line 20's";
    }
  fs::remove_all(dir);
}

// A line file the generator cannot draw from stops it with one message (the
// parser's own for a damaged file) before anything is written.
TEST(Lines, ALineFileThatCannotBeDrawnIsSaidAndWritesNothing) {
  const std::string good = textOf(KZ_TEST_LINE);
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    const char* name;
    std::string text;  // empty: no file at all
    std::string said;  // beside the parser's message, when the file parses
  };
  const Case cases[] = {
      {"a stop row lacks its minute", replaced("|      2 | ne", "| ne"), ""},
      {"a shift ends past the last stop", replaced("Karosa B951     |      17 | 4", "Karosa B951     |      17 | 5"), ""},
      {"a picture nobody draws", replaced("Linky/5/Maps/Map11.bmp", "Linky/5/Maps/Hrad.bmp"),
       "obrázek nebo zvuk „Linky/5/Maps/Hrad.bmp“ v datech hry není a generátor ho nekreslí."},
      {"a sound the tree lacks", replaced("Zvuky//Zvony1.wav", "Zvuky//Zvony9.wav"),
       "obrázek nebo zvuk „Zvuky//Zvony9.wav“ v datech hry není a generátor ho nekreslí."},
      {"a shared piece at another width", replaced("|   465 | Maps/Map3.bmp", "|   500 | Maps/Map3.bmp"),
       "obrázek „Maps/Map3.bmp“ je široký 465 bodů, soubor mu dává šířku 500."},
      {"no file", "", "Cannot open file "},
  };
  const fs::path base = fs::temp_directory_path() / ("kz-assetgen-badline-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(base);
    fs::create_directories(base);
    const fs::path file = base / "linka.txt";
    if (!c.text.empty()) std::ofstream(file, std::ios::binary) << c.text;
    std::string said = "kz-assetgen: ";
    if (c.said.empty()) {
      try {
        lineOf(file);
        ADD_FAILURE() << "the parser takes the file";
      } catch (const std::exception& e) {
        said += std::string(e.what()) + "\n";
      }
    } else {
      said += (c.text.empty() ? "" : "Soubor linky " + file.string() + ": ") + c.said;
    }
    // The modder's command and the whole tree's alike.
    for (const std::string& args : {"--line " + quoted(file) + " " + quoted(base / "data"),
                                    quoted(base / "data") + " " + quoted(base / "builtin") + " " +
                                        quoted(base / "sheet.png") + " " + quoted(file)}) {
      fs::create_directories(base / "data");
      const Outcome run = assetgen(args, base / "out");
      EXPECT_NE(run.status, 0) << args;
      EXPECT_TRUE(run.err.starts_with(said)) << run.err;
      EXPECT_TRUE(fs::is_empty(base / "data")) << "wrote into the tree";
      EXPECT_FALSE(fs::exists(base / "builtin") || fs::exists(base / "sheet.png"));
    }
  }
  fs::remove_all(base);
}

}  // namespace
