// Arbitrary bytes as a recorded drive. Nothing may crash or hang; a file that
// is taken must be the very text the writer makes of what was read (the
// format has one spelling of each drive). An input whose first byte is odd is
// signed first, so that the search goes past the checksum into every field.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "shell/drive_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 1)) text = kz::withChecksum(text.substr(1));
  auto parsed = kz::parseDrive(text);
  if (auto* d = std::get_if<kz::Drive>(&parsed)) {
    if (kz::formatDrive(*d) != text) __builtin_trap();
    if (d->end < d->start) __builtin_trap();
    for (const kz::InputEvent& e : d->inputs)
      if (e.at > d->end) __builtin_trap();
  } else {
    const std::string message = kz::refusalText(std::get<kz::DriveRefusal>(parsed), "x");
    if (message.empty()) __builtin_trap();
  }
  return 0;
}
