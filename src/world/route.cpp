// The route tick: turns the distance driven into signs, junctions, stops,
// landscape, road surface and the end of the line. It runs every millisecond,
// so a tick on which no condition holds stays a few hundred integer
// comparisons: every path is a constant and nothing is allocated.
#include <array>
#include <string>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line.h"

namespace kz {

namespace {

// The three looks of a stop: front and back pictures and the stopPhase that
// starts it (2 and 3 move the road markings with the stop, 1 leaves them).
struct StopStyle {
  std::string_view front;  // Zastavka1
  std::string_view back;   // Zastavka2
  std::int32_t phase;
  bool lettered;  // its departure displays carry the line's number: each line has its own pair
};
constexpr StopStyle kStopStyles[] = {
    {},
    {"Zastavka/Stanice1a.bmp", "Zastavka/Stanice1.bmp", 2, false},
    {"Zastavka/Stanice2a.bmp", "Zastavka/Stanice2.bmp", 1, false},
    {"Zastavka/Stanice3a.bmp", "Zastavka/Stanice3.bmp", 3, true},
};

void loadStopPictures(Game& g, const StopStyle& s) {
  g.loadPicture(*g.c.Zastavka1, s.lettered ? g.line.artPath(s.front) : std::string(s.front));
  g.loadPicture(*g.c.Zastavka2, s.lettered ? g.line.artPath(s.back) : std::string(s.back));
}

constexpr std::string_view kJunctionPicture = "Silnice/Krizovatka.bmp";
constexpr std::string_view kRoadWorksSound = "Zvuky//Vrtani.wav";

// Scenery waits at these x positions, off-screen to the right, while parked.
constexpr int kParkX = 900;
constexpr int kParkSemafor1 = 884;
constexpr int kParkSemafor2 = 1116;
constexpr int kParkOznaceni2 = 820;
// Landscape tiles out of play lie far off to the left.
constexpr int kOutOfPlayX = -1500;

// "Zastavka/People" + n + ".bmp" for every waiting count the line can draw.
constexpr int kPeoplePictures = 40;
struct PeoplePath {
  char text[24] = {};
  std::size_t size = 0;
};
constexpr std::array<PeoplePath, kPeoplePictures> makePeoplePaths() {
  std::array<PeoplePath, kPeoplePictures> out{};
  constexpr std::string_view stem = "Zastavka/People", suffix = ".bmp";
  for (int n = 0; n < kPeoplePictures; ++n) {
    PeoplePath& p = out[static_cast<std::size_t>(n)];
    for (char ch : stem) p.text[p.size++] = ch;
    if (n >= 10) p.text[p.size++] = static_cast<char>('0' + n / 10);
    p.text[p.size++] = static_cast<char>('0' + n % 10);
    for (char ch : suffix) p.text[p.size++] = ch;
  }
  return out;
}
constexpr auto kPeoplePaths = makePeoplePaths();

void loadPeople(Game& g, std::int32_t count) {
  if (count >= 0 && count < kPeoplePictures) {
    const PeoplePath& p = kPeoplePaths[static_cast<std::size_t>(count)];
    g.loadPicture(*g.c.imgPeople, std::string_view(p.text, p.size));
  } else {
    g.loadPicture(*g.c.imgPeople, "Zastavka/People" + std::to_string(count) + ".bmp");
  }
}

std::int32_t draw(Game& g, LineDraw d) { return g.rng(d.range) + d.base; }

void recycleRoad(Controls& c) {
  if (c.Silnice1->left() < -900) c.Silnice1->setLeft(plus(c.Silnice2->left(), 900));
  if (c.Silnice2->left() < -900) c.Silnice2->setLeft(plus(c.Silnice1->left(), 900));
}

void signs(Game& g) {
  Vars& v = g.v;
  if (v.signPhase == 0) {
    v.signPhase = -1;
    g.c.imgZnacka->setLeft(kParkX);
  }
  for (const LineSign& row : g.line.file().signs) {
    if (row.distance < v.distance && v.distance < row.distance + 50) {
      v.signPhase = 1;
      g.loadPicture(*g.c.imgZnacka, row.picture);
      v.speedLimit = row.limit;
    }
  }
}

void junctions(Game& g) {
  Vars& v = g.v;
  if (v.crossingPhase == 0) {
    v.crossingPhase = -1;
    g.c.Semafor1->setLeft(kParkSemafor1);
    g.c.Semafor2->setLeft(kParkSemafor2);
    g.c.Krizovatka->setLeft(kParkX);
  }
  const int before = g.junctionWindow;
  g.junctionWindow = -1;
  const std::vector<LineJunction>& rows = g.line.file().junctions;
  for (const LineJunction& row : rows) {
    if (row.distance < v.distance && v.distance < row.distance + 50) {
      const int index = static_cast<int>(&row - rows.data());
      g.junctionWindow = index;
      v.crossingPhase = 1;
      g.loadPicture(*g.c.Krizovatka, kJunctionPicture);
      // Mended: the horn starts once as the bus enters the window; started on
      // every 1 ms tick it cut itself off into a stutter, and other sounds too.
      if (!row.horn.empty() && index != before) g.play(row.horn);
    }
  }
}

void stops(Game& g) {
  Vars& v = g.v;
  Controls& c = g.c;
  if (v.stopPhase == 0) {
    v.stopPhase = -1;
    c.labNazev->setLeft(kParkX);
    c.Zastavka1->setLeft(kParkX);
    c.Zastavka2->setLeft(kParkX);
    c.Oznaceni1->setLeft(kParkX);
    c.Oznaceni2->setLeft(kParkOznaceni2);
    c.imgPeople->setLeft(kParkX);
  }
  const LineFile& line = g.line.file();
  const int last = static_cast<int>(line.stops.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const LineFileStop& row = line.stops[static_cast<std::size_t>(i)];
    if (v.distance != row.distance) continue;
    const StopStyle& s = kStopStyles[row.style];
    c.btnDvere->setEnabled(true);
    v.stopPhase = s.phase;
    if (i == last) {
      // The terminus draws no waiting count and leaves labCekajicich alone.
      loadStopPictures(g, s);
      c.labNazev->setCaption(row.plate);
      g.loadPicture(*c.imgPeople, line.terminusPeople);
      noteStopSetUp(g, i);
      continue;
    }
    v.waitingCount = draw(g, row.waiting);
    loadStopPictures(g, s);
    c.labNazev->setCaption(row.plate);
    Game::writeNumber(*c.labCekajicich, v.waitingCount);
    loadPeople(g, v.waitingCount);
    c.labCekajicich->show();
    if (row.pedestrian.range > 0) v.pedestrianRespawnX = draw(g, row.pedestrian);
    noteStopSetUp(g, i);
  }
}

void startLine(Game& g) {
  Controls& c = g.c;
  g.v.routeStage = 3;
  const LineTile& village = g.line.file().startTiles[0];
  const LineTile& forest = g.line.file().startTiles[1];
  c.Krajina1->setWidth(village.width);
  c.Krajina2->setWidth(forest.width);
  g.loadPicture(*c.Krajina1, village.picture);
  g.loadPicture(*c.Krajina2, forest.picture);
  c.Krajina1->setLeft(village.x);
  c.Krajina2->setLeft(forest.x);
  for (Control* tile : {c.Krajina3, c.Krajina4, c.Krajina5, c.Krajina6}) tile->setLeft(kOutOfPlayX);
  c.Silnice1->setLeft(0);
  c.Silnice2->setLeft(900);
  g.loadPicture(*c.Silnice1, "Silnice/Silnice2.bmp");
  g.loadPicture(*c.Silnice2, "Silnice/Silnice2.bmp");
}

bool edgeCaught(const Control& tile) {
  const std::int64_t edge = std::int64_t{tile.left()} + tile.width();
  return 900 < edge && edge < 950;
}

void endOfLine(Game& g) {
  g.v.routeStage = 1;
  g.v.distance = 0;
  g.c.labVzdalenost->setCaption("0");
  g.v.stopPhase = 0;
  g.t.tJedem->disable();
}

// Places the next landscape tile when the one before it has scrolled far
// enough; the last stage ends the line instead.
void landscape(Game& g, std::int32_t width) {
  Controls& c = g.c;
  Control* const tiles[] = {c.Krajina1, c.Krajina2, c.Krajina3, c.Krajina4, c.Krajina5, c.Krajina6};
  const LineFile& line = g.line.file();
  for (const LineStage& row : line.stages) {
    if (g.v.routeStage != row.stage || !edgeCaught(*tiles[row.watched - 1])) continue;
    Control& tile = *tiles[row.placed - 1];
    g.v.routeStage = row.stage + 1;
    tile.setLeft(row.x);
    tile.setWidth(width);
    g.loadPicture(tile, row.picture);
    if (!row.sound.empty()) g.play(row.sound);
  }
  if (g.v.routeStage == line.lastStage() && edgeCaught(*tiles[line.lastStageWatched() - 1])) endOfLine(g);
}

// A road tile waiting off-screen takes the picture of the range the distance
// lies in. The train start repeats on every tick while the tile waits (it
// only switches a running timer on again).
void roadSurface(Game& g) {
  Controls& c = g.c;
  const std::int32_t d = g.v.distance;
  // Mended: the road works are heard once, when a tile takes their picture;
  // restarted on every tick of its wait, the sound stuttered and cut others off.
  auto take = [&g](Control& tile, const LineRoad& row) {
    const bool taken = tile.pictureSource() != row.picture;
    g.loadPicture(tile, row.picture);
    if (row.extra == LineRoadExtra::RoadWorks && taken) g.play(kRoadWorksSound);
  };
  for (const LineRoad& row : g.line.file().road) {
    if (!(row.lower < d && d < row.upper)) continue;
    if (c.Silnice1->left() > 800) {
      take(*c.Silnice1, row);
      if (row.extra == LineRoadExtra::Train) g.t.tVlak->enable();
    }
    // The train starts only through Silnice1.
    if (c.Silnice2->left() > 800) take(*c.Silnice2, row);
  }
}

}  // namespace

// One route tick, in the order the game has always applied it.
void tKrajinaTimer(Game& g) {
  Vars& v = g.v;
  v.distance = Game::readNumber(*g.c.labVzdalenost);
  recycleRoad(g.c);
  // The width of the tile the landscape step may place on this tick.
  const std::vector<LineStage>& stages = g.line.file().stages;
  std::int32_t width = 0;
  if (v.routeStage >= 3 && v.routeStage < g.line.file().lastStage())
    width = stages[static_cast<std::size_t>(v.routeStage - 3)].width;
  signs(g);
  junctions(g);
  stops(g);
  if (v.distance == 0 && v.routeStage == 1) startLine(g);
  landscape(g, width);
  roadSurface(g);
}

}  // namespace kz
