// The sound of the road, beside the game's effect channel: the engine that
// follows the speed, the air brake and the door air, and the next-stop
// announcements. It watches the game after every handler and tells the sound
// layers what changed, so no handler of the game knows about it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kz {

class Game;

// What the road sound saw after the last handler.
struct RoadSound {
  bool driving = false;  // a shift is being driven: the engine runs
  bool moving = false;
  std::int64_t lastRise = 0;  // virtual time of the last throttle press that counted
  std::int32_t throttle = 0, doorState = 0, stopIndex = 1, stopPhase = 0;
  std::string engine;  // what the engine layer was last told
  double rate = 0, gain = 0;
};

// Runs after every handler.
void followRoad(Game& g);

enum class VolumeLayer { Engine, Announcements, Effects };
// Sets a volume (clamped to 0-100), keeps it in the settings, hands the
// volumes to the sound layers and shows the new level for a second.
void setVolume(Game& g, VolumeLayer layer, int percent);
int volume(const Game& g, VolumeLayer layer);
// Hands the volumes of the settings to the sound layers (at start-up).
void applyVolumes(Game& g);

// The announcement of the n-th stop of line 20 (1-20), and of the terminus;
// the art generator writes them under these names (another line's under
// Line::artPath of them).
inline std::string announcementPath(int stop) {
  char path[40];
  std::snprintf(path, sizeof path, "Zvuky/Hlaseni/Zastavka%02d.wav", stop);
  return path;
}
inline constexpr const char* kTerminusAnnouncement = "Zvuky/Hlaseni/Konecna.wav";

}  // namespace kz
