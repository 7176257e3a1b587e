/*
 * Plays a recorded drive in the window under a bar with speed, pause and leave buttons. The
 * constructor makes a game whose sound passes through Hush, plays it muted to just before the
 * shift, then lets the sound through. After that step() turns real time into target_, runs the
 * replay up to it and refreshes the bar, and frame() lays the bar over the game's picture. The
 * watcher's speed and pause act on target_ and Hush and are not inputs to the game.
 */
#include "shell/replay_view.h"

#include <algorithm>
#include <cstdio>

#include "shell/handlers.h"
#include "shell/tempo.h"

namespace kz {

// The drive's sounds reach the window's players, except while the session
// before the shift is played through; the watcher's pause holds them as the
// game's own pause does.
class ReplayView::Hush : public SoundPlayer, public SoundLayers {
 public:
  Hush(SoundPlayer& s, SoundLayers* l) : s_(s), l_(l) {}

  void play(const std::string& path) override {
    if (!muted_) s_.play(path);
  }
  void engine(const std::string& path, double rate, double gain) override {
    // Remembered even while muted, so that wake() can start an engine that was set running before
    // the shift.
    engine_ = path, rate_ = rate, gain_ = gain;
    if (!muted_ && l_) l_->engine(path, rate, gain);
  }
  void air(const std::string& path) override {
    if (!muted_ && l_) l_->air(path);
  }
  void announce(const std::string& path) override {
    if (!muted_ && l_) l_->announce(path);
  }
  void silence() override {
    // Forgets the engine, or wake() would start one that has already been stopped.
    engine_.clear();
    if (!muted_ && l_) l_->silence();
  }
  void setVolumes(int engine, int announcements, int effects) override {
    if (l_) l_->setVolumes(engine, announcements, effects);
  }
  // The game's pause (its sound player and its layers are told together).
  void setPaused(bool on) override {
    // While muted the pause is just noted; wake() passes it on through applyPause().
    gamePaused_ = on;
    applyPause();
  }

  // The shift begins: from here the drive is heard, its engine as it runs.
  void wake() {
    muted_ = false;
    if (l_ && !engine_.empty()) l_->engine(engine_, rate_, gain_);
    applyPause();
  }
  void watcherPause(bool on) {
    watcherPaused_ = on;
    applyPause();
  }

 private:
  void applyPause() {
    if (muted_) return;
    // Either pause is enough to hold the sound, so the game leaving its own pause does not break
    // the watcher's.
    s_.setPaused(gamePaused_ || watcherPaused_);
    if (l_) l_->setPaused(gamePaused_ || watcherPaused_);
  }
  SoundPlayer& s_;
  SoundLayers* l_;
  bool muted_ = true, gamePaused_ = false, watcherPaused_ = false;
  std::string engine_;
  double rate_ = 0, gain_ = 0;
};

namespace {

constexpr std::uint32_t kBarColor = 0x202830, kWhite = 0xFFFFFF, kPale = 0xB8C4CC, kLit = 0xFFD040;
constexpr int kSpeeds[] = {1, 2, 4, 8};

FontSpec barFont(int px, std::uint32_t color) { return FontSpec{"MS Sans Serif", px, true, color}; }

std::string minutes(std::int64_t ms) {
  // Times before the shift show as 0:00; 65500 ms shows as 1:05.
  const std::int64_t s = std::max<std::int64_t>(0, ms) / 1000;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
  return buf;
}

void setCaptionIfNew(Control& c, const std::string& text) {
  // updateBar() runs at every step, so a caption that has not changed is left untouched.
  if (c.caption() != text) c.setCaption(text);
}

}  // namespace

ReplayView::ReplayView(const Services& platform, FontSystem& fonts, Drive d)
    : hush_(std::make_unique<Hush>(platform.sound, platform.layers)),
      replay_(std::move(d)),
      compositor_(fonts),
      barCompositor_(fonts),
      bar_(&fonts) {
  // Only sound is rerouted: Hush stands in for both the player and the layers, while assets,
  // errors and metrics are the window's own.
  Services s{platform.assets, *hush_, platform.errors, platform.metrics, "", 0, "", platform.settings, "",
             hush_.get(), "", false};
  // Must come before the game is made from these services, so that it starts with the recorded
  // seed and settings.
  replay_.prepare(s);
  game_ = std::make_unique<Game>(s);
  game_->dispatch(FormCreate);
  replay_.begin(*game_);
  // The session before the shift, unheard and unseen, up to the millisecond
  // before it: the set-up's own sound is heard.
  target_ = std::max<std::int64_t>(0, drive().start - 1);
  // Hush starts out muted, so this run is silent. For a shift starting at 5000 it stops at 4999,
  // and wake() follows before the set-up at 5000 is played.
  replay_.runTo(*game_, target_);
  hush_->wake();
  buildBar();
}

ReplayView::~ReplayView() {
  // The drive's engine and announcements stop with it.
  hush_->silence();
  // The players belong to the caller and are used after this view, so the watcher's hold is taken
  // off them.
  hush_->watcherPause(false);
}

void ReplayView::buildBar() {
  Control& w = bar_.window();
  // The bar's window spans the whole scene, so its coordinates match the picture's: click() can
  // test x and y as they come, and frame() can copy the bar from the same place.
  w.setBounds(0, 0, kSceneWidth, kSceneHeight);
  panel_ = &bar_.add(&w, "panZaznam", Kind::Panel);
  panel_->setBounds(kReplayBar.x0, kReplayBar.y0, kReplayBar.x1 - kReplayBar.x0, kReplayBar.y1 - kReplayBar.y0);
  panel_->setColor(kBarColor);
  auto label = [&](const char* name, int l, int t, int wd, int px, std::uint32_t color) {
    Control& c = bar_.add(panel_, name, Kind::Label);
    c.setBounds(l, t, wd, 18);
    c.setFont(barFont(px, color));
    c.setTransparent(true);
    return &c;
  };
  auto button = [&](const char* name, int l, int wd, const char* caption) {
    Control& c = bar_.add(panel_, name, Kind::Button);
    c.setBounds(l, 23, wd, 21);
    c.setFont(barFont(12, 0x000000));
    c.setCaption(caption);
    return &c;
  };
  title_ = label("labZaznam", 8, 3, 200, 14, kWhite);
  clock_ = label("labZaznamCas", 212, 4, 96, 13, kPale);
  hint_ = label("labZaznamKlavesy", 8, 48, 296, 11, kPale);
  hint_->setCaption("mezerník pauza · 1 2 4 8 rychlost · Esc konec");
  const char* names[] = {"btnRychlost1", "btnRychlost2", "btnRychlost4", "btnRychlost8"};
  // Buttons 32 wide at a pitch of 36 start at 8, 44, 80 and 116, which leaves gaps of 4.
  for (int i = 0; i < 4; ++i)
    speedButtons_[i] = button(names[i], 8 + i * 36, 32, (std::to_string(kSpeeds[i]) + "\u00D7").c_str());
  pauseButton_ = button("btnZaznamPauza", 152, 72, "Pauza");
  leaveButton_ = button("btnZaznamKonec", 232, 72, "Konec");
  updateBar();
}

void ReplayView::updateBar() {
  const Drive& d = drive();
  // Shift 0 means that no shift was started in the recording.
  const std::string what = d.shift ? "směna " + std::to_string(d.shift) : "celá hra";
  const std::string state = paused_ ? "pauza" : std::to_string(speed_) + "\u00D7";
  setCaptionIfNew(*title_, over() ? "Konec záznamu · " + what : "Záznam · " + what + " · " + state);
  setCaptionIfNew(*clock_, minutes(target_ - d.start) + " / " + minutes(d.end - d.start));
  for (int i = 0; i < 4; ++i) {
    const bool lit = kSpeeds[i] == speed_;
    speedButtons_[i]->setFontColor(lit ? 0x800000 : 0x000000);
    speedButtons_[i]->setColor(lit ? kLit : 0xC0C0C0);
  }
  setCaptionIfNew(*pauseButton_, paused_ ? "Dál" : "Pauza");
}

void ReplayView::step(std::int64_t realMs) {
  // A negative lastReal_ marks the first step, which sets the reference and moves nothing.
  if (lastReal_ < 0) lastReal_ = realMs;
  const std::int64_t dt = std::max<std::int64_t>(0, realMs - lastReal_);
  // Updated during a pause too, so the time spent paused is not made up in one jump afterwards.
  lastReal_ = realMs;
  if (!paused_ && !over()) {
    // The drive's game clock ran at its own rate (the time scale, the fast
    // key): so it does here, times the watcher's speed.
    const std::int64_t units = dt * speed_ * timeScale(*game_) + carry_;
    // Units are hundredths of a millisecond, and the rest is carried over so that rounding does
    // not slow the drive. At scale 130 and speed 1, 16 ms make 2080: 20 ms now and 80 carried,
    // then 2160: 21 ms and 60 carried.
    carry_ = units % 100;
    // Stops exactly at the drive's end, however large the step.
    target_ = std::min(target_ + units / 100, drive().end);
    replay_.runTo(*game_, target_);
  }
  if (over()) {
    // Set once, so the hold is measured from the first step that found the drive over.
    if (overSince_ < 0) overSince_ = realMs;
    if (realMs - overSince_ >= kHoldEndMs) leaving_ = true;
  }
  updateBar();
}

std::int64_t ReplayView::nextWake(std::int64_t realMs) const {
  if (leaving_) return realMs;
  // Asked before the pause: step() counts the hold at the end even while paused, so the view must
  // still be woken for it.
  if (overSince_ >= 0) return overSince_ + kHoldEndMs;
  if (paused_) return -1;
  // The drive's clock runs on: its ticks are served a display refresh at a time.
  return realMs + 16;
}

void ReplayView::setSpeed(int factor) {
  // A factor that is not in kSpeeds leaves the speed as it was.
  if (std::find(std::begin(kSpeeds), std::end(kSpeeds), factor) != std::end(kSpeeds)) speed_ = factor;
  updateBar();
}

void ReplayView::togglePause() {
  paused_ = !paused_;
  hush_->watcherPause(paused_);
  updateBar();
}

void ReplayView::click(int x, int y) {
  // Clicks are tested against the bar alone and are not handed to the game, whose inputs come from
  // the recording.
  const Control* hit = bar_.hitTest(x, y);
  for (int i = 0; i < 4; ++i)
    if (hit == speedButtons_[i]) setSpeed(kSpeeds[i]);
  if (hit == pauseButton_) togglePause();
  if (hit == leaveButton_) leave();
}

bool ReplayView::dirty() const { return game_->scene.dirty() || bar_.dirty(); }

Frame& ReplayView::frame() {
  compositor_.compose(game_->scene, gameFrame_);
  // Cleared after composing, so dirty() then reports just what has changed since this picture.
  game_->scene.clearDirty();
  barCompositor_.compose(bar_, barFrame_);
  bar_.clearDirty();
  // The game's picture is copied whole, then the bar's rectangle is laid over it row by row; x1
  // and y1 lie just outside the rectangle.
  out_.pixels = gameFrame_.pixels;
  for (int y = kReplayBar.y0; y < kReplayBar.y1; ++y)
    std::copy(barFrame_.row(y) + kReplayBar.x0, barFrame_.row(y) + kReplayBar.x1, out_.row(y) + kReplayBar.x0);
  return out_;
}

}  // namespace kz
