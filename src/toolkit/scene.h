// The game window: every control in creation order, the timers, and the rules
// that decide which control a click or a key press reaches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/timer.h"

namespace kz {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width and height of one line of text in the font.
  virtual void measure(const FontSpec& font, std::string_view text, int& w, int& h) = 0;
};

class Scene {
 public:
  explicit Scene(TextMetrics* metrics = nullptr);

  Control& window() { return *window_; }
  const Control& window() const { return *window_; }
  Control& add(Control* parent, std::string name, Kind kind);
  Control* find(std::string_view name) const;
  const std::vector<Control*>& controls() const { return order_; }
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }
  TextMetrics* metrics() const { return metrics_; }

  // Something on screen changed since the last frame was composed.
  bool dirty() const { return dirty_; }
  void markDirty() { dirty_ = true; }
  void clearDirty() { dirty_ = false; }

  // The topmost shown control under window point x, y (the window itself when
  // no control is there).
  Control* hitTest(int x, int y) const;
  // The button whose "&" letter is `letter`, if it may take it now.
  Control* mnemonicTarget(char letter) const;

  // Children of `parent` in painting order: drawn-on-parent controls in table
  // order, then own-surface controls in table order.
  static std::vector<Control*> paintOrder(const Control& parent);

 private:
  Control* hitIn(Control& parent, int x, int y) const;

  TextMetrics* metrics_;
  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::unordered_map<std::string, Control*> byName_;
  Control* window_ = nullptr;
  Scheduler scheduler_;
  bool dirty_ = true;
};

}  // namespace kz
