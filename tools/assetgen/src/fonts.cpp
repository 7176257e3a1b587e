/*
 * Finds a fixed set of fonts through fontconfig, keeps them as cairo faces in one shared table,
 * and measures and draws text with them. loadFonts must fill the table before useFont reads it.
 * The measuring and drawing functions work in whatever font the context holds, so useFont comes
 * first, except for fittedText, which sets the font itself and leaves it set. upperCase stands
 * apart and only rewrites strings.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <stdexcept>
#include <string>

#include "toolkit/codec.h"

namespace ag {
namespace {

struct FaceWanted {
  const char* family;
  int weight;
  int width;
};

// Indexed by the value of Face, so the order here must match that enum.
constexpr std::array<FaceWanted, 7> kFaceList = {{
    {"DejaVu Sans", FC_WEIGHT_BOOK, FC_WIDTH_NORMAL},
    {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL},
    {"DejaVu Sans", FC_WEIGHT_BOLD, FC_WIDTH_CONDENSED},
    {"Lato", FC_WEIGHT_BLACK, FC_WIDTH_NORMAL},
    {"Lato", FC_WEIGHT_EXTRABOLD, FC_WIDTH_NORMAL},
    {"Liberation Sans", FC_WEIGHT_REGULAR, FC_WIDTH_NORMAL},
    {"Liberation Sans", FC_WEIGHT_BOLD, FC_WIDTH_NORMAL},
}};

std::array<cairo_font_face_t*, kFaceList.size()> gFaces{};

// A pattern may list several family names, so each is compared until fontconfig has no more.
bool hasFamily(FcPattern* p, const char* family) {
  FcChar8* got = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &got) == FcResultMatch; ++i)
    if (std::string(reinterpret_cast<const char*>(got)) == family) return true;
  return false;
}

cairo_font_face_t* load(const FaceWanted& want) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(want.family));
  FcPatternAddInteger(pattern, FC_WEIGHT, want.weight);
  FcPatternAddInteger(pattern, FC_WIDTH, want.width);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult res = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &res);
  FcPatternDestroy(pattern);
  int weight = -1;
  if (found) FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
  // FcFontMatch returns the nearest font it has, even of another family, so the answer is checked.
  // A weight that cannot be read stays -1 and is refused too.
  if (!found || !hasFamily(found, want.family) || weight < want.weight - 10 || weight > want.weight + 10) {
    if (found) FcPatternDestroy(found);
    throw std::runtime_error(std::string("font family not installed: ") + want.family);
  }
  FcChar8* file = nullptr;
  int index = 0;
  // The string belongs to found, which must therefore live until the new pattern has taken it
  // over.
  FcPatternGetString(found, FC_FILE, 0, &file);
  FcPatternGetInteger(found, FC_INDEX, 0, &index);
  // A pattern of our own with the rendering fixed, so that no user or system
  // fontconfig setting changes the pixels.
  FcPattern* exact = FcPatternCreate();
  FcPatternAddString(exact, FC_FILE, file);
  FcPatternAddInteger(exact, FC_INDEX, index);
  FcPatternAddBool(exact, FC_ANTIALIAS, FcTrue);
  FcPatternAddBool(exact, FC_HINTING, FcTrue);
  FcPatternAddInteger(exact, FC_HINT_STYLE, FC_HINT_SLIGHT);
  FcPatternAddBool(exact, FC_AUTOHINT, FcFalse);
  FcPatternAddInteger(exact, FC_RGBA, FC_RGBA_NONE);
  FcPatternAddBool(exact, FC_EMBEDDED_BITMAP, FcFalse);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(exact);
  FcPatternDestroy(exact);
  FcPatternDestroy(found);
  return face;
}

}  // namespace

void loadFonts() {
  // A filled first slot marks the work as done, so a repeated call returns at once.
  if (gFaces[0]) return;
  FcInit();
  for (std::size_t i = 0; i < kFaceList.size(); ++i) gFaces[i] = load(kFaceList[i]);
}

void useFont(cairo_t* cr, Face face, double px) {
  cairo_set_font_face(cr, gFaces[static_cast<std::size_t>(face)]);
  cairo_set_font_size(cr, px);
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  // Unrounded advances let a text's width follow its size closely, which fittedText relies on when
  // it scales.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

double textWidth(cairo_t* cr, std::string_view s) {
  // A string_view need not end in a zero byte, which cairo expects, hence the copy.
  std::string t(s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  return e.x_advance;
}

namespace {
// For a text 40 wide at x = 100, centring starts at 80 and right alignment at 60.
double startX(cairo_t* cr, double x, std::string_view s, Align a) {
  if (a == Align::Left) return x;
  double w = textWidth(cr, s);
  return a == Align::Centre ? x - w / 2 : x - w;
}
}  // namespace

void text(cairo_t* cr, double x, double y, std::string_view s, Align align) {
  std::string t(s);
  cairo_move_to(cr, startX(cr, x, s, align), y);
  cairo_show_text(cr, t.c_str());
  // Showing text leaves a current point behind it; clearing it keeps the next shape from being
  // joined on. A path begun before the call is lost as well.
  cairo_new_path(cr);
}

// The path is kept, so the caller fills or strokes it and must clear it beforehand if older shapes
// should not be included.
void textPath(cairo_t* cr, double x, double y, std::string_view s, Align align) {
  std::string t(s);
  cairo_move_to(cr, startX(cr, x, s, align), y);
  cairo_text_path(cr, t.c_str());
}

void fittedText(cairo_t* cr, double x, double y, std::string_view s, Face face, double px, double room, Align align) {
  useFont(cr, face, px);
  const double w = textWidth(cr, s);
  // At 20 px, a text 150 wide in a room of 120 is set at 16 px. text then measures again, so
  // alignment uses the reduced width.
  if (w > room) useFont(cr, face, px * room / w);
  text(cr, x, y, s, align);
}

std::string upperCase(std::string_view s) {
  std::string out;
  // The loop has no step of its own: nextUtf8 moves i past the character it reads.
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = kz::codec::nextUtf8(s, i);
    // In Latin-1 the small letters also lie 0x20 above their capitals; 0xF7 is the division sign
    // and stays.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
      c -= 0x20;
    } else if (c >= 0x100 && c <= 0x17E) {
      // Latin Extended-A pairs each capital with the small letter after it.
      const bool smallIsOdd = c <= 0x137 || (c >= 0x14A && c <= 0x177);
      // 0x10D is odd in an odd-small range and becomes 0x10C; 0x17E is even in an even-small range
      // and becomes 0x17D. 0x138 has no capital before it and is left.
      if ((c % 2 == 1) == smallIsOdd && c != 0x138 && c != 0x149) c -= 1;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes hold 5 and 6 bits: 0x10C becomes 0xC4 0x8C.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace ag
