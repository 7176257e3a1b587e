// Font files in the browser: the files the desktop game finds, packed with
// the data under /fonts by the build.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "toolkit/font_files.h"

// clang-format off
// A font file the package should hold and does not: the page says so (its
// texts would be blank).
EM_JS(void, kz_missing_font, (const char* file), {
  if (Module.kzMissingFont) Module.kzMissingFont(UTF8ToString(file));
});
// clang-format on

namespace kz {

namespace {
struct Packed {
  const char* family;
  FontWeight weight;
  const char* file;
};
constexpr Packed kPacked[] = {
    {"Liberation Sans", FontWeight::Regular, "/fonts/LiberationSans-Regular.ttf"},
    {"Liberation Sans", FontWeight::Bold, "/fonts/LiberationSans-Bold.ttf"},
    {"Lato", FontWeight::Black, "/fonts/Lato-Black.ttf"},
    {"DejaVu Sans", FontWeight::Regular, "/fonts/DejaVuSans.ttf"},
    {"DejaVu Sans", FontWeight::Bold, "/fonts/DejaVuSans-Bold.ttf"},
    {"DSEG7 Classic", FontWeight::Regular, "/fonts/DSEG7Classic-Regular.ttf"},
    {"DSEG7 Classic", FontWeight::Bold, "/fonts/DSEG7Classic-Bold.ttf"},
};
int distance(FontWeight a, FontWeight b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); }
}  // namespace

std::optional<FontFile> findFontFile(const char* family, FontWeight weight) {
  // The nearest weight of the family, as fontconfig matches.
  const Packed* best = nullptr;
  for (const Packed& p : kPacked)
    if (std::strcmp(p.family, family) == 0 && (!best || distance(p.weight, weight) < distance(best->weight, weight)))
      best = &p;
  struct stat st;
  if (!best) return std::nullopt;
  if (::stat(best->file, &st) != 0) {
    kz_missing_font(best->file);
    return std::nullopt;
  }
  return FontFile{best->file, 0};
}

}  // namespace kz
