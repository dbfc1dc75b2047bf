// The checks of a kill test, by hand: `league_invariants <program folder> <league folder>`
// first rolls back a step a kill left unfinished (as the program's start-up does, printing
// its message), then checks what a half-written step would break: the standings' wins and
// losses equal the games the schedule marks played, the pitchers' games started equal the
// teams' games, and no file of the league is in another year than league.dat. Prints one
// line per problem and "invariants: ok" when there is none; the exit code is 1 on a problem.
#include <cstdio>
#include <string>

#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: league_invariants <program folder> <league folder>\n");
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

    long long played = 0;
    std::vector<long long> teamGames(static_cast<std::size_t>(g_league->GetTeamCount()) + 1, 0);
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day;
        day.Load(number);
        if (day.m_year != 0 && day.m_year != g_league->m_year) {
            std::printf("schedule.dat: day %d is in %d, league.dat in %d\n", number, day.m_year, g_league->m_year);
            ++problems;
            break;
        }
        for (const CScheduledGame& game : day.m_games) {
            if (game.IsFree() || game.m_isPlayed == 0 || game.m_gameId == ALL_STAR_GAME_ID)
                continue;
            ++played;
            for (const int team : {game.GetHomeTeam(), game.GetVisitingTeam()})
                if (team >= 1 && team < static_cast<int>(teamGames.size()))
                    ++teamGames[static_cast<std::size_t>(team)];
        }
    }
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
    std::printf("games played %lld, wins %lld, starts %lld, date %d/%d/%d\n", played, wins, starts, g_league->m_month,
                g_league->m_day, g_league->m_year);
    if (problems == 0)
        std::printf("invariants: ok\n");
    return problems == 0 ? 0 : 1;
}
