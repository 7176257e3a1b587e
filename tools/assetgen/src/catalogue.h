// The catalogue: every file the generator writes, with the function that
// makes it. Modules add their assets; main runs the makers and writes.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
};

class Catalogue {
 public:
  void bmp(Tree t, std::string path, std::function<Picture()> draw) {
    assets_.push_back({t, std::move(path), Kind::Bmp, std::move(draw), {}, {}});
  }
  void jpeg(Tree t, std::string path, std::function<Picture()> draw) {
    assets_.push_back({t, std::move(path), Kind::Jpeg, std::move(draw), {}, {}});
  }
  void wav(std::string path, std::function<Sound()> make) {
    assets_.push_back({Tree::Data, std::move(path), Kind::Wav, {}, std::move(make), {}});
  }
  void text(std::string path, std::function<Bytes()> make) {
    assets_.push_back({Tree::Data, std::move(path), Kind::Text, {}, {}, std::move(make)});
  }
  const std::vector<Asset>& all() const { return assets_; }

 private:
  std::vector<Asset> assets_;
};

// Each module adds its own part of the game's files.
void addLandscape(Catalogue& c);
void addBuses(Catalogue& c);
void addDoors(Catalogue& c);
void addPeople(Catalogue& c);
void addCrowds(Catalogue& c);
void addTraffic(Catalogue& c);
void addTrain(Catalogue& c);
void addStreet(Catalogue& c);
void addStreetFurniture(Catalogue& c);
void addStops(Catalogue& c);
void addDashboard(Catalogue& c);
void addMenuScreens(Catalogue& c);
void addRouteMap(Catalogue& c);
void addTimetable(Catalogue& c);
void addMissions(Catalogue& c);
void addTexts(Catalogue& c);
void addSounds(Catalogue& c);
void addVehicleSounds(Catalogue& c);
void addBusSounds(Catalogue& c);
void addAnnouncements(Catalogue& c);

Catalogue buildCatalogue();

}  // namespace ag
