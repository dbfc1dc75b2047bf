// Crediting a fielding play: errors go to the line score's errors by inning and to the
// fielder's errors of the game in every game; in the regular season putouts, assists,
// errors and double plays go to his fielding line at the position and, in a game that
// counts, to his team's season fielding totals.
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"

namespace {
// The player's line at a position and the team's totals share their counters.
template <typename Line>
void CreditFielding(Line& line, int assists, int putouts, int errors, int doublePlays) {
    AddCount(line.m_assists, assists);
    AddCount(line.m_putouts, putouts);
    AddCount(line.m_errors, errors);
    AddCount(line.m_doublePlays, doublePlays);
    AddCount(line.m_totalChances, errors + putouts + assists);
    if (line.m_totalChances != 0)
        line.m_fieldingPct = static_cast<double>(line.m_putouts + line.m_assists) / line.m_totalChances;
}
} // namespace

void CPlayerStatistics::CreditFielderEvent(CGameState& game, int position, int assists, int putouts,
                                           int errors, int doublePlays) {
    // Innings past the table's last row fold into it.
    game.m_errorsByInning[game.InningRow()][game.m_fieldingTeam] += errors;
    CPlayer* const fielder = game.GetFielder(position);
    if (fielder == nullptr)
        return;
    AddCount(fielder->m_gameErrors, errors);
    if (g_league && g_league->m_isPostseason != 0)
        return;
    CreditFielding(fielder->m_fielding[position], assists, putouts, errors, doublePlays);
    // A game that does not count leaves the team record alone: its players are reloaded
    // afterwards, but the team is saved as it stands.
    if (!game.m_nonCounting && game.m_teams[game.m_fieldingTeam] != nullptr)
        CreditFielding(game.m_teams[game.m_fieldingTeam]->m_fieldingTotals, assists, putouts, errors,
                       doublePlays);
}
