/*
 * Fills the catalogue with shared assets first, then each line's own. Catalogue stores maker
 * functions and stamps each entry with the line number set at that moment, so call order decides
 * ownership.
 */
#include "catalogue.h"

namespace ag {

namespace {

void addLine(Catalogue& c, const LineArt& line) {
  c.forLine(line.number());
  addLineLandscape(c, line.file);
  addLineBuses(c, line);
  addLineTraffic(c, line);
  addLineStops(c, line);
  addRouteMap(c, line);
  addTimetable(c, line);
  addShiftPictures(c, line);
  addLevelTexts(c, line);
  addAnnouncements(c, line);
  // The maker keeps a reference, so the LineArt must outlive the returned catalogue.
  c.text("Data/Linka" + std::to_string(line.number()) + ".txt",
         [&line] { return Bytes(line.text.begin(), line.text.end()); });
  c.forLine(0);
}

}  // namespace

Catalogue buildCatalogue(const std::vector<LineArt>& lines) {
  Catalogue c;
  addLandscape(c, lines.front().file);
  addBuses(c);
  addDoors(c);
  addPeople(c);
  addCrowds(c);
  addTraffic(c);
  addTrain(c);
  addStreet(c);
  addStreetFurniture(c);
  addStops(c);
  addDashboard(c);
  addMenuScreens(c);
  addMissions(c);
  addTexts(c);
  addSounds(c);
  addVehicleSounds(c);
  addBusSounds(c);
  for (const LineArt& line : lines) addLine(c, line);
  return c;
}

}  // namespace ag
