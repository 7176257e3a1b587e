// Code page 1250 text: line splitting, the byte table checked against the C
// library's own converter, and the way back to 1250.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

// Checks decodeText1250, firstLine and encode1250 against tables of expected text, and single
// bytes against iconv. bytes gives the decoders a span over a string without copying it, so the
// string must outlive the span. reference supplies the expected character for the round trip,
// where a byte must come back as itself, or as a question mark if 1250 has no character for it.
std::span<const std::uint8_t> bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Text1250, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    std::string in;
    std::vector<std::string> lines;
  };
  // A line end closes a line and does not open another, so "a\r\n" is one line and a lone "\n" is
  // one empty line, while empty input has none. In "a\r\r\nb" the first CR ends "a" and the CR LF
  // pair then ends an empty line.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc\r\nd\r", {"a", "b", "c", "d"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\r", {"a", ""}},  // LF CR is two line ends, not one
      {"a\r\r\nb", {"a", "", "b"}},
      {"Mise 1\r\nZdiby \x96 Klutovely\r\n", {"Mise 1", "Zdiby \xE2\x80\x93 Klutovely"}},
      {"\xE8\xEC\x9A\xF8\x9E\r\n\xC8\xCC\x8A\xD8\x8E", {"čěšřž", "ČĚŠŘŽ"}},
      {"P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2", {"Příliš žluťoučký kůň"}},
      {"\xE1\xE9\xED\xF3\xFA\xFD\xF2\xEF", {"áéíóúýňď"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(decodeText1250(bytes(c.in)), c.lines);
  }
}

TEST(Text1250, LinesPastTheLimitAreLeftOut) {
  struct Case {
    std::string in;
    std::size_t max;
    std::vector<std::string> lines;
  };
  // Text past the limit is dropped without an error, and an unterminated last line counts like the
  // others.
  const Case cases[] = {
      {"a\nb\nc", 2, {"a", "b"}},
      {"a\nb\n", 2, {"a", "b"}},
      {"a\nb", 2, {"a", "b"}},
      {"\n\n\n\n", 3, {"", "", ""}},
      {"a", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(decodeText1250(bytes(c.in), c.max), c.lines);
  }
}

// What glibc's converter makes of one byte, or U+FFFD where it has no character.
std::string reference(std::uint8_t b) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  // EXPECT rather than ASSERT, because a fatal assertion only compiles in a function returning
  // void.
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(b)}, out[8] = {};
  char *ip = in, *op = out;
  std::size_t il = 1, ol = sizeof out;
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  // iconv has moved op past the last byte it wrote, which gives the length.
  return ok ? std::string(out, op) : "\xEF\xBF\xBD";
}

TEST(Text1250, EveryByteMatchesTheSystemConverterAndEncodesBack) {
  for (int b = 1; b < 256; ++b) {
    // Either of these would be taken as a line end and decode to an empty line.
    if (b == '\r' || b == '\n') continue;
    SCOPED_TRACE(b);
    const std::string one(1, static_cast<char>(b));
    const std::vector<std::string> lines = decodeText1250(bytes(one));
    ASSERT_EQ(lines.size(), 1u);
    const std::string want = reference(static_cast<std::uint8_t>(b));
    EXPECT_EQ(lines[0], want);
    EXPECT_EQ(encode1250(lines[0]), want == "\xEF\xBF\xBD" ? "?" : one);
  }
}

TEST(Text1250, EncodesUtf8WithQuestionMarksForTheRest) {
  struct Case {
    std::string utf8, cp1250;
  };
  // A valid character that 1250 lacks costs one mark, but malformed UTF-8 costs one per byte: the
  // six bytes of 日本 give two marks, the three of an encoded surrogate give three.
  const Case cases[] = {
      {"", ""},
      {"3\r\n", "3\r\n"},
      {"Příliš žluťoučký kůň", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
      {"€ „ů“", "\x80 \x84\xF9\x93"},
      {"日本", "??"},
      {"a😀b", "a?b"},                // outside the basic plane: one character, one mark
      {"\xC3", "?"},                 // cut short
      {"\xC3(", "?("},               // continuation missing
      {"\xC0\xAF", "??"},            // overlong
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xEF\xBF\xBD", "?"},         // the replacement character itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.utf8));
    EXPECT_EQ(encode1250(c.utf8), c.cp1250);
  }
}

TEST(Text1250, FirstLineStopsAtTheFirstLineEnd) {
  struct Case {
    std::string in, line;
  };
  // An empty first line is returned as such: "\n5" gives "", not "5".
  const Case cases[] = {
      {"", ""}, {"5", "5"}, {"12\r\n3", "12"}, {"7\r8", "7"}, {"\n5", ""}, {"4\n\r", "4"}, {"\xE8\xEDslo", "číslo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(firstLine(bytes(c.in)), c.line);
  }
}

}  // namespace
}  // namespace kz::codec
