// kurzovka in the browser: the page (page.js) calls these once the data and
// the player's stored files are in place, then on every animation frame and
// input event. The frame is shown on the page's canvas, the rectangles that
// changed only.
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "app/session.h"
#include "platform/web/web_sound.h"
#include "shell/builtins.h"
#include "shell/game.h"
#include "shell/gamepad.h"
#include "shell/handlers.h"
#include "shell/player_files.h"
#include "shell/road_sound.h"
#include "toolkit/clock.h"
#include "toolkit/compose.h"
#include "toolkit/font.h"

EM_JS(void, kz_blit, (const std::uint32_t* rgba, int x, int y, int w, int h), { Module.kzBlit(rgba, x, y, w, h); });

namespace kz {
namespace {

// The browser's storage is the player's home: the page mounts it at /persist.
PlayerFiles webPlayerFiles() {
  return locatePlayerFiles("", true, [](const char* name) -> const char* {
    if (std::string_view(name) == "XDG_DATA_HOME") return "/persist/data";
    if (std::string_view(name) == "XDG_CONFIG_HOME") return "/persist/config";
    return nullptr;
  });
}

// The canvas's pixels: RGBA bytes, converted from the frame where it changed.
static_assert(std::endian::native == std::endian::little);
class CanvasPresenter {
 public:
  void show(const Frame& f, const std::vector<Rect>& damage) {
    for (const Rect& d : damage) {
      for (int y = d.y0; y < d.y1; ++y) {
        const std::uint32_t* src = f.pixels.data() + static_cast<std::size_t>(y) * f.stride;
        std::uint32_t* dst = &rgba_[static_cast<std::size_t>(y) * 800];
        // 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
        for (int x = d.x0; x < d.x1; ++x) {
          const std::uint32_t p = src[x];
          dst[x] = 0xFF000000u | (p & 0x00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        }
      }
      kz_blit(rgba_.data(), d.x0, d.y0, d.x1 - d.x0, d.y1 - d.y0);
    }
  }

 private:
  std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(800 * 600);
};

struct WebGame {
  PlayerFiles files = webPlayerFiles();
  std::string savePath = files.path("Data//Data.dll");
  AssetStore assets;
  WebSound sound{assets};
  WebLayers layers{sound};
  WebMessageBox box;
  ErrorReporter errors{&box};
  FontSystem fonts;
  std::unique_ptr<Game> game;
  Compositor compositor{fonts};
  Frame frame;
  CanvasPresenter presenter;
  Gamepad pad;  // the keyboard's auto-repeat rhythm is not known here: X's defaults
  double origin = 0;
  bool exposed = true;
};

std::unique_ptr<WebGame> gWeb;
bool gFailed = false;
CanvasPresenter gTestPresenter;
std::string gReply;

// Runs one call of the page on the game. Nothing should throw out of it; if
// something does, say so and end, as on the desktop.
template <class F>
void guarded(F&& f) {
  if (!gWeb || gFailed) return;
  try {
    f(*gWeb);
  } catch (const std::exception& e) {
    gFailed = true;
    gWeb->box.show("Kurzovka", e.what());
  } catch (...) {
    gFailed = true;
    gWeb->box.show("Kurzovka", "");
  }
}

}  // namespace
}  // namespace kz

using namespace kz;

extern "C" {

// Starts the game; `now` is the page's clock (ms), from which the timers count.
EMSCRIPTEN_KEEPALIVE void kz_start(double now) {
  gWeb = std::make_unique<WebGame>();
  guarded([&](WebGame& w) {
    w.files.prepare(w.savePath);
    w.files.prepare(w.files.settingsPath());
    registerBuiltins(w.assets);
    w.game =
        std::make_unique<Game>(Services{w.assets, w.sound, w.errors, &w.fonts, w.savePath, timeSeed(), "Data//Data.dll",
                                        loadSettings(w.files.settingsPath()), w.files.settingsPath(), &w.layers,
                                        /*keepDrives=*/true});
    w.origin = now;
    w.game->dispatch(FormCreate);
  });
}

// One animation frame: every timer tick due by now runs, by the same rules as
// on the desktop (ticks merged only after a long stall, such as a hidden
// page), then what changed is shown. Returns how long the page may wait
// before the next frame, in ms (as the desktop loop sleeps to the next timer;
// input wakes it sooner), or -1 once the game has closed.
EMSCRIPTEN_KEEPALIVE int kz_frame(double now) {
  int wait = -1;
  guarded([&](WebGame& w) {
    Game& g = *w.game;
    const auto t = static_cast<std::int64_t>(now - w.origin);
    if (!g.closed()) w.pad.tick(g, t);
    if (!g.closed()) g.advance(t, TimerPacing::merge(g.scene.scheduler(), t));
    if (g.closed()) return;
    if (g.scene.dirty() || w.exposed) {
      if (w.exposed) w.compositor.invalidate();
      w.compositor.compose(g.scene, w.frame);
      w.presenter.show(w.frame, w.compositor.damage());
      g.scene.clearDirty();
      w.exposed = false;
    }
    std::int64_t wake = TimerPacing::nextWake(g.scene.scheduler(), t);
    if (w.pad.nextDue() >= 0) wake = wake < 0 ? w.pad.nextDue() : std::min(wake, w.pad.nextDue());
    wait = wake < 0 ? 1000 : static_cast<int>(std::min<std::int64_t>(wake - t, 1000));
  });
  return gFailed ? -1 : wait;
}

EMSCRIPTEN_KEEPALIVE void kz_key(int letter) {
  guarded([&](WebGame& w) { w.game->key(static_cast<char>(letter)); });
}
// Escape pauses the drive and goes on with it; the page losing the focus (or
// being hidden) pauses it, as the desktop window losing it does.
EMSCRIPTEN_KEEPALIVE void kz_escape() {
  guarded([](WebGame& w) { w.game->pressEscape(); });
}
EMSCRIPTEN_KEEPALIVE void kz_deactivate() {
  guarded([](WebGame& w) { w.game->loseFocus(); });
}
// A control of a game controller went down or up (`control` in the order of
// PadControl), or the controller went away; `now` is the page's clock.
EMSCRIPTEN_KEEPALIVE void kz_pad(int pad, int control, int down, double now) {
  if (control < 0 || control > static_cast<int>(PadControl::RightTrigger)) return;
  guarded([&](WebGame& w) {
    w.pad.set(*w.game, pad, static_cast<PadControl>(control), down != 0, static_cast<std::int64_t>(now - w.origin));
  });
}
EMSCRIPTEN_KEEPALIVE void kz_pad_gone(int pad) {
  guarded([&](WebGame& w) { w.pad.drop(pad); });
}
// F5 to F10 turn the engine, the announcements and the effects down and up,
// as on the desktop.
EMSCRIPTEN_KEEPALIVE void kz_function_key(int n) {
  struct VolumeKey {
    int n;
    VolumeLayer layer;
    int step;
  };
  // clang-format off
  static constexpr VolumeKey kKeys[] = {
      {5, VolumeLayer::Engine,        -10}, {6,  VolumeLayer::Engine,        +10},
      {7, VolumeLayer::Announcements, -10}, {8,  VolumeLayer::Announcements, +10},
      {9, VolumeLayer::Effects,       -10}, {10, VolumeLayer::Effects,       +10},
  };
  // clang-format on
  guarded([&](WebGame& w) {
    for (const VolumeKey& k : kKeys)
      if (k.n == n) setVolume(*w.game, k.layer, volume(*w.game, k.layer) + k.step);
  });
}
EMSCRIPTEN_KEEPALIVE void kz_click(int x, int y) {
  guarded([&](WebGame& w) { w.game->click(x, y); });
}
EMSCRIPTEN_KEEPALIVE void kz_move(int x, int y) {
  guarded([&](WebGame& w) { w.game->mouseMove(x, y); });
}
// A state of the running game for the page's test: "NAME.shown",
// "NAME.enabled", "NAME.caption" or "NAME.box" (left top width height in the
// frame) of a control, or a game variable.
EMSCRIPTEN_KEEPALIVE const char* kz_query(const char* what) {
  gReply.clear();
  if (!gWeb || !gWeb->game) return gReply.c_str();
  Game& g = *gWeb->game;
  const std::string q(what);
  const std::size_t dot = q.find('.');
  if (dot == std::string::npos) {
    if (std::int32_t* v = findVar(g.v, q)) gReply = std::to_string(*v);
  } else if (const Control* c = g.scene.find(q.substr(0, dot))) {
    const std::string prop = q.substr(dot + 1);
    if (prop == "shown") gReply = c->shown() ? "1" : "0";
    if (prop == "enabled") gReply = c->enabled() ? "1" : "0";
    if (prop == "caption") gReply = c->caption();
    if (prop == "box")
      gReply = std::to_string(c->absLeft()) + " " + std::to_string(c->absTop()) + " " + std::to_string(c->width()) +
               " " + std::to_string(c->height());
  }
  return gReply.c_str();
}

// The test mode: the runner's script on a virtual clock, in a session of its
// own with the player's stored files, then its frame on the canvas. Returns
// what the script printed, and "error: ..." lines for what it got wrong.
EMSCRIPTEN_KEEPALIVE const char* kz_run_script(const char* script, unsigned seed) {
  const PlayerFiles files = webPlayerFiles();
  SessionOptions opt;
  opt.savePath = files.path("Data//Data.dll");
  opt.shippedSavePath = "Data//Data.dll";
  opt.settingsPath = files.settingsPath();
  files.prepare(opt.savePath);
  files.prepare(opt.settingsPath);
  opt.seed = seed;
  Session session(opt);
  std::istringstream in(script);
  std::ostringstream out, err;
  runScript(session, in, out, err);
  if (!session.game().closed()) {
    gTestPresenter.show(session.wholeFrame(), {{0, 0, 800, 600}});
  }
  gReply = out.str();
  std::istringstream errs(err.str());
  for (std::string line; std::getline(errs, line);) gReply += "error: " + line + "\n";
  return gReply.c_str();
}

int main() {
  // The data tree is the current directory, as on the desktop.
  return chdir("/game");
}
}
