// Where the font files of a family are: fontconfig on the desktop, the files
// packed with the game in the browser. Each platform links one way.
#pragma once

#include <optional>
#include <string>

namespace kz {

// fontconfig's scale, so that the desktop asks for exactly these.
enum class FontWeight { Regular = 80, Bold = 200, Black = 210 };

struct FontFile {
  std::string path;
  int index = 0;  // of the face within the file
};

// The file of `family` nearest to `weight`; nothing when the family found is
// not the one asked for.
std::optional<FontFile> findFontFile(const char* family, FontWeight weight);

}  // namespace kz
