// The one UTF-8 decoder: every malformed form becomes U+FFFD, one per byte it
// cannot use, and the text after it is read as if it stood alone.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

// Runs decodeUtf8 over a table of byte strings and compares the whole character sequence, so a
// wrong number of replacements fails just like a wrong character. The valid rows sit at the edges
// of the two-, three- and four-byte ranges and on both sides of the surrogates.
constexpr char32_t X = kReplacementChar;

TEST(Utf8, DecodesTheBoundariesOfEachLengthAndRefusesEveryMalformedForm) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u32string chars;
  };
  // In E2 82 C5 AF the lead E2 wants two continuations but C5 starts a new character, so E2 and 82
  // become one X each and C5 AF still decodes to 0x016F. "\x80" and "a\xBF" are separate literals
  // because a is a hex digit and would join the escape.
  const Case cases[] = {
      {"ascii", "a\x7F", {U'a', 0x7F}},
      {"two bytes", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
      {"three bytes", "\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},
      {"around the surrogates", "\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},
      {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
      {"stray continuation",
       "\x80"
       "a\xBF",
       {X, U'a', X}},
      {"continuation missing", "\xC3(", {X, U'('}},
      {"cut short at the end", "a\xE2\x82", {U'a', X, X}},
      {"four bytes cut short", "\xF0\x9F\x98", {X, X, X}},
      {"overlong two bytes", "\xC0\xAF\xC1\xBF", {X, X, X, X}},
      {"overlong three bytes", "\xE0\x80\xAF\xE0\x9F\xBF", {X, X, X, X, X, X}},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", {X, X, X, X}},
      {"first surrogate", "\xED\xA0\x80", {X, X, X}},
      {"last surrogate", "\xED\xBF\xBF", {X, X, X}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {X, X, X, X}},
      {"leads never used", "\xF5\x80\xF8\xFE\xFF", {X, X, X, X, X}},
      {"a good character after a bad one", "\xE2\x82ů", {X, X, 0x016F}},
      {"the replacement character itself", "\xEF\xBF\xBD", {X}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decodeUtf8(c.utf8), c.chars);
  }
}

}  // namespace
}  // namespace kz::codec
