#pragma once

#include <SDL.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_sound.h"
#include "toolkit/platform.h"

namespace kz {

// The sound layers on the mixer that SdlSound opened. The engine loop is
// resampled in the mixer's own callback, gliding to each new rate and gain so
// that neither a loop point nor a change of pitch clicks; the air and the
// announcements play on mixer channels of their own.
class SdlLayers : public SoundLayers {
 public:
  explicit SdlLayers(SdlSound& sound);
  ~SdlLayers() override;
  void engine(const std::string& path, double rate, double gain) override;
  void air(const std::string& path) override;
  void announce(const std::string& path) override;
  void silence() override;
  void setVolumes(int engine, int announcements, int effects) override;
  void setPaused(bool paused) override { paused_ = paused; }

 private:
  struct Loop {
    int rate = 0;
    std::vector<float> samples;  // mono, -1..1
  };
  const Loop* loop(const std::string& path);
  static void mixEngine(void* self, Uint8* stream, int len);
  void fill(Sint16* out, int frames);

  SdlSound& sound_;
  bool hooked_ = false;
  int deviceRate_ = 44100, deviceChannels_ = 2;
  std::map<std::string, std::unique_ptr<Loop>> loops_;  // never freed while hooked
  // Set by the game, read by the mixer.
  std::atomic<const Loop*> want_{nullptr};
  std::atomic<float> wantRate_{1}, wantGain_{0}, engineVolume_{1};
  std::atomic<bool> paused_{false};
  // The mixer's own.
  const Loop* playing_ = nullptr;
  double pos_ = 0, rate_ = 1, gain_ = 0;
};

}  // namespace kz
