// The gamepad in the game's terms: which letters its controls send, and the
// keyboard's rhythm while throttle or brake is held.
#include "shell/gamepad.h"

#include "shell/handlers.h"
#include "shell_fixture.h"

namespace kz::test {
namespace {

class GamepadTest : public ShellTest {
 protected:
  // A drive with coasting stopped, so the throttle counts the presses.
  void drive() {
    start("9\r\n");
    startMission(1);
    game().t.tZpomalovani->disable();
  }
  int throttle() { return Game::readNumber(*c().labAkcelerace); }
  void at(std::int64_t t) { session->wait(t - session->now()); }
  Gamepad& pad() { return session->pad(); }
};

TEST_F(GamepadTest, HeldThrottleAndBrakeRepeatInTheKeyboardsRhythm) {
  struct Step {
    std::int64_t at;  // ms after the start of the case
    PadControl control;
    bool down;
  };
  struct Case {
    const char* name;
    int throttleBefore;
    std::vector<Step> steps;
    std::int64_t end;
    int throttleAfter;
  };
  // Presses at 0, then 660, 700, 740, ... while held.
  const Case cases[] = {
      {"trigger held a second",
       0,
       {{0, PadControl::RightTrigger, true}, {1000, PadControl::RightTrigger, false}},
       1500,
       10},
      {"face button and trigger together count once",
       0,
       {{0, PadControl::A, true},
        {100, PadControl::RightTrigger, true},
        {300, PadControl::A, false},
        {1000, PadControl::RightTrigger, false}},
       1500,
       10},
      {"a short push is one press", 0, {{0, PadControl::A, true}, {200, PadControl::A, false}}, 2000, 1},
      {"brake held", 30, {{0, PadControl::LeftTrigger, true}, {690, PadControl::LeftTrigger, false}}, 900, 24},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    drive();
    game().writeNumber(*c().labAkcelerace, k.throttleBefore);
    const std::int64_t t0 = session->now();
    for (const Step& s : k.steps) {
      at(t0 + s.at);
      pad().set(game(), 0, s.control, s.down, session->now());
    }
    at(t0 + k.end);
    EXPECT_EQ(throttle(), k.throttleAfter);
    EXPECT_EQ(pad().nextDue(), -1);
  }
}

TEST_F(GamepadTest, DoorsAlarmAndStartAndAPadPulledOutWhileHeld) {
  drive();
  // X works the doors once per push, Y the alarm, Start pauses and goes on.
  c().Zastavka1->setLeft(100);
  pad().set(game(), 0, PadControl::X, true, session->now());
  EXPECT_EQ(game().v.doorState, 1);
  session->sound().drain();
  pad().set(game(), 0, PadControl::Y, true, session->now());
  EXPECT_EQ(session->sound().drain(), std::vector<std::string>{"Zvuky//KarosaAlarm.wav"});
  pad().set(game(), 0, PadControl::Start, true, session->now());
  EXPECT_TRUE(game().paused());
  pad().set(game(), 0, PadControl::Start, false, session->now());
  pad().set(game(), 0, PadControl::Start, true, session->now());
  EXPECT_FALSE(game().paused());

  // Pulled out with the trigger held: the repeats end with it.
  pad().set(game(), 1, PadControl::RightTrigger, true, session->now());
  const int pressed = throttle();
  pad().drop(1);
  session->wait(2000);
  EXPECT_EQ(throttle(), pressed);
  EXPECT_FALSE(pad().held('p'));
}

}  // namespace
}  // namespace kz::test
