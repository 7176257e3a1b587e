// The sound of the road as the headless layers record it: the engine idles at
// a stand and rises with the speed, the air brake lets off when the bus comes
// to a stand, the door air comes with every opening and closing, the next
// stop is announced when each closing shows it and the terminus as the bus
// comes up to it, and the menu is silent. The game's own effect channel is
// left as it was.
#include "shell/road_sound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mission_driver.h"
#include "shell/line20_tables.h"
#include "tree_run.h"

namespace kz::test {
namespace {

struct Event {
  std::int64_t at;
  std::string what;  // "announce PATH", "air PATH", "silence"
};

// What the layers recorded since the last look: the engine line and the events.
struct Heard {
  std::string engine;
  double rate = 0, gain = 0;
  std::vector<Event> events;
};

Heard listen(Session& s) {
  Heard h;
  const std::vector<std::string> lines = s.layers().drain();
  h.engine = lines.at(0);
  char path[96] = {};
  if (std::sscanf(h.engine.c_str(), "engine %95s rate=%lf gain=%lf", path, &h.rate, &h.gain) == 3) h.engine = path;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    long long at = 0;
    int used = 0;
    if (std::sscanf(lines[i].c_str(), "at %lld %n", &at, &used) == 1) h.events.push_back({at, lines[i].substr(used)});
  }
  return h;
}

std::vector<std::string> announcements(const std::vector<Event>& events) {
  std::vector<std::string> out;
  for (const Event& e : events)
    if (e.what.starts_with("announce ")) out.push_back(e.what.substr(9));
  return out;
}

void press(Session& s, char key, int times) {
  for (int i = 0; i < times; ++i) s.game().key(key);
}

// Shifts 1 (a Karosa, ending at the 8th stop) and 9 (the Citelis, to the last
// stop of the line), driven with the doors worked at every stop.
TEST(RoadSound, EachClosingAnnouncesTheNextStopAndTheTerminusIsAnnouncedOnTheWay) {
  for (const Mission& m : {kMissions[0], kMissions[8]}) {
    SCOPED_TRACE("mission " + std::to_string(m.number));
    Session s(treeRun(static_cast<std::uint32_t>(m.number)));
    s.game().c.editSave->setCaption("9");
    EXPECT_TRUE(announcements(listen(s).events).empty());
    MissionDriver driver(s);
    const MissionRun run = driver.drive(m.number);
    ASSERT_EQ(run.failure, "");
    ASSERT_EQ(run.stops.size(), static_cast<std::size_t>(m.lastStop));
    const std::vector<Event> events = listen(s).events;

    std::vector<std::string> want{announcementPath(1)};
    for (int k = 2; k <= m.lastStop; ++k) want.push_back(announcementPath(k));
    want.insert(want.end(), kTerminusAnnouncement);
    EXPECT_EQ(announcements(events), want);

    // Each next stop is announced in the door tick that ends the closing.
    std::size_t served = 0;
    for (const Event& e : events) {
      if (!e.what.starts_with("announce Zvuky/Hlaseni/Zastavka") || e.what.ends_with("Zastavka01.wav")) continue;
      ASSERT_LT(served, run.stops.size());
      const ServedStop& stop = run.stops[served++];
      EXPECT_LE(e.at, stop.closedBy);
      EXPECT_GT(e.at, stop.closedBy - 20);
      EXPECT_TRUE(namesStop(stop.announcedAfter, kLine20[served])) << stop.announcedAfter << " / " << e.what;
    }
    // The terminus is announced while the bus comes up to the last stop:
    // after the closing before it and before its doors open.
    const auto terminus =
        std::find_if(events.begin(), events.end(), [](const Event& e) { return e.what.ends_with("Konecna.wav"); });
    ASSERT_NE(terminus, events.end());
    const std::int64_t lastButOne = run.stops[run.stops.size() - 2].closedBy;
    EXPECT_GT(terminus->at, lastButOne);
    EXPECT_LT(terminus->at, run.stops.back().closedBy - 3000);

    // The door air comes with every opening and closing; the engine of the
    // bus's family ran; the drive ended with the evaluation's button.
    int opened = 0, closed = 0;
    for (const Event& e : events) {
      opened += e.what == "air Zvuky/VzduchOtevreni.wav";
      closed += e.what == "air Zvuky/VzduchZavreni.wav";
    }
    EXPECT_EQ(opened, m.lastStop);
    EXPECT_EQ(closed, m.lastStop);
    EXPECT_EQ(events.back().what, "silence");
    EXPECT_EQ(listen(s).engine, "engine -");
  }
}

TEST(RoadSound, TheEngineIdlesAtAStandAndRisesWithTheSpeed) {
  Session s(treeRun(1));
  Game& g = s.game();
  EXPECT_EQ(listen(s).engine, "engine -");  // the menu
  s.clickControl(*g.c.Label2);
  s.clickControl(*g.c.Button1);
  Heard h = listen(s);
  EXPECT_EQ(h.engine, "Zvuky/MotorKarosa.wav");
  const double idleRate = h.rate, idleGain = h.gain;

  // Four presses leave the bus standing: still idle.
  press(s, 'p', 4);
  s.wait(300);
  h = listen(s);
  EXPECT_EQ(h.rate, idleRate);
  EXPECT_EQ(h.gain, idleGain);

  double rate = idleRate, gain = idleGain;
  for (int presses : {1, 30, 60, 105}) {
    SCOPED_TRACE(std::to_string(presses) + " more presses");
    press(s, 'p', presses);
    h = listen(s);
    EXPECT_GT(h.rate, rate);
    EXPECT_GT(h.gain, gain);
    rate = h.rate;
    gain = h.gain;
  }
  EXPECT_NEAR(rate, 2.2, 1e-9);  // throttle 200, the top speed

  // Held at the top (the half-second tick lowers the throttle, the key puts it
  // back): the engine stays under load, its loudness does not pump.
  for (int i = 0; i < 20; ++i) {
    s.wait(100);
    press(s, 'p', 1);
    EXPECT_GT(listen(s).gain, 0.95 * gain) << i;
  }

  // Coasting: the pitch and the loudness fall with the throttle.
  s.wait(1000);
  h = listen(s);
  EXPECT_LT(h.rate, rate);
  EXPECT_LT(h.gain, gain);

  // Braked to a stand: the air brake, then idle again.
  press(s, 'b', 70);
  s.wait(300);
  h = listen(s);
  EXPECT_EQ(h.rate, idleRate);
  EXPECT_EQ(h.gain, idleGain);
  ASSERT_EQ(h.events.size(), 1u);
  EXPECT_EQ(h.events[0].what, "air Zvuky/Brzda.wav");

  // MENU ends the drive: everything stops and stays silent behind the menu.
  s.clickControl(*g.c.btnMenu);
  s.wait(2000);
  h = listen(s);
  EXPECT_EQ(h.engine, "engine -");
  ASSERT_EQ(h.events.size(), 1u);
  EXPECT_EQ(h.events[0].what, "silence");
}

TEST(RoadSound, TheCitelisHasItsOwnEngineAndTheOverSpeedStopSilencesItWithAGong) {
  Session s(treeRun(2));
  Game& g = s.game();
  g.c.editSave->setCaption("9");
  s.clickControl(*g.c.Label2);
  s.clickControl(*g.c.btnMise9);
  s.clickControl(*g.c.Button1);
  EXPECT_EQ(listen(s).engine, "Zvuky/MotorCitelis.wav");
  // Far too fast for eight seconds without a break (a sign that lifts the
  // limit for a moment starts the count again).
  for (int i = 0; i < 600 && !g.c.panPoznamka->visible(); ++i) {
    press(s, 'p', 3);
    g.v.speedLimit = 30;
    s.wait(100);
  }
  EXPECT_TRUE(g.c.panPoznamka->visible());
  const Heard h = listen(s);
  EXPECT_EQ(h.engine, "engine -");
  // The road falls silent, then the stop by a rule sounds its gong on the
  // air layer, beside the effect channel.
  ASSERT_GE(h.events.size(), 2u);
  EXPECT_EQ(h.events[h.events.size() - 2].what, "silence");
  EXPECT_EQ(h.events.back().what, "air Zvuky/KonecJizdy.wav");
}

// The layers beside the effect channel leave it as it was: the doors of a
// Karosa shift still play their sounds there, and the air goes to its layer.
// The volumes are clamped and handed to the layers.
TEST(RoadSound, TheEffectChannelKeepsItsSoundsAndTheVolumesReachTheLayers) {
  Session s(treeRun(3));
  Game& g = s.game();
  s.clickControl(*g.c.Label2);
  s.clickControl(*g.c.Button1);
  g.c.Zastavka1->setLeft(200);
  s.sound().drain();
  listen(s);
  g.key('d');
  EXPECT_EQ(s.sound().drain(), std::vector<std::string>{"Zvuky//KarosaOpen.wav"});
  const Heard h = listen(s);
  ASSERT_EQ(h.events.size(), 1u);
  EXPECT_EQ(h.events[0].what, "air Zvuky/VzduchOtevreni.wav");

  setVolume(g, VolumeLayer::Engine, 130);
  setVolume(g, VolumeLayer::Announcements, 40);
  setVolume(g, VolumeLayer::Effects, -5);
  EXPECT_EQ(s.layers().drain().at(1), "volumes engine=100 announcements=40 effects=0");
  EXPECT_EQ(g.settings.volumeEngine, 100);
  EXPECT_EQ(g.settings.volumeAnnouncements, 40);
  EXPECT_EQ(g.settings.volumeEffects, 0);
}

}  // namespace
}  // namespace kz::test
