// The catalogue: every file the generator writes, with the function that
// makes it. Modules add their assets; main runs the makers and writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "line_art.h"
#include "picture.h"
#include "writers.h"

namespace ag {

enum class Tree { Data, Builtin };
enum class Kind { Bmp, Jpeg, Wav, Text };

struct Sound {
  int rate = 22050;
  std::vector<float> samples;
};

struct Asset {
  Tree tree;
  std::string path;  // relative to its tree, single slashes
  Kind kind;
  std::function<Picture()> draw;  // Bmp, Jpeg
  std::function<Sound()> sound;   // Wav
  std::function<Bytes()> bytes;   // Text
  int line = 0;                   // the line whose own file it is; 0: shared by every line
};

class Catalogue {
 public:
  void bmp(Tree t, std::string path, std::function<Picture()> draw) {
    assets_.push_back({t, std::move(path), Kind::Bmp, std::move(draw), {}, {}, line_});
  }
  void jpeg(Tree t, std::string path, std::function<Picture()> draw) {
    assets_.push_back({t, std::move(path), Kind::Jpeg, std::move(draw), {}, {}, line_});
  }
  void wav(std::string path, std::function<Sound()> make) {
    assets_.push_back({Tree::Data, std::move(path), Kind::Wav, {}, std::move(make), {}, line_});
  }
  void text(std::string path, std::function<Bytes()> make) {
    assets_.push_back({Tree::Data, std::move(path), Kind::Text, {}, {}, std::move(make), line_});
  }
  // What is added from here on is line n's own (0: shared by every line).
  void forLine(int n) { line_ = n; }
  const std::vector<Asset>& all() const { return assets_; }

 private:
  std::vector<Asset> assets_;
  int line_ = 0;
};

// Each module adds its own part of the game's files: what every line shares,
// and what each line has of its own (at line 20's paths for line 20, under
// Linky/<N>/ for any other).
void addLandscape(Catalogue& c, const kz::LineFile& line20);
void addLineLandscape(Catalogue& c, const kz::LineFile& line);
void addBuses(Catalogue& c);
void addLineBuses(Catalogue& c, const LineArt& line);
void addDoors(Catalogue& c);
void addPeople(Catalogue& c);
void addCrowds(Catalogue& c);
void addTraffic(Catalogue& c);
void addLineTraffic(Catalogue& c, const LineArt& line);
void addTrain(Catalogue& c);
void addStreet(Catalogue& c);
void addStreetFurniture(Catalogue& c);
void addStops(Catalogue& c);
void addLineStops(Catalogue& c, const LineArt& line);
void addDashboard(Catalogue& c);
void addMenuScreens(Catalogue& c);
void addRouteMap(Catalogue& c, const LineArt& line);
void addTimetable(Catalogue& c, const LineArt& line);
void addMissions(Catalogue& c);
void addShiftPictures(Catalogue& c, const LineArt& line);
void addTexts(Catalogue& c);
void addLevelTexts(Catalogue& c, const LineArt& line);
void addSounds(Catalogue& c);
void addVehicleSounds(Catalogue& c);
void addBusSounds(Catalogue& c);
void addAnnouncements(Catalogue& c, const LineArt& line);

// Everything every line shares, then each line's own files and its line file
// (Data/Linka<N>.txt). The first line is line 20: the shared landscape pieces
// are laid along its backdrop.
Catalogue buildCatalogue(const std::vector<LineArt>& lines);

}  // namespace ag
