/*
 * Loads a drive and feeds its inputs back into a game at their recorded times. prepare() sets up
 * the services before the game is made, and begin() puts the recorded save text and results in
 * place after start-up. runTo() is then called with rising times; it merges the recorded inputs
 * with the ticks of held keys and passes each input to apply(), while next_ remembers how far the
 * recording has been played.
 */
#include "shell/replay.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/report.h"
#include "shell/road_sound.h"
#include "toolkit/assets.h"

namespace kz {

std::variant<Drive, std::string> loadDrive(const std::string& path) {
  const auto bytes = AssetStore{}.readFile(path);
  if (!bytes) return "Záznam jízdy \u201E" + path + "\u201C nejde otevřít.";
  auto parsed = parseDrive(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (auto* refused = std::get_if<DriveRefusal>(&parsed)) return refusalText(*refused, path);
  return std::get<Drive>(std::move(parsed));
}

void Replay::prepare(Services& s) const {
  s.randomSeed = d_.seed;
  // With the paths emptied, what the player has saved cannot colour the replay; begin() supplies
  // the recorded values instead.
  s.savePath.clear();
  s.shippedSavePath.clear();
  s.settingsPath.clear();
  s.keepDrives = false;
  s.settings.volumeEngine = d_.volumeEngine;
  s.settings.volumeAnnouncements = d_.volumeAnnouncements;
  s.settings.volumeEffects = d_.volumeEffects;
  s.settings.stoppingHelp = d_.stoppingHelp;
  s.settings.coach = d_.coach;
  s.settings.modernControls = d_.modernControls;
  s.settings.timeScale = d_.timeScale;
}

void Replay::begin(Game& g) const {
  // What start-up does with a save text it read, and the results it found.
  g.c.memoSave->setLines({d_.saveText});
  g.c.editSave->setCaption(d_.saveText);
  g.best = d_.best;
  g.replayLines = d_.lines;
  showBestResults(g);
  g.replaying = true;
  // A drive of a line this tree does not offer cannot go as it went: said once.
  const std::vector<int> lines = g.line.numbers();
  const auto lacks = [&lines](int n) { return std::find(lines.begin(), lines.end(), n) == lines.end(); };
  // 0 stands for no line lacking. The drive's own line is tested first, then the others it read,
  // and the first one missing is named.
  int lacking = lacks(d_.line) ? d_.line : 0;
  for (const auto& entry : d_.lines)
    if (!lacking && lacks(entry.first)) lacking = entry.first;
  if (lacking)
    g.errors.report("Záznam jízdy je z linky " + std::to_string(lacking) +
                    ", kterou tahle hra nemá: bez ní se jízda nepřehraje tak, jak se jela.");
}

void Replay::runTo(Game& g, std::int64_t t) {
  while (!g.closed()) {
    // A held key's rhythm keeps its state up on the clock as live; its
    // presses are inputs of the recording.
    const std::int64_t held = g.held.nextDue();
    const bool input = next_ < d_.inputs.size() && d_.inputs[next_].at <= t;
    // The earlier of the two goes first, and a held key's tick wins a tie: with both at 500 the
    // tick runs before the input, while an input at 480 would go ahead of it.
    if (held >= 0 && held <= t && (!input || held <= d_.inputs[next_].at)) {
      g.advance(held, false);
      g.held.tick(g, held);
    } else if (input) {
      const InputEvent& e = d_.inputs[next_++];
      // The clock is brought to the input's own time first, so the game handles it at the moment
      // it was recorded.
      g.advance(e.at, false);
      apply(g, e);
    } else {
      break;
    }
  }
  // Covers the stretch after the last due event, unless one of them closed the game.
  if (!g.closed()) g.advance(t, false);
}

bool Replay::over(const Game& g) const {
  // A closed game is over even with inputs left, since runTo() plays nothing more on it.
  return g.closed() || (next_ >= d_.inputs.size() && g.scene.scheduler().now() >= d_.end);
}

void Replay::apply(Game& g, const InputEvent& e) const {
  switch (e.kind) {
    case InputKind::Key:
      g.key(static_cast<char>(e.a));
      break;
    case InputKind::Click:
      g.click(e.a, e.b);
      break;
    case InputKind::Move:
      g.mouseMove(e.a, e.b);
      break;
    case InputKind::Escape:
      g.pressEscape();
      break;
    case InputKind::FocusLost:
      g.loseFocus();
      break;
    case InputKind::Volume:
      setVolume(g, static_cast<VolumeLayer>(e.a), e.b);
      break;
    case InputKind::Close:
      g.close();
      break;
    case InputKind::CatchUp:
      // Here `a` is a length, not a time: a catch-up of 250 at 1000 advances to 1250. The flag is
      // true for this advance and false for those in runTo().
      g.advance(e.at + e.a, true);
      break;
    case InputKind::KeyDown:
      g.keyDown(static_cast<char>(e.a), e.b != 0);
      break;
    case InputKind::KeyUp:
      g.keyUp(static_cast<char>(e.a));
      break;
    case InputKind::Line:
      g.chooseLine(e.a);
      break;
  }
}

}  // namespace kz
