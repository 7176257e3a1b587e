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

// One line of text rendered as coverage (0-255) per pixel, or of a very long
// line the part asked for.
struct TextMask {
  int width = 0, height = 0;
  int x0 = 0;                                           // where the mask begins in the line
  int advance = 0;                                      // the whole line's width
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

  // Lines up to this wide are rendered whole and kept.
  static constexpr int kWholeLine = 4096;

  void measure(const FontSpec& font, std::string_view text, int& w, int& h) override;
  // The rendered line, cached by font and text. With `mnemonic` an "&" is not
  // drawn and underlines the letter after it. Of a line wider than kWholeLine
  // only the glyphs reaching into pixels [from, to) of it are drawn, at most
  // kWholeLine pixels; that mask is not kept and lasts until the next call.
  const TextMask& render(const FontSpec& font, std::string_view text, bool mnemonic = false, int from = 0,
                         int to = kWholeLine);
  // The installed family that stands in for a face of the design.
  std::string familyFor(const FontSpec& font);

 private:
  struct Face;
  Face& face(const FontSpec& font);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kz
