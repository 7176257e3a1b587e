#include "catalogue.h"

namespace ag {

Catalogue buildCatalogue() {
  Catalogue c;
  addLandscape(c);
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
  addRouteMap(c);
  addTimetable(c);
  addMissions(c);
  addTexts(c);
  addSounds(c);
  addVehicleSounds(c);
  addBusSounds(c);
  addAnnouncements(c);
  return c;
}

}  // namespace ag
