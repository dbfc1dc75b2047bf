// The team news and reports screen: the section table and what each section shows.
#include "teamscreens/TeamNewsScreen.h"

#include "common/helpers.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "reports/TeamReports.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"

namespace {
// One entry of "Select Section": a team log (its file name before the team number) or a
// report written at that moment into news/report.txt. Code 0 is a separator line.
struct CSection {
    int code;
    const char* caption;
    // Null in report rows and separators; SectionPath takes null to mean the shared report file.
    const char* logName;
    // Null for logs and separators. Each row with a nonzero code sets either this or logName, not
    // both.
    bool (*writeReport)(CTeam& team);
};

// Row order is the order handed to the section menu. The codes do not run in that order, so rows
// are found by code, not by index.
const CSection SECTIONS[] = {
    {CMD_SECTION_TEAM_NEWS, "Team News", "tnews", nullptr},
    {CMD_SECTION_TRANSACTIONS, "Transactions", "ttrans", nullptr},
    {CMD_SECTION_INJURY_NEWS, "Injury News", "tinj", nullptr},
    {0, "", nullptr, nullptr},
    {CMD_SECTION_ROSTER_REPORT, "Roster Report", nullptr, WriteTeamReport},
    {CMD_SECTION_RATINGS_REPORT, "Ratings Report", nullptr, WriteTeamRatingsReport},
    {CMD_SECTION_BATTING_REPORT, "Batting Report", nullptr, WriteTeamBattingReport},
    {CMD_SECTION_PITCHING_REPORT, "Pitching Report", nullptr, WriteTeamPitchingReport},
    {CMD_SECTION_FIELDING_REPORT, "Fielding Report", nullptr, WriteTeamFieldingReport},
    {0, "", nullptr, nullptr},
    {CMD_SECTION_PLAYER_DEVELOPMENT, "Player Development", "tdev", nullptr},
    {CMD_SECTION_MINOR_LEAGUE_REPORT, "Minor League Report", nullptr, WriteMinorLeagueReport},
    {CMD_SECTION_TOP_PROSPECTS, "Top Prospects Report", nullptr, WriteTopProspectsReport},
    {0, "", nullptr, nullptr},
    {CMD_SECTION_TEAM_HISTORY, "Team History", "this", nullptr},
};

const CSection* FindSection(int code) {
    // Separators carry code 0 too; without this test a lookup of 0 would return the first of them,
    // and ShowSection would accept it.
    if (code == 0)
        return nullptr;
    for (const CSection& section : SECTIONS)
        if (section.code == code)
            return &section;
    return nullptr;
}

CSectionTextScreenLook TeamNewsLook() {
    CSectionTextScreenLook look{"Team News and Reports", 115, 230, 870, {}, {}};
    for (const CSection& section : SECTIONS)
        look.sections.push_back({section.code, section.caption});
    look.buttons = {{305, 620, 425, 645, CMD_VIEWER_PRINT, "Print"},
                    {445, 620, 565, 645, CMD_VIEWER_TEXT_EXPORT, "Text Export"},
                    {585, 620, 705, 645, CMD_VIEWER_HTML_EXPORT, "HTML Export"},
                    {445, 655, 565, 675, CMD_CLOSE, "Close"}};
    return look;
}

// For "tnews" and team 12 the name passed to LeaguePath is news/tnews12.txt.
std::string TeamLogPath(const char* logName, int teamNumber) {
    return LeaguePath(std::string("news/") + logName + IntToString(teamNumber) + ".txt");
}
} // namespace

// The base is constructed before m_teamNumber and m_team, so the first path is built from the
// parameter rather than through SectionPath.
CTeamNewsScreen::CTeamNewsScreen(int teamNumber)
    : CSectionTextScreen(TeamNewsLook(), TeamLogPath("tnews", teamNumber)), m_teamNumber(teamNumber) {
    // The report writers get this object, not the caller's team.
    m_team = std::make_unique<CTeam>();
    m_team->Load(teamNumber);
    m_team->BuildOrganizationList();
}

// Defined here because deleting m_team needs the complete CTeam, which the header only declares.
CTeamNewsScreen::~CTeamNewsScreen() = default;

std::string CTeamNewsScreen::SectionPath(int code) const {
    const CSection* section = FindSection(code);
    if (section == nullptr)
        return {};
    // Every report shares this one file, so it holds a given section's text only after ShowSection
    // has run that section's writer.
    if (section->logName == nullptr)
        return LeaguePath("news/report.txt");
    return TeamLogPath(section->logName, m_teamNumber);
}

bool CTeamNewsScreen::ShowSection(int code) {
    const CSection* section = FindSection(code);
    if (section == nullptr)
        return false;
    // A report that could not be written has been reported; the box shows what the file holds.
    if (section->writeReport != nullptr)
        section->writeReport(*m_team);
    // Loaded after the writer has run; earlier, the box would show the previous report.
    TextBox().LoadFile(SectionPath(code));
    return true;
}
