// A line the generator draws: its file as the game's own parser reads it, and
// where its own pictures, sounds and texts go in the data tree.
#pragma once

#include <string>
#include <string_view>

#include "shell/line_file.h"

namespace ag {

struct LineArt {
  kz::LineFile file;
  std::string source;  // the file's name as given, for messages
  std::string text;    // its bytes, written to Data/Linka<N>.txt

  int number() const { return file.number; }
  // Line 20 keeps its art at the design's paths, any other line under Linky/<N>/.
  std::string path(std::string_view designPath) const { return kz::lineArtPath(file.number, designPath); }
  // Line 20's map, timetable notes and shift scenes were composed by hand for
  // its stops; other lines get them laid out from their file.
  bool handMade() const { return file.number == 20; }
};

// Reads and checks a line file; a damaged one raises the parser's Czech
// message (kz::GameError), one that cannot be read "Cannot open file ...".
LineArt readLine(const std::string& file);
// Line 20 as built into the generator (lines/20.txt).
LineArt builtinLine20();

}  // namespace ag
