#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "toolkit/assets.h"
#include "toolkit/platform.h"

namespace kz {

// The mixer channels: the game's effects, and two of the sound layers (the
// engine is mixed apart, see SdlLayers).
inline constexpr int kEffectChannel = 0, kAirChannel = 1, kAnnouncementChannel = 2;

// WAV files on one mixer channel: a new sound halts the one playing. A file
// that is missing or damaged is silent.
class SdlSound : public SoundPlayer {
 public:
  explicit SdlSound(AssetStore& assets);
  ~SdlSound() override;
  void play(const std::string& path) override;
  void setPaused(bool paused) override;

  bool open() const { return open_; }
  // The file ready for the mixer, loaded once; null when it cannot be played.
  Mix_Chunk* chunk(const std::string& path);
  AssetStore& assets() { return assets_; }

 private:
  AssetStore& assets_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

// The message in lines that fit an 800-pixel screen, broken between words.
std::string wrapForBox(const std::string& message);

class SdlMessageBox : public MessageBox {
 public:
  void show(const std::string& title, const std::string& text) override;
  void* window = nullptr;
};

}  // namespace kz
