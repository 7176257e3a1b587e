/*
 * Turns SDL's controller events into calls on the Gamepad, and reads the keyboard's repeat timing
 * from the X server. handle() keeps a map of open controllers by instance id; button and trigger
 * events carry that id on to the Gamepad, so several controllers stay apart. Removing a controller
 * closes it and has the Gamepad drop its id.
 */
#include "platform/sdl/sdl_pad.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstring>

namespace kz {

namespace {
// A trigger counts as pressed past half way, and as let go below a quarter,
// so a trembling finger does not flicker it.
constexpr int kTriggerDown = 16384, kTriggerUp = 8192;

// Returns false and leaves `c` unset for a button the game has no use for, so the caller must test
// the result before reading it.
bool buttonControl(Uint8 button, PadControl& c) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      c = PadControl::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      c = PadControl::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      c = PadControl::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      c = PadControl::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      c = PadControl::Start;
      return true;
    default:
      return false;
  }
}
}  // namespace

SdlPads::SdlPads() { ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

SdlPads::~SdlPads() {
  for (auto& [id, c] : open_) SDL_GameControllerClose(c);
  // Quits the subsystem only if the constructor's start succeeded, since SDL counts starts and
  // quits in pairs.
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::handle(const SDL_Event& e, Game& g, Gamepad& pad, std::int64_t now) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // In this event `which` is a device index; in the others it is the instance id, so the id is
      // looked up for the map's key.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        // Opening a controller twice gives the same handle with its count raised; this close takes
        // back the extra one.
        if (!open_.emplace(id, c).second) SDL_GameControllerClose(c);  // already open
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      pad.drop(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadControl c;
      if (buttonControl(e.cbutton.button, c)) pad.set(g, e.cbutton.which, c, e.type == SDL_CONTROLLERBUTTONDOWN, now);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      PadControl c;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
        c = PadControl::LeftTrigger;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        c = PadControl::RightTrigger;
      else
        return true;
      // Between the two limits neither line fires and the last state holds: 20000 presses, 10000
      // changes nothing, 8000 lets go.
      if (e.caxis.value >= kTriggerDown) pad.set(g, e.caxis.which, c, true, now);
      if (e.caxis.value < kTriggerUp) pad.set(g, e.caxis.which, c, false, now);
      return true;
    }
    default:
      return false;
  }
}

PadRhythm keyboardRhythm() {
  PadRhythm r;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return r;
  if (Display* d = XOpenDisplay(nullptr)) {
    unsigned delay = 0, interval = 0;
    // Both values must be plausible or neither is taken: a delay of 500 with an interval of 0
    // leaves both defaults.
    if (XkbGetAutoRepeatRate(d, XkbUseCoreKbd, &delay, &interval) && delay > 0 && delay < 5000 && interval > 0 &&
        interval < 1000) {
      r.delayMs = static_cast<int>(delay);
      r.intervalMs = static_cast<int>(interval);
    }
    XCloseDisplay(d);
  }
  return r;
}

}  // namespace kz
