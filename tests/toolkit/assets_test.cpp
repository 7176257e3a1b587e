// Path rules and the one decoded-picture store.
#include "toolkit/assets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "toolkit/errors.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> tinyBmp() {
  // 2 x 1, 24 bits, bottom-up.
  std::vector<std::uint8_t> b = {'B', 'M', 62, 0, 0, 0, 0,  0, 0, 0, 54, 0, 0, 0, 40,  0, 0, 0,   2, 0, 0, 0,
                                 1,   0,   0,  0, 1, 0, 24, 0, 0, 0, 0,  0, 8, 0, 0,   0, 0, 0,   0, 0, 0, 0,
                                 0,   0,   0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 255, 0, 0, 255, 0, 0};
  return b;
}

// A square of one colour, 24 bits: SIDE * SIDE * 4 bytes once decoded.
std::vector<std::uint8_t> squareBmp(int side) {
  const std::uint32_t row = (static_cast<std::uint32_t>(side) * 3 + 3) / 4 * 4, size = 54 + row * side;
  std::vector<std::uint8_t> b(size, 0x80);
  auto put = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put(2, size), put(6, 0), put(10, 54), put(14, 40), put(18, side), put(22, side);
  put(26, 1 | 24 << 16), put(30, 0), put(34, row * side), put(38, 0), put(42, 0), put(46, 0), put(50, 0);
  return b;
}

class AssetStoreTest : public ::testing::Test {
 protected:
  fs::path root = fs::temp_directory_path() / ("kz-assets-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(root / "Doprava");
    auto b = tinyBmp();
    std::ofstream(root / "Doprava/Auto1.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), b.size());
    std::ofstream(root / "Doprava/Broken.bmp", std::ios::binary) << "BM garbage";
    fs::create_directories(root / "Doprava/Dir.bmp");
    ::mkfifo((root / "Doprava/Pipe.bmp").c_str(), 0644);  // opening it for reading would wait for a writer
    ::mkfifo((root / "Level.txt").c_str(), 0644);
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_F(AssetStoreTest, ADoubledSlashNamesTheSameFileAndItIsDecodedOnce) {
  AssetStore store(root.string());
  SpriteRef a = store.picture("Doprava//Auto1.bmp");
  SpriteRef b = store.picture("Doprava/Auto1.bmp");
  EXPECT_EQ(a, b);
  EXPECT_EQ(store.decodedCount(), 1u);
  EXPECT_EQ(a->width(), 2);
}

TEST_F(AssetStoreTest, FailuresAreReportedOnEveryRequestButDecodedOnce) {
  AssetStore store(root.string());
  struct Case {
    const char* path;
    const char* message;
  };
  const Case cases[] = {
      {"Doprava//Auto9.bmp", "Cannot open file Doprava//Auto9.bmp"},
      {"doprava/Auto1.bmp", "Cannot open file doprava/Auto1.bmp"},  // names are case-sensitive
      {"Doprava/Dir.bmp", "Cannot open file Doprava/Dir.bmp"},      // a directory is no picture
      {"Doprava/Pipe.bmp", "Cannot open file Doprava/Pipe.bmp"},    // nor is a named pipe
      {"Doprava/Broken.bmp", "Bitmap image is not valid"},
  };
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      try {
        store.picture(c.path);
        ADD_FAILURE() << c.path;
      } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
  EXPECT_EQ(store.decodedCount(), 1u);  // only the broken file was ever decoded
}

// Pictures in use are kept; those no control holds make room for new ones;
// what does not fit even then is refused in words, and the store never
// holds more than its budget.
TEST_F(AssetStoreTest, DecodedPicturesKeepToTheBudget) {
  for (int n = 1; n <= 3; ++n) {
    auto b = squareBmp(64);
    std::ofstream(root / ("Sq" + std::to_string(n) + ".bmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  const std::size_t one = [&] {
    AssetStore probe(root.string());
    probe.picture("Sq1.bmp");
    return probe.heldBytes();
  }();
  ASSERT_GE(one, 64u * 64 * 4);
  AssetStore store(root.string(), 2 * one + one / 2);  // room for two
  SpriteRef a = store.picture("Sq1.bmp");
  SpriteRef b = store.picture("Sq2.bmp");
  try {
    store.picture("Sq3.bmp");
    ADD_FAILURE() << "a third picture past the budget";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Not enough memory for the picture Sq3.bmp");
  }
  EXPECT_EQ(store.heldBytes(), 2 * one);
  b.reset();                               // no control shows it any more
  SpriteRef c = store.picture("Sq2.bmp");  // still kept: asked for again, not decoded again
  EXPECT_EQ(store.decodedCount(), 3u);
  c.reset();
  AssetStore fresh(root.string(), 2 * one + one / 2);
  a = fresh.picture("Sq1.bmp");
  fresh.picture("Sq2.bmp");                          // held by the store alone
  EXPECT_EQ(fresh.picture("Sq3.bmp")->width(), 64);  // made room by dropping Sq2
  EXPECT_EQ(fresh.heldBytes(), 2 * one);
  EXPECT_EQ(fresh.picture("Sq2.bmp")->width(), 64);  // decoded again, in place of Sq3
  EXPECT_EQ(fresh.decodedCount(), 4u);
  EXPECT_LE(fresh.heldBytes(), 2 * one + one / 2);
}

TEST_F(AssetStoreTest, APipeIsRefusedWithoutWaitingForAWriter) {
  AssetStore store(root.string());
  int why = 0;
  EXPECT_FALSE(store.readFile("Level.txt", &why));
  EXPECT_NE(why, ENOENT);  // it is there, it just is no file
  try {
    store.textLines("Level.txt");
    ADD_FAILURE() << "a pipe read as a text";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Cannot open file Level.txt");
  }
  EXPECT_FALSE(store.readFile("Missing.txt", &why));
  EXPECT_EQ(why, ENOENT);
}

TEST_F(AssetStoreTest, PathsResolveAgainstTheCurrentDirectoryOnly) {
  AssetStore store;  // no root: the process's current directory
  EXPECT_THROW(store.picture("Doprava/Auto1.bmp"), GameError);
  auto old = fs::current_path();
  fs::current_path(root);
  AssetStore here;
  EXPECT_NO_THROW(here.picture("Doprava/Auto1.bmp"));
  fs::current_path(old);
}

}  // namespace
}  // namespace kz
