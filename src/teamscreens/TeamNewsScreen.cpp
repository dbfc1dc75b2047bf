// The team news and reports screen: the section table, drawing over the saved background and
// the loop.
#include "teamscreens/TeamNewsScreen.h"

#include "common/helpers.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "reports/TeamReports.h"
#include "ui/ScreenMenu.h"
#include "ui/TextBox.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int WINDOW_LEFT = 95;
constexpr int WINDOW_TOP = 100;
constexpr int WINDOW_WIDTH = 820;
constexpr int WINDOW_HEIGHT = 585;
// The area saved under the window, (95, 100) to (965, 685), in a surface of 1000 x 600.
constexpr int SAVED_AREA_WIDTH = 870;
constexpr int SAVED_WIDTH = 1000;
constexpr int SAVED_HEIGHT = 600;

// One entry of "Select Section": a team log (its file name before the team number) or a
// report written at that moment into news/report.txt. Code 0 is a separator line.
struct CSection {
    int code;
    const char* caption;
    const char* logName;
    bool (*writeReport)(CTeam& team);
};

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
    if (code == 0)
        return nullptr;
    for (const CSection& section : SECTIONS)
        if (section.code == code)
            return &section;
    return nullptr;
}
} // namespace

CTeamNewsScreen::CTeamNewsScreen(int teamNumber) : m_teamNumber(teamNumber) {
    m_team = std::make_unique<CTeam>();
    m_team->Load(teamNumber);
    m_team->BuildOrganizationList();
    m_savedBackground = CreateVideoSurface(SAVED_WIDTH, SAVED_HEIGHT);
    m_textBox = std::make_unique<CTextBox>(28, 105, 175, 800);
    m_textBox->LoadFile(SectionPath(CMD_SECTION_TEAM_NEWS));
    m_sectionMenuBar = std::make_unique<CScreenMenuBar>(435, 155, 585, 172);
    CScreenMenu& menu = m_sectionMenuBar->AddMenu("Select Section", 150);
    for (const CSection& section : SECTIONS)
        menu.AddItem(section.caption, section.code);
    Draw();
}

CTeamNewsScreen::~CTeamNewsScreen() {
    m_buttons.Clear();
    m_savedBackground.reset();
    m_sectionMenuBar.reset();
    m_textBox.reset();
    m_team.reset();
}

std::string CTeamNewsScreen::SectionPath(int code) const {
    const CSection* section = FindSection(code);
    if (section == nullptr)
        return {};
    if (section->logName == nullptr)
        return LeaguePath("news/report.txt");
    return LeaguePath(std::string("news/") + section->logName + IntToString(m_teamNumber) + ".txt");
}

bool CTeamNewsScreen::ShowSection(int code) {
    const CSection* section = FindSection(code);
    if (section == nullptr)
        return false;
    // A report that could not be written has been reported; the box shows what the file holds.
    if (section->writeReport != nullptr)
        section->writeReport(*m_team);
    m_textBox->LoadFile(SectionPath(code));
    return true;
}

void CTeamNewsScreen::Draw() {
    BeginScreenBatch();
    if (!m_isBackgroundSaved) {
        FadeInScreen();
        if (m_savedBackground && g_backBuffer)
            CopySurfaceRect(*g_backBuffer, WINDOW_LEFT, WINDOW_TOP, SAVED_AREA_WIDTH, WINDOW_HEIGHT,
                            *m_savedBackground, 0, 0);
        m_isBackgroundSaved = true;
    } else if (m_savedBackground && g_backBuffer) {
        // Every page goes over the same picture, so nothing of an earlier one stays.
        CopySurfaceRect(*m_savedBackground, 0, 0, SAVED_AREA_WIDTH, WINDOW_HEIGHT, *g_backBuffer, WINDOW_LEFT,
                        WINDOW_TOP);
    }
    SelectPanelTile(1);
    DrawFramedPanel(WINDOW_LEFT, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, 230);
    SelectPanelTile(14);
    DrawPanel(300, 110, 420, 42, 255);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    DrawShadowedText(510, 115, "Team News and Reports");

    m_buttons.Clear();
    m_textBox->Draw();
    m_buttons.Add(305, 620, 425, 645, CMD_VIEWER_PRINT, false, "Print");
    m_buttons.Add(445, 620, 565, 645, CMD_VIEWER_TEXT_EXPORT, false, "Text Export");
    m_buttons.Add(585, 620, 705, 645, CMD_VIEWER_HTML_EXPORT, false, "HTML Export");
    m_buttons.Add(445, 655, 565, 675, CMD_CLOSE, false, "Close");
    m_buttons.At(0)->Focus();
    m_buttons.DrawAll();
    m_sectionMenuBar->Draw();
    m_buttons.m_focusedButton = 0;
    PostDrawHook();
    EndScreenBatch();
}

void CTeamNewsScreen::HitTestButtons() {
    m_sectionMenuBar->HandleClick();
    m_textBox->HandleMouse();
    if (g_command == CMD_NONE)
        m_buttons.HandleClick();
}

void CTeamNewsScreen::HandleKey(int virtualKey) {
    if (HandleTextViewerKey(m_buttons, *m_textBox, virtualKey))
        Draw();
}

void CTeamNewsScreen::Run() {
    do {
        // A quit request of the window is dropped here: only Close and Escape leave.
        g_command = CMD_NONE;
        LoopIdleHook();
        m_sectionMenuBar->Update();
        if (PollLeftClick())
            HitTestButtons();
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            if (message.message == WM_KEYDOWN)
                HandleKey(message.key);
        }
        if (HandleTextViewerCommand(*m_textBox, g_command)) {
            Draw();
        } else if (ShowSection(g_command)) {
            g_command = CMD_NONE;
            Draw();
        }
    } while (g_command != CMD_CLOSE && !IsTerminationRequested());
    g_command = CMD_NONE;
}
