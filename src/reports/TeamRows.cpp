#include "reports/TeamRows.h"

#include "common/TextFormat.h"
#include "common/helpers.h"
#include "league/Team.h"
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
