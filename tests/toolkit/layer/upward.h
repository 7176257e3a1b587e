// A toolkit file that reaches up into the game: the layer check must refuse it.
#pragma once

#include "toolkit/control.h"
#include "shell/game.h"
