// Decoders and encoders for the game's file kinds: Windows bitmaps, JPEG,
// RIFF wave sounds, code page 1250 text, and PNG for screenshots. None of them
// touches a file: they work on bytes already read, so tests and fuzzers can
// feed them directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/errors.h"
#include "toolkit/image.h"

namespace kz {

// A file that cannot be decoded; the message is what the player sees. It is a
// GameError so that the one place that reports handler errors catches it.
struct DecodeError : GameError {
  using GameError::GameError;
};

namespace codec {

// Largest picture any decoder accepts, so that a header alone cannot make us
// allocate much: 16 MB of pixels, eight times the game's largest picture.
inline constexpr int kMaxSide = 16384;
inline constexpr std::int64_t kMaxPixels = std::int64_t{4} * 1024 * 1024;

// Windows DIB/BMP: OS/2 core, info, V4 and V5 headers; 1, 4, 8 bpp with a
// palette, 16 and 32 bpp (plain or bit fields), 24 bpp, RLE8 and RLE4;
// bottom-up or top-down. Pixels an RLE stream skips take palette colour 0.
// Anything else throws DecodeError("Bitmap image is not valid").
Image decodeBmp(std::span<const std::uint8_t> file);

// JPEG (grey, YCbCr, RGB, CMYK or YCCK) through libjpeg, always to RGB. Data
// that libjpeg only warns about (a missing end, for instance) still decodes;
// anything it cannot decode throws DecodeError("JPEG image is not valid").
Image decodeJpeg(std::span<const std::uint8_t> file);

// An 8-bit RGB PNG of the picture (for screenshots).
std::vector<std::uint8_t> encodePng(const Image& image);

// Text in code page 1250 split into lines at CR LF, lone CR or lone LF, each
// converted to UTF-8. A final line end adds no empty line; no input, no lines.
// Bytes that code page 1250 leaves undefined become U+FFFD. Lines past
// `maxLines` are left out.
std::vector<std::string> decodeText1250(std::span<const std::uint8_t> bytes,
                                        std::size_t maxLines = static_cast<std::size_t>(-1));

// The character every malformed or unknown sequence becomes.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the UTF-8 character at s[i] and moves i past it. A malformed
// sequence (cut short, a stray continuation byte, an overlong form, a
// surrogate, past U+10FFFF) yields U+FFFD and moves i past its first byte
// only, so the bytes after it are read afresh.
char32_t nextUtf8(std::string_view s, std::size_t& i);
// Code points of a whole UTF-8 string, by the same rules.
std::u32string decodeUtf8(std::string_view s);

// UTF-8 to code page 1250; a character the code page lacks (or a broken UTF-8
// sequence) becomes '?'.
std::string encode1250(std::string_view utf8);

// The bytes before the first CR or LF, converted to UTF-8 (the save file's rule).
std::string firstLine(std::span<const std::uint8_t> bytes);

// A checked RIFF wave sound: PCM 8 or 16 bit, or IEEE float 32 bit; 1 to 8
// channels at 8 to 96 kHz; at most 30 seconds and 8 MB of samples.
struct WavInfo {
  int channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::size_t frames = 0;
  std::span<const std::uint8_t> data;  // the samples, inside the parsed file's bytes
};

// Throws DecodeError("Sound is not valid") for anything damaged or unsupported.
WavInfo parseWav(std::span<const std::uint8_t> file);
// The checked sound as a plain wave file of two chunks, the form handed to
// the mixer so that it reads exactly what was checked.
std::vector<std::uint8_t> encodeWav(const WavInfo& wav);

}  // namespace codec
}  // namespace kz
