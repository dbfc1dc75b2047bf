// The career highs and records a batting event can set (BattingRecords.cpp), called by the
// batting crediting once the event is in the batter's lines.
#pragma once

class CGameState;
class CPlayer;
struct CBatterCredit;

// Hits, RBI and home runs in one game, each when its counter is positive: every game,
// postseason and games that do not count included.
void CheckBattingCareerHighs(CGameState& game, CPlayer& batter, const CBatterCredit& credit);
// The season records of the batter's team and league, then the single-game records of his
// league; only for counting regular-season games, and only for positive counters.
void CheckBattingRecords(CGameState& game, CPlayer& batter, const CBatterCredit& credit);
