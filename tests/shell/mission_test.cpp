// Mission set-up: "OK" dresses the dashboard and the bus for the chosen shift.
#include <cstdio>
#include <string>
#include <vector>

#include "shell/line20_tables.h"
#include "shell_fixture.h"
#include "stops/doors.h"

namespace kz::test {
namespace {

using Strings = std::vector<std::string>;

// The first shift driven with each bus model.
std::vector<const Mission*> oneMissionPerModel() {
  std::vector<const Mission*> out;
  for (const BusModelInfo& bus : kBusModels)
    for (const Mission& m : kMissions)
      if (m.model == bus.model) {
        out.push_back(&m);
        break;
      }
  return out;
}

// A door picture lies on the bus picture, as wide as its picture, and is the
// closed frame of the family that the model shown in labVuz opens and closes.
void expectDoor(const Control& door, const Control& bus, const DoorFamily& family) {
  SCOPED_TRACE(door.name());
  EXPECT_EQ(door.pictureSource(), family.frames[1]);
  ASSERT_NE(door.picture(), nullptr);
  EXPECT_EQ(door.width(), door.picture()->width());
  EXPECT_EQ(door.height(), 81);
  EXPECT_GE(door.left(), bus.left());
  EXPECT_LE(door.left() + door.width(), bus.left() + bus.width());
  EXPECT_GE(door.top(), bus.top());
  EXPECT_LE(door.top() + door.height(), bus.top() + bus.height());
}

// A wheel lies under the bus, in the lower half of its picture.
void expectWheel(const Control& wheel, const Control& bus) {
  SCOPED_TRACE(wheel.name());
  EXPECT_EQ(wheel.width(), 41);
  EXPECT_EQ(wheel.height(), 41);
  EXPECT_GE(wheel.left(), bus.left());
  EXPECT_LE(wheel.left() + wheel.width(), bus.left() + bus.width());
  EXPECT_GT(wheel.top(), bus.top() + bus.height() / 2);  // below the windows, standing on the road
}

TEST_F(ShellTest, OkDressesTheDriveForEachBusModel) {
  start("9\r\n");
  for (const Mission* m : oneMissionPerModel()) {
    SCOPED_TRACE("mission " + std::to_string(m->number));
    click(c().Label2);
    click(missionButton(m->number));
    const std::string preview = c().Image3->pictureSource();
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
    EXPECT_EQ(c().MainAutobus->pictureSource(), preview);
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

    const Control& bus = *c().MainAutobus;
    const DoorFamily* family = doorFamily(c().labVuz->caption());
    ASSERT_NE(family, nullptr) << c().labVuz->caption();
    expectDoor(*c().Dvere1, bus, *family);
    expectDoor(*c().Dvere2, bus, *family);
    expectDoor(*c().Dvere3, bus, *family);
    // Front door before the middle one before the rear one, none overlapping.
    EXPECT_GE(c().Dvere1->left(), c().Dvere2->left() + c().Dvere2->width());
    EXPECT_GE(c().Dvere2->left(), c().Dvere3->left() + c().Dvere3->width());
    expectWheel(*c().Kolo1, bus);
    expectWheel(*c().Kolo2, bus);
    EXPECT_GT(c().Kolo1->left(), c().Kolo2->left() + 41);
    EXPECT_EQ(bus.left(), 8);
    EXPECT_EQ(bus.top(), 360);
    EXPECT_EQ(c().labLinka->caption(), m->line);
    // The shift starts on the hour and is planned to arrive at the minute the
    // timetable gives its last stop.
    char hour[3];
    std::snprintf(hour, sizeof hour, "%02d", m->startHour);
    EXPECT_EQ(c().labHodiny->caption(), hour);
    EXPECT_EQ(c().labMinuty->caption(), "00");
    EXPECT_EQ(c().labSekundy->caption(), "00");
    EXPECT_EQ(c().labHodinyPlan->caption(), hour);
    EXPECT_EQ(Game::readNumber(*c().labMinutyPlan), lastStopOf(*m).minute);
    EXPECT_EQ(c().labMinutyPlan->caption().size(), 2u);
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
