// The gamepad through SDL itself: a virtual controller is plugged in, its
// buttons and triggers moved, and pulled out again; the events SDL sends go
// the way the game's loop sends them, into a headless run of the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/session.h"
#include "platform/sdl/sdl_pad.h"
#include "shell/handlers.h"

namespace kz {
namespace {

class SdlPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");  // only the virtual controller
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads = std::make_unique<SdlPads>();
    SessionOptions o;
    o.dataRoot = KZ_DATA_DIR;
    o.savePath = ::testing::TempDir() + "kz-pad-Data.dll";
    o.seed = 3;
    session = std::make_unique<Session>(o);
    Game& g = session->game();
    session->clickControl(*g.c.Label2);
    session->clickControl(*g.c.btnMise1);
    session->clickControl(*g.c.Button1);
    g.t.tZpomalovani->disable();  // the throttle counts the presses
  }
  void TearDown() override {
    pads.reset();
    SDL_Quit();
  }
  // Hands every pending SDL event to the pads at time `now`.
  void pump(std::int64_t now) {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads->handle(e, session->game(), pad, now);
  }
  int plug() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Kurzovka test pad";
    return SDL_JoystickAttachVirtualEx(&d);
  }
  int throttle() { return Game::readNumber(*session->game().c.labAkcelerace); }

  std::unique_ptr<SdlPads> pads;
  std::unique_ptr<Session> session;
  Gamepad pad;
};

TEST_F(SdlPadTest, AVirtualControllerDrivesPausesAndCanBePulledOut) {
  const int index = plug();
  ASSERT_GE(index, 0) << SDL_GetError();
  pump(0);
  ASSERT_EQ(pads->connected(), 1u);
  SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(j, nullptr);

  // A: one press now, repeats while held.
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
  pump(0);
  EXPECT_EQ(throttle(), 1);
  pad.tick(session->game(), 700);
  EXPECT_EQ(throttle(), 3);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 0);
  pump(710);
  pad.tick(session->game(), 5000);
  EXPECT_EQ(throttle(), 3);

  // The right trigger past half way is the throttle too; the left the brake.
  // (A controller's trigger runs 0 to 32767 over its joystick's full axis.)
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  pump(5000);
  EXPECT_EQ(throttle(), 4);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -8768);  // about 12000: still held
  pump(5100);
  EXPECT_TRUE(pad.held('p'));
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  pump(5200);
  EXPECT_FALSE(pad.held('p'));
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  pump(5300);
  EXPECT_EQ(throttle(), 1);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  pump(5400);

  // Start pauses.
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
  pump(6000);
  EXPECT_TRUE(session->game().paused());
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 0);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, 1);  // ignored while paused
  pump(6100);
  EXPECT_EQ(throttle(), 1);
  session->game().dispatch(FormKeyEscape);

  // Pulled out with B held: the brake lets go; plugged in again, it works.
  SDL_JoystickDetachVirtual(index);
  pump(6200);
  EXPECT_EQ(pads->connected(), 0u);
  EXPECT_FALSE(pad.held('b'));
  const int again = plug();
  ASSERT_GE(again, 0) << SDL_GetError();
  pump(7000);
  ASSERT_EQ(pads->connected(), 1u);
  j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(again));
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
  pump(7100);
  EXPECT_EQ(throttle(), 2);
}

}  // namespace
}  // namespace kz
