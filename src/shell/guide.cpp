#include "shell/guide.h"

#include <cctype>
#include <string>

#include "shell/activity.h"
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line_switch.h"
#include "shell/menus.h"
#include "shell/report.h"
#include "shell/road_sound.h"

namespace kz {

namespace {

// On the air layer beside the design's channel: a click on a locked shift is
// silent there, and the cue must not cut off what that channel plays.
constexpr const char* kRefusedSound = "Zvuky/MimoZastavku.wav";
constexpr std::int64_t kVolumeShownMs = 1000;

// The evaluation of a finished shift is still up: its button has not been pressed.
bool evaluationWaits(const Game& g) { return g.c.Vyhodnoceni->visible(); }

// The shift the report and the warning would start again.
int shiftDriven(const Game& g) { return g.shift.mission ? g.shift.mission->number : g.v.missionNumber; }

// The design's way to a shift: "Play", the shift's button, the livery as it
// is, "OK". Where the save text does not allow the shift the campaign screen
// stays open, as it would for a player clicking.
void startShiftAgain(Game& g, int mission) {
  if (!g.line.mission(mission)) return;
  Label2Click(g);
  Control& shift = missionButton(g, mission);
  if (!shift.usable()) return;
  shift.onClick(g);
  if (g.c.Button1->usable()) Button1Click(g);
}

}  // namespace

void updateGuide(Game& g) {
  Controls& c = g.c;
  const Activity a = activity(g);
  // Behind the menus, after MENU: one line says how to finish the shift.
  c.panCekaMenu->setVisible(c.MainMenu->visible() && evaluationWaits(g));
  // Over a drive started under it (its shift is being recorded, not the one
  // the evaluation judged), the throttle is dead from the start: say so at
  // once. Over the evaluation's own end of the drive only when asked.
  const bool overNewDrive = a == Activity::Evaluation && g.shift.recording();
  c.panPlynCeka->setVisible(a == Activity::Evaluation && (overNewDrive || c.panPlynCeka->visible()));
  if (c.panHlasitost->visible() && g.scene.scheduler().now() >= g.guide.volumeShownUntil) c.panHlasitost->hide();
  // A closing counts after the handler that noted it: the count of stops
  // still to serve at the end of a shift is shown from the new count.
  if (g.v.stopIndex != g.guide.closingsSeen) {
    g.guide.closingsSeen = g.v.stopIndex;
    showLiveDelay(g);
  }
  // After the last shift there is no next one: the way on leads to the menu.
  c.btnVykazDalsi->setCaption(shiftDriven(g) == g.line.shiftCount() ? "Pokračovat ▶ hlavní menu" : "Pokračovat ▶ další směna");
  c.memoZamceno->setVisible(c.memoZamceno->visible() && c.Kampan->shown());
  c.btnZnovu->setVisible(c.panPoznamka->visible() && g.line.mission(shiftDriven(g)));
  // The best results right-aligned to the left of the campaign panel.
  for (Control* best : {c.labRekord1, c.labRekord2, c.labRekord3, c.labRekord4, c.labRekord5, c.labRekord6,
                        c.labRekord7, c.labRekord8, c.labRekord9}) {
    Control& result = *best;
    result.setVisible(c.Kampan->shown() && !result.caption().empty());
    result.setLeft(clampToInt(std::int64_t{c.Kampan->left()} - 6 - result.width()));
  }
  followLineSwitch(g);
}

void showVolume(Game& g, VolumeLayer layer) {
  const char* what = layer == VolumeLayer::Engine ? "Motor" : layer == VolumeLayer::Announcements ? "Hlášení" : "Zvuky";
  g.c.panHlasitost->setCaption(std::string(what) + " " + std::to_string(volume(g, layer)) + " %");
  g.c.panHlasitost->show();
  g.guide.volumeShownUntil = g.scene.scheduler().now() + kVolumeShownMs;
}

void guideBeforeClick(Game& g) { g.c.memoZamceno->hide(); }

void guideBeforeKey(Game& g, char letter) {
  if (std::tolower(static_cast<unsigned char>(letter)) != 'p') return;
  if (activity(g) == Activity::Evaluation) explainWaitingEvaluation(g);
}

void explainWaitingEvaluation(Game& g) {
  if (activity(g) == Activity::Evaluation) g.c.panPlynCeka->show();
}

void sayShiftLocked(Game& g, int mission) {
  Control& why = *g.c.memoZamceno;
  why.setLines({"Zamčeno – nejdřív dokonči směnu " + std::to_string(mission - 1)});
  // Beside the button, over the description, pointing at the shift clicked.
  why.setTop(missionButton(g, mission).top() - 4);
  why.show();
  g.layers.air(kRefusedSound);
}

// The report's way on does exactly what the evaluation's own button does.
void btnVykazDalsiClick(Game& g) { BitBtn13Click(g); }

// The same shift once more from the report: the evaluation is confirmed
// first, as the throttle stays dead under it.
void btnVykazZnovuClick(Game& g) {
  const int mission = shiftDriven(g);
  BitBtn13Click(g);
  startShiftAgain(g, mission);
}

// The same shift once more from the warning of a rule: its OK, then the way in.
void btnZnovuClick(Game& g) {
  Button2Click(g);
  startShiftAgain(g, shiftDriven(g));
}

}  // namespace kz
