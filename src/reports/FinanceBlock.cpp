/*
 * Writes a team's attendance and money lines into a report text, this season's figure first and
 * last year's in parentheses. Lines that are averages go through one of two per-game helpers,
 * because the current season is divided by home games played and the last one by half the
 * schedule. Pair and Money then turn the numbers into text. The team is only read.
 */
#include "reports/FinanceBlock.h"

#include <cstdint>
#include <string>

#include "common/helpers.h"
#include "league/League.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "teamops/contracts.h"

namespace {

const std::string RULE = "3    ---------------------------------------------- ";

// This season's figure per home game played; 0 before the first home game.
int PerHomeGame(int value, const CTeam& team) {
    // Home games played are the home wins and losses together: 1,000,000 over 22 wins and 18
    // losses gives 25,000.
    const int games = team.m_homeWins + team.m_homeLosses;
    return games > 0 ? RoundToInt(static_cast<double>(value) / games) : 0;
}

// Last year's figure per scheduled home game (half the season's games); a season of no
// games gives 0 rather than a division by zero.
int PerScheduledHomeGame(int value) {
    const int seasonGames = g_league ? g_league->m_seasonGames : 0;
    // Dividing by 2.0 keeps the half game of an odd schedule: 25 games count as 12.5 at home.
    // Without a league the result is 0.
    return seasonGames > 0 ? RoundToInt(value / (seasonGames / 2.0)) : 0;
}

std::string Money(int64_t value) { return FormatThousands(ClampToInt32(value)); }

std::string Pair(int64_t now, int64_t last) { return Money(now) + " (" + Money(last) + ")"; }

} // namespace

void AppendTeamFinanceBlock(CReportText& text, const CTeam& team) {
    // Widening the first term makes the whole sum 64-bit, since the additions run from left to
    // right. Play-off revenue has its own line below and is not part of either total.
    const int64_t revenue =
        int64_t{team.m_attendanceRevenue} + team.m_broadcastRevenue + team.m_merchandisingRevenue;
    const int64_t lastRevenue =
        int64_t{team.m_lastAttendanceRevenue} + team.m_lastBroadcastRevenue + team.m_lastMerchandisingRevenue;

    text.Line("6   " + SanitizeName(team.GetName()) + " This Season (Last Year):");
    text.Line("3    Attendance            : " + Pair(team.m_attendance, team.m_lastAttendance));
    text.Line("3    Attendance/Game       : " +
              Pair(PerHomeGame(team.m_attendance, team), PerScheduledHomeGame(team.m_lastAttendance)));
    text.Line(RULE);
    text.Line("3    Attendance Revenue    : $ " +
              Pair(team.m_attendanceRevenue, team.m_lastAttendanceRevenue));
    text.Line("3    Revenue/Game          : $ " + Pair(PerHomeGame(team.m_attendanceRevenue, team),
                                                       PerScheduledHomeGame(team.m_lastAttendanceRevenue)));
    text.Line("3    Broadcast Revenue     : $ " + Pair(team.m_broadcastRevenue, team.m_lastBroadcastRevenue));
    text.Line("3    Merchandising Revenue : $ " +
              Pair(team.m_merchandisingRevenue, team.m_lastMerchandisingRevenue));
    text.Line("3    Play-Offs Revenue     : $ " + Pair(team.m_playoffRevenue, team.m_lastPlayoffRevenue));
    text.Line(RULE);
    text.Line("3    Total Revenue         : $ " + Pair(revenue, lastRevenue));
    text.Line("3    Payroll               : $ " + Pair(team.ComputePayroll(), team.m_lastPayroll));
    // This season subtracts the player expenses so far, not the payroll on the line above, so the
    // three lines need not add up: revenue of 50 million, payroll of 60 and expenses of 20 show 30
    // million here.
    text.Line("3    Total + / -           : $ " +
              Pair(revenue - team.m_playerExpenses, lastRevenue - team.m_lastPayroll));
    text.Line(RULE);
    text.Line("3    Cash                  : $ " + Money(team.m_cash));
    text.Line("3    Ticket Price          : $ " + Money(team.m_ticketPrice));
}
