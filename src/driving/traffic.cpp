// Oncoming traffic in the far lane, and the train.
#include "driving/pedestrians.h"
#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

namespace {

enum Car { Auto1, Auto2, Auto3, Auto4, Auto5 };

struct Vehicle {
  Control* Controls::*control;
  int reentryBound;              // comes back once its left edge is below this
  Control* Controls::*previous;  // ... 400 to 699 pixels behind this one
  std::int32_t Vars::*kind;      // what its next re-entry shows
  std::int32_t kinds;            // the next kind is random(kinds)
};

// clang-format off
constexpr Vehicle kVehicles[] = {
    // vehicle             bound  previous            kind variable    kinds
    {&Controls::imgAuto1,  -200,  &Controls::imgAuto5, &Vars::carKind1, 2},
    {&Controls::imgAuto2,  -200,  &Controls::imgAuto1, &Vars::carKind2, 2},
    {&Controls::imgAuto3,  -200,  &Controls::imgAuto2, &Vars::carKind3, 2},
    {&Controls::imgAuto4,  -450,  &Controls::imgAuto3, &Vars::carKind4, 3},
    {&Controls::imgAuto5,  -450,  &Controls::imgAuto4, &Vars::carKind5, 8},
};

struct VehicleKind {
  Car car;
  std::int32_t kind;
  const char* picture;
  int height, width, top;
  const char* sound;  // nullptr: none
  bool lettered = false;  // a line bus with its board: each line has its own
};

// The re-entry tests run in this order, one row after the other.
constexpr VehicleKind kKinds[] = {
    // vehicle kind  picture                        height width top  sound
    {Auto1,   0,     "Doprava//Auto1.bmp",          65,    120,  375, nullptr},
    {Auto1,   1,     "Doprava//Auto7.bmp",          65,    120,  375, nullptr},
    {Auto2,   0,     "Doprava//Auto2.bmp",          65,    120,  375, "Zvuky//Auta2.wav"},
    {Auto2,   1,     "Doprava//Auto5.bmp",          65,    120,  375, "Zvuky//Auta1.wav"},
    {Auto3,   0,     "Doprava//Auto3.bmp",          65,    120,  375, nullptr},
    {Auto3,   1,     "Doprava//Auto6.bmp",          65,    120,  375, nullptr},
    {Auto4,   0,     "Doprava//Auto8.bmp",          65,    120,  375, nullptr},
    {Auto4,   1,     "Doprava//Auto2.bmp",          65,    120,  375, "Zvuky//Auta2.wav"},
    {Auto4,   2,     "Doprava//Auto4.bmp",          65,    120,  375, nullptr},
    {Auto5,   0,     "Doprava//Auto5.bmp",          65,    120,  375, nullptr},
    {Auto5,   1,     "Doprava//AutobusMHD1.bmp",    120,   405,  320, "Zvuky//Autobus1.wav", true},
    {Auto5,   2,     "Doprava//AutobusMHD2.bmp",    120,   405,  320, "Zvuky//Autobus1.wav", true},
    {Auto5,   3,     "Doprava//AutobusMHD3.bmp",    120,   405,  320, "Zvuky//Autobus1.wav", true},
    {Auto5,   4,     "Doprava//AutobusMHD4.bmp",    120,   405,  320, "Zvuky//Autobus1.wav", true},
    {Auto5,   5,     "Doprava//AutobusMHD5.bmp",    120,   405,  320, nullptr, true},
    {Auto5,   6,     "Doprava//Auto6.bmp",          65,    120,  375, nullptr},
    {Auto5,   7,     "Doprava//AutoP.bmp",          65,    120,  375, "Zvuky//Policie.wav"},
};
// clang-format on

// The vehicles' own speed, on top of the scene's scroll.
constexpr int kOwnStep = 2;

}  // namespace

void tAutaTimer(Game& g) {
  g.v.throttle = Game::readNumber(*g.c.labAkcelerace);
  const int step = sceneStep(g.v.throttle);
  for (const Vehicle& v : kVehicles) (g.c.*v.control)->moveBy(-step - kOwnStep);
  walkPedestrians(g, step);

  // Each test sees what the tests before it left, so a vehicle just brought
  // back fails the later rows of its own kinds.
  for (const VehicleKind& k : kKinds) {
    const Vehicle& v = kVehicles[k.car];
    Control& car = *(g.c.*v.control);
    if (car.left() >= v.reentryBound || g.v.crossingPhase != -1 || g.v.*v.kind != k.kind) continue;
    const int gap = g.rng(300);
    car.setLeft(plus((g.c.*v.previous)->left(), std::int64_t{gap} + 400));
    g.v.*v.kind = g.rng(v.kinds);
    g.loadPicture(car, k.lettered ? g.line.artPath(k.picture) : std::string(k.picture));
    car.setHeight(k.height);
    car.setWidth(k.width);
    car.setTop(k.top);
    if (k.sound) g.play(k.sound);
  }
}

void tVlakTimer(Game& g) {
  Control& train = *g.c.imgVlak;
  if (train.left() > -1000) {
    train.moveBy(-10);
  } else {
    train.setLeft(1000);
    g.t.tVlak->disable();
  }
}

}  // namespace kz
