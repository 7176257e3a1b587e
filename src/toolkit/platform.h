// What the game needs of the machine it runs on. Each interface has a real
// implementation (SDL2) and a headless one (virtual clock, recorders).
#pragma once

#include <string>

namespace kz {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound asynchronously, cutting off the one still playing. A file
  // that cannot be played is silent.
  virtual void play(const std::string& path) = 0;
  // Pauses and resumes whatever is playing (the game's pause).
  virtual void setPaused(bool) {}
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A modal box with the application title as its caption.
  virtual void show(const std::string& title, const std::string& text) = 0;
};

}  // namespace kz
