// Mission set-up: "OK" on the campaign screen starts the chosen shift.
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line20.h"
#include "shell/report.h"

namespace kz {

namespace {

void place(Control& door, const DoorPlace& p) {
  door.setTop(p.top);
  door.setLeft(p.left);
  door.setWidth(p.width);
}

void place(Control& wheel, const WheelPlace& p) {
  wheel.setTop(p.top);
  wheel.setLeft(p.left);
}

}  // namespace

// Kept from the original design: only what is named here is reset; an
// evaluation panel or an overlay left open stays open over the new drive.
void Button1Click(Game& g) {
  Controls& c = g.c;
  g.play("Zvuky//Auta2.wav");
  // The bus the player drives is the livery preview of the campaign screen.
  c.MainAutobus->setPicture(c.Image3->picture(), c.Image3->pictureSource());
  c.MainMenu->hide();
  c.Kampan->hide();
  g.t.tZpomalovani->enable();
  g.t.tAuta->enable();
  g.v.routeStage = 1;
  g.t.tJedem->disable();
  g.v.throttle = 0;
  g.v.stopPhase = 0;
  c.labAkcelerace->setCaption("0");
  // Junction, sign and lights out of sight to the left until the route takes
  // them up again.
  c.Krizovatka->setLeft(-300);
  c.imgZnacka->setLeft(-100);
  c.Semafor1->setLeft(-100);
  c.Semafor2->setLeft(-100);
  g.v.stopIndex = 1;
  c.labPasazeru->setCaption("0");
  c.labVystupujici->setCaption("0");
  c.labCekajicich->setCaption("0");
  c.labVystupujici->hide();
  c.labCekajicich->hide();
  g.v.distance = 0;
  c.labVzdalenost->setCaption("0");
  c.labInformace->setCaption(g.line.file().stops[0].information);

  // Button1 is enabled only once a mission is chosen, so a row is always found
  // in play; a number set from outside dresses nothing.
  const Mission* m = g.line.mission(g.v.missionNumber);
  startShiftLog(g);
  startAids(g);
  if (!m) return;
  const BusModelInfo& bus = busModel(m->model);
  g.loadPicture(*c.Dvere1, bus.doorPicture);
  g.loadPicture(*c.Dvere2, bus.doorPicture);
  g.loadPicture(*c.Dvere3, bus.doorPicture);
  place(*c.Dvere1, bus.dvere1);
  place(*c.Dvere2, bus.dvere2);
  place(*c.Dvere3, bus.dvere3);
  place(*c.Kolo1, bus.kolo1);
  place(*c.Kolo2, bus.kolo2);
  c.labLinka->setCaption(m->line);
  c.labVuz->setCaption(bus.name);
  Game::writeTwoDigits(*c.labHodiny, m->startHour);
  c.labMinuty->setCaption("00");
  c.labSekundy->setCaption("00");
  Game::writeTwoDigits(*c.labHodinyPlan, m->startHour);
  Game::writeTwoDigits(*c.labMinutyPlan, g.line.plannedMinute(*m));
}

}  // namespace kz
