// league.htm: the index page of the site.
#include <string>

#include "common/TextColumns.h"
#include "common/InningRate.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/League.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "league/sortkeys.h"
#include "league/sortpredicates.h"
#include "league/texttables.h"
#include "reports/TeamRows.h"
#include "reports/WebPages.h"
#include "season/Standings.h"

namespace {

constexpr int TEAM_TARGET_WIDTH = 13;
constexpr int TEAM_ROW_WIDTH = 38;

// The columns are appended in the order of the heading line in AddStandings (W, L, PCT, GB, AVG,
// ERA). Heading and widths are kept in step by hand, so a change to one needs the same change to
// the other.
std::string StandingsRow(const CTeam& team) {
    std::string row = TeamLinkRow("\xA7team", team, TEAM_TARGET_WIDTH, TEAM_ROW_WIDTH);
    AddColumn(row, IntToString(team.m_wins), 3);
    AddColumn(row, IntToString(team.m_losses), 3);
    AddColumn(row, FormatDecimal(team.m_winPct, 3), 5);
    row += ' ';
    AddColumn(row, GamesBehindText(team.m_gamesBehind), 4);
    row += ' ';
    AddColumn(row, FormatDecimal(team.m_battingTotals.m_avg, 3), 4);
    AddColumn(row, FormatEra(team.m_pitchingTotals), 5);
    return row;
}

void AddStandings(CReportText& text, const CLeague& league) {
    // The column heading is written once for each league, not once for each division, so every
    // division of the league shares it and must use the same row layout.
    for (int l = 0; l < league.GetLeagueCount(); ++l) {
        const CLeagueConference& conference = league.GetConference(l);
        text.Blank();
        text.Line("6  " + SanitizeName(conference.GetName()) + " Standings :");
        text.Line("3  (Name                  W   L   PCT    GB   AVG  ERA)");
        // Last division first, as the league has always shown them.
        for (int d = conference.GetDivisionCount() - 1; d >= 0; --d) {
            CObjectList<CTeam> teams = LoadDivisionStandings(conference, d);
            // The division's name is written before its teams are looked at, so a division with an
            // empty list still shows its name.
            text.Line("6   " + SanitizeName(conference.GetDivisionName(d)));
            for (const auto& team : teams)
                text.Line(StandingsRow(*team));
        }
    }
}

void AddPostseason(CReportText& text, const CLeague& league) {
    // Outside the postseason the section adds nothing at all, not even a blank line. During it the
    // blank line is written first, so a league count other than two leaves just that blank line.
    if (league.m_isPostseason == 0)
        return;
    text.Blank();
    if (league.GetLeagueCount() != 2)
        return;
    text.Line("6  Playoffs :");
    // Rounds count from 1 while series and the two sides count from 0, so the three arguments of
    // GetSeriesTeam and GetSeriesWins do not share a base.
    for (int round = 1; round <= league.GetPostseasonRoundCount(); ++round) {
        text.Blank();
        text.Line("6   " + SanitizeName(league.GetRoundName(round)) + " :");
        text.Blank();
        for (int series = 0; series < POSTSEASON_SERIES_MAX; ++series) {
            // A first team of 0 marks a series slot that is not in use. The loop goes on past it
            // instead of stopping, so a filled slot after an empty one is still listed.
            const int first = league.GetSeriesTeam(series, 0, round);
            if (first == 0)
                continue;
            const int second = league.GetSeriesTeam(series, 1, round);
            // The wins of side 0 stand behind the first name and those of side 1 behind the
            // second: with 3 and 2 wins the line ends as "A (3) against B (2)".
            text.Line("1       " + SanitizeName(GetTeamName(first)) + " (" +
                      IntToString(league.GetSeriesWins(series, 0, round)) + ") against " +
                      SanitizeName(GetTeamName(second)) + " (" +
                      IntToString(league.GetSeriesWins(series, 1, round)) + ")");
        }
    }
}

// Which page links the front page writes. Each link names a page this export writes, so a
// page that the settings leave out has no link to it.
struct CFrontLink {
    // A HEADING is written as a rule and a plain line, a LINK as a line that leads to a page.
    enum EWhen { HEADING, LINK } kind;
    // Asked anew for every row each time the page is written, so a changed setting takes effect on
    // the next write.
    bool (*when)(const CLeague&);
    // Null in headings, and in the one LINK row that AddPageLinks expands into a line for each
    // league.
    const char* page;
    const char* text;
};

bool Reports(const CLeague& l) { return l.m_htmlIncludeLeagueReports != 0; }
// The rookies link needs both the league reports setting and a pending amateur draft.
bool Rookies(const CLeague& l) { return Reports(l) && l.m_isAmateurDraftPending != 0; }
// Depends on the number of days alone, not on Reports: with 3 days the link is written even when
// the reports are switched off.
bool BoxScores(const CLeague& l) { return l.m_boxScoreDays > 0; }
bool News(const CLeague& l) { return l.m_htmlIncludeLeagueNews != 0; }
// Breaking news needs two settings, unlike the other news links, which need only News.
bool BreakingNews(const CLeague& l) { return News(l) && Reports(l); }
bool History(const CLeague& l) { return l.m_htmlIncludeHistory != 0; }
bool RecordBook(const CLeague& l) { return l.m_htmlIncludeRecordBook != 0; }
bool Leaders(const CLeague& l) { return l.m_htmlIncludeLeaders != 0; }

// The leaders lines (one per league) stand where the row with no page is.
const CFrontLink FRONT_LINKS[] = {
    {CFrontLink::HEADING, Reports, nullptr, "6 AVAILABLE REPORTS :"},
    {CFrontLink::LINK, Reports, "leagueb.htm", "   League Batting"},
    {CFrontLink::LINK, Reports, "leaguep.htm", "   League Pitching"},
    {CFrontLink::LINK, Reports, "leaguef.htm", "   League Fielding"},
    {CFrontLink::LINK, Reports, "lfin.htm", "   League Financial Report"},
    {CFrontLink::LINK, Reports, "standr.htm", "   League Standings Report"},
    {CFrontLink::LINK, Reports, "agents.htm", "   Free Agents"},
    {CFrontLink::LINK, Rookies, "rookies.htm", "   Avialable Rookies"},
    {CFrontLink::LINK, Reports, "pagents.htm", "   Possible Free Agents"},
    {CFrontLink::LINK, Reports, "coaches.htm", "   Free Agent Coaches/Scouts"},
    {CFrontLink::LINK, BoxScores, "box.htm", "   BOX SCORES"},
    {CFrontLink::LINK, Reports, "next10.htm", "   UPCOMING SCHEDULE"},
    {CFrontLink::HEADING, News, nullptr, "6 LEAGUE NEWS :"},
    {CFrontLink::LINK, Leaders, nullptr, nullptr},
    {CFrontLink::LINK, BreakingNews, "news.htm", "   Breaking News"},
    {CFrontLink::LINK, News, "lnews.htm", "   General News"},
    {CFrontLink::LINK, News, "linj.htm", "   Injury News"},
    {CFrontLink::LINK, News, "ltrans.htm", "   Transactions News"},
    {CFrontLink::HEADING, History, nullptr, "6 LEAGUE HISTORY :"},
    {CFrontLink::LINK, History, "lhistory.htm", "   General History"},
    {CFrontLink::LINK, History, "l3hr.htm", "   3+ HR's in a Game"},
    {CFrontLink::LINK, History, "l6h.htm", "   6+ Hits in a Game"},
    {CFrontLink::LINK, History, "l15k.htm", "   15+ K's in a Game"},
    {CFrontLink::LINK, History, "lnohit.htm", "   No-Hitters"},
    {CFrontLink::LINK, History, "l50hr.htm", "   50+ HR's in a Season"},
    {CFrontLink::LINK, History, "l20w.htm", "   20+ Wins in a Season"},
    {CFrontLink::LINK, History, "cleaders.htm", "   Career Leaders"},
    {CFrontLink::LINK, RecordBook, "records.htm", "   Record Book"},
};

// Walks the table from top to bottom, so its order is the order on the page. Each row is judged by
// its own test and not by that of the heading above it: with history off and the record book on,
// the "Record Book" link appears without the "LEAGUE HISTORY" heading.
void AddPageLinks(CReportText& text, const CLeague& league) {
    for (const CFrontLink& link : FRONT_LINKS) {
        if (!link.when(league))
            continue;
        // The kind has to be tested before the page, because headings have a null page too and
        // would otherwise be taken for the leaders row.
        if (link.kind == CFrontLink::HEADING) {
            text.Rule();
            text.Line(link.text);
        } else if (link.page == nullptr) {
            // The same index picks the league's name and numbers its page: two leagues give links
            // to lead0.htm and lead1.htm.
            for (int l = 0; l < league.GetLeagueCount(); ++l)
                text.Line(PageLinkLine("lead" + IntToString(l) + ".htm",
                                       "   " + SanitizeName(league.GetConference(l).GetName()) +
                                           " League Leaders"));
        } else {
            text.Line(PageLinkLine(link.page, link.text));
        }
    }
}

} // namespace

// Without a league it answers false before any text is made. Otherwise the whole page is collected
// in one CReportText and handed over at the end, and the answer is that of WriteReportFile.
bool WriteLeagueFrontPage() {
    if (!g_league)
        return false;
    const CLeague& league = *g_league;
    CReportText text;
    text.Line("2  LEAGUE " + SanitizeName(league.GetName()));
    text.Blank();
    text.Line("6  Current Date : " + WeekdayName(league.m_weekday) + ", " + IntToString(league.m_month) +
              "/" + IntToString(league.m_day) + "/" + IntToString(league.m_year));
    text.Rule();
    AddStandings(text, league);
    AddPostseason(text, league);
    AddPageLinks(text, league);
    return WriteReportFile(text);
}
