// The landscape backdrop, 265 rows high. Every piece shares one sky by row
// and one horizon; the numbered map pieces also share hills and fields drawn
// from their place along the whole line ("global x"), so neighbouring pieces
// continue each other.
#pragma once

#include <cairo.h>

#include "color.h"

namespace ag::land {

inline constexpr int kHeight = 265;
inline constexpr double kHorizon = 150;  // where the far hills stand
inline constexpr double kBase = 214;     // where buildings and trees stand

Rgb skyAt(double row);
void sky(cairo_t* cr, double x0, double x1);
void cloud(cairo_t* cr, double cx, double cy, double scale);

// The hill line and fields behind everything, for local x0..x1 of a piece
// that starts at global x g0.
void countryside(cairo_t* cr, double x0, double x1, double g0);
// Clouds of the global sky that fall inside local x0..x1 of a piece at g0.
void clouds(cairo_t* cr, double x0, double x1, double g0);
// The near meadow in front of the buildings, down to the picture's bottom.
void meadow(cairo_t* cr, double x0, double x1, double g0);

// Trees, standing with their foot at (x, base).
enum class TreeKind { Round, Oak, Spruce, Pine, Birch, Poplar, Fruit, Willow };
void tree(cairo_t* cr, TreeKind kind, double x, double base, double height, unsigned seed);
void bush(cairo_t* cr, double x, double base, double r, unsigned seed);

}  // namespace ag::land

#include <string>
#include <vector>

#include "picture.h"
#include "shell/line_file.h"

namespace ag::land {

// The forest pieces (forest.cpp): Les1 leafy, Les2 conifers; the lone tree.
inline constexpr int kForestWidth = 1300, kLoneTreeWidth = 97;
Picture forestPiece(bool conifers);
Picture loneTreePiece();

// The landscape of map piece `number` (map_scenes.cpp), over its background.
void drawMapScene(cairo_t* cr, int number, double width);

// The map scenes drawMapScene knows: Map1 to Map24.
inline constexpr int kMapScenes = 24;

// Every piece of a line's backdrop in the order its route lays it, with its
// left edge along the whole backdrop (landscape.cpp). The first piece starts
// at 0.
struct Placed {
  std::string picture;  // the file's name without its folder and type: "Map1", "Les1", "Strom", ...
  std::string path;     // in the data tree, as the line file names it
  double globalX;
  int width;
  bool map() const { return picture.starts_with("Map"); }
};
std::vector<Placed> backdrop(const kz::LineFile& line);
// The width the generator draws the landscape picture `path` at for `line`
// (its own pieces under Linky/<N>/Maps/, or the shared ones laid along line
// 20's backdrop), or 0 when it draws none there.
int drawnWidth(const kz::LineFile& line20, const kz::LineFile& line, const std::string& path);

}  // namespace ag::land
