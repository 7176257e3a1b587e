// kz-assetgen DATA_DIR BUILTIN_DIR SHEET_PNG [LINE_FILE...]
// kz-assetgen --line LINE_FILE DATA_DIR
// kz-assetgen --icons DIR
// Makes every picture, sound and text of the game's data tree for line 20
// and the given lines, the pictures built into the executable, and a contact
// sheet of all pictures; or one line's own files into a data tree; or the
// desktop icons of the game.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "fonts.h"
#include "icons.h"
#include "land.h"
#include "line_art.h"
#include "sheet.h"
#include "toolkit/assets.h"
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
// file, so that the player's files in Data/ are never touched; in the own
// folder Linky/<N>/ of a line this run draws any file; and nothing under
// Linky/<N>/ of a line it does not draw: a line drawn into the tree with
// --line keeps its files, as its Data/Linka<N>.txt stays.
void removeStale(const fs::path& dataDir, const std::vector<ag::Asset>& assets, const std::vector<ag::LineArt>& lines) {
  std::set<fs::path> made, drawn;
  for (const ag::Asset& a : assets)
    if (a.tree == ag::Tree::Data) made.insert((dataDir / a.path).lexically_normal());
  for (const ag::LineArt& l : lines) drawn.insert((dataDir / "Linky" / std::to_string(l.number())).lexically_normal());
  std::vector<fs::path> stale;
  for (auto e = fs::recursive_directory_iterator(dataDir); e != fs::recursive_directory_iterator(); ++e) {
    if (e->is_directory() && e.depth() == 1 && e->path().parent_path().filename() == "Linky" &&
        !drawn.count(e->path().lexically_normal())) {
      e.disable_recursion_pending();
      continue;
    }
    const fs::path rel = e->path().lexically_relative(dataDir);
    const bool ownFolder = rel.begin() != rel.end() && *rel.begin() == "Linky" && e.depth() >= 2;
    const std::string ext = e->path().extension().string();
    if (e->is_regular_file() && (ownFolder || ext == ".wav" || ext == ".bmp" || ext == ".jpg") &&
        !made.count(e->path().lexically_normal()))
      stale.push_back(e->path());
  }
  for (const fs::path& p : stale) fs::remove(p);
}

// Line 20 first (the shared pieces follow its backdrop), then the others by
// number; line 20 from its file when one is given, else as built in. Every
// file is read before anything is drawn, so a damaged one stops the run
// before a file is written.
std::vector<ag::LineArt> readLines(const std::vector<std::string>& files) {
  std::map<int, ag::LineArt> byNumber;
  for (const std::string& f : files) {
    ag::LineArt line = ag::readLine(f);
    const int n = line.number();
    if (byNumber.count(n))
      throw std::runtime_error("Soubory linky " + byNumber.at(n).source + " a " + f + " mají obě číslo " +
                               std::to_string(n) + ".");
    byNumber.emplace(n, std::move(line));
  }
  std::vector<ag::LineArt> out;
  if (!byNumber.count(20)) out.push_back(ag::builtinLine20());
  for (auto& [n, line] : byNumber) out.push_back(std::move(line));
  std::stable_partition(out.begin(), out.end(), [](const ag::LineArt& l) { return l.number() == 20; });
  return out;
}

// Every picture and sound a line's file names must be one the tree will
// hold: a shared one or one the generator draws for this line, and a
// landscape piece as wide as it is drawn.
void checkNamedFiles(const ag::LineArt& line, const ag::LineArt& line20, const std::vector<ag::Asset>& assets) {
  std::set<std::string> made;
  for (const ag::Asset& a : assets)
    if (a.tree == ag::Tree::Data && (a.line == 0 || a.line == line.number())) made.insert(a.path);
  const std::string file = "Soubor linky " + line.source + ": ";
  const auto named = [&](const std::string& path) {
    if (path.empty()) return;
    if (!made.count(kz::AssetStore::normalize(path)))
      throw std::runtime_error(file + "obrázek nebo zvuk „" + path + "“ v datech hry není a generátor ho nekreslí.");
  };
  const auto piece = [&](const std::string& path, int width) {
    named(path);
    const int drawn = ag::land::drawnWidth(line20.file, line.file, kz::AssetStore::normalize(path));
    if (drawn && drawn != width)
      throw std::runtime_error(file + "obrázek „" + path + "“ je široký " + std::to_string(drawn) +
                               " bodů, soubor mu dává šířku " + std::to_string(width) + ".");
  };
  const kz::LineFile& f = line.file;
  named(f.terminusPeople);
  for (const kz::LineSign& s : f.signs) named(s.picture);
  for (const kz::LineJunction& j : f.junctions) named(j.horn);
  for (const kz::LineRoad& r : f.road) named(r.picture);
  for (const kz::LineTile& t : f.startTiles) piece(t.picture, t.width);
  for (const kz::LineStage& s : f.stages) {
    piece(s.picture, s.width);
    named(s.sound);
  }
}

// Makes the assets on as many threads as help; every asset is made from its
// own seed, so the order in which the threads pick them up cannot change a
// byte. Nothing is written unless every one was made.
std::vector<Result> makeAll(const std::vector<const ag::Asset*>& assets) {
  std::vector<Result> results(assets.size());
  std::atomic<std::size_t> next{0};
  unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (std::size_t i; (i = next.fetch_add(1)) < assets.size();) make(*assets[i], results[i]);
    });
  for (auto& t : pool) t.join();
  bool failed = false;
  for (std::size_t i = 0; i < assets.size(); ++i)
    if (!results[i].error.empty()) {
      std::fprintf(stderr, "kz-assetgen: %s: %s\n", assets[i]->path.c_str(), results[i].error.c_str());
      failed = true;
    }
  if (failed) throw std::runtime_error("nothing was written");
  return results;
}

// The whole tree: every shared file and every line's own.
void generateTree(const fs::path& dataDir, const fs::path& builtinDir, const fs::path& sheet,
                  const std::vector<std::string>& lineFiles) {
  const std::vector<ag::LineArt> lines = readLines(lineFiles);
  ag::loadFonts();
  const ag::Catalogue catalogue = ag::buildCatalogue(lines);
  for (const ag::LineArt& l : lines) checkNamedFiles(l, lines.front(), catalogue.all());
  std::vector<const ag::Asset*> assets;
  for (const ag::Asset& a : catalogue.all()) assets.push_back(&a);
  const std::vector<Result> results = makeAll(assets);
  ag::Gallery gallery;
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const ag::Asset& a = *assets[i];
    const fs::path& root = a.tree == ag::Tree::Data ? dataDir : builtinDir;
    writeFile(root / a.path, results[i].bytes);
    if (a.kind == ag::Kind::Bmp || a.kind == ag::Kind::Jpeg)
      gallery.emplace_back((a.tree == ag::Tree::Data ? "data/" : "builtin/") + a.path, &results[i].picture);
  }
  removeStale(dataDir, catalogue.all(), lines);
  if (!sheet.parent_path().empty()) fs::create_directories(sheet.parent_path());
  ag::writeSheet(sheet.string(), gallery, lines);
}

// One line's own files into a data tree that holds the shared ones.
void generateLine(const std::string& lineFile, const fs::path& dataDir) {
  const std::vector<ag::LineArt> lines = readLines({lineFile});
  const ag::LineArt& line = lines.back();  // after line 20 as built in, unless it is line 20
  const int number = line.number();
  if (!fs::is_directory(dataDir)) throw std::runtime_error("there is no data tree at " + dataDir.string());
  ag::loadFonts();
  const ag::Catalogue catalogue = ag::buildCatalogue(lines);
  checkNamedFiles(line, lines.front(), catalogue.all());
  std::vector<const ag::Asset*> assets;
  for (const ag::Asset& a : catalogue.all())
    if (a.line == number) assets.push_back(&a);
  const std::vector<Result> results = makeAll(assets);
  for (std::size_t i = 0; i < assets.size(); ++i) writeFile(dataDir / assets[i]->path, results[i].bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 2 && args[0] == "--icons") {
      ag::loadFonts();
      ag::writeIcons(args[1]);
    } else if (args.size() == 3 && args[0] == "--line") {
      generateLine(args[1], args[2]);
    } else if (args.size() >= 3 && !args[0].starts_with("--")) {
      generateTree(args[0], args[1], args[2], {args.begin() + 3, args.end()});
    } else {
      std::fprintf(stderr,
                   "usage: kz-assetgen DATA_DIR BUILTIN_DIR SHEET_PNG [LINE_FILE...] | --line LINE_FILE DATA_DIR | "
                   "--icons DIR\n");
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kz-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
