/*
 * Opens the mixer, plays the game's effects on their own channel, and shows error boxes with
 * wrapped text. play() gets its sound from chunk(), which reads and converts a file on first use
 * and keeps the result under the normalized path. When the audio device does not open, open_ stays
 * false and play() and setPaused() do nothing.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>

#include "platform/sdl/sdl_signals.h"
#include "toolkit/codec.h"

namespace kz {

SdlSound::SdlSound(AssetStore& assets) : assets_(assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  // Enough for channels 0 to 2, the constants in the header.
  Mix_AllocateChannels(3);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

Mix_Chunk* SdlSound::chunk(const std::string& path) {
  std::string key = AssetStore::normalize(path);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto data = assets_.readFile(key)) {
    try {
      // Only checked sounds reach the mixer, rebuilt in the plainest form.
      const std::vector<std::uint8_t> wav = codec::encodeWav(codec::parseWav(*data));
      SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
      // The 1 makes the mixer close `rw` itself. The samples are copied out during the call, so
      // `wav` may go at the end of this block.
      c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    } catch (const DecodeError&) {
      c = nullptr;
    }
  }
  // Failures are kept as null too, so a bad file is not read again at each play.
  chunks_.emplace(std::move(key), c);
  return c;
}

void SdlSound::setPaused(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void SdlSound::play(const std::string& path) {
  if (!open_) return;
  Mix_HaltChannel(kEffectChannel);
  if (Mix_Chunk* c = chunk(path)) Mix_PlayChannel(kEffectChannel, c, 0);
}

std::string wrapForBox(const std::string& message) {
  // The box has no wrapping of its own: lines of at most 56 letters fit an
  // 800-pixel screen.
  std::string lines;
  int column = 0;
  for (std::size_t at = 0; at < message.size();) {
    std::size_t end = message.find(' ', at);
    if (end == std::string::npos) end = message.size();
    const std::string word = message.substr(at, end - at);
    int letters = 0;
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes: a two-byte accented
    // letter is one.
    for (unsigned char ch : word) letters += (ch & 0xC0) != 0x80;
    // The 1 is the joining space: at column 50 a word of 5 letters just fits (56), one of 6 starts
    // a new line. A word longer than 56 gets a line of its own, unbroken.
    if (column > 0 && column + 1 + letters > 56) {
      lines += '\n';
      column = 0;
    } else if (column > 0) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += letters;
    at = end + 1;
  }
  return lines;
}

void SdlMessageBox::show(const std::string& title, const std::string& text) {
  ModalScope modal;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapForBox(text).c_str(),
                           static_cast<SDL_Window*>(window));
}

}  // namespace kz
