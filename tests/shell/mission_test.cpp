// Mission set-up: "OK" dresses the dashboard and the bus for the chosen shift.
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace kz::test {
namespace {

using Strings = std::vector<std::string>;

struct Door {
  int top, left, width;
};
struct Wheel {
  int top, left;
};
struct MissionCase {
  int mission;
  const char* line;
  const char* model;
  const char* hours;
  const char* planHours;
  const char* planMinutes;
  const char* doorPicture;
  const char* livery;  // Image3 in livery 0, which becomes the bus
  Door dvere1, dvere2, dvere3;
  Wheel kolo1, kolo2;
};

// One mission of each bus model.
// clang-format off
const MissionCase kCases[] = {
    {1, "20X", "Karosa B731", "08", "08", "08", "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     "Textures/Vozy/KarosaB731/KarosaB731a0.bmp", {378, 313, 92}, {378, 147, 92}, {378, 14, 92}, {437, 299}, {437, 96}},
    {2, "20X", "Karosa B732", "09", "09", "08", "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     "Textures/Vozy/KarosaB732/KarosaB732a0.bmp", {380, 326, 92}, {380, 160, 92}, {380, 27, 92}, {438, 312}, {438, 109}},
    {4, "20N", "Kar. Renault", "11", "11", "16", "Textures/Vozy/Renault/RenaultDvere1.bmp",
     "Textures/Vozy/Renault/KarosaRenaulta0.bmp", {384, 387, 57}, {383, 215, 57}, {382, 45, 57}, {437, 338}, {437, 109}},
    {6, "20o", "Karosa B951", "14", "14", "23", "Textures/Vozy/KarosaB732/KarosaB732Dvere1.bmp",
     "Textures/Vozy/KarosaB951E/KarosaB951Ea0.bmp", {378, 300, 92}, {378, 148, 92}, {378, 23, 92}, {436, 280}, {436, 107}},
    {9, "20", "Irisbus Citelis", "12", "12", "29", "Textures/Vozy/Renault/RenaultDvere1.bmp",
     "Textures/Vozy/Citelis/Citelisa0.bmp", {382, 382, 57}, {382, 215, 57}, {382, 47, 57}, {438, 335}, {438, 111}},
};
// clang-format on

void expectDoor(const Control& c, const Door& d, const char* picture) {
  SCOPED_TRACE(c.name());
  EXPECT_EQ(c.top(), d.top);
  EXPECT_EQ(c.left(), d.left);
  EXPECT_EQ(c.width(), d.width);
  EXPECT_EQ(c.height(), 81);
  EXPECT_EQ(c.pictureSource(), picture);
}

void expectWheel(const Control& c, const Wheel& w) {
  SCOPED_TRACE(c.name());
  EXPECT_EQ(c.top(), w.top);
  EXPECT_EQ(c.left(), w.left);
  EXPECT_EQ(c.width(), 41);
  EXPECT_EQ(c.height(), 41);
}

TEST_F(ShellTest, OkDressesTheDriveForEachBusModel) {
  start("9\r\n");
  for (const MissionCase& k : kCases) {
    SCOPED_TRACE("mission " + std::to_string(k.mission));
    click(c().Label2);
    click(missionButton(k.mission));
    // What a previous drive leaves behind, which set-up must reset.
    Vars& v = game().v;
    v.routeStage = 20;
    v.throttle = 120;
    v.stopPhase = 2;
    v.stopIndex = 7;
    v.distance = 41235;
    c().labAkcelerace->setCaption("120");
    c().labPasazeru->setCaption("33");
    c().labVystupujici->setCaption("4");
    c().labCekajicich->setCaption("5");
    c().labVystupujici->show();
    c().labCekajicich->show();
    c().labVzdalenost->setCaption("41235");
    c().labInformace->setCaption("SMĚR: Klutovely");
    game().t.tJedem->enable();
    game().t.tZpomalovani->disable();
    session->sound().drain();

    click(c().Button1);

    EXPECT_EQ(session->sound().drain(), Strings{"Zvuky//Auta2.wav"});
    EXPECT_EQ(c().MainAutobus->pictureSource(), k.livery);
    EXPECT_EQ(c().MainAutobus->picture(), c().Image3->picture());
    EXPECT_FALSE(c().MainMenu->visible());
    EXPECT_FALSE(c().Kampan->visible());
    EXPECT_TRUE(game().t.tZpomalovani->enabled());
    EXPECT_TRUE(game().t.tAuta->enabled());
    EXPECT_FALSE(game().t.tJedem->enabled());
    EXPECT_EQ(v.routeStage, 1);
    EXPECT_EQ(v.throttle, 0);
    EXPECT_EQ(v.stopPhase, 0);
    EXPECT_EQ(v.stopIndex, 1);
    EXPECT_EQ(v.distance, 0);
    for (const Control* counter :
         {c().labAkcelerace, c().labPasazeru, c().labVystupujici, c().labCekajicich, c().labVzdalenost})
      EXPECT_EQ(counter->caption(), "0") << counter->name();
    EXPECT_FALSE(c().labVystupujici->visible());
    EXPECT_FALSE(c().labCekajicich->visible());
    EXPECT_EQ(c().Krizovatka->left(), -300);
    EXPECT_EQ(c().imgZnacka->left(), -100);
    EXPECT_EQ(c().Semafor1->left(), -100);
    EXPECT_EQ(c().Semafor2->left(), -100);
    EXPECT_EQ(c().labInformace->caption(), "ZDIBY");

    expectDoor(*c().Dvere1, k.dvere1, k.doorPicture);
    expectDoor(*c().Dvere2, k.dvere2, k.doorPicture);
    expectDoor(*c().Dvere3, k.dvere3, k.doorPicture);
    expectWheel(*c().Kolo1, k.kolo1);
    expectWheel(*c().Kolo2, k.kolo2);
    EXPECT_EQ(c().MainAutobus->left(), 8);
    EXPECT_EQ(c().MainAutobus->top(), 360);
    EXPECT_EQ(c().labLinka->caption(), k.line);
    EXPECT_EQ(c().labVuz->caption(), k.model);
    EXPECT_EQ(c().labHodiny->caption(), k.hours);
    EXPECT_EQ(c().labMinuty->caption(), "00");
    EXPECT_EQ(c().labSekundy->caption(), "00");
    EXPECT_EQ(c().labHodinyPlan->caption(), k.planHours);
    EXPECT_EQ(c().labMinutyPlan->caption(), k.planMinutes);
    EXPECT_EQ(c().labSekundyPlan->caption(), "00");
    EXPECT_TRUE(session->errors().drain().empty());

    click(c().btnMenu);
  }
}

TEST_F(ShellTest, SetUpLeavesWhatItDoesNotNameAsItWas) {
  start("9\r\n");
  startMission(1);
  // The shift ended at the terminus and the player left with MENU instead of
  // the evaluation's button.
  c().Vyhodnoceni->show();
  c().btnPlyn->setEnabled(false);
  c().Shape1->setLeft(257);
  game().v.speedLimit = 30;
  game().t.tVlak->enable();
  click(c().btnMenu);
  startMission(5);
  EXPECT_TRUE(c().Vyhodnoceni->shown());
  EXPECT_FALSE(c().btnPlyn->enabled());
  EXPECT_EQ(c().Shape1->left(), 257);
  EXPECT_EQ(game().v.speedLimit, 30);
  EXPECT_TRUE(game().t.tVlak->enabled());
  EXPECT_EQ(c().labLinka->caption(), "20o");
}

TEST_F(ShellTest, MissingDoorPictureStopsSetUpBeforeTheDoors) {
  fs::remove(data.path() / "Textures/Vozy/Renault/RenaultDvere1.bmp");
  start("9\r\n");
  click(c().Label2);
  click(c().btnMise4);
  session->errors().drain();
  click(c().Button1);
  EXPECT_EQ(session->errors().drain(), Strings{"Cannot open file Textures/Vozy/Renault/RenaultDvere1.bmp"});
  // Steps before the doors took effect ...
  EXPECT_FALSE(c().MainMenu->visible());
  EXPECT_EQ(c().labInformace->caption(), "ZDIBY");
  EXPECT_TRUE(game().t.tAuta->enabled());
  // ... the doors, wheels and captions keep the scene's values.
  EXPECT_EQ(c().Dvere1->left(), 382);
  EXPECT_EQ(c().Dvere1->pictureSource(), "builtin");
  EXPECT_EQ(c().Kolo1->left(), 335);
  EXPECT_EQ(c().labLinka->caption(), "20");
  EXPECT_EQ(c().labVuz->caption(), "Irisbus Citelis");
}

}  // namespace
}  // namespace kz::test
