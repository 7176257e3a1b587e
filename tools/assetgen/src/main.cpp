// kz-assetgen DATA_DIR BUILTIN_DIR SHEET_PNG
// kz-assetgen --icons DIR
// Makes every picture, sound and text of the game's data tree, the pictures
// built into the executable, and a contact sheet of all pictures; or the
// desktop icons of the game.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "fonts.h"
#include "icons.h"
#include "sheet.h"
#include "writers.h"

namespace fs = std::filesystem;

namespace {

struct Result {
  ag::Picture picture;
  ag::Bytes bytes;
  std::string error;
};

void make(const ag::Asset& a, Result& r) {
  try {
    switch (a.kind) {
      case ag::Kind::Bmp:
        r.picture = a.draw();
        r.bytes = ag::encodeBmp(r.picture);
        break;
      case ag::Kind::Jpeg:
        r.picture = a.draw();
        r.bytes = ag::encodeJpeg(r.picture, 92);
        break;
      case ag::Kind::Wav: {
        ag::Sound s = a.sound();
        r.bytes = ag::encodeWav(s.samples, s.rate);
        break;
      }
      case ag::Kind::Text:
        r.bytes = a.bytes();
        break;
    }
  } catch (const std::exception& e) {
    r.error = e.what();
  }
}

void writeFile(const fs::path& file, const ag::Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A picture or a sound an earlier generator wrote that this one no longer
// makes would stay in the build's tree: it is removed. Only those kinds of
// file, so that the player's files in Data/ are never touched.
void removeStale(const fs::path& dataDir, const std::vector<ag::Asset>& assets) {
  std::set<fs::path> made;
  for (const ag::Asset& a : assets)
    if (a.tree == ag::Tree::Data) made.insert((dataDir / a.path).lexically_normal());
  std::vector<fs::path> stale;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dataDir)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".wav" || ext == ".bmp" || ext == ".jpg") &&
        !made.count(e.path().lexically_normal()))
      stale.push_back(e.path());
  }
  for (const fs::path& p : stale) fs::remove(p);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") {
    try {
      ag::loadFonts();
      ag::writeIcons(argv[2]);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "kz-assetgen: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: kz-assetgen DATA_DIR BUILTIN_DIR SHEET_PNG | --icons DIR\n");
    return 2;
  }
  try {
    const fs::path dataDir = argv[1], builtinDir = argv[2], sheet = argv[3];
    ag::loadFonts();
    const ag::Catalogue catalogue = ag::buildCatalogue();
    const auto& assets = catalogue.all();
    std::vector<Result> results(assets.size());

    // Every asset is made from its own seed, so the order in which the
    // threads pick them up cannot change a byte.
    std::atomic<std::size_t> next{0};
    unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
      pool.emplace_back([&] {
        for (std::size_t i; (i = next.fetch_add(1)) < assets.size();) make(assets[i], results[i]);
      });
    for (auto& t : pool) t.join();

    ag::Gallery gallery;
    int failures = 0;
    for (std::size_t i = 0; i < assets.size(); ++i) {
      const ag::Asset& a = assets[i];
      if (!results[i].error.empty()) {
        std::fprintf(stderr, "kz-assetgen: %s: %s\n", a.path.c_str(), results[i].error.c_str());
        ++failures;
        continue;
      }
      const fs::path& root = a.tree == ag::Tree::Data ? dataDir : builtinDir;
      writeFile(root / a.path, results[i].bytes);
      if (a.kind == ag::Kind::Bmp || a.kind == ag::Kind::Jpeg)
        gallery.emplace_back((a.tree == ag::Tree::Data ? "data/" : "builtin/") + a.path, &results[i].picture);
    }
    if (failures) return 1;
    removeStale(dataDir, assets);
    if (!sheet.parent_path().empty()) fs::create_directories(sheet.parent_path());
    ag::writeSheet(sheet.string(), gallery);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kz-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
