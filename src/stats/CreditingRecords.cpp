// One check for the record categories of the pitching and running credits.
#include "stats/CreditingRecords.h"

#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/Records.h"

namespace {
void Mark(CGameState& game, ERecordMark mark, bool reachesFloor) {
    // ON_CHANGE ignores the floor. NEVER matches neither test, and the flag is only ever set here,
    // so an earlier mark stays.
    if (mark == ERecordMark::ON_CHANGE || (mark == ERecordMark::AT_FLOOR && reachesFloor))
        game.m_recordSetThisGame = true;
}

// <First> <Last> + " sets a new season " (or " single game ") + scope + text + value + end.
std::string Body(const CPlayer& holder, const CCreditedRecordCategory& category, const std::string& scope,
                 int value) {
    const char* const middle = category.singleGame ? " sets a new single game " : " sets a new season ";
    // Nothing is put between scope, text, value and end, so the category's text must carry its own
    // spaces around them.
    return holder.FullName() + middle + scope + category.text + IntToString(value) + category.end;
}
} // namespace

void CheckRecordCategory(CGameState& game, CPlayer& holder, CTeam& team,
                         const CCreditedRecordCategory& category, int value) {
    CRecordBook* const book = game.m_recordBook;
    bool newTeamHolder = false;
    if (category.teamEntry != NO_RECORD_ENTRY) {
        CRecordBookEntry* const teamEntry = FindTeamRecord(book, team, category.teamEntry);
        // A missing team entry also ends the check, so the league entry is then not tried either.
        if (teamEntry == nullptr || value < teamEntry->m_count)
            return;
        // The result is held until the league part is done, which keeps the league announcement
        // first.
        newTeamHolder = TakeRecord(*teamEntry, value, holder, team, category.singleGame);
    }
    // The floor gates news, not the record: with a floor of 10, a 9 can still take an entry
    // unannounced.
    const bool reachesFloor = value >= category.newsFloor;

    CRecordBookEntry* const leagueEntry = FindLeagueRecord(book, team, category.leagueEntry);
    // The order matters: null is ruled out before m_count is read, and TakeRecord runs only for a
    // value that reaches the record.
    if (leagueEntry != nullptr && value >= leagueEntry->m_count &&
        TakeRecord(*leagueEntry, value, holder, team, category.singleGame)) {
        if (reachesFloor) {
            const std::string body = Body(holder, category, LeagueAbbreviation(team), value);
            AnnounceRecord(game, team, category.leagueNews, body, true, body);
        }
        Mark(game, category.leagueMark, reachesFloor);
    }

    // Still false for a category without a team entry. One value can pass both blocks and be
    // announced twice.
    if (newTeamHolder) {
        // The league news names the team; its own news and the note say "Team".
        if (reachesFloor)
            AnnounceRecord(game, team, category.leagueNews, Body(holder, category, team.GetName(), value),
                           true, Body(holder, category, "Team", value));
        Mark(game, category.teamMark, reachesFloor);
    }
}
