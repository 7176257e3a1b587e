// A careful driver for scenario tests: from the main menu it chooses a
// mission on the campaign screen, drives the line below the speed limits,
// waits before junctions while their lights are near the stop aspect, stops
// at every stop and works the doors, and at the evaluation confirms the panel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/session.h"

namespace kz::test {

struct ServedStop {
  std::string nameBoard;              // labNazev as the doors began to open
  std::string announcedBefore;        // labInformace just before the doors opened
  std::string announcedAfter;         // labInformace after the closing
  int markerLeft = 0, markerTop = 0;  // Shape1 after the closing
  std::string onBoardAfter;           // labPasazeru after the closing
  bool evaluationShown = false;       // Vyhodnoceni after the closing
  int clockAtOpening = -1;            // the shift clock, seconds of the day, as D opened the doors
  int clockAfterClosing = -1;         // and when the driver saw the closing over (up to one slice late)
  std::int64_t closedBy = 0;          // virtual time when the closing was seen done
};

struct MissionRun {
  bool started = false;  // set-up hid the menu and the route started the line
  std::vector<ServedStop> stops;
  std::string failure;         // why the drive ended before the evaluation; "" if it was reached
  std::string saveTextAfter;   // editSave after the evaluation's button
  bool menuAfter = false;      // the main menu came back after the evaluation's button
  std::int64_t virtualMs = 0;  // the time the drive took, on the game clock
  std::int64_t realMs = 0;     // and on the virtual real clock (they differ when the game runs faster)
};

class MissionDriver {
 public:
  // With `script`, every action is also written down as a runner command, so
  // the same drive can be replayed through kurzovka-sim.
  explicit MissionDriver(Session& s, std::string* script = nullptr) : s_(s), g_(s.game()), script_(script) {}

  // Runs with the evaluation panel up, before the driver confirms it.
  std::function<void()> atEvaluation;
  // Runs after each closing, with the number of stops served so far.
  std::function<void(std::size_t)> afterClosing;
  // Holds the fast key while passengers get off and on.
  bool hurry = false;
  // Slices on the game clock rather than the real one: at any fixed rate of
  // the game clock the driver then acts at the same moments of the game
  // (with a slice the rate turns into whole real milliseconds).
  bool gameSlices = false;
  std::int64_t sliceMs = kSliceMs;
  // Runs after every slice of the drive.
  std::function<void()> eachSlice;
  // Name plates of stops driven past with the doors shut.
  std::vector<std::string> skip;

  // On the main menu: chooses line `number` as the campaign's switch does
  // (the runner's `line N`); false when there is no such line.
  bool chooseLine(int number) {
    if (script_) *script_ += "line " + std::to_string(number) + "\n";
    return g_.chooseLine(number);
  }

  // Drives `mission` from the main menu to its evaluation panel and confirms it.
  MissionRun drive(int mission, std::int64_t limitMs = 45 * 60 * 1000) {
    MissionRun run;
    const std::int64_t start = s_.now(), realStart = s_.realNow();
    Controls& c = g_.c;
    click(*c.Label2);
    Control* buttons[] = {c.btnMise1, c.btnMise2, c.btnMise3, c.btnMise4, c.btnMise5,
                          c.btnMise6, c.btnMise7, c.btnMise8, c.btnMise9};
    click(*buttons[mission - 1]);
    click(*c.Button1);
    wait(sliceMs);
    run.started = !c.MainMenu->visible() && g_.v.routeStage == 3;
    if (!run.started) return run;

    for (;;) {
      if (c.MainMenu->visible()) {
        run.failure = c.panPoznamka->visible() ? "stopped by the warning at distance " + c.labVzdalenost->caption()
                                               : "the main menu came back";
        break;
      }
      if (s_.now() - start > limitMs) {
        run.failure = "out of time at distance " + c.labVzdalenost->caption();
        break;
      }
      if (!step(run)) break;
      if (c.Vyhodnoceni->visible() && doors_ == Doors::Driving) break;  // the closing is on record
      wait(sliceMs);
      if (eachSlice) eachSlice();
    }
    run.virtualMs = s_.now() - start;
    run.realMs = s_.realNow() - realStart;
    if (!run.failure.empty()) return run;
    if (atEvaluation) atEvaluation();
    click(*c.BitBtn13);
    run.saveTextAfter = c.editSave->caption();
    run.menuAfter = c.MainMenu->visible();
    return run;
  }

 private:
  static constexpr std::int64_t kSliceMs = 10;
  enum class Doors { Driving, Stopping, Opening, Closing };

  // One look at the road; false when the drive cannot go on.
  bool step(MissionRun& run) {
    Controls& c = g_.c;
    Vars& v = g_.v;
    const int stopLeft = c.Zastavka1->left();
    if (stopLeft > 399) servedHere_ = false;  // the next stop waits parked on the right
    switch (doors_) {
      case Doors::Driving:
        if (!servedHere_ && v.stopPhase > 0 && stopLeft <= 300 && stopLeft >= -99) {
          servedHere_ = std::find(skip.begin(), skip.end(), c.labNazev->caption()) != skip.end();
          if (servedHere_) return true;
          doors_ = Doors::Stopping;
          setThrottle(0);
          return true;
        }
        setThrottle(cruiseThrottle());
        return true;
      case Doors::Stopping:
        setThrottle(0);
        if (g_.t.tJedem->enabled()) return true;
        if (!c.btnDvere->enabled()) {
          run.failure = "the door button is off at the stop " + c.labNazev->caption();
          return false;
        }
        pending_ = ServedStop{};
        pending_.nameBoard = c.labNazev->caption();
        pending_.announcedBefore = c.labInformace->caption();
        pending_.clockAtOpening = clock();
        key('d');
        if (hurry) hold('z', true);
        doors_ = Doors::Opening;
        return true;
      case Doors::Opening:
        setThrottle(0);
        if (v.doorState == 2 && c.btnDvere->enabled()) {
          if (hurry) hold('z', false);
          key('d');
          doors_ = Doors::Closing;
        }
        return true;
      case Doors::Closing:
        setThrottle(0);
        if (v.doorState != 0) return true;
        pending_.announcedAfter = c.labInformace->caption();
        pending_.clockAfterClosing = clock();
        pending_.markerLeft = c.Shape1->left();
        pending_.markerTop = c.Shape1->top();
        pending_.onBoardAfter = c.labPasazeru->caption();
        pending_.evaluationShown = c.Vyhodnoceni->visible();
        pending_.closedBy = s_.now();
        run.stops.push_back(pending_);
        if (afterClosing) afterClosing(run.stops.size());
        servedHere_ = true;
        doors_ = Doors::Driving;
        return true;
    }
    return true;
  }

  // Two km/h below the limit, or standing before a junction whose lights
  // will soon show the stop aspect. Once past the waiting place the bus is
  // through the junction's window well before the stop aspect's grace ends.
  int cruiseThrottle() const {
    const int junction = g_.c.Krizovatka->left();
    const bool beforeJunction = g_.v.crossingPhase == 1 && junction > 349 && junction <= 430;
    if (beforeJunction && g_.v.lightCycleTicks > 95) return 0;
    const int limit = g_.v.speedLimit;
    return std::min(200, 2 * (limit - 2));
  }

  // Throttle presses up to the target, brake presses down to it.
  void setThrottle(int target) {
    for (int guard = 0; guard < 400; ++guard) {
      const std::int32_t now = Game::readNumber(*g_.c.labAkcelerace);
      if (now < target && now < 200) {
        key('p');
      } else if (now > target + 2 || (target == 0 && now > 2)) {
        key('b');
      } else {
        return;
      }
    }
  }

  int clock() const {
    const Controls& c = g_.c;
    return Game::readNumber(*c.labHodiny) * 3600 + Game::readNumber(*c.labMinuty) * 60 +
           Game::readNumber(*c.labSekundy);
  }

  void click(const Control& c) {
    if (script_) *script_ += "click " + c.name() + "\n";
    s_.clickControl(c);
  }
  void key(char letter) {
    if (script_) *script_ += std::string("key ") + letter + "\n";
    g_.key(letter);
  }
  void hold(char letter, bool down) {
    if (script_) *script_ += std::string(down ? "keydown " : "keyup ") + letter + "\n";
    if (down)
      g_.keyDown(letter, false);
    else
      g_.keyUp(letter);
  }
  void wait(std::int64_t ms) {
    if (script_) *script_ += "wait " + std::to_string(ms) + "\n";
    if (!gameSlices) return s_.wait(ms);
    for (const std::int64_t until = s_.now() + ms; s_.now() < until;) s_.wait(1);
  }

  Session& s_;
  Game& g_;
  std::string* script_;
  Doors doors_ = Doors::Driving;
  bool servedHere_ = false;
  ServedStop pending_;
};

}  // namespace kz::test
