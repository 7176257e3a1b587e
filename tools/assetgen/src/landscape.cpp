// The landscape pieces along line 20, from the villages near Zdiby through
// the town centre to the forests before Klutovely.
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "land.h"
#include "shell/landscape.h"

namespace ag {
namespace {

using namespace land;

// A piece's name: its picture's, without the folder and the type.
std::string pieceName(std::string_view picture) {
  constexpr std::string_view kFolder = "Maps/", kType = ".bmp";
  return std::string(picture.substr(kFolder.size(), picture.size() - kFolder.size() - kType.size()));
}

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
  // The line starts with two tiles; then each piece is placed when the one
  // before it has scrolled to 948 or 949, and from this follows every map
  // piece's place along the whole backdrop.
  std::vector<Placed> out;
  for (const kz::LandscapeTile& t : kz::kLineStartTiles)
    out.push_back({pieceName(t.picture), static_cast<double>(t.x), t.width});
  for (const kz::LandscapeTile& t : kz::kLandscapePieces) {
    const Placed& prev = out.back();
    int right = static_cast<int>(prev.globalX) + prev.width;
    int caught = (right % 2 == 0) ? 948 : 949;  // the landscape moves 2 pixels a step
    out.push_back({pieceName(t.picture), static_cast<double>(t.x + (right - caught)), t.width});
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
