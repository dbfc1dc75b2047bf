// The league batting, pitching and fielding reports: every team's season totals, by league
// and division, each team linked to its page. One frame; a table per report says what differs.
#include <string>
#include <vector>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "reports/LeagueReports.h"
#include "reports/TeamRows.h"

namespace {

struct CTotalsColumn {
    // Turns one statistic of a team into its text. A plain function pointer, so the lambdas in the
    // tables cannot capture anything.
    std::string (*text)(const CTeam& team);
    int width;
};

// What sets one report apart from another. The header is a finished string and is not built from
// the columns, so adding, moving or resizing a column means editing both.
struct CTotalsReport {
    // Joined directly to the league's name, which is why each one starts with a space.
    const char* titleSuffix;
    const char* divisionPrefix;
    const char* linkPrefix;
    int targetWidth;
    int rowWidth;
    const char* header;
    // The reports differ in length: eleven columns for batting and for pitching, six for fielding.
    std::vector<CTotalsColumn> columns;
};

// The value is turned into an int for printing, so it has to fit one.
std::string Count(unsigned value) { return IntToString(static_cast<int>(value)); }

// The eleven columns stand in the order of the header's labels after the name, from AVG to SLG.
// Nothing checks this: two swapped entries would print under each other's label.
const CTotalsReport BATTING = {
    " League Batting :",
    "6  ",
    "8\xA7team",
    13,
    34,
    "8  (Name             AVG  HR    R   AB    H  2B  3B  BB    K  OBP  SLG)",
    {
        {[](const CTeam& t) { return FormatDecimal(t.m_battingTotals.m_avg, 3); }, 4},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_homeRuns); }, 3},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_runs); }, 4},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_atBats); }, 4},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_hits); }, 4},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_doubles); }, 3},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_triples); }, 3},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_walks); }, 3},
        {[](const CTeam& t) { return Count(t.m_battingTotals.m_strikeouts); }, 4},
        {[](const CTeam& t) { return FormatDecimal(t.m_battingTotals.m_obp, 3); }, 4},
        {[](const CTeam& t) { return FormatDecimal(t.m_battingTotals.m_slg, 3); }, 4},
    },
};

const CTotalsReport PITCHING = {
    " League Pitching :",
    "6  ",
    "8\xA7team",
    13,
    34,
    "8  (Name             ERA   W   L  S      IP   HA    R   ER  BB    K  AVG)",
    {
        {[](const CTeam& t) { return FormatEra(t.m_pitchingTotals); }, 4},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_wins); }, 3},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_losses); }, 3},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_saves); }, 2},
        // The stored thirds as they are: never carried into the innings.
        {[](const CTeam& t) {
             // The point separates two counts and is no decimal fraction: 1450 innings and 2
             // thirds print as "1450.2".
             return Count(t.m_pitchingTotals.m_innings) + "." + Count(t.m_pitchingTotals.m_thirds);
         },
         7},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_hits); }, 4},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_runs); }, 4},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_earnedRuns); }, 4},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_walks); }, 3},
        {[](const CTeam& t) { return Count(t.m_pitchingTotals.m_strikeouts); }, 4},
        {[](const CTeam& t) { return FormatDecimal(t.m_pitchingTotals.m_avgAgainst, 3); }, 4},
    },
};

// The name part is narrower here than in the other two reports (11 and 31 against 13 and 34), and
// the header is spaced to suit, so these widths cannot be copied between the tables.
const CTotalsReport FIELDING = {
    " League Fielding :",
    "6   ",
    "\xA7team",
    11,
    31,
    "3  (Name            PCT    PO     A    TC   E  DP)",
    {
        {[](const CTeam& t) { return FormatDecimal(t.m_fieldingTotals.m_fieldingPct, 3); }, 4},
        {[](const CTeam& t) { return Count(t.m_fieldingTotals.m_putouts); }, 5},
        {[](const CTeam& t) { return Count(t.m_fieldingTotals.m_assists); }, 5},
        {[](const CTeam& t) { return Count(t.m_fieldingTotals.m_totalChances); }, 5},
        {[](const CTeam& t) { return Count(t.m_fieldingTotals.m_errors); }, 3},
        {[](const CTeam& t) { return Count(t.m_fieldingTotals.m_doublePlays); }, 3},
    },
};

// The frame shared by the three reports: for each league a title and the header, then its
// divisions with a row for each team. Whatever differs is read from the table passed in.
bool WriteTotalsReport(const CTotalsReport& report) {
    CReportText text;
    // Without a league the count is 0, so no loop runs and a report without any lines is still
    // written. The front page instead answers false in that case.
    const int leagueCount = g_league ? g_league->GetLeagueCount() : 0;
    for (int l = 0; l < leagueCount; ++l) {
        const CLeagueConference& conference = g_league->GetConference(l);
        text.Blank();
        text.Line("6  " + SanitizeName(conference.GetName()) + report.titleSuffix);
        text.Blank();
        text.Line(report.header);
        // From the last division to the first, the same order as the standings on the front page:
        // three divisions come out as 2, 1, 0.
        for (int d = conference.GetDivisionCount() - 1; d >= 0; --d) {
            // A division whose first slot is empty is listed without its name.
            if (conference.GetDivisionTeam(d, 0) != 0)
                text.Line(report.divisionPrefix + SanitizeName(conference.GetDivisionName(d)));
            // Runs whether or not the division's name was written. The list is held by the loop
            // itself and its teams are used only inside the body.
            for (const auto& team : LoadDivisionStandings(conference, d)) {
                // The row begins with the linked team name, and the columns are then appended to
                // it one by one, so their order in the table is their order on the line.
                std::string row = TeamLinkRow(report.linkPrefix, *team, report.targetWidth, report.rowWidth);
                for (const CTotalsColumn& column : report.columns)
                    AddColumn(row, column.text(*team), column.width);
                text.Line(row);
            }
        }
    }
    return WriteReportFile(text);
}

} // namespace

// The three public reports differ only in the table they pass, so a change to the frame affects
// them all.
bool WriteLeagueBattingReport() { return WriteTotalsReport(BATTING); }
bool WriteLeaguePitchingReport() { return WriteTotalsReport(PITCHING); }
bool WriteLeagueFieldingReport() { return WriteTotalsReport(FIELDING); }
