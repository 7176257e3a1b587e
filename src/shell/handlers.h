// Every event handler of the game window, named after its control and event.
#pragma once

namespace kz {
class Game;

// One list applied to whatever macro is passed as X, so the names stand in a single place. A new
// handler goes in as another X(name), and every row but the last needs its trailing backslash.
#define KZ_HANDLERS(X)                                                                                          \
  X(FormCreate) X(FormClose) X(btnCloseClick) X(btnMenuClick) X(Label2Click) X(Label4Click) X(Label6Click)      \
  X(Label2MouseMove) X(Label4MouseMove) X(Label6MouseMove) X(btnMise1Click) X(btnMise2Click) X(btnMise3Click)  \
  X(btnMise4Click) X(btnMise5Click) X(btnMise6Click) X(btnMise7Click) X(btnMise8Click) X(btnMise9Click)        \
  X(BitBtn1Click) X(BitBtn4Click) X(Button1Click) X(BitBtn13Click) X(BitBtn3Click) X(BitBtn2Click)              \
  X(btnPlynClick) X(btnBrzdaClick) X(Button2Click) X(btnDvereClick) X(btnAlarmClick) X(tJedemTimer)             \
  X(tKontrola1Timer) X(tKrajinaTimer) X(tDvereTimer) X(tZpomalovaniTimer) X(tAutaTimer) X(tNastupTimer)         \
  X(tVystupTimer) X(tVystrahaTimer) X(tVlakTimer) X(FormKeyEscape) X(FormDeactivate) X(btnPokracovatClick)          \
  X(btnHlavniMenuClick) X(btnVykazDalsiClick) X(btnVykazZnovuClick) X(btnZnovuClick) X(btnPomocClick)  \
  X(btnRadyClick) X(btnModerniClick) X(btnZrychleniClick) X(btnVykazZaznamClick) X(btnZaznamRekorduClick)    \
  X(btnDuchClick)

// Turns X(btnDuchClick) into void btnDuchClick(Game& g); with the semicolon included, so the use
// below has none. Each definition must match this signature in namespace kz.
#define KZ_DECLARE_HANDLER(name) void name(Game& g);
KZ_HANDLERS(KZ_DECLARE_HANDLER)
#undef KZ_DECLARE_HANDLER

}  // namespace kz
