// The door alarm: its sound by mission at any time, its picture by bus model
// on open doors only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stop_bench.h"

namespace kz::test {
namespace {

TEST(Alarm, SoundByMissionPictureByModelOnOpenDoorsOnly) {
  struct Case {
    std::int32_t doorState;
    const char* model;
    std::int32_t mission;
    const char* sound;
    const char* picture;  // on all three doors afterwards; "builtin": untouched
  };
  const char* karosaAlarm = "Textures/Vozy/KarosaB732/KarosaB732DvereAlarm.bmp";
  const char* renaultAlarm = "Textures/Vozy/Renault/RenaultDvereAlarm.bmp";
  const Case cases[] = {
      {0, "Karosa B731", 1, "Zvuky//KarosaAlarm.wav", "builtin"},
      {1, "Karosa B732", 2, "Zvuky//KarosaAlarm.wav", "builtin"},
      {2, "Karosa B732", 3, "Zvuky//KarosaAlarm.wav", karosaAlarm},
      {3, "Kar. Renault", 4, "Zvuky//RenaultAlarm.wav", "builtin"},
      {4, "Kar. Renault", 5, "Zvuky//RenaultAlarm.wav", "builtin"},
      {2, "Karosa B951", 6, "Zvuky//RenaultAlarm.wav", karosaAlarm},
      {2, "Karosa B731", 7, "Zvuky//KarosaAlarm.wav", karosaAlarm},
      {2, "Irisbus Citelis", 9, "Zvuky//RenaultAlarm.wav", renaultAlarm},
      {2, "Solaris Urbino", 8, "Zvuky//RenaultAlarm.wav", "builtin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mission) + " " + c.model + " in door state " + std::to_string(c.doorState));
    StopBench b;
    Game& g = b.g;
    g.v.missionNumber = c.mission;
    g.v.doorState = c.doorState;
    g.c.labVuz->setCaption(c.model);
    g.key('a');
    g.key('a');  // again: the sound starts again, the pictures look the same
    EXPECT_EQ(b.s.sound().drain(), (std::vector<std::string>{c.sound, c.sound}));
    for (const Control* door : {g.c.Dvere1, g.c.Dvere2, g.c.Dvere3}) EXPECT_EQ(door->pictureSource(), c.picture);
    EXPECT_EQ(g.v.doorState, c.doorState);
    EXPECT_TRUE(g.c.btnDvere->enabled());
  }
}

}  // namespace
}  // namespace kz::test
