// Font files on the desktop, as fontconfig matches them.
#include <fontconfig/fontconfig.h>

#include "toolkit/font_files.h"

namespace kz {

// The enum values are cast straight into the pattern below, so a mismatch must stop the build.
static_assert(static_cast<int>(FontWeight::Regular) == FC_WEIGHT_REGULAR);
static_assert(static_cast<int>(FontWeight::Bold) == FC_WEIGHT_BOLD);
static_assert(static_cast<int>(FontWeight::Black) == FC_WEIGHT_BLACK);

std::optional<FontFile> findFontFile(const char* family, FontWeight weight) {
  static const bool ready = FcInit();
  if (!ready) return std::nullopt;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pat, FC_WEIGHT, static_cast<int>(weight));
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pat, FC_WIDTH, FC_WIDTH_NORMAL);
  // Both substitutions have to run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* found = FcFontMatch(nullptr, pat, &res);
  std::optional<FontFile> file;
  if (found) {
    FcChar8* fam = nullptr;
    FcChar8* path = nullptr;
    // FcFontMatch settles for the nearest font, whatever its family. Asking for "Lato" where only
    // "DejaVu Sans" is installed must give nothing, so that the caller can try its next family.
    if (FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch &&
        FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(fam)) == family) {
      // fam and path point into found, so the path is copied before found is destroyed.
      file = FontFile{reinterpret_cast<const char*>(path), 0};
      if (FcPatternGetInteger(found, FC_INDEX, 0, &file->index) != FcResultMatch) file->index = 0;
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pat);
  return file;
}

}  // namespace kz
