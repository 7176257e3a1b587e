// Sounds through the page's Web Audio: each WAV file checked and converted
// here once, handed to the page as samples, then played by its number.
#pragma once

#include <map>
#include <string>

#include "toolkit/assets.h"
#include "toolkit/platform.h"

namespace kz {

// The effect channel: a new sound cuts off the one playing. A file that is
// missing or damaged is silent.
class WebSound : public SoundPlayer {
 public:
  explicit WebSound(AssetStore& assets) : assets_(assets) {}
  void play(const std::string& path) override;
  void setPaused(bool paused) override;
  // The page's number for the file's samples, made on first use; -1 silent.
  int buffer(const std::string& path);

 private:
  AssetStore& assets_;
  std::map<std::string, int> buffers_;
};

// The layers beside it, on Web Audio nodes of their own: the engine loop
// gliding to each new rate and gain, the air and the announcements each on a
// channel that a new sound cuts off.
class WebLayers : public SoundLayers {
 public:
  explicit WebLayers(WebSound& sound) : sound_(sound) {}
  void engine(const std::string& path, double rate, double gain) override;
  void air(const std::string& path) override;
  void announce(const std::string& path) override;
  void silence() override;
  void setVolumes(int engine, int announcements, int effects) override;
  void setPaused(bool paused) override { sound_.setPaused(paused); }

 private:
  WebSound& sound_;
};

// The desktop's message box: a box on the page, over the game, which goes on.
class WebMessageBox : public MessageBox {
 public:
  void show(const std::string& title, const std::string& text) override;
};

}  // namespace kz
