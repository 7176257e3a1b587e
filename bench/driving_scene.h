// A driving view with everything on screen at once: the landscape, the road,
// a junction with its lights, a stop with people, traffic, the bus.
#pragma once

#include "app/session.h"

namespace kz {

inline SessionOptions benchSessionOptions() {
  SessionOptions o;
  o.dataRoot = KZ_DATA_DIR;
  o.savePath = "/tmp/kz-bench-Data.dll";
  o.seed = 1;
  o.recordErrors = false;
  return o;
}

inline void dressDrivingScene(Session& s) {
  Game& g = s.game();
  Controls& c = g.c;
  c.MainMenu->hide();
  s.wait(1);  // the route starts the line: landscape and road in place
  auto load = [&](Control& pic, const char* path) { g.attempt([&] { g.loadPicture(pic, path); }); };
  load(*c.Krajina3, "Maps/Map2.bmp");
  c.Krajina3->setLeft(380);
  c.Krajina3->setWidth(653);
  load(*c.MainAutobus, "Textures/Vozy/Citelis/Citelisa0.bmp");
  load(*c.Zastavka1, "Zastavka/Stanice1a.bmp");
  load(*c.Zastavka2, "Zastavka/Stanice1.bmp");
  load(*c.imgPeople, "Zastavka/People12.bmp");
  c.Zastavka1->setLeft(500);
  c.Zastavka2->setLeft(500);
  c.imgPeople->setLeft(500);
  c.labNazev->setLeft(500);
  c.labNazev->setCaption("Hradbařov");
  load(*c.Krizovatka, "Silnice/Krizovatka.bmp");
  c.Krizovatka->setLeft(150);
  c.Semafor1->setLeft(134);
  c.Semafor2->setLeft(366);
  c.imgZnacka->setLeft(700);
  for (Control* car : {c.imgAuto1, c.imgAuto2, c.imgAuto3, c.imgAuto4, c.imgAuto5}) car->setLeft(car->left() - 150);
  c.labPasazeru->setCaption("23");
  c.labTachometr->setCaption("48");
}

}  // namespace kz
