// The one UTF-8 decoder of the game: the texts drawn on screen and the text
// written to files are read by the same rules.
#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/codec.h"

namespace kz::codec {

char32_t nextUtf8(std::string_view s, std::size_t& i) {
  const unsigned lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (len == 0 || lead > 0xF4 || s.size() - (i - 1) < len) return kReplacementChar;
  char32_t c = lead & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned b = static_cast<unsigned char>(s[i - 1 + k]);
    if ((b & 0xC0) != 0x80) return kReplacementChar;
    c = (c << 6) | (b & 0x3F);
  }
  constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacementChar;
  i += len - 1;
  return c;
}

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(nextUtf8(s, i));
  return out;
}

}  // namespace kz::codec
