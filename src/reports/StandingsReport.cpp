// The league standings report: every division's standings, the expanded standings and each
// league's wild-card table. The stored standings are printed as the last computation left
// them; only the wild-card games behind are measured here, on scratch teams never saved.
#include <string>

#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "reports/LeagueReports.h"
#include "reports/TeamRows.h"
#include "season/Standings.h"

namespace {

constexpr int TEAM_TARGET_WIDTH = 13;
constexpr int TEAM_ROW_WIDTH = 34;
const char* const STANDINGS_HEADER = "3  (Name              W   L   PCT    GB   AVG   ERA)";
const char* const EXPANDED_HEADER =
    "8  (Name              W   L   PCT  HW HL  AW AL  XW XL  1W 1L  Magic Last10 Streak)";

// The cell right-aligned in width and followed by two blanks (AddColumn gives one).
void AddWideColumn(std::string& row, const std::string& text, int width) {
    AddColumn(row, text, width);
    row += ' ';
}

// Name, won-lost record and percentage: the start of both kinds of row.
std::string RecordCells(const char* linkPrefix, const CTeam& team) {
    std::string row = TeamLinkRow(linkPrefix, team, TEAM_TARGET_WIDTH, TEAM_ROW_WIDTH);
    AddColumn(row, IntToString(team.m_wins), 3);
    AddColumn(row, IntToString(team.m_losses), 3);
    AddWideColumn(row, FormatDecimal(team.m_winPct, 3), 5);
    return row;
}

std::string StandingsRow(const CTeam& team) {
    std::string row = RecordCells("\xA7team", team);
    AddWideColumn(row, GamesBehindText(team.m_gamesBehind), 4);
    AddColumn(row, FormatDecimal(team.m_battingTotals.m_avg, 3), 4);
    AddColumn(row, FormatEra(team.m_pitchingTotals), 5);
    return row;
}

std::string ExpandedRow(const CTeam& team) {
    std::string row = RecordCells("8\xA7team", team);
    const int pairs[][2] = {{team.m_homeWins, team.m_homeLosses},
                            {team.m_awayWins, team.m_awayLosses},
                            {team.m_extraInningWins, team.m_extraInningLosses},
                            {team.m_oneRunWins, team.m_oneRunLosses}};
    for (const auto& pair : pairs) {
        AddColumn(row, IntToString(pair[0]), 2);
        AddWideColumn(row, IntToString(pair[1]), 2);
    }
    AddWideColumn(row, FormatMagicNumber(team.m_magicNumber), 5);
    AddWideColumn(row, FormatLastTen(team), 4);
    AddWideColumn(row, FormatStreak(team.m_streak), 5);
    return row;
}

// One section of division tables: a title per league, its header, then every division (last
// first) with its line, even when it has no team, and its rows.
void AddDivisionSection(CReportText& text, const CLeague& league, const char* titleSuffix, const char* header,
                        const char* divisionPrefix, std::string (*rowOf)(const CTeam&)) {
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.GetConference(l);
        text.Blank();
        text.Line("6  " + SanitizeName(conference.GetName()) + titleSuffix);
        text.Line(header);
        for (int d = conference.GetDivisionCount() - 1; d >= 0; --d) {
            text.Line(divisionPrefix + SanitizeName(conference.GetDivisionName(d)));
            for (const auto& team : LoadDivisionStandings(conference, d))
                text.Line(rowOf(*team));
        }
    }
    text.Blank();
    text.Rule();
}

// Per league, the teams that do not lead their division, measured against the best of them.
void AddWildCardSection(CReportText& text, const CLeague& league) {
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.GetConference(l);
        text.Blank();
        text.Line("6  " + SanitizeName(conference.GetName()) + " Wild Card :");
        text.Line(STANDINGS_HEADER);
        CObjectList<CTeam> teams;
        for (int d = conference.GetDivisionCount() - 1; d >= 0; --d)
            for (auto& team : LoadDivisionTeams(conference, d))
                if (team->m_divisionPlace != 1)
                    teams.push_back(std::move(team));
        // Lowest percentage as the reference; the values do not depend on it.
        g_sortDescending = 0;
        ComputeStandings(teams, false);
        for (const auto& team : teams)
            text.Line(StandingsRow(*team));
    }
}

} // namespace

bool WriteStandingsReport() {
    CReportText text;
    if (g_league) {
        const CLeague& league = *g_league;
        text.Line("2  LEAGUE " + SanitizeName(league.GetName()));
        text.Blank();
        text.Line("6  Current Date : " + WeekdayName(league.m_weekday) + ", " + IntToString(league.m_month) +
                  "/" + IntToString(league.m_day) + "/" + IntToString(league.m_year));
        text.Rule();
        AddDivisionSection(text, league, " Standings :", STANDINGS_HEADER, "6   ", StandingsRow);
        AddDivisionSection(text, league, " Expanded Standings :", EXPANDED_HEADER, "8   ", ExpandedRow);
        AddWildCardSection(text, league);
    }
    return WriteReportFile(text);
}
