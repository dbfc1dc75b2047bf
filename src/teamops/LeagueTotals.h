// The league batting totals that the plate appearance normalises by: rebuilt from the
// players' last seasons (CLeague::RecomputeLeagueTotals), or, for a league of generated
// players who have no last season, from the ratings of the players the teams field.
#pragma once

class CLeague;

// Sets the league's batting totals to the season its big-league players' ratings stand for:
// every team's active roster, each batter's batting line and each pitcher's pitching line
// weighted by the share of the team's plate appearances he can expect (the batting orders'
// regulars, the bench, the rotation's batting pitchers without the designated hitter; the
// rotation and the bullpen on the mound), the batting side and the pitching side of every
// plate appearance counted alike. A product of two average lines over these totals gives
// the totals' own rates, so a season played by these players meets them. The counts are
// those of a season of the league's teams. Leaves the totals as they are when no team has
// an active roster. Reads Teams.dat and the players in memory; writes no file.
void SetLeagueTotalsFromRatings(CLeague& league);

// Whether any player in memory holds a last-season batting line: the league's totals can
// then be rebuilt from real seasons.
bool PlayersHaveLastSeasons();
