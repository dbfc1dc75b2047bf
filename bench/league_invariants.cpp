// The checks of a kill test, by hand: `league_invariants <program folder> <league folder>`
// first rolls back a step a kill left unfinished (as the program's start-up does, printing
// its message), then checks what a half-written step would break: the standings' wins and
// losses equal the regular-season games the schedule marks played, the pitchers' games started
// equal the teams' games, and no file of the league is in another year than league.dat. Prints
// one line per problem and "invariants: ok" when there is none; the exit code is 1 on a problem.
//
// Any date will do: playoff games count neither in the standings nor in the regular season's
// lines, so the games of the series league.dat keeps (each game gives its winner one series
// win) are taken off the schedule's, and the schedule must hold every one of them on its
// postseason days. A tie-breaker game is played on a postseason day too, but before the playoffs
// and in the standings: it stays among the regular-season games.
//
// `--same-as <other program folder>` also compares the league folder with the other's one of the
// same name (a copy that quit cleanly where this one was killed): every file must hold the same,
// players compared without what is worked out again before it is read (LeagueFolderDifferences.h).
// A kill after a command's step has committed must lose nothing the clean quit would have saved.
#include <cstdio>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "testkit/LeagueFolderDifferences.h"

int main(int argc, char** argv) {
    const bool compare = argc == 5 && std::string(argv[3]) == "--same-as";
    if (argc != 3 && !compare) {
        std::fprintf(
            stderr,
            "usage: league_invariants <program folder> <league folder> [--same-as <other program folder>]\n");
        return 2;
    }
    g_programFolder = std::string(argv[1]) + "/";
    g_leagueFolder = argv[2];
    const std::string folder = ProgramPath(g_leagueFolder);
    const std::string undone = RecoverInterruptedStep(folder);
    std::printf("recovery: %s\n", undone.empty() ? "nothing to undo" : undone.c_str());
    if (const std::string problem = CheckLeagueFolder(folder); !problem.empty()) {
        std::printf("check: %s\n", problem.c_str());
        return 1;
    }
    g_league = std::make_unique<CLeague>();
    g_league->Load();
    LoadAllPlayers();
    int problems = 0;

    const std::size_t slots = static_cast<std::size_t>(g_league->GetTeamCount()) + 1;
    const auto inLeague = [slots](int team) { return team >= 1 && static_cast<std::size_t>(team) < slots; };
    // The playoff games of each team, and of the league, from the series of every round.
    std::vector<long long> playoffGames(slots, 0);
    long long playoffs = 0;
    for (int round = 1; round <= POSTSEASON_ROUND_MAX; ++round)
        for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series) {
            const int games = g_league->GetSeriesWins(series, 0, round) + g_league->GetSeriesWins(series, 1, round);
            playoffs += games;
            for (int side = 0; side < 2; ++side)
                if (const int team = g_league->GetSeriesTeam(series, side, round); inLeague(team))
                    playoffGames[static_cast<std::size_t>(team)] += games;
        }
    // A postseason that runs past December 31 moves league.dat into the next year; the
    // schedule's days stay in the season's.
    const bool pastNewYear = (g_league->m_isPostseason != 0 || g_league->m_isSeasonOver != 0) &&
                             g_league->m_dayNumber > SCHEDULE_DAYS;
    const int seasonYear = pastNewYear ? g_league->m_year - 1 : g_league->m_year;

    long long played = 0;
    long long postseasonDayGames = 0;
    std::vector<long long> teamGames(slots, 0);
    std::vector<long long> teamPostseasonDayGames(slots, 0);
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day;
        day.Load(number);
        if (day.m_year != 0 && day.m_year != seasonYear && day.m_year != g_league->m_year) {
            std::printf("schedule.dat: day %d is in %d, league.dat in %d\n", number, day.m_year, g_league->m_year);
            ++problems;
            break;
        }
        for (const CScheduledGame& game : day.m_games) {
            if (game.IsFree() || game.m_isPlayed == 0 || game.m_gameId == ALL_STAR_GAME_ID)
                continue;
            ++played;
            postseasonDayGames += day.m_isPostseasonDay != 0 ? 1 : 0;
            for (const int team : {game.GetHomeTeam(), game.GetVisitingTeam()})
                if (inLeague(team)) {
                    ++teamGames[static_cast<std::size_t>(team)];
                    if (day.m_isPostseasonDay != 0)
                        ++teamPostseasonDayGames[static_cast<std::size_t>(team)];
                }
        }
    }
    if (postseasonDayGames < playoffs) {
        std::printf("league.dat: the series hold %lld playoff games, schedule.dat %lld on postseason days\n",
                    playoffs, postseasonDayGames);
        ++problems;
    }
    for (std::size_t team = 1; team < slots; ++team) {
        if (teamPostseasonDayGames[team] < playoffGames[team]) {
            std::printf("league.dat: team %zu played %lld playoff games, schedule.dat %lld on postseason days\n",
                        team, playoffGames[team], teamPostseasonDayGames[team]);
            ++problems;
        }
        teamGames[team] -= playoffGames[team];
    }
    played -= playoffs;
    long long wins = 0;
    long long losses = 0;
    long long starts = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        wins += team.m_wins;
        losses += team.m_losses;
        if (team.m_wins + team.m_losses != teamGames[static_cast<std::size_t>(number)]) {
            std::printf("Teams.dat: %s has %d wins and %d losses, the schedule %lld games played\n",
                        team.GetName().c_str(), team.m_wins, team.m_losses, teamGames[static_cast<std::size_t>(number)]);
            ++problems;
        }
        long long teamStarts = 0;
        team.BuildOrganizationListUnscouted();
        for (const CPlayer* player : team.m_players)
            teamStarts += player->m_seasonPitching.m_gamesStarted;
        // A pitcher traded away takes his starts along: the league's sum is the strict test.
        if (teamStarts != teamGames[static_cast<std::size_t>(number)])
            std::printf("note: %s pitchers started %lld of its %lld games\n", team.GetName().c_str(), teamStarts,
                        teamGames[static_cast<std::size_t>(number)]);
    }
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            starts += player->m_seasonPitching.m_gamesStarted;
    if (wins != played || losses != played) {
        std::printf("Teams.dat: %lld wins and %lld losses, schedule.dat %lld games played\n", wins, losses, played);
        ++problems;
    }
    if (starts != 2 * played) {
        std::printf("players.dat: %lld games started, schedule.dat %lld games played (%lld starts)\n", starts,
                    played, 2 * played);
        ++problems;
    }
    std::printf("games played %lld, wins %lld, starts %lld, playoff games %lld, date %d/%d/%d\n", played, wins, starts,
                playoffs, g_league->m_month, g_league->m_day, g_league->m_year);
    if (compare) {
        const std::string other = std::string(argv[4]) + "/" + g_leagueFolder;
        const std::vector<std::string> differences =
            LeagueFolderDifferences(ReadLeagueFolderFiles(other), ReadLeagueFolderFiles(folder));
        for (const std::string& difference : differences)
            std::printf("not as the clean copy: %s\n", difference.c_str());
        problems += static_cast<int>(differences.size());
        std::printf("compared with %s: %zu differences\n", other.c_str(), differences.size());
    }
    if (problems == 0)
        std::printf("invariants: ok\n");
    return problems == 0 ? 0 : 1;
}
