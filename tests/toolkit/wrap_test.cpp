// A memo's line broken to the width of its box.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/codec.h"
#include "toolkit/compose.h"

namespace kz {
namespace {

// Every byte is 10 pixels wide: "ab cd" is 50.
struct TenPerByte : TextMetrics {
  void measure(const FontSpec&, std::string_view text, int& w, int& h) override {
    w = static_cast<int>(text.size()) * 10;
    h = 12;
  }
};

// Runs wrapLine with the ten-pixel metrics and hands the pieces back as strings of their own. With
// the default limit, SIZE_MAX, the count of lines is in practice unbounded; the cases about the
// limit pass a small one.
std::vector<std::string> wrap(std::string_view line, int width, std::size_t limit = SIZE_MAX) {
  TenPerByte metrics;
  std::vector<std::string_view> out;
  wrapLine(line, width, metrics, FontSpec{}, out, limit);
  for (std::string_view piece : out) {
    // Views into the line itself: nothing is copied.
    EXPECT_TRUE(piece.empty() ||
                (piece.data() >= line.data() && piece.data() + piece.size() <= line.data() + line.size()));
  }
  return {out.begin(), out.end()};
}

using Lines = std::vector<std::string>;

TEST(WrapLine, BreaksAtSpacesAndLetsAWordWiderThanTheBoxStandAlone) {
  struct Case {
    const char* what;
    std::string line;
    int width;
    Lines lines;
    std::size_t limit = SIZE_MAX;
  };
  // At ten pixels a byte "ab cd ef" is 80 wide. Its first five bytes take 50, which fits a box of
  // 50 but not one of 49, so there "ab" stands alone. "ab cd  " is 70 wide with its blanks and
  // still makes one line in a box of 50.
  const Case cases[] = {
      {"fits", "ab cd", 60, {"ab cd"}},
      {"exactly as wide as the box", "ab cd ef", 50, {"ab cd", "ef"}},
      {"one pixel narrower", "ab cd ef", 49, {"ab", "cd", "ef"}},
      {"blanks at a break are not shown", "ab   cd", 40, {"ab", "cd"}},
      {"blanks at the end are not shown", "ab cd  ", 50, {"ab cd"}},
      {"a long word in the middle", "a verylongword b", 50, {"a", "verylongword", "b"}},
      {"a long word alone", "verylongword", 50, {"verylongword"}},
      {"a box narrower than any word", "ab cd", 5, {"ab", "cd"}},
      {"an empty line", "", 50, {""}},
      {"a line of blanks", "   ", 50, {""}},
      {"no more lines than the limit", "ab cd ef", 20, {"ab", "cd"}, 2},
      {"a limit of none", "ab", 50, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wrap(c.line, c.width, c.limit), c.lines);
  }
}

TEST(WrapLine, ATextReadWithCrLfLineEndsKeepsItsEmptyLinesAndNoCarriageReturn) {
  const std::string file = "Jedna dva\r\n\r\ntri\r\n";
  const std::vector<std::string> lines =
      codec::decodeText1250({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  Lines shown;
  for (const std::string& line : lines)
    for (std::string& piece : wrap(line, 50)) shown.push_back(piece);
  // "Jedna dva" is 90 wide and breaks at its space. The empty second line still gives one empty
  // piece, and the line end after "tri" opens no further line. A carriage return left in place
  // would show as an extra byte at the end of a piece.
  EXPECT_EQ(shown, (Lines{"Jedna", "dva", "", "tri"}));
}

}  // namespace
}  // namespace kz
