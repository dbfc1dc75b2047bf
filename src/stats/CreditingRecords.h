// The record-book categories that the pitching and running credits can set: walks and
// strikeouts allowed by a pitcher, runs and stolen bases of a runner, each for a season or
// a single game. A category names its team and league entries, its news floor, which news
// a new holder gets and when he marks the game as one that set a record; one check serves
// every category. A value equal to a record takes it; a holder who raises his own record
// is updated silently.
#pragma once

class CGameState;
class CPlayer;
class CTeam;

// When a new holder sets CGameState::m_recordSetThisGame.
enum class ERecordMark {
    NEVER,     // runner records
    ON_CHANGE, // any new holder
    AT_FLOOR   // a new holder whose value reaches the news floor (it goes with the news)
};

inline constexpr int NO_RECORD_ENTRY = -1;

struct CCreditedRecordCategory {
    int teamEntry; // NO_RECORD_ENTRY: a league record only
    int leagueEntry;
    bool singleGame; // the entry keeps the day and month too
    int newsFloor;   // a new holder is announced from this value on
    bool leagueNews; // walks allowed never reach the league news
    ERecordMark teamMark;
    ERecordMark leagueMark;
    const char* text; // after the league's abbreviation, the team's name or "Team"
    const char* end;
};

// The team's record first; only when he reaches it is the league's looked at. A new league
// holder is announced before a new team holder: the league news (when the category has it),
// the team news and the game note. Nothing when the team's number or league lies outside
// the book. Allocates nothing unless a new holder is announced.
void CheckRecordCategory(CGameState& game, CPlayer& holder, CTeam& team,
                         const CCreditedRecordCategory& category, int value);
