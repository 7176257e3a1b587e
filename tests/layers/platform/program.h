// A platform file that reaches up into a program: the layer check must refuse it.
#pragma once

#include "toolkit/platform.h"
#include "app/loop.h"
