/*
 * Turns WAV files into sample buffers held by the page and starts them there by number. A path to
 * be played goes through WebSound::buffer(), which decodes the file on its first request and
 * remembers the number, so WebSound and WebLayers share one table. The page's sound object has to
 * be in place before that first request: without it kz_sound_define gives -1, and that answer is
 * remembered too.
 */
#include "platform/web/web_sound.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "toolkit/codec.h"
#include "toolkit/sound_mix.h"

// The page's side (page.js): a buffer made of planar float samples, the
// channels playing one of them, the engine loop and the volumes.
// clang-format off
EM_JS(int, kz_sound_define, (int channels, int rate, int frames, const float* samples), {
  return Module.kzSound ? Module.kzSound.define(channels, rate, frames, samples) : -1;
});
EM_JS(void, kz_sound_play, (int channel, int id), {
  if (Module.kzSound) Module.kzSound.play(channel, id);
});
EM_JS(void, kz_sound_engine, (int id, double rate, double gain), {
  if (Module.kzSound) Module.kzSound.engine(id, rate, gain);
});
EM_JS(void, kz_sound_silence, (), {
  if (Module.kzSound) Module.kzSound.silence();
});
EM_JS(void, kz_sound_mix, (double effects, double air, double announcements, double engine, double underVoice,
                           double gainGlide, double rateGlide), {
  if (Module.kzSound) Module.kzSound.mix(effects, air, announcements, engine, underVoice, gainGlide, rateGlide);
});
EM_JS(void, kz_sound_pause, (int paused), {
  if (Module.kzSound) Module.kzSound.pause(paused !== 0);
});
// The page's own box, which does not stop the game (the desktop's is modal).
EM_JS(void, kz_message, (const char* title, const char* text), {
  if (Module.kzMessage) Module.kzMessage(UTF8ToString(title), UTF8ToString(text));
});
// clang-format on

namespace kz {

namespace {

// `at` counts samples across the interleaved channels, not bytes. An 8-bit 128 gives 0, and the
// 16-bit bytes 00 80 make 0x8000, which is -32768 and so -1.0. Other widths are read as a 4-byte
// float, unscaled.
float sample(const codec::WavInfo& w, std::size_t at) {
  const std::uint8_t* p = w.data.data();
  switch (w.bitsPerSample) {
    case 8:
      return (static_cast<float>(p[at]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(p[2 * at] | p[2 * at + 1] << 8)) / 32768.0f;
    default: {
      float f;
      std::memcpy(&f, p + 4 * at, 4);
      return f;
    }
  }
}

}  // namespace

int WebSound::buffer(const std::string& path) {
  std::string key = AssetStore::normalize(path);
  auto it = buffers_.find(key);
  if (it != buffers_.end()) return it->second;
  int id = -1;
  if (auto data = assets_.readFile(key)) {
    try {
      const codec::WavInfo w = codec::parseWav(*data);
      std::vector<float> planar(w.frames * static_cast<std::size_t>(w.channels));
      // The file interleaves its channels, the page wants each one whole: in stereo with 3 frames,
      // frame 1 of channel 1 moves from index 3 to 1 * 3 + 1 = 4.
      for (std::size_t i = 0; i < w.frames; ++i)
        for (int c = 0; c < w.channels; ++c) planar[c * w.frames + i] = sample(w, i * w.channels + c);
      // The samples are freed at the end of this block, so the page has to copy them during the
      // call.
      id = kz_sound_define(w.channels, w.sampleRate, static_cast<int>(w.frames), planar.data());
    } catch (const DecodeError&) {
      id = -1;
    }
  }
  // A file that failed is stored as -1 too, so later plays do not read it again.
  buffers_.emplace(std::move(key), id);
  return id;
}

// The page's channels.
constexpr int kEffectChannel = 0, kAirChannel = 1, kAnnouncementChannel = 2;

void WebSound::play(const std::string& path) { kz_sound_play(kEffectChannel, buffer(path)); }

// The whole of the page's sound stands still, every layer with it.
void WebSound::setPaused(bool paused) { kz_sound_pause(paused ? 1 : 0); }

void WebLayers::engine(const std::string& path, double rate, double gain) {
  kz_sound_engine(path.empty() ? -1 : sound_.buffer(path), rate, gain);
}

void WebLayers::air(const std::string& path) { kz_sound_play(kAirChannel, sound_.buffer(path)); }

void WebLayers::announce(const std::string& path) { kz_sound_play(kAnnouncementChannel, sound_.buffer(path)); }

void WebLayers::silence() { kz_sound_silence(); }

void WebLayers::setVolumes(int engine, int announcements, int effects) {
  // A percentage is clamped, then scales the layer's mix: 150 counts as 100, and 50 gives half.
  // The air follows the effects' percentage.
  const auto part = [](int percent, double mix) { return std::clamp(percent, 0, 100) / 100.0 * mix; };
  kz_sound_mix(part(effects, kEffectMix), part(effects, kAirMix), part(announcements, kAnnouncementMix),
               part(engine, kEngineMix), kEngineUnderVoice, kGainGlide, kRateGlide);
}

void WebMessageBox::show(const std::string& title, const std::string& text) { kz_message(title.c_str(), text.c_str()); }

}  // namespace kz
