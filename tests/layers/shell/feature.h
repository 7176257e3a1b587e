// A shell file that reaches into a feature: the layer check must refuse it.
#pragma once

#include "shell/game.h"
#include "stops/doors.h"
