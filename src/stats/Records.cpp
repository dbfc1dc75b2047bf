// Records and career highs shared by the crediting.
#include "stats/Records.h"

#include <algorithm>
#include <cstring>

#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/Outlets.h"

namespace {
// Name fields are read to their width: a full field has no terminator.
std::size_t FieldLength(const char* field, std::size_t width) { return strnlen(field, width); }
} // namespace

// Callers treat a null result as "no such record" and skip the check, so a game without a record
// book needs no test of its own.
CRecordBookEntry* FindLeagueRecord(CRecordBook* book, const CTeam& team, int entry) {
    return book != nullptr ? book->LeagueEntry(team.m_conference, entry) : nullptr;
}

CRecordBookEntry* FindTeamRecord(CRecordBook* book, const CTeam& team, int entry) {
    return book != nullptr ? book->TeamEntry(team.m_number, entry) : nullptr;
}

// Compares nothing: the caller must already have found the value good enough, because the old
// record is overwritten at once.
bool TakeRecord(CRecordBookEntry& entry, int value, const CPlayer& holder, const CTeam& team,
                bool singleGame) {
    entry.m_count = value;

    // The whole field is cleared first, so a shorter name leaves no tail of the previous holder's.
    std::memset(entry.m_holderName, 0, sizeof(entry.m_holderName));
    const std::size_t first = FieldLength(holder.m_firstName, sizeof(holder.m_firstName));
    const std::size_t last = FieldLength(holder.m_lastName, sizeof(holder.m_lastName));
    // Two full name fields and the blank must fit, since the copies below are not cut. A name that
    // fills the field exactly ends without a terminator.
    static_assert(sizeof(CPlayerRecord::m_firstName) + 1 + sizeof(CPlayerRecord::m_lastName) <=
                  sizeof(CRecordBookEntry::m_holderName));
    std::memcpy(entry.m_holderName, holder.m_firstName, first);
    entry.m_holderName[first] = ' ';
    std::memcpy(entry.m_holderName + first + 1, holder.m_lastName, last);

    std::memset(entry.m_teamName, 0, sizeof(entry.m_teamName));
    std::memcpy(entry.m_teamName, team.m_name,
                std::min(FieldLength(team.m_name, sizeof(team.m_name)), sizeof(entry.m_teamName)));

    // Without a league the entry keeps its old date. A season record leaves day and month as they
    // were.
    if (g_league) {
        entry.m_year = g_league->m_year;
        if (singleGame) {
            entry.m_day = g_league->m_day;
            entry.m_month = g_league->m_month;
        }
    }
    // Must be read before the id is overwritten, or no holder would ever look new.
    const bool newHolder = entry.m_playerId != holder.m_id;
    entry.m_playerId = holder.m_id;
    return newHolder;
}

std::string LeagueAbbreviation(const CTeam& team) {
    return g_league ? g_league->GetConference(team.m_conference).GetAbbreviation() : std::string();
}

void AnnounceRecord(CGameState& game, CTeam& team, bool leagueNews, const std::string& leagueBody,
                    bool teamItems, const std::string& body) {
    if (leagueNews)
        WriteLeagueNews(std::string(RECORD_NEWS_PREFIX) + team.GetAbbreviation() + ": " + leagueBody);
    if (teamItems) {
        WriteTeamNews(team, std::string(RECORD_NEWS_PREFIX) + body);
        game.AddGameNote(body);
    }
}

bool RaiseCareerHigh(uint8_t& high, int gameValue, uint8_t& raisedThisGame, int noteAbove) {
    if (high >= gameValue)
        return false;
    high = static_cast<uint8_t>(gameValue);
    // Reads the mark before the next line sets it. With noteAbove 2 and a high of 1, a value of 2
    // raises the high silently and marks the game, so a later 3 gives no note either.
    const bool noteDue = gameValue > noteAbove && raisedThisGame == 0;
    raisedThisGame = 1;
    return noteDue;
}
