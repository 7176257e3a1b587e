// The contact sheet: mock-ups of the game's screens composed from the
// pictures, then every picture with its path, in one PNG for reviewing.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"
#include "shell/line_file.h"

namespace ag {

// Pictures by key, "data/<path>" or "builtin/<name>", in catalogue order.
using Gallery = std::vector<std::pair<std::string, const Picture*>>;
using PictureIndex = std::map<std::string, const Picture*>;

// The mock-ups show line 20.
void writeSheet(const std::string& file, const Gallery& gallery, const kz::LineFile& line20);

// A mock-up of one screen, composed from the pictures at their window places.
struct Mockup {
  std::string title;
  Picture picture;
};
std::vector<Mockup> makeMockups(const PictureIndex& pictures, const kz::LineFile& line20);

}  // namespace ag
