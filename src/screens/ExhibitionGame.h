// File "Exhibition Game": two teams picked from the team lists play a displayed game that
// counts for nothing; it ends in its box score.
#pragma once

// Picks the away and the home team; a game is played only when both picks are teams of the
// league and differ ("A team cannot play itself!" otherwise). The game checks its records
// against an empty record book and leaves the league's records, standings and players as
// they were. The caller redraws its screen.
void PlayExhibitionGame();
