/*
 * Takes the player's input and the timer ticks and runs the handlers they call for. An input that
 * is recorded is recorded before it acts, so that a replay can repeat it in the same order.
 * dispatch() leads to run(), where attempt() reports errors and then the road sound, help, guide,
 * aids, ghost and recording follow what the step did. The constructor builds the scene first, and
 * the first run begins the recording. Once close() has finished, ticks no longer run handlers.
 */
#include "shell/game.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <new>

#include "shell/guide.h"
#include "shell/handlers.h"
#include "shell/help.h"
#include "shell/line_switch.h"
#include "shell/scene_table.h"

namespace kz {

namespace {
class NoLayers : public SoundLayers {
 public:
  void engine(const std::string&, double, double) override {}
  void air(const std::string&) override {}
  void announce(const std::string&) override {}
  void silence() override {}
  void setVolumes(int, int, int) override {}
};
// Lets the game hold a reference even when no layers were given, so its users need no null test.
// One shared object is enough, as NoLayers has no state.
SoundLayers& orSilent(SoundLayers* layers) {
  static NoLayers none;
  return layers ? *layers : none;
}
}  // namespace

// Made from the same KZ_VARS list that declares the fields of Vars, so a variable added there gets
// its entry here too.
const VarEntry kVarTable[] = {
#define KZ_ENTRY(n, init) {#n, &Vars::n},
    KZ_VARS(KZ_ENTRY)
#undef KZ_ENTRY
};
const std::size_t kVarCount = std::size(kVarTable);

// The name must match exactly. An unknown one gives null, and a found pointer leads into v, so it
// lasts no longer than v.
std::int32_t* findVar(Vars& v, std::string_view name) {
  for (const VarEntry& e : kVarTable)
    if (name == e.name) return &(v.*e.member);
  return nullptr;
}

// resultsPath and drivesDir are worked out from the members, since the strings in s have been
// moved from by then. This relies on savePath, resultsPath and drivesDir being declared in that
// order.
Game::Game(Services s)
    : scene(s.metrics),
      assets(s.assets),
      sound(s.sound),
      errors(s.errors),
      savePath(std::move(s.savePath)),
      randomSeed(s.randomSeed),
      shippedSavePath(std::move(s.shippedSavePath)),
      settings(s.settings),
      settingsPath(std::move(s.settingsPath)),
      settingsBase(s.settings),
      settingsProblem(std::move(s.settingsProblem)),
      // A game without a save path (a replay) reads and writes no file of the player.
      resultsPath(savePath.empty() ? "" : bestResultsPath(savePath)),
      layers(orSilent(s.layers)),
      drivesDir(s.keepDrives && !savePath.empty() ? drivesDirBeside(resultsPath) : "") {
  designSavePath = savePath;
  buildScene(*this);
  applyVolumes(*this);
  showAidSwitches(*this);
}

void Game::dispatch(Handler handler) {
  // An empty handler is allowed: key() passes on a target's onClick without looking at it.
  if (!handler) return;
  run([&] { handler(*this); });
}

void Game::run(const std::function<void()>& step) {
  // A GameError or a lack of memory ends the step but not this method. What the step did before it
  // is not undone, and the calls below still follow it.
  attempt(step);
  followRoad(*this);
  updateHelp(*this);
  updateGuide(*this);
  updateAids(*this);
  followGhost(*this);
  // The first handler is start-up: what it read heads the recording.
  if (!recording.begun())
    recording.begin(*this);
  else
    recording.follow(*this);
}

void Game::attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const GameError& e) {
    errors.report(e.what());
  } catch (const std::bad_alloc&) {
    errors.report("Not enough memory: a step of the game was left out");
  }
}

// While paused only the pause panel takes the mouse.
bool Game::reachable(const Control* hit) const {
  // With no control hit this is true while the game runs, so a click on nothing still counts, and
  // false in a pause. The walk up the parents lets in the controls inside the pause panel.
  if (!paused()) return true;
  for (const Control* p = hit; p; p = p->parent())
    if (p == c.panPauza) return true;
  return false;
}

void Game::click(int x, int y) {
  if (closed_) return;
  Control* hit = scene.hitTest(x, y);
  if (!reachable(hit)) return;
  // Any click that gets this far may change what is shown: each is recorded.
  recording.input(*this, InputKind::Click, x, y);
  guideBeforeClick(*this);
  if (hit && hit->usable() && hit->onClick) dispatch(hit->onClick);
  // A control that refuses the click may say why; a disabled one does nothing else.
  if (hit && hit->shown() && !hit->usable() && hit->onRefusedClick) dispatch(hit->onRefusedClick);
}

bool Game::chooseLine(int number) {
  if (closed_ || !lineSwitchUsable(*this)) return false;
  const std::vector<int> lines = line.numbers();
  if (std::find(lines.begin(), lines.end(), number) == lines.end()) return false;
  // Recorded only after the number has been found usable, so a refused choice leaves no trace in
  // the drive.
  recording.input(*this, InputKind::Line, number);
  // Inside the class the plain name would find this member, hence the kz::.
  run([&] { kz::chooseLine(*this, number); });
  return true;
}

void Game::mouseMove(int x, int y) {
  if (closed_) return;
  Control* hit = scene.hitTest(x, y);
  if (!reachable(hit)) return;
  // Only a move that reaches a handler changes anything, and only that one is recorded.
  if (hit && hit->usable() && hit->onMouseMove) {
    recording.input(*this, InputKind::Move, x, y);
    dispatch(hit->onMouseMove);
  }
}

void Game::key(char letter) {
  if (closed_ || paused()) return;
  // The letters answer in either case; no other key is anyone's letter.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  // A drive file takes only the letters a to z, so "A" is recorded as "a" and other keys are not
  // recorded. The calls below still get the letter as it came.
  if (lower >= 'a' && lower <= 'z') recording.input(*this, InputKind::Key, lower);
  helpBeforeKey(*this, letter);
  guideBeforeKey(*this, letter);
  aidsBeforeKey(*this, letter);
  if (Control* target = scene.mnemonicTarget(letter)) dispatch(target->onClick);
}

void Game::pressEscape() {
  if (closed_) return;
  // There is no test for a pause as in key(), so the handler is reached during one as well.
  recording.input(*this, InputKind::Escape);
  dispatch(FormKeyEscape);
}

void Game::loseFocus() {
  if (closed_) return;
  recording.input(*this, InputKind::FocusLost);
  dispatch(FormDeactivate);
}

void Game::keyDown(char letter, bool repeat) {
  if (closed_) return;
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (lower >= 'a' && lower <= 'z') recording.input(*this, InputKind::KeyDown, lower, repeat ? 1 : 0);
  held.down(*this, letter, repeat, scene.scheduler().now());
  updateAids(*this);  // the fast key's line
}

void Game::keyUp(char letter) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (!closed_ && lower >= 'a' && lower <= 'z') recording.input(*this, InputKind::KeyUp, lower);
  // Told even after closing, unlike the recording and the aids, which need an open game.
  held.up(letter);
  if (!closed_) updateAids(*this);
}

void Game::keepSettings() {
  if (settingsPath.empty() || !settingsProblem.empty()) return;
  attempt([&] {
    saveSettings(settingsPath, settingsBase, settings);
    // Skipped when saveSettings raises an error, so the next call still sees the same differences
    // and tries them again.
    settingsBase = settings;
  });
}

void Game::close() {
  if (closed_) return;
  recording.input(*this, InputKind::Close);
  dispatch(FormClose);
  recording.closing(*this);
  closed_ = true;
}

void Game::advance(std::int64_t until, bool merge) {
  const std::int64_t now = scene.scheduler().now();
  // A merged run from 5000 to 5300 is recorded as 300, before its ticks run. The cut to INT32_MAX
  // is there because an event's value has 32 bits.
  if (merge && until > now && !paused() && !closed_)
    recording.input(*this, InputKind::CatchUp, static_cast<std::int32_t>(std::min<std::int64_t>(until - now, INT32_MAX)));
  scene.scheduler().runUntil(until, merge, [this](Timer& t) {
    // Asked at each tick, because an earlier tick of the same run may have closed the game.
    if (!closed_) dispatch(t.handler());
  });
}

void Game::loadPicture(Control& pic, std::string_view path) { pic.setPicture(assets.picture(path), path); }

void Game::play(std::string_view path) { sound.play(std::string(path)); }

std::optional<std::int32_t> tryParseInteger(std::string_view text) {
  std::string_view s = text;
  // Leading blanks are allowed, as the runtime's own conversion allows them.
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  bool neg = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    neg = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
    // Testing after each digit stops a long number well before 64 bits overflow. 2147483648 itself
    // passes here because it is valid after a minus; without one the test below refuses it.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (!neg && value > 2147483647LL) return std::nullopt;
  return static_cast<std::int32_t>(neg ? -value : value);
}

std::int32_t parseInteger(std::string_view text) {
  if (auto value = tryParseInteger(text)) return *value;
  throw GameError("'" + std::string(text) + "' is not a valid integer value");
}

// A caption that is no number raises GameError, so the handler that asked is left at this point
// and the error is reported.
std::int32_t Game::readNumber(const Control& label) { return parseInteger(label.caption()); }

void Game::writeNumber(Control& label, std::int32_t value) { label.setCaption(std::to_string(value)); }

void Game::writeTwoDigits(Control& label, std::int32_t value) {
  std::string s = std::to_string(value);
  // 5 becomes "05", while 12 and -5 stay as they are. readNumber still reads "05" as 5.
  if (value >= 0 && value < 10) s = "0" + s;
  label.setCaption(s);
}

}  // namespace kz
