// The platform without a window: sounds and error boxes are recorded.
#pragma once

#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace kz {

class RecordingSound : public SoundPlayer {
 public:
  void play(const std::string& path) override { played_.push_back(path); }
  void setPaused(bool on) override { paused_ = on; }
  bool paused() const { return paused_; }
  std::vector<std::string> drain() {
    std::vector<std::string> out;
    out.swap(played_);
    return out;
  }

 private:
  std::vector<std::string> played_;
  bool paused_ = false;
};

class SilentMessageBox : public MessageBox {
 public:
  void show(const std::string&, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

}  // namespace kz
