// Game controllers through SDL_GameController: each one is opened when it is
// connected (also those connected before the start) and closed when it goes;
// its buttons and triggers reach the game through the Gamepad.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>

#include "shell/gamepad.h"

namespace kz {

class Game;

class SdlPads {
 public:
  SdlPads();
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Handles a controller event at `now`; false for any other event.
  bool handle(const SDL_Event& e, Game& g, Gamepad& pad, std::int64_t now);
  std::size_t connected() const { return open_.size(); }

 private:
  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

// The keyboard's auto-repeat as the X server has it; its defaults elsewhere.
PadRhythm keyboardRhythm();

}  // namespace kz
