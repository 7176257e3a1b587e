// Fonts of the art, from the Debian font packages: DejaVu, Lato and
// Liberation. Faces are loaded once, before any drawing thread starts.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace ag {

enum class Face {
  Sans,          // DejaVu Sans Book
  SansBold,      // DejaVu Sans Bold
  SansCondBold,  // DejaVu Sans Condensed Bold
  Black,         // Lato Black: titles and big numbers
  Heavy,         // Lato Heavy
  Arial,         // Liberation Sans (the metrics of the game's "MS Sans Serif")
  ArialBold,     // Liberation Sans Bold
};

// Loads every face; throws if one of the families is not installed (the
// generator would otherwise draw in whatever fontconfig falls back to).
void loadFonts();

void useFont(cairo_t* cr, Face face, double px);

enum class Align { Left, Centre, Right };

// Horizontal advance of a UTF-8 text in the current font.
double textWidth(cairo_t* cr, std::string_view text);

// Draws a UTF-8 text with its baseline at y, in the current source colour.
void text(cairo_t* cr, double x, double y, std::string_view s, Align align = Align::Left);

// The same, adding the glyph outlines to the path instead of filling them.
void textPath(cairo_t* cr, double x, double y, std::string_view s, Align align = Align::Left);

// Draws `s` in `face` at `px`, or smaller where it would be wider than `room`.
void fittedText(cairo_t* cr, double x, double y, std::string_view s, Face face, double px, double room,
                Align align = Align::Left);

// A UTF-8 text in capitals (the Latin letters of Czech and its neighbours).
std::string upperCase(std::string_view s);

}  // namespace ag
