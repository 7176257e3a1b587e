// A decoded picture ready to draw: the pixels plus, for drawing with the
// see-through colour (the bottom-left pixel), each row's runs of opaque pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/image.h"

namespace kz {

struct Sprite {
  struct Run {
    std::uint16_t x, len;
  };
  explicit Sprite(Image img);

  Image image;
  std::uint32_t key = 0;               // see-through colour
  std::vector<std::uint32_t> rowRuns;  // index of each row's first run; size height + 1
  std::vector<Run> runs;
  // Rectangles wholly of opaque pixels, in the picture's coordinates: what
  // the picture hides of what lies beneath it when drawn see-through.
  struct Block {
    int x0, y0, x1, y1;
  };
  std::vector<Block> solid;
  // How much of the sprite covers what lies beneath it, 0-255: below 255 its
  // opaque pixels are blended over the frame and it hides nothing.
  std::uint8_t alpha = 255;

  int width() const { return image.width; }
  int height() const { return image.height; }

 private:
  void findSolidBlocks();
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A copy of a see-through sprite shrunk, keeping its proportions, to fit a
// box of w x h with its foot on the box's bottom edge; the rows above it are
// see-through. Colours are averaged over the opaque pixels each new pixel
// covers, and a pixel is opaque where at least half of what it covers is, so
// the edges stay hard. A sprite that fits already is returned as it is.
SpriteRef shrunkToFit(const SpriteRef& s, int w, int h);

// A copy of a sprite drawn at `alpha` (0-255) over what lies beneath it.
SpriteRef translucent(const SpriteRef& s, std::uint8_t alpha);

}  // namespace kz
