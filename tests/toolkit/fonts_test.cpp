// The design's faces map to installed fonts, and Czech letters render.
#include <gtest/gtest.h>

#include "toolkit/codec.h"
#include "toolkit/font.h"

namespace kz {
namespace {

TEST(Fonts, EveryFaceOfTheWindowMapsToAnInstalledFamily) {
  FontSystem fonts;
  struct Case {
    FontSpec font;
    const char* family;
  };
  // Size and weight vary as well as the face: both MS Sans Serif rows, 11 plain and 32 bold, must
  // give the same family.
  const Case cases[] = {
      {{"MS Sans Serif", 11, false, 0}, "Liberation Sans"}, {{"MS Sans Serif", 32, true, 0}, "Liberation Sans"},
      {{"Arial Black", 35, true, 0}, "Lato"},              {{"Verdana", 27, true, 0}, "DejaVu Sans"},
      {{"Tahoma", 13, false, 0}, "DejaVu Sans"},           {{"LiquidCrystal", 21, true, 0}, "DSEG7 Classic"},
  };
  for (const Case& c : cases) EXPECT_EQ(fonts.familyFor(c.font), c.family) << c.font.face;
}

TEST(Fonts, CzechLettersHaveGlyphsAndAnAmpersandUnderlinesTheNextLetter) {
  FontSystem fonts;
  FontSpec f{"Verdana", 27, true, 0};
  for (const char* word : {"ě", "š", "č", "ř", "ž", "ý", "á", "í", "é", "ů", "ň", "ť", "ď"}) {
    const TextMask& m = fonts.render(f, word);
    int inked = 0;
    // Only pixels more than half opaque count, so a blank mask or one of faint edges alone fails.
    for (auto a : m.alpha) inked += a > 128;
    EXPECT_GT(inked, 10) << word;
  }
  // Equal widths show that the ampersand takes no room; the underline starts at 0 because D is the
  // first letter.
  const TextMask& plain = fonts.render({"MS Sans Serif", 11, false, 0}, "Dvere");
  const TextMask& marked = fonts.render({"MS Sans Serif", 11, false, 0}, "&Dvere", true);
  EXPECT_EQ(plain.width, marked.width);
  EXPECT_EQ(marked.underlineX, 0);
  EXPECT_GT(marked.underlineW, 0);
}

TEST(Fonts, MalformedUtf8BecomesReplacementCharacters) {
  // C3 opens a two-byte sequence that the string's end cuts short, so it yields one U+FFFD after
  // the intact a.
  EXPECT_EQ(codec::decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  // The literal is split because b is a hex digit and would otherwise join the \xFF escape.
  EXPECT_EQ(codec::decodeUtf8("\xFF" "b"), (std::u32string{0xFFFD, U'b'}));
  EXPECT_EQ(codec::decodeUtf8("ů"), (std::u32string{0x016F}));
}

}  // namespace
}  // namespace kz
