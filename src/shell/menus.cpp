#include "shell/game.h"
#include "shell/handlers.h"

namespace kz {

void btnMenuClick(Game&) {}
void Label2Click(Game&) {}
void Label4Click(Game&) {}
void Label6Click(Game&) {}
void Label2MouseMove(Game&) {}
void Label4MouseMove(Game&) {}
void Label6MouseMove(Game&) {}
void btnMise1Click(Game&) {}
void btnMise2Click(Game&) {}
void btnMise3Click(Game&) {}
void btnMise4Click(Game&) {}
void btnMise5Click(Game&) {}
void btnMise6Click(Game&) {}
void btnMise7Click(Game&) {}
void btnMise8Click(Game&) {}
void btnMise9Click(Game&) {}
void BitBtn1Click(Game&) {}
void BitBtn4Click(Game&) {}

}  // namespace kz
