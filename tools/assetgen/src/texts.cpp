// The level descriptions of the campaign screen and the shipped save file,
// in code page 1250 with CR LF line ends.
#include "texts.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "shell/line20.h"
#include "toolkit/codec.h"

namespace ag {
namespace {

// UTF-8 to code page 1250, read by the game's own rules; a broken sequence
// or a character the code page lacks is a mistake in the text and stops the
// generator.
std::string to1250(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const char32_t c = kz::codec::nextUtf8(s, i);
    if (c == kz::codec::kReplacementChar || (c != U'?' && kz::codec::encode1250(s.substr(at, i - at)) == "?"))
      throw std::runtime_error("a character outside code page 1250 in a level text");
  }
  return kz::codec::encode1250(s);
}

Bytes lines(const std::vector<std::string>& ls) {
  std::string s;
  for (const std::string& l : ls) s += to1250(l) + "\r\n";
  return Bytes(s.begin(), s.end());
}

// The heading of a shift's text, from the line's file: the shift, its
// variant and bus, its start at the first stop and its planned arrival at its last stop.
// A bus name too long for a memo line goes on a line of its own.
std::vector<std::string> heading(const kz::LineFile& line, const kz::LineShift& m) {
  const std::string bus = kz::busModel(m.model).name;
  std::vector<std::string> out{"SMĚNA " + std::to_string(m.number), "Linka " + m.variant};
  const std::size_t space = bus.rfind(' ');
  if (bus.size() > 12 && space != std::string::npos) {
    out.push_back("Vůz: " + bus.substr(0, space));
    out.push_back(bus.substr(space + 1));
  } else {
    out.push_back("Vůz: " + bus);
  }
  char arrival[16];
  const kz::LineFileStop& last = line.stops[static_cast<std::size_t>(m.lastStop - 1)];
  std::snprintf(arrival, sizeof arrival, "%d.%02d", m.startHour, last.minute);
  out.push_back("Odjezd " + std::to_string(m.startHour) + ".00");
  out.push_back("ze zastávky " + line.stops.front().name);
  out.push_back(std::string("Příjezd ") + arrival);
  out.push_back(last.name);
  out.push_back("");
  return out;
}

}  // namespace

std::vector<std::string> levelLines(const kz::LineFile& line, const kz::LineShift& shift) {
  // Each text fits the 113-pixel memo of the campaign screen: at most about
  // twenty letters a line and 24 lines (the line file's texts keep to that).
  std::vector<std::string> out = heading(line, shift);
  out.insert(out.end(), shift.text.begin(), shift.text.end());
  return out;
}

void addLevelTexts(Catalogue& c, const LineArt& line) {
  for (const kz::LineShift& s : line.file.shifts)
    c.text(line.path("Data/LEVEL" + std::to_string(s.number) + ".txt"),
           [&line, &s] { return lines(levelLines(line.file, s)); });
}

void addTexts(Catalogue& c) {
  c.text("Data/Data.dll", [] { return lines({"1"}); });
}

}  // namespace ag
