// kurzovka in the browser: the page (page.js) calls these once the data and
// the player's stored files are in place, then on every animation frame and
// input event. The frame is shown on the page's canvas, the rectangles that
// changed only.
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/loop.h"
#include "app/runner.h"
#include "app/session.h"
#include "platform/web/web_screen.h"
#include "platform/web/web_sound.h"
#include "shell/builtins.h"
#include "shell/game.h"
#include "shell/gamepad.h"
#include "shell/handlers.h"
#include "shell/player_files.h"
#include "shell/replay_view.h"
#include "shell/road_sound.h"
#include "shell/savefile.h"
#include "toolkit/font.h"

namespace kz {
namespace {

struct WebGame {
  PlayerFiles files = webPlayerFiles();
  std::string savePath = files.path(kSaveFile);
  AssetStore assets;
  WebSound sound{assets};
  WebLayers layers{sound};
  WebMessageBox box;
  ErrorReporter errors{&box};
  FontSystem fonts;
  std::unique_ptr<Game> game;
  // The keyboard's auto-repeat rhythm is not known here: the pad repeats in
  // X's defaults.
  std::unique_ptr<GameLoop> loop;
  CanvasScreen screen;
  double origin = 0;
  // A drive being watched over the game, which stands meanwhile: its clock
  // is the page's less the time spent watching.
  std::unique_ptr<ReplayView> view;
  std::int64_t away = 0, watchFrom = 0;
};

std::unique_ptr<WebGame> gWeb;
bool gFailed = false;
CanvasScreen gTestScreen;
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

// Starts watching the drive in `file` at the page's `real` ms; a file that
// cannot be played is said, and the game goes on.
void watch(WebGame& w, const std::string& file, std::int64_t real) {
  auto drive = loadDrive(file);
  if (auto* why = std::get_if<std::string>(&drive)) {
    w.errors.report(*why);
    return;
  }
  const Settings settings = w.game->settings;
  w.view = std::make_unique<ReplayView>(
      Services{w.assets, w.sound, w.errors, &w.fonts, "", 0, "", settings, "", &w.layers, "", false}, w.fonts,
      std::get<Drive>(std::move(drive)));
  w.watchFrom = real;
}

// One frame of the drive being watched; when it is over, the game again.
std::int64_t watchFrame(WebGame& w, std::int64_t real) {
  w.view->step(real);
  if (w.view->done()) {
    w.view.reset();
    // The drive played at its own volumes: the player's again.
    applyVolumes(*w.game);
    w.away += real - w.watchFrom;
    w.loop->expose();
    return real;
  }
  if (w.view->dirty()) w.screen.blit(w.view->frame(), {{0, 0, kSceneWidth, kSceneHeight}});
  const std::int64_t wake = w.view->nextWake(real);
  return w.view->dirty() ? real + 16 : wake;
}

}  // namespace
}  // namespace kz

using namespace kz;

extern "C" {

// Starts the game; `now` is the page's clock (ms), from which the timers
// count. A `seed` other than 0 seeds the game's random draws (the browser
// test plays a drive written down with that seed); 0 seeds them from the time.
EMSCRIPTEN_KEEPALIVE void kz_start(double now, unsigned seed) {
  gWeb = std::make_unique<WebGame>();
  guarded([&](WebGame& w) {
    w.files.prepare(w.savePath);
    w.files.prepare(w.files.settingsPath());
    registerBuiltins(w.assets);
    std::string settingsProblem;
    Settings settings = loadSettings(w.files.settingsPath(), &settingsProblem);
    w.game = std::make_unique<Game>(Services{w.assets, w.sound, w.errors, &w.fonts, w.savePath,
                                             seed ? seed : timeSeed(), kSaveFile, settings, w.files.settingsPath(),
                                             &w.layers, settingsProblem, /*keepDrives=*/true});
    w.origin = now;
    w.game->dispatch(FormCreate);
    // Said once, at the start: what this run cannot keep, and why.
    for (const std::string& warning : w.files.warnings()) w.errors.report(warning);
    w.loop = std::make_unique<GameLoop>(*w.game, w.fonts, LoopPace{});
    w.game->canWatch = true;
  });
}

// One animation frame: a turn of the loop, by the same rules as on the
// desktop (ticks merged only after a long stall, such as a hidden page).
// Returns how long the page may wait before the next frame, in ms (as the
// desktop loop sleeps to the next timer; input wakes it sooner), or -1 once
// the game has closed.
EMSCRIPTEN_KEEPALIVE int kz_frame(double now) {
  int wait = -1;
  guarded([&](WebGame& w) {
    const auto real = static_cast<std::int64_t>(now - w.origin);
    if (w.view) {
      const std::int64_t wake = watchFrame(w, real);
      wait = wake < 0 ? 1000 : static_cast<int>(std::clamp<std::int64_t>(wake - real, 0, 1000));
      return;
    }
    const std::int64_t t = real - w.away;
    const std::int64_t wake = w.loop->step(t, &w.screen);
    if (w.game->closed()) return;
    if (!w.game->watchRequest.empty()) {
      watch(w, std::exchange(w.game->watchRequest, std::string()), real);
      wait = 0;
      return;
    }
    wait = wake < 0 ? 1000 : static_cast<int>(std::min<std::int64_t>(wake - t, 1000));
  });
  return gFailed ? -1 : wait;
}

// A drive file the player opened in the page (written to `path`), watched
// over the game.
EMSCRIPTEN_KEEPALIVE void kz_watch(const char* path, double now) {
  guarded([&](WebGame& w) {
    if (w.view) return;
    // Opening a file leaves the page's window as leaving it does: a drive pauses.
    w.game->loseFocus();
    watch(w, path, static_cast<std::int64_t>(now - w.origin));
  });
}
// Whether a drive is being watched: then the page's keys go to kz_watch_key.
EMSCRIPTEN_KEEPALIVE int kz_watching() { return gWeb && gWeb->view ? 1 : 0; }
// The watcher's keys: ' ' pause, '1' '2' '4' '8' the speed, 27 (Escape) leave.
EMSCRIPTEN_KEEPALIVE void kz_watch_key(int key) {
  guarded([&](WebGame& w) {
    if (!w.view) return;
    if (key == 27) w.view->leave();
    if (key == ' ') w.view->togglePause();
    if (key == '1' || key == '2' || key == '4' || key == '8') w.view->setSpeed(key - '0');
  });
}

// A letter's key went down (`repeat`: by the keyboard's auto-repeat) or up.
EMSCRIPTEN_KEEPALIVE void kz_key_down(int letter, int repeat) {
  guarded([&](WebGame& w) { if (!w.view) w.game->keyDown(static_cast<char>(letter), repeat != 0); });
}
EMSCRIPTEN_KEEPALIVE void kz_key_up(int letter) {
  guarded([&](WebGame& w) { w.game->keyUp(static_cast<char>(letter)); });
}
// Escape pauses the drive and goes on with it; the page losing the focus (or
// being hidden) pauses it, as the desktop window losing it does.
EMSCRIPTEN_KEEPALIVE void kz_escape() {
  guarded([](WebGame& w) { if (!w.view) w.game->pressEscape(); });
}
EMSCRIPTEN_KEEPALIVE void kz_deactivate() {
  guarded([](WebGame& w) { if (!w.view) w.game->loseFocus(); });
}
// A control of a game controller went down or up (`control` in the order of
// PadControl), or the controller went away; `now` is the page's clock.
EMSCRIPTEN_KEEPALIVE void kz_pad(int pad, int control, int down, double now) {
  if (control < 0 || control > static_cast<int>(PadControl::RightTrigger)) return;
  guarded([&](WebGame& w) {
    if (w.view) return;
    w.loop->pad().set(*w.game, pad, static_cast<PadControl>(control), down != 0,
                      w.loop->gameTime(static_cast<std::int64_t>(now - w.origin)));
  });
}
EMSCRIPTEN_KEEPALIVE void kz_pad_gone(int pad) {
  guarded([&](WebGame& w) { w.loop->pad().drop(pad); });
}
// F5 to F10 turn the engine, the announcements and the effects down and up,
// as on the desktop.
EMSCRIPTEN_KEEPALIVE void kz_function_key(int n) {
  guarded([&](WebGame& w) { if (!w.view) w.loop->functionKey(n, false, &w.screen); });
}
EMSCRIPTEN_KEEPALIVE void kz_click(int x, int y) {
  guarded([&](WebGame& w) {
    if (w.view)
      w.view->click(x, y);
    else
      w.game->click(x, y);
  });
}
EMSCRIPTEN_KEEPALIVE void kz_move(int x, int y) {
  guarded([&](WebGame& w) {
    if (!w.view) w.game->mouseMove(x, y);
  });
}
// A state of the running game for the page's test: "NAME.shown",
// "NAME.enabled", "NAME.caption" or "NAME.box" (left top width height in the
// frame) of a control, a game variable, or "replay".
EMSCRIPTEN_KEEPALIVE const char* kz_query(const char* what) {
  gReply.clear();
  if (!gWeb || !gWeb->game) return gReply.c_str();
  Game& g = *gWeb->game;
  const std::string q(what);
  const std::size_t dot = q.find('.');
  if (q == "replay") {
    // The drive being watched: "playing", "over" (its end on screen) or "".
    if (gWeb->view) gReply = gWeb->view->over() ? "over" : "playing";
  } else if (dot == std::string::npos) {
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
  opt.savePath = files.path(kSaveFile);
  opt.shippedSavePath = kSaveFile;
  opt.settingsPath = files.settingsPath();
  files.prepare(opt.savePath);
  files.prepare(opt.settingsPath);
  opt.seed = seed;
  Session session(opt);
  std::istringstream in(script);
  std::ostringstream out, err;
  runScript(session, in, out, err);
  if (!session.game().closed()) {
    gTestScreen.blit(session.wholeFrame(), {{0, 0, kSceneWidth, kSceneHeight}});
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
