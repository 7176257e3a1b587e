// Start-up and shutdown of the game window.
#include "shell/game.h"
#include "shell/handlers.h"
#include "shell/line_switch.h"
#include "shell/player_files.h"
#include "shell/report.h"
#include "shell/savefile.h"

namespace kz {

void FormCreate(Game& g) {
  Controls& c = g.c;
  // The full-screen 800 x 600 display is the platform's: its window is
  // already up when the scene is built.

  // Mended: each step stands on its own, so a missing picture no longer
  // leaves the main menu out of reach below the window.
  auto load = [&g](Control& pic, const char* path) { g.attempt([&] { g.loadPicture(pic, path); }); };
  load(*c.imgPanelHorni, "Textures/PanelHorni.bmp");
  load(*c.imgPanelDolni, "Textures/PanelDolni.bmp");
  Control& w = g.scene.window();
  w.setColor(0x000000);
  w.setHeight(600);
  w.setWidth(800);
  g.rng.seed(g.randomSeed);
  // Line 20 from its file, and the other lines of the tree; a damaged file
  // of line 20 is reported and the line built into the program is driven
  // instead, another line's is reported and that line is not offered.
  for (const std::string& problem : g.line.load(g.assets)) g.errors.report(problem);

  c.panCredits->setTop(-5);
  c.panCredits->setLeft(-5);
  c.imgVlak->setLeft(1000);
  c.Silnice1->setWidth(900);
  c.Silnice2->setWidth(900);
  c.imgAuto1->setLeft(200);
  c.imgAuto2->setLeft(400);
  c.imgAuto3->setLeft(600);
  c.imgAuto4->setLeft(800);
  c.imgAuto5->setLeft(1000);
  load(*c.imgMainMenu, "Textures/MainMenu.bmp");
  load(*c.imgKampan, "Textures/Mise/001.jpg");
  load(*c.imgJizdniRad, "JizdniRady/20a.bmp");

  // Line 20's save (the save text stays "0" without one) and best results.
  readPlayerFiles(g, g.shippedSavePath);
  if (!g.settingsProblem.empty()) g.errors.report(g.settingsProblem);
  showBestResults(g);
  showLiveDelay(g);

  c.imgMainMenu->setLeft(24);
  c.imgMainMenu->setTop(80);
  c.MainMenu->setLeft(-24);
  c.MainMenu->setTop(-80);
  c.Kampan->setLeft(284);
  c.Kampan->setTop(240);
  c.Kampan->setHeight(399);
  c.Kampan->setWidth(500);
  c.panMapa->setLeft(0);
  c.panMapa->setTop(56);
  load(*c.imgMapa, "Textures/Mapa.bmp");
  c.imgMapa->setLeft(3);
  c.imgMapa->setTop(1);
  c.panMapa->setHeight(c.imgMapa->height());
  c.panMapa->setWidth(c.imgMapa->width());
  c.Shape1->setLeft(456);
  c.Shape1->setTop(288);
  makeLineSwitch(g);
}

void FormClose(Game& g) {
  g.c.memoSave->setLines({g.c.editSave->caption()});
  saveGame(g);
  // Ours: the lines not chosen now keep their levels too.
  for (const auto& entry : g.parkedLines) {
    const ParkedLine& parked = entry.second;
    if (!parked.keepSaveFile) g.attempt([&] { saveLevel(g.assets, parked.savePath, parked.saveText); });
  }
}

void btnCloseClick(Game& g) { g.close(); }

}  // namespace kz
