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

 private:
  int buffer(const std::string& path);  // the page's number for it, -1 silent
  AssetStore& assets_;
  std::map<std::string, int> buffers_;
};

// window.alert: modal, as the desktop's box.
class WebMessageBox : public MessageBox {
 public:
  void show(const std::string& title, const std::string& text) override;
};

}  // namespace kz
