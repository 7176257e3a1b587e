// Screenshots written as PNG and read back by libpng, which checks the
// signature, every chunk's CRC and the deflate stream on the way.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

// Encodes a picture with known pixels through encodePng and lets libpng decode the bytes, so the
// encoder is checked by an independent reader. pattern scales x into red and y into green and puts
// x * y into blue, with alpha at 0xFF, so swapped channels or shifted rows show up: at 7 x 5,
// pixel (3, 2) is 0xFF6D6606. The second test covers pictures that encodePng must refuse.
Image pattern(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 255 / w) << 16 |
                           static_cast<std::uint32_t>(y * 255 / h) << 8 | static_cast<std::uint32_t>((x * y) & 255));
  return img;
}

TEST(Png, LibpngReadsBackTheSamePixels) {
  for (const auto& [w, h] : {std::pair{1, 1}, {7, 5}, {800, 600}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    const Image src = pattern(w, h);
    const std::vector<std::uint8_t> file = encodePng(src);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&png, file.data(), file.size())) << png.message;
    EXPECT_EQ(png.width, static_cast<png_uint_32>(w));
    EXPECT_EQ(png.height, static_cast<png_uint_32>(h));
    EXPECT_EQ(png.format, static_cast<png_uint_32>(PNG_FORMAT_RGB));  // RGB, no alpha, no palette
    // Sets the layout of the output, on which PNG_IMAGE_SIZE depends; three bytes per pixel keep
    // the 3 * i indexing below in range even if the check above has failed.
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    ASSERT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
    ASSERT_EQ(png.warning_or_error, 0u) << png.message;
    for (std::size_t i = 0; i < src.pixels.size(); ++i) {
      const std::uint32_t got = 0xFF000000u | rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
      ASSERT_EQ(got, src.pixels[i]) << "pixel " << i;
    }
  }
}

TEST(Png, RefusesPicturesWithoutPixels) {
  Image empty;
  EXPECT_THROW(encodePng(empty), std::invalid_argument);
  Image mismatched = pattern(4, 4);
  // Leaves 15 pixels in a picture that claims 16.
  mismatched.pixels.pop_back();
  EXPECT_THROW(encodePng(mismatched), std::invalid_argument);
}

}  // namespace
}  // namespace kz::codec
