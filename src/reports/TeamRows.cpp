/*
 * Builds standings rows as fixed-width text and loads a division's teams in standings order. The
 * two text helpers return strings and change no shared state, while the loader also sets the
 * global sort direction.
 */
#include "reports/TeamRows.h"

#include "common/TextColumns.h"
#include "common/TextFormat.h"
#include "common/helpers.h"
#include "league/Team.h"
#include "league/sortpredicates.h"
#include "season/Standings.h"
#include "stats/BoxScore.h"

std::string TeamLinkRow(const std::string& prefix, const CTeam& team, int targetWidth, int rowWidth) {
    std::string row = prefix + IntToString(team.m_number) + ".htm";
    PadWithBlanks(row, targetWidth);
    row += "$   " + SanitizeName(team.GetName()) + LINK_MARK;
    PadWithBlanks(row, rowWidth);
    return row;
}

std::string GamesBehindText(double gamesBehind) {
    return gamesBehind == 0.0 ? std::string("--") : FormatGamesBehind(gamesBehind);
}

CObjectList<CTeam> LoadDivisionStandings(const CLeagueConference& league, int division) {
    CObjectList<CTeam> teams = LoadDivisionTeams(league, division);
    // Not restored afterwards, so a caller that sorts descending must set it again.
    g_sortDescending = 0;
    ShellSortObjects(teams, CompareTeamsGamesBehind);
    return teams;
}
