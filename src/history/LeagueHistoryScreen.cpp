// The league history screen: its sections and the career leaders board.
#include "history/LeagueHistoryScreen.h"

#include "league/LeagueUi.h"
#include "platform/paths.h"
#include "reports/LeagueReports.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"

namespace {
// One entry of "Select Section" and the file of the news folder it shows; code 0 is a
// separator line.
struct CHistorySection {
    int code;
    const char* caption;
    const char* file;
};

const CHistorySection SECTIONS[] = {
    {CMD_HISTORY_LEAGUE_HISTORY, "League History", "lhistory.txt"},
    {CMD_HISTORY_NO_HITTERS, "No-Hitters", "lnohit.txt"},
    {CMD_HISTORY_THREE_HOMERS, "3+ HR/Game", "l3hr.txt"},
    {CMD_HISTORY_SIX_HITS, "6+ Hits/Game", "l6h.txt"},
    {CMD_HISTORY_FIFTEEN_STRIKEOUTS, "15+ K's/Game", "l15k.txt"},
    {CMD_HISTORY_FIFTY_HOMER_SEASONS, "50+ Homeruns Seasons", "l50hr.txt"},
    {CMD_HISTORY_TWENTY_WIN_SEASONS, "20+ Wins Seasons", "l20w.txt"},
    {0, "", nullptr},
    {CMD_HISTORY_CAREER_LEADERS, "Career Leaders Board", "report.txt"},
};

// The menu items come from SECTIONS in table order, separator included, and SectionPath searches
// the same table, so a new row there serves both.
CSectionTextScreenLook HistoryLook() {
    CSectionTextScreenLook look{"LEAGUE HISTORY", 117, 220, 820, {}, {}};
    for (const CHistorySection& section : SECTIONS)
        look.sections.push_back({section.code, section.caption});
    look.buttons = {{305, 620, 425, 645, CMD_VIEWER_PRINT, "Print"},
                    {585, 620, 705, 645, CMD_VIEWER_HTML_EXPORT, "HTML Export"},
                    {445, 655, 565, 675, CMD_CLOSE, "Close"}};
    return look;
}
} // namespace

// SectionPath can be called before the base class is built because it is static and reads only the
// constant table.
CLeagueHistoryScreen::CLeagueHistoryScreen()
    : CSectionTextScreen(HistoryLook(), SectionPath(CMD_HISTORY_LEAGUE_HISTORY)) {}

// Code 0 is turned away before its file is used: the separator's file is null, and a std::string
// must not be appended a null pointer. Code 3 gives LeaguePath("news/l3hr.txt").
std::string CLeagueHistoryScreen::SectionPath(int code) {
    for (const CHistorySection& section : SECTIONS)
        if (code != 0 && section.code == code)
            return LeaguePath(std::string("news/") + section.file);
    return {};
}

// The result tells whether the code was a section's, not whether there is text to show: a board
// that could not be written still returns true. For an unknown code the box keeps its text.
bool CLeagueHistoryScreen::ShowSection(int code) {
    const std::string path = SectionPath(code);
    if (path.empty())
        return false;
    // The board has to be written before LoadFile below, which would otherwise read the file's
    // earlier contents.
    if (code == CMD_HISTORY_CAREER_LEADERS) {
        g_leagueUi->ShowPleaseWait("Reading retired players...");
        // An older report in the file is never shown as the board.
        if (!WriteCareerLeadersReport()) {
            TextBox().Clear();
            return true;
        }
    }
    TextBox().LoadFile(path);
    return true;
}

void RunLeagueHistoryScreen() {
    CLeagueHistoryScreen screen;
    screen.Run();
}
