// Text in the Central European Windows code page (1250) and its conversion to
// and from UTF-8.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

// Unicode of bytes 0x80..0xFF; 0x00..0x7F are ASCII. U+FFFD marks the five
// bytes the code page leaves undefined.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Writes one to three bytes by the size of c: U+0104 becomes C4 84, and U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
  auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else {  // every character of the code page lies in the basic plane
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

void append1250(std::string& out, std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) appendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kHigh[b - 0x80]});
}

// The reverse of kHigh by linear search. U+FFFD must be kept out of it: the table holds that value
// for its undefined bytes, so a broken sequence would otherwise come out as 0x81 instead of '?'.
char toByte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  if (c != kReplacementChar)
    for (std::size_t k = 0; k < kHigh.size(); ++k)
      if (kHigh[k] == c) return static_cast<char>(0x80 + k);
  return '?';
}

}  // namespace

std::vector<std::string> decodeText1250(std::span<const std::uint8_t> bytes, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    // Tested before a line is added, so a limit of 0 gives no lines, and scanning stops at the
    // first line end past the limit.
    if (lines.size() == maxLines) return lines;
    std::string& line = lines.emplace_back();
    append1250(line, bytes.subspan(start, i - start));
    // The LF of a CR LF pair is stepped over here; otherwise it would count as a line end of its
    // own and add an empty line.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last line end still makes a line. For "a\n" start is already 2, the size, so
  // nothing is added.
  if (start < bytes.size() && lines.size() < maxLines) append1250(lines.emplace_back(), bytes.subspan(start));
  return lines;
}

std::string encode1250(std::string_view utf8) {
  std::string out;
  // Each character takes at least one byte of input and gives exactly one of output, so this is
  // always room enough.
  out.reserve(utf8.size());
  // nextUtf8 moves i itself, past one byte at least even in a broken sequence, so the loop ends.
  for (std::size_t i = 0; i < utf8.size();) out.push_back(toByte(nextUtf8(utf8, i)));
  return out;
}

std::string firstLine(std::span<const std::uint8_t> bytes) {
  std::size_t end = 0;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
  std::string out;
  // Without a line end, end is the full size and the whole input is converted; empty input gives
  // an empty string.
  append1250(out, bytes.first(end));
  return out;
}

}  // namespace kz::codec
