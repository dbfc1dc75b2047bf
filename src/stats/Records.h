// Records and career highs: what every crediting shares when a value may set a record of
// the record book or a player's career high in one game. Each caller keeps its own
// categories, floors and comparisons (a record is taken at equal value); these find the
// entries of a team, take a record and announce a new holder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CGameState;
class CPlayer;
class CRecordBook;
struct CRecordBookEntry;
class CTeam;

// The body style digit and five blanks that open every record announcement in the news.
inline constexpr std::string_view RECORD_NEWS_PREFIX = "1     ";

// Entry k of the section of the team's league, and of the team's own section. Null when
// there is no book, or when the team's stored league (0..1) or number (1..40) lies outside
// the book (a damaged Teams.dat): such records are not checked.
CRecordBookEntry* FindLeagueRecord(CRecordBook* book, const CTeam& team, int entry);
CRecordBookEntry* FindTeamRecord(CRecordBook* book, const CTeam& team, int entry);

// Writes a record into the entry: the value, the holder (first name, a blank, last name,
// in its 40 characters), the name of his team (cut to 20), the league's year and, for a
// single-game record, the day and month; then the holder's id. True when the holder id
// changed: only a new holder makes news, one who raises his own record does not.
// Allocates nothing.
bool TakeRecord(CRecordBookEntry& entry, int value, const CPlayer& holder, const CTeam& team,
                bool singleGame);

// The 3-character abbreviation of the team's league.
std::string LeagueAbbreviation(const CTeam& team);

// The items that announce a new holder, in this order: the league news "1     " + the
// team's abbreviation + ": " + leagueBody (when leagueNews), then the team news
// "1     " + body and the game note body (when teamItems).
void AnnounceRecord(CGameState& game, CTeam& team, bool leagueNews, const std::string& leagueBody,
                    bool teamItems, const std::string& body);

// A career high in one game: when the game's value is above the high, the high takes it
// (low 8 bits) and the game is marked. True when a note is due: the value is above
// noteAbove and the high had not been raised earlier in this game. So a player whose first
// raise of a game stays small gets no note later in that game.
bool RaiseCareerHigh(uint8_t& high, int gameValue, uint8_t& raisedThisGame, int noteAbove);
