// The contact sheet: mock-ups of the game's screens composed from the
// pictures, then every picture with its path, in one PNG for reviewing.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "line_art.h"
#include "picture.h"

namespace ag {

// Pictures by key, "data/<path>" or "builtin/<name>", in catalogue order.
using Gallery = std::vector<std::pair<std::string, const Picture*>>;
using PictureIndex = std::map<std::string, const Picture*>;

// The mock-ups show line 20's screens and every line's backdrop (line 20 first).
void writeSheet(const std::string& file, const Gallery& gallery, const std::vector<LineArt>& lines);

// A mock-up of one screen, composed from the pictures at their window places.
struct Mockup {
  std::string title;
  Picture picture;
};
std::vector<Mockup> makeMockups(const PictureIndex& pictures, const std::vector<LineArt>& lines);

}  // namespace ag
