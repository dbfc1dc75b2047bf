// The park, team and league pick lists, and opening another league.
#include "screens/PickLists.h"

#include <memory>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueCheck.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/PlayerRecord.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "season/Standings.h"
#include "ui/MessagePanel.h"
#include "ui/commands.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// The framed panel, its title bar and where the title stands.
struct CPickFrame {
    // Panel and bar are given as left, top, width and height, while the buttons further down are
    // added by their corners. The title's top is a screen position too, not an offset into the
    // bar: the park list's bar starts at 100 and its title at 110.
    int left, top, width, height;
    int barLeft, barTop, barWidth, barHeight;
    int titleTop;
};
constexpr CPickFrame PARK_FRAME = {150, 90, 720, 640, 160, 100, 700, 50, 110};
constexpr CPickFrame TEAM_FRAME = {210, 100, 600, 550, 220, 110, 580, 50, 120};
constexpr CPickFrame LEAGUE_FRAME = {290, 150, 440, 400, 300, 160, 420, 50, 170};
// All three frames are centred on this x: 150 + 720 / 2, 210 + 600 / 2 and 290 + 440 / 2 each give
// 510. A frame that is moved or widened off that centre needs a title position of its own.
constexpr int TITLE_CENTRE = 510;
constexpr int BUTTON_HEIGHT = 20;

constexpr int PARK_LEFT = 160;
constexpr int PARK_TOP = 170;
constexpr int PARK_WIDTH = 340;
constexpr int PARK_STEP = 22;
constexpr int PARK_COLUMN_STEP = 360;
// The 25th park of a column starts at 170 + 24 * 22 = 698 and ends at 718, still inside the panel,
// whose bottom is at 730.
constexpr int PARKS_PER_COLUMN = 25;

constexpr int TEAM_LEFT = 230;
constexpr int TEAM_TOP = 170;
constexpr int TEAM_WIDTH = 260;
constexpr int TEAM_COLUMN_STEP = 300;

constexpr int FOLDER_LEFT = 300;
constexpr int FOLDER_TOP = 220;
constexpr int FOLDER_WIDTH = 200;
constexpr int FOLDER_STEP = 25;
// The last top at which a folder button may stand. Rows run from 220 in steps of 25, so the
// twelfth stands at 495 and ends at 515, just above the Cancel button at 520; the next would be at
// 520 and opens a new column.
constexpr int FOLDER_BOTTOM = 500;
constexpr int FOLDER_COLUMN_STEP = 210;

const char* const LEAGUE_FILE = "league.dat";

// The veil, the panel and the title; the caller adds its buttons and ends the batch.
void BeginPickList(const CPickFrame& frame, const std::string& title) {
    FadeInScreen();
    BeginScreenBatch();
    SelectPanelTile(1);
    DrawFramedPanel(frame.left, frame.top, frame.width, frame.height, 200);
    SelectPanelTile(14);
    DrawPanel(frame.barLeft, frame.barTop, frame.barWidth, frame.barHeight, 200);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(TITLE_CENTRE, frame.titleTop, title);
}

void EndPickList(CScreenButtons& buttons) {
    buttons.DrawAll();
    EndScreenBatch();
    buttons.m_focusedButton = 0;
}

// A title of a column in the team list.
void DrawColumnTitle(int x, int y, const std::string& text) {
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(x, y, text);
}

// The loop every list runs. Enter only flashes a pick (it issues only a focused "Cancel").
template <class Screen> int RunPickList(Screen& screen, CScreenButtons& buttons, bool closeIsCancel) {
    // The answer travels through g_command: a pick's button carries its number as the command
    // code, and 0 means nothing was picked. Other codes are returned as they come, so a caller
    // must check the range of the answer.
    bool escaped = false;
    CScreenTurn turn;
    turn.clickTargets = {buttons.ClickTarget()};
    turn.keys = {{VK_ESCAPE, [&escaped] { escaped = true; }}};
    turn.message = EDialogMessage::Always;
    for (;;) {
        buttons.TakeTurn(turn);
        // Escape is looked at before the command word, so it wins over a code set in the same
        // turn.
        if (escaped) {
            g_command = CMD_NONE;
            return 0;
        }
        if (g_command == CMD_REDRAW) {
            screen.Draw();
            continue;
        }
        // The window's close and the program's end pick nothing, as Escape does.
        if (g_command == CMD_QUIT) {
            g_command = CMD_NONE;
            return 0;
        }
        if (g_command == CMD_NONE)
            continue;
        // Only a list with a Cancel button asks for this. The close code stays in g_command, as a
        // picked number does below, and the caller has to clear it; RunOpenLeague and the
        // exhibition's PickTeam do so right after the list.
        if (closeIsCancel && g_command == CMD_CLOSE)
            return 0;
        return g_command;
    }
}

bool EndsWithLg(const std::string& name) {
    // The length test keeps substr in range and refuses a bare ".lg"; the ending matches in either
    // case.
    return name.size() > 3 && ToUpperLatin1(name.substr(name.size() - 3)) == ".LG";
}

// While it lives, the league file readers read the other folder, and the feats they load go
// into the given record.
class CLeagueFolderSwitch {
public:
    // The caller's feats and the global ones change places: during the reading the caller's
    // pointer holds the open league's feats. Since m_feats is a reference, that pointer must
    // outlive this object.
    CLeagueFolderSwitch(const std::string& folder, std::unique_ptr<CSpecialFeats>& feats)
        : m_savedFolder(std::exchange(g_leagueFolder, folder)), m_feats(feats) {
        g_specialFeats.swap(m_feats);
    }
    // The second swap hands the loaded feats to the caller and puts the open league's back, also
    // when the reading ends in an exception.
    ~CLeagueFolderSwitch() {
        g_leagueFolder = m_savedFolder;
        g_specialFeats.swap(m_feats);
    }
    CLeagueFolderSwitch(const CLeagueFolderSwitch&) = delete;
    CLeagueFolderSwitch& operator=(const CLeagueFolderSwitch&) = delete;

private:
    std::string m_savedFolder;
    std::unique_ptr<CSpecialFeats>& m_feats;
};

} // namespace

CParkPickScreen::CParkPickScreen() { Draw(); }

void CParkPickScreen::Draw() {
    BeginPickList(PARK_FRAME, "SELECT PARK");
    m_buttons.Clear();
    const int count = ReadParkCount();
    int x = PARK_LEFT;
    int y = PARK_TOP;
    for (int number = 1; number <= count; ++number) {
        CPark park;
        park.Load(number);
        m_buttons.Add(x, y, x + PARK_WIDTH, y + BUTTON_HEIGHT, number, false, park.GetName());
        y += PARK_STEP;
        // Two columns of 25; every park after the 50th goes into the third.
        if (number == PARKS_PER_COLUMN || number == 2 * PARKS_PER_COLUMN) {
            y = PARK_TOP;
            x += PARK_COLUMN_STEP;
        }
    }
    EndPickList(m_buttons);
    // Focus is given after EndPickList, which resets the focused button. A league without parks
    // has no first button.
    if (CScreenButton* first = m_buttons.At(0))
        first->Focus();
}

int CParkPickScreen::Run() { return RunPickList(*this, m_buttons, false); }

CTeamPickScreen::CTeamPickScreen(std::string title) : m_title(std::move(title)) { Draw(); }

void CTeamPickScreen::Draw() {
    BeginPickList(TEAM_FRAME, m_title);
    m_buttons.Clear();
    int x = TEAM_LEFT;
    for (int j = 0; g_league && j < g_league->GetLeagueCount(); ++j) {
        const CLeagueConference& league = g_league->GetConference(j);
        int y = TEAM_TOP;
        DrawColumnTitle(x + TEAM_WIDTH / 2, y, league.GetName());
        bool first = true;
        // Divisions are listed from the last index to the first, so division 0 stands at the
        // bottom of its column.
        for (int d = league.GetDivisionCount() - 1; d >= 0; --d) {
            // y is moved on before each title and each team. The first division's title stands at
            // 170 + 40 - 10 = 200 and its first team at 210 + 21 = 231; with five teams the last
            // is at 315, and the next title follows at 335.
            y += first ? 40 : 30;
            first = false;
            DrawColumnTitle(x + TEAM_WIDTH / 2, y - 10, league.GetDivisionName(d));
            for (const auto& team : LoadDivisionTeams(league, d)) {
                y += 21;
                // The code is the team's own number, not its place in the list, so the order of
                // drawing does not affect the pick.
                m_buttons.Add(x, y, x + TEAM_WIDTH, y + BUTTON_HEIGHT, team->m_number, false,
                              team->GetName() + " " + team->GetNickname());
            }
        }
        x += TEAM_COLUMN_STEP;
    }
    EndPickList(m_buttons);
}

int CTeamPickScreen::Run() { return RunPickList(*this, m_buttons, false); }

CLeaguePickScreen::CLeaguePickScreen() { Draw(); }

void CLeaguePickScreen::Draw() {
    BeginPickList(LEAGUE_FRAME, "LOAD LEAGUE");
    m_buttons.Clear();
    // The folders are read again at each draw, together with the buttons, so a button's number and
    // the name list stay in step after a redraw.
    m_folderNames = ListLeagueFolders();
    int x = FOLDER_LEFT;
    int y = FOLDER_TOP;
    int command = 1;
    for (const std::string& name : m_folderNames) {
        m_buttons.Add(x, y, x + FOLDER_WIDTH, y + BUTTON_HEIGHT, command++, false, name);
        y += FOLDER_STEP;
        if (y > FOLDER_BOTTOM) {
            y = FOLDER_TOP;
            x += FOLDER_COLUMN_STEP;
        }
    }
    m_buttons.Add(410, 520, 610, 540, CMD_CLOSE, false, "Cancel");
    EndPickList(m_buttons);
}

int CLeaguePickScreen::Run() { return RunPickList(*this, m_buttons, true); }

int ChoosePark() {
    CParkPickScreen screen;
    return screen.Run();
}

int ChooseTeam(const std::string& title) {
    CTeamPickScreen screen(title);
    return screen.Run();
}

std::vector<std::string> ListLeagueFolders() {
    std::vector<std::string> folders;
    for (const std::string& name : ListFolder(g_programFolder))
        if (EndsWithLg(name) && IsSafeFileName(name) && FolderExists(ProgramPath(name)) &&
            FileExists(ProgramPath(name) + "/" + LEAGUE_FILE))
            folders.push_back(name);
    return folders;
}

void RunOpenLeague() {
    std::string folder;
    {
        // The block ends the screen before the league is opened, so the picked name is copied out
        // of its list first.
        CLeaguePickScreen screen;
        const int picked = screen.Run();
        const auto& names = screen.FolderNames();
        // Picks count from 1: the third button answers 3 and means names[2]. The test also drops 0
        // and codes that belong to no folder.
        if (picked >= 1 && picked <= static_cast<int>(names.size()))
            folder = names[static_cast<std::size_t>(picked - 1)];
    }
    g_command = CMD_NONE;
    if (!folder.empty())
        OpenLeague(folder);
}

// The new league is loaded into locals and takes the place of the open one only at the end, so
// each refusal before that returns false with the open league still in memory.
bool OpenLeague(const std::string& folder) {
    // A step a kill cut short is undone first; the check then sees the league as it was.
    std::string title;
    if (const std::string told = RecoverInterruptedStep(ProgramPath(folder), &title); !told.empty())
        ShowMessage(title, told);
    // A damaged league is named and left as it is: loading it would save the damage back.
    if (const std::string problem = CheckLeagueFolder(ProgramPath(folder)); !problem.empty()) {
        ShowMessage("Could not open league!", folder + ": " + problem);
        return false;
    }
    // A league whose folder is gone has nothing to be saved into: the other one opens.
    if (!SaveOpenLeague(true)) {
        ShowMessage("Could not open league!", folder);
        return false;
    }
    ShowPleaseWait("LOADING LEAGUE");
    RemoveLeftoverTempFiles(ProgramPath(folder));
    auto league = std::make_unique<CLeague>();
    // A league without special.dat starts with no feats.
    auto feats = std::make_unique<CSpecialFeats>();
    CPlayerList players;
    {
        // The inner block matters: the switch must end before the feats are moved into the global
        // below, because until then the local pointer holds the open league's feats.
        CLeagueFolderSwitch reading(folder, feats);
        league->Load();
        LoadAllPlayers(players, folder);
    }
    g_league = std::move(league);
    g_specialFeats = std::move(feats);
    g_leagueFolder = folder;
    // After the swap the local list holds the former league's players, which go when the function
    // returns.
    g_allPlayers.swap(players);
    RememberLeagueFolder();
    ForgetLeagueAwaitingRollback();
    return true;
}

bool SaveCurrentLeague() { return SaveOpenLeague(); }
