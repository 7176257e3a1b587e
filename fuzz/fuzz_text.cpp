// Arbitrary bytes as code page 1250 text (the level texts and the save file)
// and as UTF-8 for the way back. Nothing may crash; the first line must agree
// with the line reader, and every decoded line must encode back to its bytes,
// with '?' for the bytes the code page leaves undefined.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/codec.h"

namespace {

bool undefined1250(std::uint8_t b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes{data, size};
  const std::vector<std::string> lines = kz::codec::decodeText1250(bytes);
  const std::string first = kz::codec::firstLine(bytes);
  if (first != (lines.empty() ? std::string() : lines[0])) __builtin_trap();

  // Rebuild each line's raw bytes from the input and compare the round trip.
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::string raw;
    while (at < size && data[at] != '\r' && data[at] != '\n')
      raw.push_back(undefined1250(data[at]) ? '?' : static_cast<char>(data[at])), ++at;
    if (at < size && data[at] == '\r' && at + 1 < size && data[at + 1] == '\n') ++at;
    ++at;
    if (kz::codec::encode1250(line) != raw) __builtin_trap();
  }

  const std::string_view asUtf8(reinterpret_cast<const char*>(data), size);
  if (kz::codec::encode1250(asUtf8).size() > size) __builtin_trap();
  return 0;
}
