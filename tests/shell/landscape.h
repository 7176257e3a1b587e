// The landscape behind the road of line 20 as the design has it: the two
// tiles the line starts with and the pieces the route lays after them, in
// order, with their widths. The tests hold line 20's file against it; the
// route's rows are checked against it where they are written.
#pragma once

#include <cstddef>
#include <string_view>

namespace kz {

struct LandscapeTile {
  std::string_view picture;  // in the data tree
  int width;                 // of the picture and of the tile showing it
  int x;                     // the screen x the tile is placed at
};

// The line starts with these two side by side, the forest overlapping the
// village.
inline constexpr LandscapeTile kLineStartTiles[] = {
    {"Maps/Map1.bmp", 464, 0},
    {"Maps/Les1.bmp", 1300, 414},
};

// Route stage 3 onwards: each piece is placed at 900 or 830 on the screen
// when the one before it has scrolled to 948 or 949.
// clang-format off
inline constexpr LandscapeTile kLandscapePieces[] = {
//   picture           width    x
    {"Maps/Map2.bmp",   653, 900},  // stage 3
    {"Maps/Les2.bmp",  1300, 830},  // stage 4
    {"Maps/Map3.bmp",   465, 830},  // stage 5
    {"Maps/Strom.bmp",   97, 900},  // stage 6
    {"Maps/Map4.bmp",   354, 900},  // stage 7
    {"Maps/Les1.bmp",  1300, 900},  // stage 8
    {"Maps/Map5.bmp",   743, 900},  // stage 9
    {"Maps/Strom.bmp",   97, 900},  // stage 10
    {"Maps/Map6.bmp",   586, 900},  // stage 11
    {"Maps/Les2.bmp",  1300, 830},  // stage 12
    {"Maps/Map7.bmp",   581, 830},  // stage 13
    {"Maps/Strom.bmp",   97, 900},  // stage 14
    {"Maps/Map8.bmp",   464, 900},  // stage 15
    {"Maps/Les2.bmp",  1300, 830},  // stage 16
    {"Maps/Map9.bmp",   464, 830},  // stage 17
    {"Maps/Strom.bmp",   97, 900},  // stage 18
    {"Maps/Map10.bmp",  743, 900},  // stage 19
    {"Maps/Strom.bmp",   97, 900},  // stage 20
    {"Maps/Map11.bmp",  354, 900},  // stage 21
    {"Maps/Les1.bmp",  1300, 900},  // stage 22
    {"Maps/Map12.bmp",  743, 900},  // stage 23
    {"Maps/Strom.bmp",   97, 900},  // stage 24
    {"Maps/Map13.bmp",  354, 900},  // stage 25
    {"Maps/Les2.bmp",  1300, 830},  // stage 26
    {"Maps/Map14.bmp",  464, 830},  // stage 27
    {"Maps/Strom.bmp",   97, 900},  // stage 28
    {"Maps/Map15.bmp",  503, 900},  // stage 29
    {"Maps/Strom.bmp",   97, 900},  // stage 30
    {"Maps/Map16.bmp",  578, 900},  // stage 31
    {"Maps/Strom.bmp",   97, 900},  // stage 32
    {"Maps/Map17.bmp",  465, 900},  // stage 33
    {"Maps/Strom.bmp",   97, 900},  // stage 34
    {"Maps/Map18.bmp",  464, 900},  // stage 35
    {"Maps/Les1.bmp",  1300, 900},  // stage 36
    {"Maps/Map19.bmp",  465, 900},  // stage 37
    {"Maps/Les1.bmp",  1300, 900},  // stage 38
    {"Maps/Map20.bmp",  864, 900},  // stage 39
    {"Maps/Strom.bmp",   97, 900},  // stage 40
    {"Maps/Map21.bmp", 1795, 900},  // stage 41
    {"Maps/Les2.bmp",  1300, 830},  // stage 42
    {"Maps/Map22.bmp",  530, 830},  // stage 43
    {"Maps/Les2.bmp",  1300, 830},  // stage 44
    {"Maps/Map23.bmp",  508, 830},  // stage 45
    {"Maps/Strom.bmp",   97, 900},  // stage 46
    {"Maps/Map24.bmp", 1398, 900},  // stage 47
};
// clang-format on
inline constexpr int kLandscapePieceCount = static_cast<int>(std::size(kLandscapePieces));

// The width of Maps/MapN.bmp, the village and town pieces; 0 for none.
constexpr int mapPieceWidth(int n) {
  const auto named = [n](std::string_view picture) {
    constexpr std::string_view kStem = "Maps/Map", kType = ".bmp";
    if (!picture.starts_with(kStem) || !picture.ends_with(kType)) return false;
    int number = 0;
    for (char c : picture.substr(kStem.size(), picture.size() - kStem.size() - kType.size())) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + (c - '0');
    }
    return number == n;
  };
  for (const LandscapeTile& t : kLineStartTiles)
    if (named(t.picture)) return t.width;
  for (const LandscapeTile& t : kLandscapePieces)
    if (named(t.picture)) return t.width;
  return 0;
}

// Map1 to Map24, each once; the forests and the lone tree repeat.
static_assert([] {
  for (int n = 1; n <= 24; ++n)
    if (mapPieceWidth(n) == 0) return false;
  return mapPieceWidth(25) == 0 && kLandscapePieceCount == 45;
}());

}  // namespace kz
