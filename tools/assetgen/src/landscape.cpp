// The landscape pieces along line 20, from the villages near Zdiby through
// the town centre to the forests before Klutovely.
#include <array>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "land.h"

namespace ag {
namespace {

using namespace land;

// The order in which the route lays the pieces, each placed at 900 or 830
// on the screen when the one before it has scrolled to 948 or 949; from this
// follows every map piece's place along the whole backdrop.
struct Stage {
  const char* picture;
  int width;
  int placedAt;
};
constexpr std::array<Stage, 45> kStages = {{
    {"Map2", 653, 900},  {"Les2", 1300, 830}, {"Map3", 465, 830},  {"Strom", 97, 900},   {"Map4", 354, 900},
    {"Les1", 1300, 900}, {"Map5", 743, 900},  {"Strom", 97, 900},  {"Map6", 586, 900},   {"Les2", 1300, 830},
    {"Map7", 581, 830},  {"Strom", 97, 900},  {"Map8", 464, 900},  {"Les2", 1300, 830},  {"Map9", 464, 830},
    {"Strom", 97, 900},  {"Map10", 743, 900}, {"Strom", 97, 900},  {"Map11", 354, 900},  {"Les1", 1300, 900},
    {"Map12", 743, 900}, {"Strom", 97, 900},  {"Map13", 354, 900}, {"Les2", 1300, 830},  {"Map14", 464, 830},
    {"Strom", 97, 900},  {"Map15", 503, 900}, {"Strom", 97, 900},  {"Map16", 578, 900},  {"Strom", 97, 900},
    {"Map17", 465, 900}, {"Strom", 97, 900},  {"Map18", 464, 900}, {"Les1", 1300, 900},  {"Map19", 465, 900},
    {"Les1", 1300, 900}, {"Map20", 864, 900}, {"Strom", 97, 900},  {"Map21", 1795, 900}, {"Les2", 1300, 830},
    {"Map22", 530, 830}, {"Les2", 1300, 830}, {"Map23", 508, 830}, {"Strom", 97, 900},   {"Map24", 1398, 900},
}};

struct MapPiece {
  int number, width;
  double globalX;  // of its left edge along the backdrop
};

std::vector<MapPiece> mapPieces() {
  std::vector<MapPiece> out;
  for (const Placed& p : backdrop())
    if (p.picture[1] == 'a') out.push_back({std::stoi(p.picture.substr(3)), p.width, p.globalX});
  return out;
}

Picture mapPicture(const MapPiece& m) {
  Canvas cv(m.width, kHeight, false);
  cairo_t* cr = cv.cr();
  const double w = m.width;
  sky(cr, 0, w);
  clouds(cr, 30, w - 30, m.globalX);
  countryside(cr, 0, w, m.globalX);
  meadow(cr, 0, w, m.globalX);
  drawMapScene(cr, m.number, w);
  return cv.finish();
}

}  // namespace

namespace land {
std::vector<Placed> backdrop() {
  std::vector<Placed> out{{"Map1", 0, 464}, {"Les1", 414, 1300}};  // the line starts with these two
  for (const Stage& s : kStages) {
    const Placed& prev = out.back();
    int right = static_cast<int>(prev.globalX) + prev.width;
    int caught = (right % 2 == 0) ? 948 : 949;  // the landscape moves 2 pixels a step
    out.push_back({s.picture, static_cast<double>(s.placedAt + (right - caught)), s.width});
  }
  return out;
}
}  // namespace land

void addLandscape(Catalogue& c) {
  for (const MapPiece& m : mapPieces())
    c.bmp(Tree::Data, "Maps/Map" + std::to_string(m.number) + ".bmp", [m] { return mapPicture(m); });
  c.bmp(Tree::Data, "Maps/Les1.bmp", [] { return forestPiece(false); });
  c.bmp(Tree::Data, "Maps/Les2.bmp", [] { return forestPiece(true); });
  c.bmp(Tree::Data, "Maps/Strom.bmp", [] { return loneTreePiece(); });
}

}  // namespace ag
