#include "platform/web/web_sound.h"

#include <emscripten.h>

#include <cstring>
#include <vector>

#include "toolkit/codec.h"

// The page's side (page.js): a buffer made of planar float samples, and the
// effect channel playing one of them.
EM_JS(int, kz_sound_define, (int channels, int rate, int frames, const float* samples),
      { return Module.kzSound ? Module.kzSound.define(channels, rate, frames, samples) : -1; });
EM_JS(void, kz_sound_play, (int id), {
  if (Module.kzSound) Module.kzSound.play(id);
});
EM_JS(void, kz_alert, (const char* title, const char* text),
      { alert(UTF8ToString(title) + "\n\n" + UTF8ToString(text)); });

namespace kz {

namespace {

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
      for (std::size_t i = 0; i < w.frames; ++i)
        for (int c = 0; c < w.channels; ++c) planar[c * w.frames + i] = sample(w, i * w.channels + c);
      id = kz_sound_define(w.channels, w.sampleRate, static_cast<int>(w.frames), planar.data());
    } catch (const DecodeError&) {
      id = -1;
    }
  }
  buffers_.emplace(std::move(key), id);
  return id;
}

void WebSound::play(const std::string& path) { kz_sound_play(buffer(path)); }

void WebMessageBox::show(const std::string& title, const std::string& text) { kz_alert(title.c_str(), text.c_str()); }

}  // namespace kz
