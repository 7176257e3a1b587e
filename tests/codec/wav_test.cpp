// Wave files put together chunk by chunk: the good ones must parse to their
// format and samples, the damaged ones must raise the game's error.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/codec.h"

namespace kz::codec {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds wave files in memory and checks what parseWav makes of them. le writes numbers lowest
// byte first, fmt and extensible make format bodies, chunk adds an id and size, and riff wraps the
// chunks with a matching total size. The good files are also sent through encodeWav and parsed
// again; the damaged ones go to expectInvalid. Since the helpers write consistent sizes, a test
// that needs a wrong size patches the finished bytes.
void le(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// id must have at least four characters, as exactly four are copied. The size field counts the
// body without the pad byte: a 3-byte body gives 4 + 4 + 3 + 1 = 12 bytes with 3 in the size
// field. pad = false leaves an odd body unpadded.
Bytes chunk(const char* id, const Bytes& body, bool pad = true) {
  Bytes c(id, id + 4);
  le(c, static_cast<std::uint32_t>(body.size()), 4);
  c.insert(c.end(), body.begin(), body.end());
  if (pad && body.size() % 2) c.push_back(0);
  return c;
}

// Writes the 16-byte format body. With align 0 the block size is derived: 2 channels of 16 bits
// give 4, and at 44100 Hz a byte rate of 176400. An explicit align is for a deliberately wrong
// block size, or for formats where the derived one would be off, such as 12 bits, which would give
// 1.
Bytes fmt(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::uint32_t align = 0) {
  Bytes f;
  le(f, tag, 2);
  le(f, channels, 2);
  le(f, rate, 4);
  if (!align) align = channels * bits / 8;
  le(f, rate * align, 4);
  le(f, align, 2);
  le(f, bits, 2);
  return f;
}

// WAVE_FORMAT_EXTENSIBLE around a sub-format tag.
Bytes extensible(std::uint32_t subTag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
  Bytes f = fmt(0xFFFE, channels, rate, bits);
  // Number of bytes that follow this field: 2 for the valid bits, 4 for the mask, 2 for the tag
  // and 14 for the rest of the GUID.
  le(f, 22, 2);
  le(f, bits, 2);
  le(f, 3, 4);  // channel mask
  le(f, subTag, 2);
  // Together with the tag before them, these 14 bytes make up the 16-byte sub-format GUID.
  for (std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    f.push_back(b);
  return f;
}

// The size counts "WAVE" and the chunks but not the 8 bytes of id and size in front, so a 48-byte
// file carries 40.
Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out{'R', 'I', 'F', 'F'};
  le(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Gives 1, 8, 15 and so on, modulo 256. The step is odd, so no value repeats within 256 bytes and
// a shifted start is noticed. A shorter run is a prefix of a longer one, which lets the tests
// compare truncated data with samples(dataBytes).
Bytes samples(std::size_t n) {
  Bytes s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return s;
}

TEST(Wav, ParsesGoodFiles) {
  struct Case {
    const char* name;
    Bytes file;
    int channels, rate, bits;
    // Expected after whole frames are counted: 10 bytes of 16-bit stereo make 2 frames of 4 bytes,
    // so dataBytes is 8.
    std::size_t frames, dataBytes;
  };
  const Bytes odd = samples(9);
  const Case cases[] = {
      {"PCM 8-bit mono", riff({chunk("fmt ", fmt(1, 1, 11025, 8)), chunk("data", samples(5))}), 1, 11025, 8, 5, 5},
      {"PCM 16-bit stereo", riff({chunk("fmt ", fmt(1, 2, 44100, 16)), chunk("data", samples(16))}), 2, 44100, 16, 4,
       16},
      {"float 32-bit", riff({chunk("fmt ", fmt(3, 1, 48000, 32)), chunk("data", samples(12))}), 1, 48000, 32, 3, 12},
      {"extensible PCM", riff({chunk("fmt ", extensible(1, 2, 22050, 16)), chunk("data", samples(8))}), 2, 22050, 16,
       2, 8},
      {"unknown chunks with pad bytes are skipped",
       riff({chunk("LIST", samples(3)), chunk("fmt ", fmt(1, 1, 8000, 8)), chunk("junk", samples(1)),
             chunk("data", odd)}),
       1, 8000, 8, 9, 9},
      {"format after the data", riff({chunk("data", samples(4)), chunk("fmt ", fmt(1, 1, 8000, 16))}), 1, 8000, 16, 2,
       4},
      {"last pad byte left out", riff({chunk("fmt ", fmt(1, 1, 8000, 8)), chunk("data", odd, false)}), 1, 8000, 8, 9,
       9},
      {"a partial last frame is dropped", riff({chunk("fmt ", fmt(1, 2, 8000, 16)), chunk("data", samples(10))}), 2,
       8000, 16, 2, 8},
      {"no samples", riff({chunk("fmt ", fmt(1, 1, 8000, 8)), chunk("data", {})}), 1, 8000, 8, 0, 0},
      {"bytes after the RIFF chunk are ignored", [] {
         Bytes f = riff({chunk("fmt ", fmt(1, 1, 8000, 8)), chunk("data", samples(2))});
         // Appended after riff has written its size, so these bytes lie outside the RIFF chunk.
         f.insert(f.end(), {'j', 'u', 'n', 'k'});
         return f;
       }(),
       1, 8000, 8, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WavInfo w = parseWav(c.file);
    EXPECT_EQ(w.channels, c.channels);
    EXPECT_EQ(w.sampleRate, c.rate);
    EXPECT_EQ(w.bitsPerSample, c.bits);
    EXPECT_EQ(w.frames, c.frames);
    ASSERT_EQ(w.data.size(), c.dataBytes);
    // The samples are the data chunk's own bytes, in place.
    EXPECT_EQ(Bytes(w.data.begin(), w.data.end()), samples(c.dataBytes));
    // Data that had been copied elsewhere would fall outside these bounds. It also means that the
    // file must outlive the WavInfo made from it.
    EXPECT_GE(w.data.data(), c.file.data());
    EXPECT_LE(w.data.data() + w.data.size(), c.file.data() + c.file.size());
    // Rebuilt plain, it parses to the same sound.
    const Bytes plain = encodeWav(w);
    const WavInfo again = parseWav(plain);
    EXPECT_EQ(again.channels, c.channels);
    EXPECT_EQ(again.sampleRate, c.rate);
    EXPECT_EQ(again.bitsPerSample, c.bits);
    EXPECT_EQ(Bytes(again.data.begin(), again.data.end()), samples(c.dataBytes));
  }
}

// Checks the message as well as the type, which EXPECT_THROW would not do. An exception of another
// type is not caught here and fails the calling test.
void expectInvalid(const Bytes& file) {
  try {
    parseWav(file);
    ADD_FAILURE() << "parsed a damaged file";
  } catch (const DecodeError& e) {
    EXPECT_STREQ(e.what(), "Sound is not valid");
  }
}

TEST(Wav, EveryTruncationIsRefused) {
  // The file is 64 bytes long and its RIFF size stays at 56 however much is cut off, so even
  // losing only the last sample byte contradicts the header.
  const Bytes full = riff({chunk("LIST", samples(3)), chunk("fmt ", fmt(1, 2, 22050, 16)), chunk("data", samples(8))});
  for (std::size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    expectInvalid(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
  }
}

TEST(Wav, RefusesDamagedFiles) {
  const Bytes data = chunk("data", samples(4));
  auto with = [&](const Bytes& format) { return riff({chunk("fmt ", format), data}); };
  struct Damage {
    const char* name;
    Bytes file;
  };
  // Each patched file starts from the same 48-byte layout: RIFF size at 4, "WAVE" at 8, format
  // size at 16, format body at 20, data size at 40, samples at 44.
  const Damage cases[] = {
      {"empty", {}},
      {"not RIFF", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         f[0] = 'X';
         return f;
       }()},
      {"not WAVE", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         f[8] = 'A', f[9] = 'V', f[10] = 'I', f[11] = ' ';
         return f;
       }()},
      {"RIFF size past the file", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         // 40 becomes 41, one more than the bytes left after the header.
         f[4] += 1;
         return f;
       }()},
      {"RIFF size too small for WAVE", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         // 2 cannot even cover the four letters of "WAVE".
         f[4] = 2, f[5] = f[6] = f[7] = 0;
         return f;
       }()},
      {"chunk past the RIFF chunk", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         // The samples would end at 44 + 5 = 49, past the RIFF end at 48.
         f[f.size() - 8] += 1;  // the data chunk's size
         return f;
       }()},
      {"chunk size absurd", [&] {
         Bytes f = with(fmt(1, 1, 8000, 8));
         // Added to the body offset 20 in 32 bits, this size would wrap to 19, so a bounds check
         // done that way would let it pass.
         f[16] = f[17] = f[18] = f[19] = 0xFF;  // the format chunk's size
         return f;
       }()},
      {"no format", riff({data})},
      {"no data", riff({chunk("fmt ", fmt(1, 1, 8000, 8))})},
      {"two formats", riff({chunk("fmt ", fmt(1, 1, 8000, 8)), chunk("fmt ", fmt(1, 1, 8000, 8)), data})},
      {"two data chunks", riff({chunk("fmt ", fmt(1, 1, 8000, 8)), data, data})},
      {"format too short", with(Bytes(14, 1))},
      {"ADPCM", with(fmt(2, 1, 8000, 4))},
      {"PCM 24-bit", with(fmt(1, 1, 8000, 24))},
      {"PCM 12-bit", with(fmt(1, 1, 8000, 12, 2))},
      {"float 64-bit", with(fmt(3, 1, 8000, 64))},
      {"no channels", with(fmt(1, 0, 8000, 16, 2))},
      {"too many channels", with(fmt(1, 9, 8000, 16))},
      {"zero rate", with(fmt(1, 1, 0, 16))},
      {"1 Hz", with(fmt(1, 1, 1, 8))},
      {"just under 8 kHz", with(fmt(1, 1, 7999, 16))},
      {"just over 96 kHz", with(fmt(1, 1, 96001, 16))},
      {"absurd rate", with(fmt(1, 1, 0xFFFFFFFF, 16))},
      {"block size wrong", with(fmt(1, 2, 8000, 16, 2))},
      {"extensible too short", with(fmt(0xFFFE, 1, 8000, 16))},
      {"extensible of ADPCM", with(extensible(2, 1, 8000, 16))},
      {"extensible with a foreign GUID", [&] {
         Bytes f = extensible(1, 1, 8000, 16);
         // Only the last GUID byte changes and the tag still says PCM, so a parser that looked at
         // the tag alone would accept the file.
         f.back() ^= 1;
         return with(f);
       }()},
      {"a float NaN", riff({chunk("fmt ", fmt(3, 1, 8000, 32)), chunk("data", {0, 0, 0, 0, 0, 0, 0xC0, 0x7F})})},
      {"a float infinity", riff({chunk("fmt ", fmt(3, 1, 8000, 32)), chunk("data", {0, 0, 0x80, 0xFF})})},
      {"a chunk header cut short", riff({chunk("fmt ", fmt(1, 1, 8000, 8)), data, Bytes{'a', 'b', 'c'}})},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    expectInvalid(c.file);
  }
  // Without this, a parser that refused everything would pass the whole table.
  EXPECT_NO_THROW(parseWav(with(fmt(1, 1, 8000, 8))));  // the file the damage was done to
}

// What the mixer is given has bounded size: 30 seconds, 8 MB of samples.
TEST(Wav, LengthIsCapped) {
  struct Case {
    const char* name;
    std::uint32_t channels, rate, bits;
    std::size_t bytes;
    bool accepted;
  };
  // Each limit is tried on its own. 240001 frames at 8 kHz last just over 30 seconds, which
  // whole-second division would round down to 30. 8 MB of 96 kHz 16-bit stereo lasts about 21.8
  // seconds, so there only the size limit can refuse the extra 4-byte frame.
  const Case cases[] = {
      {"30 s at 8 kHz", 1, 8000, 8, 30 * 8000, true},
      {"a frame more", 1, 8000, 8, 30 * 8000 + 1, false},
      {"30 s at 96 kHz", 1, 96000, 8, 30 * 96000, true},
      {"8 MB at 96 kHz stereo", 2, 96000, 16, std::size_t{8} << 20, true},
      {"a frame over 8 MB", 2, 96000, 16, (std::size_t{8} << 20) + 4, false},
      {"89 MB at 8 kHz", 1, 8000, 8, std::size_t{89} << 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = riff({chunk("fmt ", fmt(1, c.channels, c.rate, c.bits)), chunk("data", Bytes(c.bytes))});
    if (c.accepted)
      EXPECT_EQ(parseWav(file).data.size(), c.bytes);
    else
      expectInvalid(file);
  }
}

}  // namespace
}  // namespace kz::codec
