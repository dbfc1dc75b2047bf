// The end of the regular season and the postseason.
#include "season/Playoffs.h"

#include <algorithm>
#include <memory>

#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "season/Standings.h"

// StartNextPlayoffRound appends to these lists without clearing them first, so both must be empty
// between operations. That is why StartPlayoffs and StartNextPlayoffRound each empty them once the
// round is scheduled.
CObjectList<CTeam> g_playoffTeams[2];

namespace {

constexpr int TIE_BREAKER_SLOTS = 10;
// Five days reach past the end of a swept series, counted from the day of the deciding win. A best
// of 7 won on its fifth calendar day still has games 1, 3 and 4 days ahead; a best of 5 won on its
// fourth day has them 1 and 3 days ahead.
constexpr int CANCEL_DAYS_AHEAD = 5;

// A series day: a game with the first side visiting, with the second visiting, or no game.
enum class SeriesDay { AtSecond, AtFirst, Off };

// Each entry uses up one calendar day, days off included, so five games take seven days. The
// second side hosts games 1, 2 and 5.
constexpr SeriesDay BEST_OF_5[] = {SeriesDay::AtSecond, SeriesDay::AtSecond, SeriesDay::Off,
                                   SeriesDay::AtFirst,  SeriesDay::AtFirst,  SeriesDay::Off,
                                   SeriesDay::AtSecond};
// Seven games over nine days; the second side hosts games 1, 2, 6 and 7.
constexpr SeriesDay BEST_OF_7[] = {SeriesDay::AtSecond, SeriesDay::AtSecond, SeriesDay::Off,
                                   SeriesDay::AtFirst,  SeriesDay::AtFirst,  SeriesDay::AtFirst,
                                   SeriesDay::Off,      SeriesDay::AtSecond, SeriesDay::AtSecond};

// Number 0 has to be refused because it marks an empty series slot: taken as a team it would match
// each unused slot of the round.
bool IsLeagueTeam(const CLeague& league, int team) { return team >= 1 && team <= league.GetTeamCount(); }

// Teams first..last of a league whose stored place is behind their division's lead.
CObjectList<CTeam> LoadWildCardTeams(const CLeagueConference& conference) {
    CObjectList<CTeam> teams;
    // A conference whose first team number is below 1 ends the loop at once and gives an empty
    // list.
    for (int number = conference.GetFirstTeam(); number >= 1 && number <= conference.GetLastTeam(); ++number)
        if (std::unique_ptr<CTeam> team = LoadLeagueTeam(number); team && team->m_divisionPlace > 1)
            teams.push_back(std::move(team));
    // Callers depend on this step: they take the front team as the best of the group, and a second
    // team with 0 games behind as tied with it.
    ComputeStandings(teams, false);
    return teams;
}

// The sort direction is a global that the comparison functions share and other code sets to 0, so
// it is set before the sort. The best record ends up in front.
void SortByWinPct(CObjectList<CTeam>& teams) {
    g_sortDescending = 1;
    ShellSortObjects(teams, CompareTeamsWinPct);
}

void EmptyPlayoffTeams() {
    DeleteAllObjects(g_playoffTeams[0]);
    DeleteAllObjects(g_playoffTeams[1]);
}

// The number of the series side that has won, 0 while it is undecided.
int SeriesWinner(const CLeague& league, int series, int round) {
    // This is one less than the wins required, hence the strict comparison below: 5 / 2 = 2 asks
    // for 3 wins, 7 / 2 = 3 asks for 4.
    const int needed = league.GetSeriesLength(round) / 2;
    for (int side = 0; side < 2; ++side)
        if (league.GetSeriesWins(series, side, round) > needed)
            return league.GetSeriesTeam(series, side, round);
    return 0;
}

void EndSeason(CLeague& league) {
    league.ChooseRookieAwards();
    league.ChooseYearAwards();
    league.m_isSeasonOver = 1;
}

} // namespace

// Every value other than 5 counts as 7, so the number of games scheduled and the wins SeriesWinner
// asks for come from the same length.
int CLeague::GetSeriesLength(int round) const { return GetPostseasonBestOf(round) == 5 ? 5 : 7; }

bool AddTieBreakerGame(CLeague& league, int visitor, int home) {
    CScheduleDay day;
    day.Load(league.m_dayNumber);
    for (int slot = 0; slot < TIE_BREAKER_SLOTS; ++slot) {
        CScheduledGame& game = day.m_games[slot];
        if (!game.IsFree())
            continue;
        game.m_homeTeam = static_cast<uint8_t>(home);
        game.m_visitingTeam = static_cast<uint8_t>(visitor);
        // The league's counter is moved past the id just used, so the next game booked gets a
        // different one. The day is saved here, while the counter is changed in the league record
        // in memory only.
        game.m_gameId = NextGameId(league.m_nextGameId);
        league.m_nextGameId = static_cast<int16_t>(game.m_gameId + 1);
        day.m_isPostseasonDay = 1;
        day.Save(league.m_dayNumber);
        return true;
    }
    return false;
}

// Null entries are passed over, and an empty list gives true.
bool IsTeamNotInList(const CObjectList<CTeam>& teams, const CTeam& team) {
    return std::none_of(teams.begin(), teams.end(), [&](const std::unique_ptr<CTeam>& listed) {
        return listed && listed->m_number == team.m_number;
    });
}

// Unlike AddTieBreakerGame this searches the whole day and saves nothing: the caller marks the day
// and saves it.
bool AddScheduledGame(CLeague& league, int visitor, int home, CScheduleDay& day) {
    for (CScheduledGame& game : day.m_games) {
        if (!game.IsFree())
            continue;
        game.m_homeTeam = static_cast<uint8_t>(home);
        game.m_visitingTeam = static_cast<uint8_t>(visitor);
        game.m_gameId = NextGameId(league.m_nextGameId);
        league.m_nextGameId = static_cast<int16_t>(game.m_gameId + 1);
        return true;
    }
    return false;
}

void SchedulePlayoffSeries(CLeague& league, int teamA, int teamB, int bestOf) {
    // The loop adds a day before it places the first game. With day 180 as the current day, a best
    // of 5 in round 2 is played on days 181, 182, 184, 185 and 187; in round 1 each of these falls
    // one day later.
    int dayNumber = league.m_dayNumber + (league.GetPostseasonRound() == 1 ? 1 : 0);
    const SeriesDay* first = bestOf == 5 ? std::begin(BEST_OF_5) : std::begin(BEST_OF_7);
    const SeriesDay* last = bestOf == 5 ? std::end(BEST_OF_5) : std::end(BEST_OF_7);
    for (const SeriesDay* entry = first; entry != last; ++entry) {
        ++dayNumber;
        // A game that would fall past the schedule's last day is lost, as on a full day.
        if (*entry == SeriesDay::Off || dayNumber > SCHEDULE_LAST_DAY)
            continue;
        CScheduleDay day;
        day.Load(dayNumber);
        if (day.m_dayNumber == 0)
            day.m_dayNumber = dayNumber; // a day past the calendar's end, first used here
        if (*entry == SeriesDay::AtSecond)
            AddScheduledGame(league, teamA, teamB, day);
        else
            AddScheduledGame(league, teamB, teamA, day);
        day.m_isPostseasonDay = 1;
        day.Save(dayNumber);
    }
}

void CancelSeriesGamesAhead(const CLeague& league, int team) {
    for (int ahead = 1; ahead <= CANCEL_DAYS_AHEAD; ++ahead) {
        const int dayNumber = league.m_dayNumber + ahead;
        if (dayNumber < 1 || dayNumber > SCHEDULE_LAST_DAY)
            continue;
        CScheduleDay day;
        day.Load(dayNumber);
        for (CScheduledGame& game : day.m_games) {
            if (game.m_homeTeam != team && game.m_visitingTeam != team)
                continue;
            game.m_homeTeam = 0;
            game.m_visitingTeam = 0;
            game.m_gameId = 0;
            break;
        }
        day.Save(dayNumber);
    }
}

// Works in two passes: first a shared lead in each division, then, for two leagues of three
// divisions, a tie for the wild card. The second pass leaves out a league whose division tie was
// already settled by the wild card.
bool CLeague::ResolveEndOfSeasonTies() {
    bool added = false;
    bool wildCardSettled[2] = {false, false};
    // The first league's division count decides this for both leagues.
    const bool hasWildCards = GetConference(0).GetDivisionCount() >= 3;

    for (int league = 0; league < GetLeagueCount(); ++league) {
        const CLeagueConference& conference = GetConference(league);
        const CObjectList<CTeam> wildCards = LoadWildCardTeams(conference);
        for (int division = 0; division < conference.GetDivisionCount(); ++division) {
            CObjectList<CTeam> teams = LoadDivisionTeams(conference, division);
            ComputeStandings(teams, true);
            // A division of one team has nobody to tie with.
            if (teams.size() < 2 || teams[1]->m_gamesBehind != 0.0)
                continue;
            const CTeam& leader = *teams[0];
            const CTeam& second = *teams[1];
            // With a wild card the loser of the tie still goes on when nobody outside the division
            // leads has as many wins; a league whose teams all lead has nobody to compare with.
            const bool secondIsWildCard = wildCards.empty() || second.m_wins > wildCards.front()->m_wins;
            // Example: leader and second have 95 wins each. If the best of wildCards has 92, both
            // go on, no game is needed and the league's wild card is settled. If it also has 95,
            // the strict comparison fails and a tie-breaker is booked.
            if (secondIsWildCard && hasWildCards) {
                wildCardSettled[league] = true;
                continue;
            }
            AddTieBreakerGame(*this, leader.m_number, second.m_number);
            added = true;
        }
    }

    if (GetLeagueCount() == 2 && GetConference(0).GetDivisionCount() == 3) {
        for (int league = 0; league < 2; ++league) {
            if (wildCardSettled[league])
                continue;
            // The division standings above may have changed the places.
            const CObjectList<CTeam> wildCards = LoadWildCardTeams(GetConference(league));
            if (wildCards.size() < 2 || wildCards[1]->m_gamesBehind != 0.0)
                continue;
            AddTieBreakerGame(*this, wildCards[0]->m_number, wildCards[1]->m_number);
            added = true;
        }
    }
    return added;
}

void CLeague::StartPlayoffs() {
    // Without exactly two leagues there is no postseason: the awards are chosen and the season
    // ends here.
    if (GetLeagueCount() != 2) {
        EndSeason(*this);
        m_isPostseason = 0;
        return;
    }
    for (int league = 0; league < 2; ++league) {
        const CLeagueConference& conference = GetConference(league);
        CObjectList<CTeam>& playoffTeams = g_playoffTeams[league];
        DeleteAllObjects(playoffTeams);
        for (int division = 0; division < conference.GetDivisionCount(); ++division) {
            CObjectList<CTeam> teams = LoadDivisionTeams(conference, division);
            if (teams.empty())
                continue;
            SortByWinPct(teams);
            playoffTeams.push_back(std::move(teams.front()));
        }
        // A wild card joins only three division winners, making four teams and so two series. Two
        // division winners meet in one series, and one winner per league goes straight to the
        // final.
        if (playoffTeams.size() != 3)
            continue;
        CObjectList<CTeam> others;
        for (int number = conference.GetFirstTeam(); number >= 1 && number <= conference.GetLastTeam();
             ++number)
            if (std::unique_ptr<CTeam> team = LoadLeagueTeam(number);
                team && IsTeamNotInList(playoffTeams, *team))
                others.push_back(std::move(team));
        if (others.empty())
            continue;
        SortByWinPct(others);
        playoffTeams.push_back(std::move(others.front()));
    }
    // The round must be set before the scheduling call, which reads it to find the series length,
    // the first day and the series slots to fill.
    m_postseasonRound = 1;
    SchedulePlayoffRound();
    EmptyPlayoffTeams();
    m_isPostseason = 1;
    Save();
}

void CLeague::SchedulePlayoffRound() {
    const int round = GetPostseasonRound();
    const int bestOf = GetSeriesLength(round);
    // Index 0 becomes the team with the best record, which the pairings below rely on.
    SortByWinPct(g_playoffTeams[0]);
    SortByWinPct(g_playoffTeams[1]);
    // All slots of the round are cleared first. A first side of 0 then marks an unused series,
    // which IsPlayoffRoundFinished and the season recap skip.
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series)
        for (int side = 0; side < 2; ++side) {
            SetSeriesTeam(series, side, round, 0);
            SetSeriesWins(series, side, round, 0);
        }

    const auto number = [](const CObjectList<CTeam>& teams, std::size_t index) {
        return static_cast<int>(teams[index]->m_number);
    };
    // The second team passed is home first, so the pairings below give the better record as teamB.
    const auto schedule = [&](int series, int teamA, int teamB) {
        SchedulePlayoffSeries(*this, teamA, teamB, bestOf);
        SetSeriesTeam(series, 0, round, teamA);
        SetSeriesTeam(series, 1, round, teamB);
    };

    if (g_playoffTeams[0].size() == 1) {
        // The final: the first league's champion is home first whatever the records.
        if (!g_playoffTeams[1].empty())
            schedule(0, number(g_playoffTeams[1], 0), number(g_playoffTeams[0], 0));
        return;
    }
    // The first league's series take the lower numbers: 0 and 1 against 2 and 3 with four teams
    // each, 0 against 1 with two. StartNextPlayoffRound relies on this order to tell the leagues
    // apart. The best team meets the fourth and the second meets the third; list sizes other than
    // 2 and 4 book nothing.
    for (int league = 0; league < 2; ++league) {
        const CObjectList<CTeam>& teams = g_playoffTeams[league];
        m_playoffSchedulingScratch = static_cast<uint8_t>(teams.size());
        if (teams.size() == 2) {
            schedule(league, number(teams, 1), number(teams, 0));
        } else if (teams.size() == 4) {
            schedule(2 * league, number(teams, 3), number(teams, 0));
            schedule(2 * league + 1, number(teams, 2), number(teams, 1));
        }
    }
}

// Unused series are skipped, so a round without a single series counts as finished.
bool CLeague::IsPlayoffRoundFinished() const {
    const int round = GetPostseasonRound();
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series)
        if (GetSeriesTeam(series, 0, round) != 0 && SeriesWinner(*this, series, round) == 0)
            return false;
    return true;
}

void CLeague::StartNextPlayoffRound() {
    g_sortDescending = 1;
    const int round = GetPostseasonRound();
    CObjectList<CTeam> winners;
    // Winners are gathered in series order, which keeps the first league's ahead of the second's.
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series)
        if (const int winner = SeriesWinner(*this, series, round); winner != 0)
            if (std::unique_ptr<CTeam> team = LoadLeagueTeam(winner))
                winners.push_back(std::move(team));

    const bool roundLeft = round >= 1 && round < POSTSEASON_ROUND_MAX;
    if (winners.size() == 1) {
        m_champion = winners.front()->m_number;
        EndSeason(*this);
        g_leagueUi->FinishChallengeSeason();
    } else if ((winners.size() == 2 || winners.size() == 4) && roundLeft) {
        // With four winners the first two go to list 0 and the others to list 1, giving one series
        // per league. With two winners each list gets one team, which SchedulePlayoffRound takes
        // as the final.
        const std::size_t half = winners.size() / 2;
        for (std::size_t i = 0; i < winners.size(); ++i)
            g_playoffTeams[i < half ? 0 : 1].push_back(std::move(winners[i]));
        // The round moves on before scheduling, so the new pairings go into their own slots and
        // the finished round's results stay for the recap.
        m_postseasonRound = static_cast<uint8_t>(round + 1);
        SchedulePlayoffRound();
    } else {
        // Leagues with different division counts (or a damaged record) leave a number of
        // winners no round can pair: the season ends without a champion.
        EndSeason(*this);
    }
    EmptyPlayoffTeams();
    Save();
}

void CLeague::RecordPostseasonWin(int team) {
    if (!IsLeagueTeam(*this, team))
        return;
    const int round = GetPostseasonRound();
    for (int side = 0; side < 2; ++side)
        for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series)
            if (GetSeriesTeam(series, side, round) == team)
                SetSeriesWins(series, side, round, GetSeriesWins(series, side, round) + 1);
    // This runs after the win has been counted, so the deciding game itself triggers the
    // cancelling. Clearing the winner's games frees the opponent too, since both stand in the same
    // game record.
    for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series) {
        const bool plays = GetSeriesTeam(series, 0, round) == team || GetSeriesTeam(series, 1, round) == team;
        if (plays && SeriesWinner(*this, series, round) != 0)
            CancelSeriesGamesAhead(*this, team);
    }
    Save();
}
