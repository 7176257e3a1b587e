// The platform without a window: sounds and error boxes are recorded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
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

// The sound layers as text: what the engine plays now, the volumes, and each
// air sound, announcement and silence with the virtual time it started.
class RecordingLayers : public SoundLayers {
 public:
  explicit RecordingLayers(std::function<std::int64_t()> now) : now_(std::move(now)) {}
  void engine(const std::string& path, double rate, double gain) override {
    char line[160];
    std::snprintf(line, sizeof line, "engine %s rate=%.3f gain=%.3f", path.c_str(), rate, gain);
    engine_ = path.empty() ? "engine -" : line;
  }
  void air(const std::string& path) override { event("air " + path); }
  void announce(const std::string& path) override { event("announce " + path); }
  void silence() override {
    engine_ = "engine -";
    event("silence");
  }
  void setVolumes(int engine, int announcements, int effects) override {
    volumes_ = "volumes engine=" + std::to_string(engine) + " announcements=" + std::to_string(announcements) +
               " effects=" + std::to_string(effects);
  }
  void setPaused(bool on) override { event(on ? "pause" : "resume"); }
  // The engine and the volumes now, then the events since the last call.
  std::vector<std::string> drain() {
    std::vector<std::string> out{engine_, volumes_};
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
    return out;
  }

 private:
  void event(const std::string& what) { events_.push_back("at " + std::to_string(now_()) + " " + what); }
  std::function<std::int64_t()> now_;
  std::string engine_ = "engine -", volumes_;
  std::vector<std::string> events_;
};

class SilentMessageBox : public MessageBox {
 public:
  void show(const std::string&, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

}  // namespace kz
