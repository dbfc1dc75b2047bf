#include "reports/WebSite.h"

#include <memory>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "reports/LeagueReports.h"
#include "reports/TeamReports.h"
#include "reports/WebPages.h"
#include "season/Standings.h"

namespace {

constexpr int SITE_FOLDER_WIDTH = 40;
// The index page, named in the closing message as it is on the disk.
constexpr const char* FRONT_PAGE = "league.htm";
constexpr int COLOR_WIDTH = 10;

// Which pages a row gives: one page, one per player, one per league, one per team.
enum class EScope { ONCE, PLAYERS, LEAGUES, TEAMS };

// One row of the site: its page name (prefix, the player id, league index or team number
// of the row's scope, suffix), the report that becomes the page or the log of the league
// folder converted as it stands ("news/" + log + number + ".txt"), and when it is written.
struct CSitePage {
    EScope scope;
    const char* prefix;
    const char* suffix;
    bool (*when)(const CLeague&);
    bool (*report)() = nullptr;
    bool (*playerReport)(const CPlayer&) = nullptr;
    bool (*leagueReport)(int) = nullptr;
    bool (*teamReport)(CTeam&) = nullptr;
    const char* log = nullptr;
};

bool Always(const CLeague&) { return true; }
bool PlayerPages(const CLeague& l) { return l.m_htmlPlayerPages != 0; }
bool LeagueReports(const CLeague& l) { return l.m_htmlIncludeLeagueReports != 0; }
bool BoxScores(const CLeague& l) { return l.m_boxScoreDays > 0; }
bool LeagueNews(const CLeague& l) { return l.m_htmlIncludeLeagueNews != 0; }
bool History(const CLeague& l) { return l.m_htmlIncludeHistory != 0; }
bool RecordBook(const CLeague& l) { return l.m_htmlIncludeRecordBook != 0; }
bool Leaders(const CLeague& l) { return l.m_htmlIncludeLeaders != 0; }
bool TeamBatting(const CLeague& l) { return l.m_htmlIncludeBattingReport != 0; }
bool TeamPitching(const CLeague& l) { return l.m_htmlIncludePitchingReport != 0; }
bool TeamFielding(const CLeague& l) { return l.m_htmlIncludeFieldingReport != 0; }
bool TeamReports(const CLeague& l) { return l.m_htmlIncludeTeamReports != 0; }
bool TeamNews(const CLeague& l) { return l.m_htmlIncludeTeamNews != 0; }
bool TeamHistory(const CLeague& l) { return l.m_htmlIncludeTeamHistory != 0; }

CSitePage Once(const char* page, bool (*when)(const CLeague&), bool (*report)()) {
    return {EScope::ONCE, page, "", when, report};
}
CSitePage LeagueLog(const char* page, bool (*when)(const CLeague&), const char* log) {
    CSitePage row{EScope::ONCE, page, "", when};
    row.log = log;
    return row;
}
CSitePage TeamPage(const char* suffix, bool (*when)(const CLeague&), bool (*report)(CTeam&)) {
    CSitePage row{EScope::TEAMS, "team", suffix, when};
    row.teamReport = report;
    return row;
}
CSitePage TeamLog(const char* prefix, bool (*when)(const CLeague&)) {
    CSitePage row{EScope::TEAMS, prefix, ".htm", when};
    row.log = prefix;
    return row;
}

// The site in the order it is written; the rows of the teams are written for one team
// after the other.
const CSitePage SITE_PAGES[] = {
    [] {
        CSitePage row{EScope::PLAYERS, "", ".htm", PlayerPages};
        row.playerReport = WritePlayerWebPage;
        return row;
    }(),
    Once(FRONT_PAGE, Always, WriteLeagueFrontPage),
    Once("news.htm", LeagueReports, WriteBreakingNewsReport),
    Once("lfin.htm", LeagueReports, WriteLeagueFinancialReport),
    Once("leagueb.htm", LeagueReports, WriteLeagueBattingReport),
    Once("leaguep.htm", LeagueReports, WriteLeaguePitchingReport),
    Once("leaguef.htm", LeagueReports, WriteLeagueFieldingReport),
    Once("standr.htm", LeagueReports, WriteStandingsReport),
    Once("next10.htm", LeagueReports, WriteUpcomingScheduleReport),
    Once("agents.htm", LeagueReports, [] { return WriteFreeAgentsReport(false); }),
    Once("rookies.htm", LeagueReports, [] { return WriteFreeAgentsReport(true); }),
    Once("pagents.htm", LeagueReports, WritePossibleFreeAgentsReport),
    Once("coaches.htm", LeagueReports, WriteAvailableCoachesReport),
    Once("box.htm", BoxScores, WriteBoxScoresPage),
    LeagueLog("lnews.htm", LeagueNews, "lnews"),
    LeagueLog("linj.htm", LeagueNews, "linj"),
    LeagueLog("ltrans.htm", LeagueNews, "ltrans"),
    LeagueLog("lhistory.htm", History, "lhistory"),
    LeagueLog("lnohit.htm", History, "lnohit"),
    LeagueLog("l3hr.htm", History, "l3hr"),
    LeagueLog("l6h.htm", History, "l6h"),
    LeagueLog("l15k.htm", History, "l15k"),
    LeagueLog("l50hr.htm", History, "l50hr"),
    LeagueLog("l20w.htm", History, "l20w"),
    Once("records.htm", RecordBook, WriteRecordBookReport),
    [] {
        CSitePage row{EScope::LEAGUES, "lead", ".htm", Leaders};
        row.leagueReport = WriteLeagueLeadersPage;
        return row;
    }(),
    Once("cleaders.htm", Always, WriteCareerLeadersReport),
    TeamPage(".htm", Always, [](CTeam& team) { return WriteTeamWebPage(team, true); }),
    TeamPage("rr.htm", Always, WriteTeamRatingsReport),
    TeamPage("b.htm", TeamBatting, WriteTeamBattingReport),
    TeamPage("f.htm", TeamFielding, WriteTeamFieldingReport),
    TeamPage("p.htm", TeamPitching, WriteTeamPitchingReport),
    TeamPage("m.htm", TeamReports, WriteMinorLeagueReport),
    TeamPage("fi.htm", TeamReports, WriteTeamFinancesReport),
    TeamPage("pr.htm", TeamReports, WriteTopProspectsReport),
    TeamPage("sa.htm", TeamReports, WriteTeamSalaryReport),
    TeamPage("co.htm", TeamReports, WriteCoachingStaffReport),
    TeamLog("tnews", TeamNews),
    TeamLog("tdev", TeamNews),
    TeamLog("this", TeamHistory),
    TeamLog("tinj", TeamNews),
    TeamLog("ttrans", TeamNews),
};

// The folder setting with a separator at its end.
std::string SiteFolderSetting(const CLeague& league) {
    std::string folder = ReadFixedField(league.m_siteFolder, SITE_FOLDER_WIDTH);
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += '\\';
    return folder;
}

std::string FolderOnDisk(const std::string& folder) {
    return !folder.empty() && folder.front() == '/' ? folder : ProgramPath(folder);
}

// Writes the pages. The reports stay in memory while the site is written (report.txt gets
// the last one at the end), and every page is put in place without waiting for the disk.
class CSiteWriter {
public:
    CSiteWriter(const std::string& folder) : m_folder(folder), m_colors(SiteColors()) {}

    // The page of the report just written; false ends the export (a writer that failed has
    // told the user; a request to end the program is told to nobody).
    bool Report(const std::string& name, bool written) {
        const std::string path = m_folder + name;
        return written && Written(path, ConvertReportTextToHtml(m_report.Text(), path, m_colors, false));
    }
    // The page of a log of the league folder as it stands.
    bool Log(const std::string& name, const std::string& log) {
        const std::string path = m_folder + name;
        return Written(path,
                       ConvertTextReportToHtml(LeaguePath("news/" + log + ".txt"), path, m_colors, false));
    }
    bool WriteLastReport() const { return m_report.WriteFile(); }

    bool Row(const CSitePage& row) {
        if (!row.when(*g_league))
            return true;
        switch (row.scope) {
        case EScope::ONCE:
            return row.log ? Log(row.prefix, row.log) : Report(row.prefix, row.report());
        case EScope::PLAYERS:
            for (const auto& player : g_allPlayers)
                if (player && player->m_isEmptySlot == 0 &&
                    !Report(row.prefix + IntToString(player->m_id) + row.suffix, row.playerReport(*player)))
                    return false;
            return true;
        case EScope::LEAGUES:
            for (int l = 0; l < g_league->GetLeagueCount(); ++l)
                if (!Report(row.prefix + IntToString(l) + row.suffix, row.leagueReport(l)))
                    return false;
            return true;
        case EScope::TEAMS:
            break;
        }
        return true;
    }

    bool TeamRow(const CSitePage& row, CTeam& team, int number) {
        if (!row.when(*g_league))
            return true;
        const std::string n = IntToString(number);
        const std::string name = row.prefix + n + row.suffix;
        return row.log ? Log(name, row.log + n) : Report(name, row.teamReport(team));
    }

private:
    bool Written(const std::string& path, bool written) {
        PumpWindowEvents();
        if (!written) {
            g_leagueUi->ShowMessage("Could not write file :", ResolvePath(path));
            return false;
        }
        // Once the system asks the program to end, the export stops after the page it wrote (the
        // site is the league's copy, written whole again by the next export): a large league's
        // pages take longer than a logout waits.
        return !IsTerminationRequested();
    }

    std::string m_folder;
    CHtmlColors m_colors;
    CKeptReport m_report;
};

bool WriteSite(const std::string& folder) {
    CSiteWriter writer(folder);
    for (const CSitePage& row : SITE_PAGES)
        if (row.scope != EScope::TEAMS && !writer.Row(row))
            return false;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        // A number without a readable team record has no pages (the front page lists no such team).
        const std::unique_ptr<CTeam> team = LoadLeagueTeam(number);
        if (!team)
            continue;
        for (const CSitePage& row : SITE_PAGES)
            if (row.scope == EScope::TEAMS && !writer.TeamRow(row, *team, number))
                return false;
    }
    return writer.WriteLastReport();
}

} // namespace

std::string SitePagePath(const std::string& page) {
    return FolderOnDisk(g_league ? SiteFolderSetting(*g_league) : std::string("\\")) + page;
}

CHtmlColors SiteColors() {
    CHtmlColors colors;
    if (!g_league)
        return colors;
    colors.background = ReadFixedField(g_league->m_htmlBackgroundColor, COLOR_WIDTH);
    colors.text = ReadFixedField(g_league->m_htmlTextColor, COLOR_WIDTH);
    colors.link = ReadFixedField(g_league->m_htmlLinkColor, COLOR_WIDTH);
    return colors;
}

void GenerateLeagueWebSite() {
    if (!g_league)
        return;
    // The setting keeps the separator, written as the export's first step. A league that
    // cannot be written refuses it and writes no page of its site: its report file, which every
    // page passes through, could not be written either.
    const std::string setting = SiteFolderSetting(*g_league);
    {
        CLeagueStep step("The last change of the export's settings was interrupted and has been undone.");
        if (step.Failed())
            return;
        CopyToFixedField(setting, g_league->m_siteFolder, SITE_FOLDER_WIDTH);
        if (!step.Commit())
            return;
    }
    const std::string folder = FolderOnDisk(setting);
    if (!FolderExists(folder)) {
        if (!g_leagueUi->AskYesNo("Couldn't find folder !", "Create it?"))
            return;
        if (!CreateFolder(folder)) {
            g_leagueUi->ShowMessage("Unable to create folder!", "");
            return;
        }
    }
    g_leagueUi->ShowPleaseWait("GENERATING REPORTS");
    if (WriteSite(folder))
        g_leagueUi->ShowMessage("Export complete !", std::string("The index file is ") + FRONT_PAGE);
}
