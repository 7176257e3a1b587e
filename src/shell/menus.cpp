// The main menu, the credits and the campaign screen where a shift and the
// livery of its bus are chosen.
#include "shell/menus.h"

#include <string>

#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/watch.h"

namespace kz {

namespace {

constexpr const char* kClickSound = "Zvuky//Tlacitko.wav";

// Moving over a menu item paints it blue and the other two black.
void highlight(Game& g, Control& item) {
  // Kept from the original design: nothing paints an item black again when
  // the mouse leaves it, so the last item touched stays blue.
  for (Control* c : {g.c.Label2, g.c.Label4, g.c.Label6}) c->setFontColor(0x000000);
  item.setFontColor(0x0000FF);
}

// The livery preview of mission n's bus in the chosen livery.
void loadLivery(Game& g, int n) {
  // A mission number without a row has no bus to show.
  const Mission* m = g.line.mission(n);
  if (!m) return;
  // The liveries carry the line's board, so each line has its own.
  g.loadPicture(*g.c.Image3, g.line.artPath(busModel(m->model).liveryStem + std::to_string(g.v.busSkin) + ".bmp"));
}

// What a mission button does, and "Play" for mission 1.
void selectMission(Game& g, int n) {
  const std::string digit = std::to_string(n);
  g.loadPicture(*g.c.imgKampan, g.line.artPath("Textures/Mise/00" + digit + ".jpg"));
  g.v.missionNumber = n;
  g.c.Memo1->setLines(g.assets.textLines(g.line.artPath("Data/LEVEL" + digit + ".txt")));
  g.c.Button1->setEnabled(true);
  g.play(kClickSound);
  loadLivery(g, n);
  showWatchButtons(g);  // ours: the shift's best drive, when one is kept
}

}  // namespace

Control& missionButton(Game& g, int n) {
  Control* const buttons[] = {g.c.btnMise1, g.c.btnMise2, g.c.btnMise3, g.c.btnMise4, g.c.btnMise5,
                              g.c.btnMise6, g.c.btnMise7, g.c.btnMise8, g.c.btnMise9};
  return *buttons[n - 1];
}

void Label2MouseMove(Game& g) { highlight(g, *g.c.Label2); }
void Label4MouseMove(Game& g) { highlight(g, *g.c.Label4); }
void Label6MouseMove(Game& g) { highlight(g, *g.c.Label6); }

// "Play": opens the campaign screen on mission 1 and lets the save text decide
// which missions may be chosen.
void Label2Click(Game& g) {
  g.c.Kampan->show();
  selectMission(g, 1);
  openShifts(g);
}

void openShifts(Game& g) {
  // The save text is compared as text: only "1" to "9" (to the line's last
  // shift) restrict the choice, any other text leaves the buttons as they are.
  const std::string& save = g.c.editSave->caption();
  const int shifts = g.line.shiftCount();
  for (int k = 1; k <= shifts; ++k) {
    if (save != std::to_string(k)) continue;
    for (int n = 1; n <= shifts; ++n) missionButton(g, n).setEnabled(n <= k);
  }
}

// "Exit": closing the window writes the save file.
void Label4Click(Game& g) { g.close(); }

// "Credits" covers the whole window, the menu included.
void Label6Click(Game& g) {
  g.play(kClickSound);
  g.c.panCredits->show();
}

// ZPĚT in the credits.
void BitBtn4Click(Game& g) { g.c.panCredits->hide(); }

// MENU on the dashboard: the bus stops where it is and the menu comes back.
void btnMenuClick(Game& g) {
  g.play(kClickSound);
  // Kept from the original design: only the drive tick stops, the road life
  // goes on behind the menu, and the drive can only be started afresh.
  g.t.tJedem->disable();
  g.c.MainMenu->show();
}

void btnMise1Click(Game& g) { selectMission(g, 1); }
void btnMise2Click(Game& g) { selectMission(g, 2); }
void btnMise3Click(Game& g) { selectMission(g, 3); }
void btnMise4Click(Game& g) { selectMission(g, 4); }
void btnMise5Click(Game& g) { selectMission(g, 5); }
void btnMise6Click(Game& g) { selectMission(g, 6); }
void btnMise7Click(Game& g) { selectMission(g, 7); }
void btnMise8Click(Game& g) { selectMission(g, 8); }
void btnMise9Click(Game& g) { selectMission(g, 9); }

// ">>>": the next of the five liveries, kept for later missions and openings.
void BitBtn1Click(Game& g) {
  g.v.busSkin = g.v.busSkin < 4 ? g.v.busSkin + 1 : 0;
  loadLivery(g, g.v.missionNumber);
}

}  // namespace kz
