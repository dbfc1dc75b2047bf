// The league-leader ranks in eight categories (AVG, 2B, HR, RBI, ERA, W, L, SV) that the
// commentary and the newspaper stories quote. One ranking serves both; they differ only in
// which hitters qualify for the batting-average list.
#pragma once

enum class CAverageQualifier {
    AtBats,           // at-bats above 3.1 x the team's games (the game's commentary)
    PlateAppearances, // plate appearances above 3.1 x the team's games (the stories)
};

// Clears every player's ranks, then gives the ten best qualified players of each league
// their place 1..10 in each category (ties share a place).
void RankLeagueLeaders(CAverageQualifier averageRule);
