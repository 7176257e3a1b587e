// The game object every handler works on: the window with its controls and
// timers, the game variables, and the services of the platform.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/aids.h"
#include "shell/best_results.h"
#include "shell/ghost.h"
#include "shell/guide.h"
#include "shell/held_keys.h"
#include "shell/line.h"
#include "shell/names.h"
#include "shell/random.h"
#include "shell/recording.h"
#include "shell/road_sound.h"
#include "shell/savefile.h"
#include "shell/settings.h"
#include "shell/shift_log.h"
#include "toolkit/assets.h"
#include "toolkit/errors.h"
#include "toolkit/platform.h"
#include "toolkit/scene.h"

namespace kz {

struct Controls {
#define KZ_FIELD(n) Control* n = nullptr;
  KZ_CONTROLS(KZ_FIELD)
#undef KZ_FIELD
};

struct Timers {
#define KZ_FIELD(n) Timer* n = nullptr;
  KZ_TIMERS(KZ_FIELD)
#undef KZ_FIELD
};

struct Vars {
#define KZ_FIELD(n, init) std::int32_t n = init;
  KZ_VARS(KZ_FIELD)
#undef KZ_FIELD
};

struct VarEntry {
  const char* name;
  std::int32_t Vars::*member;
};
// Every game variable by name, in declaration order.
extern const VarEntry kVarTable[];
extern const std::size_t kVarCount;
std::int32_t* findVar(Vars& v, std::string_view name);

struct Services {
  AssetStore& assets;
  SoundPlayer& sound;
  ErrorReporter& errors;
  TextMetrics* metrics = nullptr;
  std::string savePath = kSaveFile;
  std::uint32_t randomSeed = 0;  // what start-up seeds random(n) with
  // Read at start-up when savePath has no file yet: the tree's own save, for
  // a first run that keeps the player's files outside the tree.
  std::string shippedSavePath;
  // The player's settings as start-up read them, and where keepSettings()
  // writes them ("" = nowhere: the runner and the tests keep none).
  Settings settings;
  std::string settingsPath;
  // The engine, air and announcement layers; none: the road is not heard.
  SoundLayers* layers = nullptr;
  // Why the settings file could not be read, for the player; "" when it
  // could (or there is none). Such a file is never written in this run.
  std::string settingsProblem;
  // Each shift's last and best drive are kept in a folder beside the results
  // (the game's window and the browser; the runner and the tests keep none).
  bool keepDrives = false;
};

// A line's player state while another line is chosen: its save text, its
// files and whether they are kept, its results and which shifts were open.
struct ParkedLine {
  std::string saveText, savePath, resultsPath;
  BestResults best;
  bool keepSaveFile = false, keepResultsFile = false;
  std::array<bool, 9> shiftsOpen{};
};

class Game {
 public:
  explicit Game(Services s);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Scene scene;
  Controls c;
  Timers t;
  Vars v;
  Random rng;
  AssetStore& assets;
  SoundPlayer& sound;
  ErrorReporter& errors;
  std::string savePath;
  std::uint32_t randomSeed;
  std::string shippedSavePath;
  Settings settings;
  std::string settingsPath;
  // The settings as the file holds them to this run's knowledge: a write
  // changes only the keys that differ from these.
  Settings settingsBase;
  std::string settingsProblem;
  // The running shift against the timetable, and the best result of each
  // shift with the file that keeps them, beside the save file.
  ShiftLog shift;
  BestResults best;
  std::string resultsPath;
  bool keepResultsFile = false;  // it could not be read: it is left as it is
  SoundLayers& layers;
  // The line driven, read from its file at start-up, and the lines there are.
  Line line;
  // Ours: the lines not chosen now, as they were left; the campaign's line
  // switch (no buttons when line 20 is the only line); line 20's save file,
  // beside which the other lines keep theirs; and in a replay what each other
  // line's files held when the drive's session chose it.
  std::map<int, ParkedLine> parkedLines;
  struct LineButton {
    int line;
    Control* button;
  };
  std::vector<LineButton> lineButtons;
  std::string designSavePath;
  std::map<int, LineStart> replayLines;
  RoadSound road;
  AidState aids;
  HeldKeys held;
  GuideState guide;
  // The save file is there but could not be read: it is left as it is, so
  // that the level it holds is not lost to a "0".
  bool keepSaveFile = false;
  // The junction whose window the distance lay in at the last route tick,
  // as an index of the junction table; -1 for none. Its horn sounds as the
  // bus enters the window, not on every tick inside it.
  int junctionWindow = -1;
  // When D was last pressed on a drive where it does nothing (virtual ms);
  // -1 for never. The door lamp blinks from then.
  std::int64_t doorCueAt = -1;
  // Every input since start-up, and where the drives are kept ("" = nowhere).
  Recording recording;
  std::string drivesDir;
  // The window can play a kept drive over the game (the desktop's can), and
  // the drive file a button asked it to play ("" = none).
  bool canWatch = false;
  std::string watchRequest;
  // The best run of the shift being driven, and when our shift was set up.
  std::optional<GhostRun> ghost;
  std::int64_t ghostStart = 0;

  // Runs a handler; a GameError it raises is reported and the rest of the
  // handler is skipped. This is the one place that catches it. The road
  // sound follows what the handler did.
  void dispatch(Handler handler);
  // The same for one step of a handler that must not stop the steps after it.
  void attempt(const std::function<void()>& step);

  // Input as the window delivers it, in window coordinates.
  void click(int x, int y);
  void mouseMove(int x, int y);
  void key(char letter);
  // The pause key (Escape, the pad's Start) and the window losing the focus.
  void pressEscape();
  void loseFocus();
  // A letter's key went down (`repeat`: by the keyboard's auto-repeat) or
  // up: its presses, or the modern controls' rhythm (see HeldKeys).
  void keyDown(char letter, bool repeat);
  void keyUp(char letter);
  // A press of a held key's letter; a replay has them all in its recording
  // and lets the held keys keep only their state.
  void heldPress(char letter) {
    if (!replaying) key(letter);
  }
  bool replaying = false;
  // The runner's `line N`: the line chosen as the campaign's switch chooses
  // it, when the switch can be used; false when it cannot, or there is no
  // such line.
  bool chooseLine(int number);
  // The platform's request to close the window (also KONEC and Exit).
  void close();
  bool closed() const { return closed_; }
  // The drive is paused: the timers stand and only the pause panel takes input.
  bool paused() const { return scene.scheduler().held(); }

  // Writes what changed in `settings` to the settings file, keeping the
  // file's other keys and lines; a failure is reported.
  void keepSettings();

  // Runs every timer tick due by `until` (see Scheduler::runUntil). A merged
  // catch-up is recorded: it runs the ticks otherwise than one by one.
  void advance(std::int64_t until, bool merge);

  // ----- what handlers use -----
  // Loads a picture file into a picture control; raises GameError.
  void loadPicture(Control& pic, std::string_view path);
  // Starts a sound asynchronously.
  void play(std::string_view path);
  // Numeric captions: the caption is the store of the number.
  static std::int32_t readNumber(const Control& label);
  static void writeNumber(Control& label, std::int32_t value);
  static void writeTwoDigits(Control& label, std::int32_t value);

 private:
  // A handler's work, then what follows every handler.
  void run(const std::function<void()>& step);
  bool reachable(const Control* hit) const;
  bool closed_ = false;
};

// Sums of game variables, never past the ends of an int: the runner may set
// any value, and the game goes on with the nearest one.
inline std::int32_t plus(std::int32_t a, std::int64_t b) { return clampToInt(a + b); }
inline void countUp(std::int32_t& n) { n = plus(n, 1); }
inline void countDown(std::int32_t& n) { n = plus(n, -1); }

// Parses a whole decimal integer the way the captions and the save text are
// read; raises "'TEXT' is not a valid integer value".
std::int32_t parseInteger(std::string_view text);
// The same reading without the error: nothing when the text is no integer.
std::optional<std::int32_t> tryParseInteger(std::string_view text);

}  // namespace kz
