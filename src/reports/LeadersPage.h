// The thresholds of the league leaders page's two rate lists.
#pragma once

class CTeam;

// The whole innings a pitcher of the team needs for the ERA list: its games played.
int TeamGamesPlayed(const CTeam& team);
// The at-bats a batter of the team needs for the batting-average list: games x 3.1, rounded.
int TeamBattingQualifier(const CTeam& team);
