// What one finished counting regular-season game gives its two teams' records: the won-lost
// counters and their splits, the last ten, the streak and the winning percentage, and the
// season totals summed from the players' lines of the game. The engine books them at a game's
// end; the import of another copy's game works out the same from this copy's records, so both
// copies book one game alike.
#pragma once

#include "league/PlayerRecord.h"
#include "league/Team.h"
#include "league/TeamRecord.h"

struct CStandingsOfGame {
    int winnerSide = 0; // 0 visitors, 1 home
    int innings = 9;
    int runLead = 1; // the winner's margin
    // Each side's starting pitcher's throwing hand; 0 when the side used no pitcher.
    char starterThrows[2] = {};
};

void BookGameStandings(CTeam& visitors, CTeam& home, const CStandingsOfGame& game);
// One player's line of the game added to his team's totals.
void AddBattingTotals(CTeamBattingLine& totals, const CBattingLine& line);
void AddPitchingTotals(CTeamPitchingLine& totals, const CPitchingLine& line);
