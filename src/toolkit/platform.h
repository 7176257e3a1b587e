// What the game needs of the machine it runs on. Each interface has a real
// implementation (SDL2) and a headless one (virtual clock, recorders).
#pragma once

#include <string>

namespace kz {

class Compositor;
class FrameStats;
struct Frame;
class Scene;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound asynchronously, cutting off the one still playing. A file
  // that cannot be played is silent.
  virtual void play(const std::string& path) = 0;
  // Pauses and resumes whatever is playing (the game's pause).
  virtual void setPaused(bool) {}
};

// The layers beside the effect channel, each on a channel of its own: the
// looped engine, the air of the brakes and the doors (under the effects) and
// the announcements. A file that cannot be played is silent.
class SoundLayers {
 public:
  virtual ~SoundLayers() = default;
  // The engine loop at `rate` times its own speed and `gain` (0-1) of its
  // loudness; the layer glides to new values. An empty path: no engine.
  virtual void engine(const std::string& path, double rate, double gain) = 0;
  // A short air sound, cutting off the one still playing.
  virtual void air(const std::string& path) = 0;
  // An announcement, cutting off the one still playing.
  virtual void announce(const std::string& path) = 0;
  // The drive is over: the engine, the air and the announcement stop.
  virtual void silence() = 0;
  // The player's volumes in percent; effects covers the effect channel too.
  virtual void setVolumes(int engine, int announcements, int effects) = 0;
  // The game's pause: the engine falls silent and comes back as it was (the
  // air and announcement channels pause with the sound player's).
  virtual void setPaused(bool) {}
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // A modal box with the application title as its caption.
  virtual void show(const std::string& title, const std::string& text) = 0;
};

// Where the frames are shown: a window, a canvas.
class Screen {
 public:
  virtual ~Screen() = default;
  // Composes `scene` with `compositor` and shows what changed; `whole`: every
  // pixel, as the screen's were lost (uncovered, resized). The spans of the
  // work go to `stats`.
  virtual void show(Compositor& compositor, const Scene& scene, bool whole, FrameStats& stats) = 0;
  // Shows a frame composed elsewhere, every pixel of it (a replay under its
  // bar); a screen without it shows nothing of such frames.
  virtual void showFrame(Frame&, bool) {}
  // Full screen and back, on a screen that can switch.
  virtual bool canSwitchFullscreen() const { return false; }
  virtual bool fullscreen() const { return false; }
  virtual void setFullscreen(bool) {}
};

}  // namespace kz
