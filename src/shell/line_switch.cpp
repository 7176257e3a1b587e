#include "shell/line_switch.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/menus.h"
#include "shell/player_files.h"
#include "shell/report.h"
#include "shell/savefile.h"

namespace kz {

namespace {

// The buttons sit in a row along the foot of the campaign screen, under the
// OK button and the shift's text.
constexpr int kLeft = 16, kTop = 379, kWidth = 64, kHeight = 19, kGap = 4;
constexpr std::uint32_t kChosenFace = 0xF2B632, kOtherFace = 0xC0C0C0;
constexpr FontSpec kFont{"Tahoma", 11, true, 0x000000};

template <std::size_t K>
void lineButtonClick(Game& g) {
  const std::vector<int> lines = g.line.numbers();
  if (K < lines.size()) chooseLine(g, lines[K]);
}

using Click = void (*)(Game&);
constexpr Click kClicks[] = {lineButtonClick<0>, lineButtonClick<1>, lineButtonClick<2>, lineButtonClick<3>,
                             lineButtonClick<4>, lineButtonClick<5>, lineButtonClick<6>};
static_assert(std::size(kClicks) == Line::kMostLines);

ParkedLine park(Game& g) {
  ParkedLine p{g.c.editSave->caption(), g.savePath, g.resultsPath, g.best, g.keepSaveFile, g.keepResultsFile, {}};
  for (int n = 1; n <= 9; ++n) p.shiftsOpen[static_cast<std::size_t>(n - 1)] = missionButton(g, n).enabled();
  return p;
}

void unpark(Game& g, const ParkedLine& p) {
  g.c.memoSave->setLines({p.saveText});
  g.c.editSave->setCaption(p.saveText);
  g.savePath = p.savePath;
  g.resultsPath = p.resultsPath;
  g.best = p.best;
  g.keepSaveFile = p.keepSaveFile;
  g.keepResultsFile = p.keepResultsFile;
  for (int n = 1; n <= 9; ++n) missionButton(g, n).setEnabled(p.shiftsOpen[static_cast<std::size_t>(n - 1)]);
}

// A line chosen for the first time in this run: its files beside line 20's,
// or in a replay what they held when the drive's session chose it. A line
// without a save yet has its first shift open, as line 20's shipped save has.
const std::string kFirstShiftOpen = "1";

ParkedLine firstChoice(Game& g, int n) {
  ParkedLine p;
  p.shiftsOpen.fill(true);  // as the scene creates the buttons
  if (g.designSavePath.empty()) {
    const auto it = g.replayLines.find(n);
    p.saveText = it == g.replayLines.end() ? kFirstShiftOpen : it->second.saveText;
    if (it != g.replayLines.end()) p.best = it->second.best;
    p.keepSaveFile = p.keepResultsFile = true;
    return p;
  }
  p.savePath = lineSavePath(g.designSavePath, n);
  p.resultsPath = bestResultsPath(g.designSavePath, n);
  p.saveText = kFirstShiftOpen;
  unpark(g, p);
  readPlayerFiles(g, "");
  p = park(g);
  g.recording.lineRead(n, {p.saveText, p.best});
  return p;
}

// The chosen line's map, timetable and map marker; the campaign screen, when
// it is open, shows the line's first shift as "Play" opens it (with its click).
void showLineArt(Game& g) {
  Controls& c = g.c;
  g.attempt([&] { g.loadPicture(*c.imgJizdniRad, g.line.artPath("JizdniRady/20a.bmp")); });
  g.attempt([&] {
    g.loadPicture(*c.imgMapa, g.line.artPath("Textures/Mapa.bmp"));
    c.panMapa->setHeight(c.imgMapa->height());
    c.panMapa->setWidth(c.imgMapa->width());
  });
  // Line 20's marker stands where start-up puts it; another line's on its
  // first stop.
  const MapMarker start = g.line.number() == Line::kDesignLine ? MapMarker{456, 288} : mapMarker(g.line.stops()[0]);
  c.Shape1->setLeft(start.left);
  c.Shape1->setTop(start.top);
  for (int n = 1; n <= 9; ++n) missionButton(g, n).setVisible(n <= g.line.shiftCount());
  showBestResults(g);
  if (!c.Kampan->visible()) return;
  // The shifts open first: a picture of the line's that cannot be shown
  // stops what "Play" does after it.
  openShifts(g);
  Label2Click(g);
}

}  // namespace

void readPlayerFiles(Game& g, const std::string& shippedSave) {
  Controls& c = g.c;
  // Mended: the save file is read directly, never through the clipboard, and
  // a missing file leaves the save text as it is without skipping what
  // follows. One that is there but cannot be read is reported once and kept
  // as it is, and the player is told that this run's progress is not kept.
  // Without a place for the player's files (savePath "") the tree's own save
  // starts the run and nothing is written.
  g.keepSaveFile = true;
  int why = 0;
  g.attempt([&g, &c, &why, &shippedSave] {
    auto text = g.savePath.empty() ? std::nullopt : readSaveText(g.assets, g.savePath, &why);
    g.keepSaveFile = g.savePath.empty();
    if (!text && !shippedSave.empty()) text = readSaveText(g.assets, shippedSave);
    if (text) {
      c.memoSave->setLines({*text});
      c.editSave->setCaption(*text);
    }
  });
  if (why != 0)
    g.errors.report("Uloženou hru \u201E" + g.savePath + "\u201C nejde přečíst (" + reasonText(why) +
                    "): soubor zůstane, jak je, a postup z této hry se neuloží.");
  // Ours: the best results beside the save; a missing or damaged file is
  // no results yet, one that cannot be read is reported and kept as it is.
  g.keepResultsFile = true;
  if (!g.resultsPath.empty())
    g.attempt([&g] {
      g.best = loadBestResults(g.assets, g.resultsPath);
      g.keepResultsFile = false;
    });
}

void makeLineSwitch(Game& g) {
  const std::vector<int> lines = g.line.numbers();
  if (lines.size() < 2) return;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string caption = "Linka " + std::to_string(lines[k]);
    Control& b = g.scene.add(g.c.Kampan, "btnLinka" + std::to_string(lines[k]), Kind::Button);
    b.setBounds(kLeft + static_cast<int>(k) * (kWidth + kGap), kTop, kWidth, kHeight);
    b.setFont(kFont);
    b.setColor(kOtherFace);
    b.setCaption(caption);
    b.onClick = kClicks[k];
    g.lineButtons.push_back({lines[k], &b});
  }
  followLineSwitch(g);
}

bool lineSwitchUsable(const Game& g) { return g.c.MainMenu->visible() && !g.c.Vyhodnoceni->visible(); }

bool chooseLine(Game& g, int number) {
  const std::vector<int> lines = g.line.numbers();
  if (std::find(lines.begin(), lines.end(), number) == lines.end()) return false;
  if (number == g.line.number()) return true;
  g.parkedLines[g.line.number()] = park(g);
  // The record of the shift driven last belongs to the line left.
  g.shift = ShiftLog{};
  g.shift.stops.resize(g.line.stops().size());
  hideShiftReport(g);
  g.ghost.reset();
  g.line.choose(number);
  const auto parked = g.parkedLines.find(number);
  const ParkedLine p = parked != g.parkedLines.end() ? parked->second : firstChoice(g, number);
  if (parked != g.parkedLines.end()) g.parkedLines.erase(parked);
  unpark(g, p);
  showLineArt(g);
  showLiveDelay(g);
  followLineSwitch(g);
  return true;
}

void followLineSwitch(Game& g) {
  if (g.lineButtons.empty()) return;
  const bool usable = lineSwitchUsable(g);
  for (const Game::LineButton& b : g.lineButtons) {
    const std::uint32_t face = b.line == g.line.number() ? kChosenFace : kOtherFace;
    if (b.button->color() != face) b.button->setColor(face);
    if (b.button->enabled() != usable) b.button->setEnabled(usable);
  }
}

}  // namespace kz
