// Text in the faces of the game window, through FreeType.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/scene.h"

namespace kz {

// One line of text rendered as coverage (0-255) per pixel.
struct TextMask {
  int width = 0, height = 0;
  int underlineX = -1, underlineW = 0, underlineY = 0;  // the "&" letter, if any
  std::vector<std::uint8_t> alpha;
  // Each row's inked pixels lie in [inkFrom, inkTo); empty rows have from == to.
  std::vector<std::uint16_t> inkFrom, inkTo;
};

class FontSystem : public TextMetrics {
 public:
  FontSystem();
  ~FontSystem() override;
  FontSystem(const FontSystem&) = delete;
  FontSystem& operator=(const FontSystem&) = delete;

  void measure(const FontSpec& font, std::string_view text, int& w, int& h) override;
  // The rendered line, cached by font and text. With `mnemonic` an "&" is not
  // drawn and underlines the letter after it.
  const TextMask& render(const FontSpec& font, std::string_view text, bool mnemonic = false);
  // The installed family that stands in for a face of the design.
  std::string familyFor(const FontSpec& font);

 private:
  struct Face;
  Face& face(const FontSpec& font);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view s);

}  // namespace kz
