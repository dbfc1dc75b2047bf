// Surfaces of the displayed game that outlive a single game.
#pragma once

#include "platform/surface.h"

// The 800 x 600 background of the game screen, made on first use.
CSurface& GameScreenBackground();
