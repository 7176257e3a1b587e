// The landscape pieces behind the road: the villages near Zdiby through the
// town centre to the forests before Klutovely, placed in the order line 20's
// file lays them; and any line's own pieces, placed in its order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "land.h"

namespace ag {
namespace {

using namespace land;

// A piece's name: its picture's, without the folders and the type.
std::string pieceName(std::string_view picture) {
  const std::size_t slash = picture.rfind('/'), dot = picture.rfind('.');
  const std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(picture.substr(from, dot == std::string_view::npos || dot < from ? picture.npos : dot - from));
}

// The scene of a map piece's name ("Map7": 7), or 0 for any other name.
int sceneOf(const std::string& name) {
  if (!name.starts_with("Map") || name.size() < 4 || name.size() > 5) return 0;
  int n = 0;
  for (char ch : name.substr(3)) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
  }
  return n >= 1 && n <= kMapScenes ? n : 0;
}

Picture mapPicture(int scene, int width, double globalX) {
  Canvas cv(width, kHeight, false);
  cairo_t* cr = cv.cr();
  const double w = width;
  sky(cr, 0, w);
  clouds(cr, 30, w - 30, globalX);
  countryside(cr, 0, w, globalX);
  meadow(cr, 0, w, globalX);
  drawMapScene(cr, scene, w);
  return cv.finish();
}

// What draws a piece of this name, and at which width; none for a name the
// generator has no picture for.
struct Maker {
  std::function<Picture()> draw;
  int width = 0;
};
Maker makerOf(const Placed& p) {
  if (const int scene = sceneOf(p.picture))
    return {[scene, w = p.width, x = p.globalX] { return mapPicture(scene, w, x); }, p.width};
  if (p.picture == "Les1") return {[] { return forestPiece(false); }, kForestWidth};
  if (p.picture == "Les2") return {[] { return forestPiece(true); }, kForestWidth};
  if (p.picture == "Strom") return {[] { return loneTreePiece(); }, kLoneTreeWidth};
  return {};
}

// The pieces under `prefix`, each at its first place along the backdrop.
std::vector<const Placed*> piecesUnder(const std::vector<Placed>& pieces, const std::string& prefix) {
  std::vector<const Placed*> out;
  for (const Placed& p : pieces) {
    if (!p.path.starts_with(prefix)) continue;
    bool seen = false;
    for (const Placed* q : out) seen = seen || q->path == p.path;
    if (!seen) out.push_back(&p);
  }
  return out;
}

std::string ownPrefix(const kz::LineFile& line) { return "Linky/" + std::to_string(line.number) + "/Maps/"; }

}  // namespace

namespace land {
std::vector<Placed> backdrop(const kz::LineFile& line) {
  // The line starts with two tiles; then each piece is placed when the one
  // before it has scrolled to 948 or 949, and from this follows every map
  // piece's place along the whole backdrop.
  std::vector<Placed> out;
  for (const kz::LineTile& t : line.startTiles)
    out.push_back({pieceName(t.picture), t.picture, static_cast<double>(t.x), t.width});
  for (const kz::LineStage& t : line.stages) {
    const Placed& prev = out.back();
    int right = static_cast<int>(prev.globalX) + prev.width;
    int caught = (right % 2 == 0) ? 948 : 949;  // the landscape moves 2 pixels a step
    out.push_back({pieceName(t.picture), t.picture, static_cast<double>(t.x + (right - caught)), t.width});
  }
  return out;
}

int drawnWidth(const kz::LineFile& line20, const kz::LineFile& line, const std::string& path) {
  const bool own = line.number != 20 && path.starts_with(ownPrefix(line));
  const std::vector<Placed> pieces = backdrop(own ? line : line20);
  for (const Placed* p : piecesUnder(pieces, own ? ownPrefix(line) : "Maps/"))
    if (p->path == path) return makerOf(*p).width;
  return 0;
}
}  // namespace land

void addLandscape(Catalogue& c, const kz::LineFile& line20) {
  const std::vector<Placed> pieces = backdrop(line20);
  for (const Placed* p : piecesUnder(pieces, "Maps/"))
    if (p->map()) c.bmp(Tree::Data, p->path, makerOf(*p).draw);
  c.bmp(Tree::Data, "Maps/Les1.bmp", [] { return forestPiece(false); });
  c.bmp(Tree::Data, "Maps/Les2.bmp", [] { return forestPiece(true); });
  c.bmp(Tree::Data, "Maps/Strom.bmp", [] { return loneTreePiece(); });
}

void addLineLandscape(Catalogue& c, const kz::LineFile& line) {
  if (line.number == 20) return;
  const std::vector<Placed> pieces = backdrop(line);
  for (const Placed* p : piecesUnder(pieces, ownPrefix(line)))
    if (Maker m = makerOf(*p); m.draw) c.bmp(Tree::Data, p->path, std::move(m.draw));
}

}  // namespace ag
