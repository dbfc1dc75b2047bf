// The season pitching records of the record book after a counting game: games, games
// started, wins, losses and saves of the league and of each team, and the league's rookie
// records for wins and saves. A count equal to a record takes it, so the book always holds
// the season's leader against the best season on record; a new holder is announced once,
// when his count is above the category's news floor.
#include <string>

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "stats/PlayerStatistics.h"
#include "stats/Records.h"

namespace {
// A rookie has pitched at most this many innings in his past seasons.
constexpr int ROOKIE_PAST_INNINGS = 25;
constexpr int NO_TEAM_ENTRY = -1;

enum class EPitcher { EVERY, WINNER, LOSER, SAVER };

struct CPitchingRecord {
    EPitcher pitcher;
    uint8_t CSeasonPitchingLine::*count;
    int teamEntry; // NO_TEAM_ENTRY: a league record only
    int leagueEntry;
    bool rookieOnly;
    int newsAbove;
    bool leagueNews; // besides the team news and the game note
    const char* piece;
    const char* teamPiece;
    const char* end;
};

// In the order they are checked for each pitcher.
const CPitchingRecord PITCHING_RECORDS[] = {
    {EPitcher::EVERY, &CSeasonPitchingLine::m_games, RECORD_GAMES_PITCHED, RECORD_GAMES_PITCHED, false, 10,
     false, "-Record for Games with ", " sets a new season Team-Record for Games with ", "!!!"},
    {EPitcher::EVERY, &CSeasonPitchingLine::m_gamesStarted, NO_TEAM_ENTRY, RECORD_GAMES_STARTED, false, 10,
     false, "-Record for Games Started with ", "", "!!!"},
    {EPitcher::WINNER, &CSeasonPitchingLine::m_wins, RECORD_WINS, RECORD_WINS, false, 20, true,
     "-Record for Wins with ", " sets a new season Team-Record for Wins with ", "!!!"},
    {EPitcher::WINNER, &CSeasonPitchingLine::m_wins, NO_TEAM_ENTRY, RECORD_ROOKIE_WINS, true, 15, true,
     "Rookie-Record for Wins with ", "", "!!!"},
    {EPitcher::LOSER, &CSeasonPitchingLine::m_losses, RECORD_LOSSES, RECORD_LOSSES, false, 10, false,
     "-Record for Losses with ", " sets a new season Team-Record for Losses with ", "."},
    {EPitcher::SAVER, &CSeasonPitchingLine::m_saves, RECORD_SAVES, RECORD_SAVES, false, 30, true,
     "-Record for Saves with ", " sets a new season Team-Record for Saves with ", "!!!"},
    {EPitcher::SAVER, &CSeasonPitchingLine::m_saves, NO_TEAM_ENTRY, RECORD_ROOKIE_SAVES, true, 30, true,
     " Rookie-Record for Saves with ", "", "!!!"},
};

bool IsRookie(const CPlayer& pitcher) {
    return GetCareerInningsPitched(pitcher) - pitcher.m_seasonPitching.m_innings <= ROOKIE_PAST_INNINGS;
}

bool Applies(const CGameState& game, const CPlayer& pitcher, EPitcher who) {
    switch (who) {
    case EPitcher::EVERY:
        return true;
    case EPitcher::WINNER:
        return &pitcher == game.m_winningPitcher;
    case EPitcher::LOSER:
        return &pitcher == game.m_losingPitcher;
    case EPitcher::SAVER:
        return &pitcher == game.m_savePitcher;
    }
    return false;
}

// The league's record, and with a team entry the team's record first: the league entry is
// looked at only when the team's was taken, and its news comes before the team's.
void CheckRecord(CGameState& game, CTeam& team, CPlayer& pitcher, const CPitchingRecord& record) {
    const int value = pitcher.m_seasonPitching.*record.count;
    bool newTeamHolder = false;
    if (record.teamEntry != NO_TEAM_ENTRY) {
        CRecordBookEntry* const entry = FindTeamRecord(game.m_recordBook, team, record.teamEntry);
        if (entry == nullptr || value < entry->m_count)
            return;
        newTeamHolder = TakeRecord(*entry, value, pitcher, team, false);
    }
    CRecordBookEntry* const leagueEntry = FindLeagueRecord(game.m_recordBook, team, record.leagueEntry);
    if (leagueEntry != nullptr && value >= leagueEntry->m_count &&
        (!record.rookieOnly || IsRookie(pitcher)) && TakeRecord(*leagueEntry, value, pitcher, team, false) &&
        value > record.newsAbove) {
        const std::string body = pitcher.FullName() + " sets a new season " + LeagueAbbreviation(team) +
                                 record.piece + IntToString(value) + record.end;
        AnnounceRecord(game, team, record.leagueNews, body, true, body);
    }
    if (newTeamHolder && value > record.newsAbove) {
        const std::string name = pitcher.FullName();
        const std::string tail = IntToString(value) + record.end;
        AnnounceRecord(game, team, record.leagueNews,
                       name + " sets a new season " + team.GetName() + record.piece + tail, true,
                       name + record.teamPiece + tail);
    }
}
} // namespace

void CPlayerStatistics::UpdateSeasonPitchingRecords(CGameState& game) {
    if (game.m_nonCounting)
        return;
    for (int side : {VISITORS, HOME}) {
        if (!game.m_teams[side])
            continue;
        CTeam& team = *game.m_teams[side];
        for (CPlayer* pitcher : game.m_pitchersUsed[side]) {
            if (pitcher == nullptr)
                continue;
            for (const CPitchingRecord& record : PITCHING_RECORDS)
                if (Applies(game, *pitcher, record.pitcher))
                    CheckRecord(game, team, *pitcher, record);
        }
    }
}
