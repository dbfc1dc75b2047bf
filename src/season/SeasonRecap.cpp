// The close of a finished season: the records that need a whole season (batting average,
// rookie batting average, ERA) and the season's summary in the league and team histories.
#include <memory>
#include <string>
#include <vector>

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "stats/BoxScore.h"

namespace {
// A batter needs this many at-bats for the average lists (and more than it for a record).
int MinimumAtBats(const CLeague& league) { return RoundToInt(league.m_seasonGames * 3.1); }

// Season ERA, lowest first when g_sortDescending is not 1; every player is compared, not
// only the pitchers.
int ComparePlayersSeasonEra(const CPlayer* a, const CPlayer* b) {
    return sortdetail::CompareKeys(a->m_seasonPitching.m_era, b->m_seasonPitching.m_era);
}

// The holder's id is not set here; JudgeRecord does that for each entry.
void SetRecord(CRecordBookEntry& entry, double value, const CPlayer& player, const CTeam& team, int year) {
    entry.m_rate = value;
    entry.SetHolderName(player.FullName());
    entry.SetTeamName(team.GetName());
    entry.m_year = year;
}

// A team's entry, and its league's when the value also beats that: the league entry takes
// the holder's id at once, the team entry after.
template <class Beats>
void JudgeRecord(CRecordBook& book, const CTeam& team, int number, int entryIndex, double value,
                 const CPlayer& player, int year, Beats beats) {
    CRecordBookEntry* teamEntry = book.TeamEntry(number, entryIndex);
    if (teamEntry == nullptr || !beats(value, *teamEntry))
        return;
    // The team's entry is overwritten before the league's is looked at, and the league's is judged
    // against its own stored value. A value that fails to beat the team's entry never reaches the
    // league's.
    SetRecord(*teamEntry, value, player, team, year);
    if (CRecordBookEntry* leagueEntry = book.LeagueEntry(team.m_conference, entryIndex);
        leagueEntry != nullptr && beats(value, *leagueEntry)) {
        SetRecord(*leagueEntry, value, player, team, year);
        leagueEntry->m_playerId = player.m_id;
    }
    teamEntry->m_playerId = player.m_id;
}

// "--" for the leader; else one decimal, without ".0".
std::string GamesBehindColumn(double gamesBehind) {
    if (gamesBehind == 0)
        return "--";
    std::string text = FormatDecimal(gamesBehind, 1);
    // A final 0 means a whole number, so the point and the digit are both cut: "10.0" becomes
    // "10", while "3.5" stays as it is.
    if (text.size() >= 2 && text.back() == '0')
        text.resize(text.size() - 2);
    return text;
}

std::string StandingsRow(const CTeam& team) {
    std::string row = "3   " + team.GetName();
    // The 20 columns include the four characters in front of the name, which leaves 16 for the
    // name itself. The widths here go with the heading line in WriteStandings, so change both
    // together.
    PadWithBlanks(row, 20);
    row += PadLeftToWidth(IntToString(team.m_wins), 3) + " ";
    row += PadLeftToWidth(IntToString(team.m_losses), 3) + " ";
    row += PadLeftToWidth(FormatDecimal(team.m_winPct, 3), 4) + "  ";
    row += PadLeftToWidth(GamesBehindColumn(team.m_gamesBehind), 4) + "  ";
    row += PadLeftToWidth(FormatDecimal(team.m_battingTotals.m_avg, 3), 4) + " ";
    row += PadLeftToWidth(FormatEra(team.m_pitchingTotals), 5) + " ";
    return row;
}

// Place and games behind are taken as stored in the team record; nothing here computes them again.
// A place of 2 or more names the distance to the leader, place 1 ends with a full stop, and a
// place below 1 gets no ending.
void WriteFinalRecord(CTeam& team) {
    std::string line = "1       Wins : " + IntToString(team.m_wins) +
                       ", Losses : " + IntToString(team.m_losses) +
                       ", Pct. : " + FormatDecimal(team.m_winPct, 3) +
                       ", Position in Division : " + IntToString(team.m_divisionPlace);
    if (team.m_divisionPlace > 1)
        line += ", " + FormatDecimal(team.m_gamesBehind, 1) + " games behind leader.";
    else if (team.m_divisionPlace == 1)
        line += ".";
    team.AppendTeamHistory("");
    team.AppendTeamHistory("6  Final Record : ");
    team.AppendTeamHistory(line);
    team.AppendTeamHistory("");
}

// One pass serves two histories: each team loaded for a division gives a row in the league's table
// and a final record in its own history.
void WriteStandings(CLeague& league, int j) {
    const CLeagueConference& conference = league.GetConference(j);
    league.AppendLeagueHistory("");
    league.AppendLeagueHistory("6  " + conference.GetName() + " Standings :");
    league.AppendLeagueHistory("3  (Name              W  L   PCT    GB   AVG  ERA)");
    league.AppendLeagueHistory("");
    for (int k = 0; k < conference.GetDivisionCount(); ++k) {
        CObjectList<CTeam> teams;
        for (int place = 0; place < LEAGUE_DIVISION_SLOTS; ++place) {
            const int number = conference.GetDivisionTeam(k, place);
            // An empty slot is skipped rather than ending the loop, so teams in later slots are
            // still found.
            if (number == 0)
                continue;
            auto team = std::make_unique<CTeam>();
            team->Load(number);
            teams.push_back(std::move(team));
        }
        // The division's slots are in no order of merit, so the teams are sorted here, best
        // winning percentage first.
        g_sortDescending = 1;
        ShellSortObjects(teams, CompareTeamsWinPct);
        league.AppendLeagueHistory("6   " + conference.GetDivisionName(k));
        for (const auto& team : teams) {
            league.AppendLeagueHistory(StandingsRow(*team));
            WriteFinalRecord(*team);
        }
    }
}

// Each round gets its heading even when it had no series. WriteSeasonRecap calls this only for two
// leagues, the one case in which StartPlayoffs schedules a postseason.
void WritePlayoffs(CLeague& league) {
    league.AppendLeagueHistory("6  Playoffs :");
    for (int round = 1; round <= league.GetPostseasonRoundCount(); ++round) {
        league.AppendLeagueHistory("");
        league.AppendLeagueHistory("6   " + league.GetRoundName(round) + " :");
        league.AppendLeagueHistory("");
        for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series) {
            const int first = league.GetSeriesTeam(series, 0, round);
            if (first == 0)
                continue;
            const int second = league.GetSeriesTeam(series, 1, round);
            league.AppendLeagueHistory("1       " + GetTeamName(first) + " (" +
                                       IntToString(league.GetSeriesWins(series, 0, round)) + ") against " +
                                       GetTeamName(second) + " (" +
                                       IntToString(league.GetSeriesWins(series, 1, round)) + ")");
        }
    }
}

// The teams text of the player's current-season history row; empty when all 25 rows are
// in use.
std::string CurrentTeams(const CPlayer& player, bool pitching) {
    const int row = FindFreeSeasonRow(player, pitching);
    if (pitching) {
        const CPitchingSeason* season = player.PitchingHistoryRow(row);
        return season != nullptr ? season->Teams() : std::string();
    }
    const CBattingSeason* season = player.BattingHistoryRow(row);
    return season != nullptr ? season->Teams() : std::string();
}

template <class Qualifies, class Value>
void WriteTopFive(CLeague& league, const std::string& heading, Qualifies qualifies,
                  int (*predicate)(const CPlayer*, const CPlayer*), int descending, Value value,
                  bool pitching) {
    // The list borrows pointers from g_allPlayers, so sorting it leaves the order of the players
    // themselves alone. It must not outlive them.
    std::vector<CPlayer*> list;
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0 && qualifies(*player))
            list.push_back(player.get());
    // The comparison functions read the direction from this global: 1 puts the highest value
    // first, 0 the lowest, as the ERA list needs.
    g_sortDescending = descending;
    ShellSortObjects(list, predicate);
    league.AppendLeagueHistory("");
    league.AppendLeagueHistory(heading);
    // Fewer than five qualified players give a shorter list, and none leaves the heading alone.
    for (std::size_t i = 0; i < list.size() && i < 5; ++i) {
        const CPlayer& p = *list[i];
        league.AppendLeagueHistory("3   " + value(p) + "  " + p.FirstName() + " " + p.LastName() + "(" +
                                   CurrentTeams(p, pitching) + ")");
    }
    // Put back to 1 so that the 0 used for the ERA list does not turn round a later sort.
    g_sortDescending = 1;
}

// Reads g_allPlayers as it stands, without loading it, so the players must be in memory before the
// recap is written.
void WriteTopFives(CLeague& league) {
    // For a season of 162 games this is 162 * 3.1 = 502.2, rounded to 502. Home runs and RBI use
    // the same at-bats test as the batting average.
    const int minimumAtBats = MinimumAtBats(league);
    const int seasonGames = league.m_seasonGames;
    auto batter = [minimumAtBats](const CPlayer& p) { return p.m_seasonBatting.m_atBats >= minimumAtBats; };
    // One inning per game of the season: 162 games ask for 162 innings, for ERA and wins alike.
    auto pitcher = [seasonGames](const CPlayer& p) { return p.m_seasonPitching.m_innings >= seasonGames; };
    WriteTopFive(
        league, "6  TOP 5 in BATTING AVG :", batter, ComparePlayersBattingAverage, 1,
        [](const CPlayer& p) { return FormatDecimal(p.m_seasonBatting.m_avg, 3); }, false);
    WriteTopFive(
        league, "6  TOP 5 in HOMERUNS :", batter, ComparePlayersHomeRuns, 1,
        [](const CPlayer& p) { return IntToString(p.m_seasonBatting.m_homeRuns); }, false);
    WriteTopFive(
        league, "6  TOP 5 in RBI :", batter, ComparePlayersRunsBattedIn, 1,
        [](const CPlayer& p) { return IntToString(p.m_seasonBatting.m_rbi); }, false);
    WriteTopFive(
        league, "6  TOP 5 in ERA :", pitcher, ComparePlayersSeasonEra, 0,
        [](const CPlayer& p) { return FormatEra(p.m_seasonPitching); }, true);
    WriteTopFive(
        league, "6  TOP 5 in WINS :", pitcher, ComparePlayersWins, 1,
        [](const CPlayer& p) { return IntToString(p.m_seasonPitching.m_wins); }, true);
    // One save is enough here, with no innings test, so a reliever far below the innings minimum
    // can still be listed.
    WriteTopFive(
        league, "6  TOP 5 in SAVES :", [](const CPlayer& p) { return p.m_seasonPitching.m_saves >= 1; },
        ComparePlayersSaves, 1, [](const CPlayer& p) { return IntToString(p.m_seasonPitching.m_saves); },
        true);
}
} // namespace

// The record book is loaded once, judged team by team and saved once at the end, so the changes of
// all teams reach the file together.
void CLeague::WriteSeasonRecords() {
    // The calendar's book is closed by now: this one is read and saved here.
    CRecordBook book;
    book.Load();
    const int minimumAtBats = MinimumAtBats(*this);
    const int minimumInnings = RoundToInt(m_seasonGames);
    const int teams = GetTeamCount();
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationList();
        // A copy of the pointers: the two sorts below reorder this list and leave the team's own
        // alone.
        std::vector<CPlayer*> list = team.m_players;

        g_sortDescending = 1;
        ShellSortObjects(list, ComparePlayersBattingAverage);
        // An average equal to the record takes it over. Of two qualified players on one team with
        // the same new best average, the one later in the list ends up as holder.
        auto atLeast = [](double value, const CRecordBookEntry& entry) { return value >= entry.m_rate; };
        for (const CPlayer* player : list) {
            const CSeasonBattingLine& line = player->m_seasonBatting;
            // Stricter than the top-five list: with a minimum of 502, a player with exactly 502
            // at-bats can be listed there but sets no record here.
            if (line.m_atBats <= minimumAtBats)
                continue;
            JudgeRecord(book, team, number, RECORD_BATTING_AVERAGE, line.m_avg, *player, m_year, atLeast);
            // Taking off this season's at-bats leaves those of earlier years. A career of 620 with
            // 510 this season leaves 110, so he counts as a rookie; 650 would leave 140, which is
            // too many. A rookie is judged for both records.
            if (GetCareerAtBats(*player) - line.m_atBats <= 130)
                JudgeRecord(book, team, number, RECORD_ROOKIE_BATTING_AVERAGE, line.m_avg, *player, m_year,
                            atLeast);
        }

        g_sortDescending = 0;
        ShellSortObjects(list, ComparePlayersSeasonEra);
        // Lower is better here, and an equal ERA leaves the holder in place. A stored 0 counts as
        // an empty entry; without that test no ERA could get below it and the first record would
        // never be set.
        auto below = [](double value, const CRecordBookEntry& entry) {
            return value < entry.m_rate || entry.m_rate == 0;
        };
        for (const CPlayer* player : list)
            if (player->m_seasonPitching.m_innings >= minimumInnings)
                JudgeRecord(book, team, number, RECORD_EARNED_RUN_AVERAGE, player->m_seasonPitching.m_era,
                            *player, m_year, below);
    }
    book.Save();
    // The ERA sort left the direction at 0; later sorts get the usual 1 back.
    g_sortDescending = 1;
}

void CLeague::WriteSeasonRecap() {
    const int leagues = GetLeagueCount();
    for (int j = 0; j < leagues; ++j)
        WriteStandings(*this, j);
    AppendLeagueHistory("");
    if (leagues == 2)
        WritePlayoffs(*this);
    AppendLeagueHistory("");
    AppendLeagueHistory("");
    WriteTopFives(*this);
    AppendLeagueHistory("");
    AppendLeagueHistory("~");
    // The heading for the coming year closes the recap, so what is appended next stands under it.
    // This needs m_year to be still the finished year: 2024 writes "6 2025 RECAP:".
    AppendLeagueHistory("6 " + IntToString(m_year + 1) + " RECAP:");
    AppendLeagueHistory("");
}
