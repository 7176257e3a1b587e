/*
 * Mixes the engine loop by hand and plays the air and announcement sounds on mixer channels. The
 * game's thread decodes loops to mono floats and leaves its wishes (loop, rate, gain, pause) in
 * atomics. The mixer's thread picks them up in fill() once per buffer and moves its own gain,
 * pitch and position towards them. Loops stay in the map until the callback is unhooked, so the
 * mixer can hold a bare pointer to one.
 */
#include "platform/sdl/sdl_layers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "toolkit/codec.h"
#include "toolkit/sound_mix.h"

namespace kz {

namespace {

// The player's percentage and a fixed balance factor combined on the mixer's scale of 0 to 128: 50
// percent with a mix of 0.5 gives 32.
int mixVolume(int percent, double mix) {
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(percent, 0, 100) / 100.0 * mix));
}

// One sample as a fraction of full scale. 8-bit data is unsigned around 128, so 192 gives 0.5;
// 16-bit data is signed with the low byte first, so the bytes 00 C0 give -0.5. Any other depth is
// read as a 32-bit float. The frame index is not checked here.
double sampleAt(const codec::WavInfo& w, std::size_t frame, int channel) {
  const std::size_t bytes = static_cast<std::size_t>(w.bitsPerSample / 8);
  const std::uint8_t* p = w.data.data() + (frame * static_cast<std::size_t>(w.channels) + channel) * bytes;
  if (w.bitsPerSample == 8) return (p[0] - 128) / 128.0;
  if (w.bitsPerSample == 16) return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0;
  float f;
  std::memcpy(&f, p, sizeof f);
  return f;
}

void playOn(SdlSound& sound, int channel, const std::string& path) {
  if (!sound.open()) return;
  Mix_HaltChannel(channel);
  if (Mix_Chunk* c = sound.chunk(path)) Mix_PlayChannel(channel, c, 0);
}

}  // namespace

SdlLayers::SdlLayers(SdlSound& sound) : sound_(sound) {
  if (!sound_.open()) return;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // fill() writes signed 16-bit samples, so with any other device format the callback stays
  // unhooked and engine() does nothing.
  if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || rate <= 0 || channels <= 0) return;
  deviceRate_ = rate;
  deviceChannels_ = channels;
  // Hooked last: the mixer's thread may call back at once, and it needs the device's rate and
  // channel count.
  Mix_HookMusic(mixEngine, this);
  hooked_ = true;
}

SdlLayers::~SdlLayers() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
}

// A loop that cannot be read or decoded is stored as null, so its file is tried only once.
const SdlLayers::Loop* SdlLayers::loop(const std::string& path) {
  const std::string key = AssetStore::normalize(path);
  auto it = loops_.find(key);
  if (it != loops_.end()) return it->second.get();
  std::unique_ptr<Loop> l;
  if (auto data = sound_.assets().readFile(key)) {
    try {
      const codec::WavInfo w = codec::parseWav(*data);
      l = std::make_unique<Loop>();
      l->rate = w.sampleRate;
      l->samples.resize(w.frames);
      for (std::size_t i = 0; i < w.frames; ++i) {
        double sum = 0;
        for (int c = 0; c < w.channels; ++c) sum += sampleAt(w, i, c);
        l->samples[i] = static_cast<float>(sum / w.channels);
      }
      // An empty loop would make fill() take a remainder by zero, and a single sample has no
      // neighbour to blend with.
      if (l->samples.size() < 2) l.reset();
    } catch (const DecodeError&) {
      l.reset();
    }
  }
  return loops_.emplace(key, std::move(l)).first->second.get();
}

void SdlLayers::engine(const std::string& path, double rate, double gain) {
  if (!hooked_) return;
  wantRate_ = static_cast<float>(rate);
  wantGain_ = static_cast<float>(gain);
  // Stored after rate and gain: fill() loads the loop first, so when it sees the new one it sees
  // its settings too.
  want_ = path.empty() ? nullptr : loop(path);
}

void SdlLayers::air(const std::string& path) { playOn(sound_, kAirChannel, path); }

void SdlLayers::announce(const std::string& path) { playOn(sound_, kAnnouncementChannel, path); }

void SdlLayers::silence() {
  // The engine fades out in fill(), while the two channels below stop at once.
  want_ = nullptr;
  if (!sound_.open()) return;
  Mix_HaltChannel(kAirChannel);
  Mix_HaltChannel(kAnnouncementChannel);
}

void SdlLayers::setVolumes(int engine, int announcements, int effects) {
  engineVolume_ = static_cast<float>(std::clamp(engine, 0, 100) / 100.0 * kEngineMix);
  if (!sound_.open()) return;
  Mix_Volume(kEffectChannel, mixVolume(effects, kEffectMix));
  Mix_Volume(kAirChannel, mixVolume(effects, kAirMix));
  Mix_Volume(kAnnouncementChannel, mixVolume(announcements, kAnnouncementMix));
}

void SdlLayers::mixEngine(void* self, Uint8* stream, int len) {
  auto* layers = static_cast<SdlLayers*>(self);
  // Bytes to frames: 4096 bytes on a stereo device are 2048 samples, or 1024 frames.
  layers->fill(reinterpret_cast<Sint16*>(stream), len / static_cast<int>(sizeof(Sint16)) / layers->deviceChannels_);
}

// Runs on the mixer's thread, before the channels are mixed on top.
void SdlLayers::fill(Sint16* out, int frames) {
  const Loop* want = want_.load();
  double targetGain = want ? wantGain_.load() * engineVolume_.load() : 0.0;
  if (Mix_Playing(kAnnouncementChannel)) targetGain *= kEngineUnderVoice;
  // Another loop (or none) fades the one playing out first.
  if (want != playing_ || paused_.load()) targetGain = 0;
  const double targetRate = wantRate_.load();
  // Share of the remaining distance covered per output frame. After kGainGlide seconds about 63
  // percent of a change is done, whatever the device's rate.
  const double gainStep = 1 - std::exp(-1.0 / (kGainGlide * deviceRate_));
  const double rateStep = 1 - std::exp(-1.0 / (kRateGlide * deviceRate_));
  for (int i = 0; i < frames; ++i) {
    gain_ += (targetGain - gain_) * gainStep;
    rate_ += (targetRate - rate_) * rateStep;
    double v = 0;
    if (playing_) {
      const std::vector<float>& x = playing_->samples;
      const std::size_t n = x.size(), i0 = static_cast<std::size_t>(pos_);
      const double frac = pos_ - static_cast<double>(i0);
      // Blends two neighbouring samples, wrapping at the end: at position 3.25 in a loop of 4,
      // three quarters of sample 3 and one quarter of sample 0.
      v = x[i0] + (x[(i0 + 1) % n] - x[i0]) * frac;
      // A loop recorded at 22050 Hz, played at rate 1.5 on a 44100 Hz device, advances 0.75
      // samples per frame.
      pos_ += rate_ * playing_->rate / deviceRate_;
      pos_ = std::fmod(pos_, static_cast<double>(n));
    }
    const auto s = static_cast<Sint16>(std::lround(std::clamp(v * gain_, -1.0, 1.0) * 32767));
    for (int c = 0; c < deviceChannels_; ++c) out[i * deviceChannels_ + c] = s;
  }
  // The swap waits until the old loop is practically inaudible, so the position and pitch can jump
  // without a click.
  if (want != playing_ && gain_ < 1e-4) {
    playing_ = want;
    pos_ = 0;
    rate_ = targetRate;
  }
}

}  // namespace kz
