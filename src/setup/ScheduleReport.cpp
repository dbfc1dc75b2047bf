// The schedule report: every slot of days 1..365 counted by team, home, away and opponent,
// written to news/schedule.txt.
#include "setup/ScheduleReport.h"

#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ReportFile.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/ScheduleFile.h"

// One pass over the days fills the counters, then the text is built from them: the total, a line
// per team, and a section of opponents per team. The tables have teams + 1 entries so that a team
// number is the index; entry 0 stays unused.
std::string ScheduleReportText(const CScheduleFile& schedule, const std::vector<std::string>& teamNames) {
    const int teams = static_cast<int>(teamNames.size());
    // Team numbers outside 1..teams (slots hold any byte) count in the total only.
    std::vector<int> games(teams + 1, 0);
    std::vector<int> home(teams + 1, 0);
    std::vector<int> away(teams + 1, 0);
    std::vector<std::vector<int>> meetings(teams + 1, std::vector<int>(teams + 1, 0));
    int total = 0;
    auto isTeam = [teams](int team) { return team >= 1 && team <= teams; };
    for (int day = 1; day <= SCHEDULE_DAYS; ++day) {
        for (const CScheduledGame& game : schedule.Day(day).m_games) {
            // A slot without a positive game id holds no game and is left out of the total as
            // well.
            if (game.m_gameId <= 0)
                continue;
            ++total;
            const int h = game.m_homeTeam;
            const int v = game.m_visitingTeam;
            if (isTeam(h)) {
                ++games[h];
                ++home[h];
            }
            if (isTeam(v)) {
                ++games[v];
                ++away[v];
            }
            // Both numbers are used as indexes, so both must be valid. With 30 teams, a game of
            // team 3 against number 99 raises games[3] but no meeting, so a team's opponents can
            // add up to less than its games.
            if (isTeam(h) && isTeam(v)) {
                ++meetings[h][v];
                ++meetings[v][h];
            }
        }
    }

    std::string text = "\n6 SCHEDULE REPORT\n\n\n6  Number of total games:\n1     " + IntToString(total) +
                       "\n\n6  Number of scheduled games by team:\n\n";
    for (int t = 1; t <= teams; ++t)
        text += "1     " + teamNames[t - 1] + ": " + IntToString(games[t]) +
                " (Home: " + IntToString(home[t]) + ", Away:" + IntToString(away[t]) + ") \n";
    text += "\n\n";
    for (int t = 1; t <= teams; ++t) {
        text += "6  " + teamNames[t - 1] + " games by opponents:\n";
        // Opponents never met are left out, and so is the team itself unless a slot pairs it with
        // itself.
        for (int o = 1; o <= teams; ++o)
            if (meetings[t][o] > 0)
                text += "1     " + teamNames[o - 1] + ": " + IntToString(meetings[t][o]) + " \n";
        text += "\n";
    }
    return text;
}

// The path is set before anything can fail, so the caller has it even when false is returned.
bool WriteScheduleReportFile(std::string& path) {
    path = LeaguePath("news/schedule.txt");
    CScheduleFile schedule;
    if (!schedule.Load()) {
        ShowSaveFailure(LeaguePath("schedule.dat"));
        return false;
    }
    // Each name read once for the whole report.
    std::vector<std::string> names;
    // Added in team order from 1, so that names[t - 1] belongs to team t; the list's size also
    // tells the report how many teams to count.
    for (int team = 1; team <= g_league->m_teamCount; ++team)
        names.push_back(GetTeamName(team));
    return WriteLeagueTextFile(path, ScheduleReportText(schedule, names));
}
