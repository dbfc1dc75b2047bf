// The teams' logos of the template league: a round badge in the team's two colours with its
// abbreviation, on black, the transparent colour of the screens that draw them.
#pragma once

#include <cstdint>
#include <string>

class CCanvas;

constexpr int TEAM_LOGO_SIZE = 150;

// Draws the badge onto a keyed canvas of TEAM_LOGO_SIZE x TEAM_LOGO_SIZE. Colours are 0xFFRRGGBB.
void DrawTeamLogo(CCanvas& canvas, const std::string& abbreviation, uint32_t color, uint32_t secondColor);
