// The standings as the main league screen shows them: the standard display (every division of
// both leagues), one league expanded with its splits, the wild-card tables, and the postseason
// bracket; and the team under a point of those displays.
//
// The standings are computed afresh from Teams.dat for every drawing and every hit test: the
// standard and expanded displays store each shown team's games behind, place and magic number
// back, the wild card and the bracket write nothing.
#pragma once

// Display modes.
constexpr int STANDINGS_STANDARD = 0;
constexpr int STANDINGS_FIRST_LEAGUE = 1;
constexpr int STANDINGS_SECOND_LEAGUE = 2;
constexpr int STANDINGS_WILD_CARD = 3;

// The display a mode shows: the second league's expanded display of a league with one league
// (or any mode outside 0..3) shows the standard display.
int EffectiveDisplayMode(int displayMode);

// Draws the display into the back buffer; the caller presents. The standard display shows the
// bracket while the postseason runs.
void DrawStandingsDisplay(int displayMode);
// The number of the team whose row (or bracket or winner box) holds the point; 0 for none. It
// goes through the groups exactly as the drawing does, saving what the drawing saves.
int TeamAtStandingsPoint(int displayMode, int x, int y);
