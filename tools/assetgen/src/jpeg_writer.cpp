// JPEG through libjpeg into memory.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

#include "writers.h"

namespace ag {

Bytes encodeJpeg(const Picture& p, int quality) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates its own and enlarges it as needed. The final address and
  // size reach mem and size only when compression finishes, and the caller must free the buffer.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = static_cast<JDIMENSION>(p.width);
  c.image_height = static_cast<JDIMENSION>(p.height);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first; the quality and coding choices
  // follow because this call would overwrite them.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  c.optimize_coding = TRUE;
  c.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(p.width) * 3);
  while (c.next_scanline < c.image_height) {
    int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < p.width; ++x) {
      // A pixel is packed as 0xRRGGBB: 0x3A6FB0 becomes the bytes 3A, 6F, B0.
      std::uint32_t v = p.at(x, y);
      row[static_cast<std::size_t>(x) * 3] = (v >> 16) & 0xFF;
      row[static_cast<std::size_t>(x) * 3 + 1] = (v >> 8) & 0xFF;
      row[static_cast<std::size_t>(x) * 3 + 2] = v & 0xFF;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  // The bytes are copied out before the buffer is freed, since libjpeg's destroy call does not
  // release it.
  Bytes out(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return out;
}

}  // namespace ag
