// The create league screen: its three pages as button tables, its checks and the creation
// calls of the three kinds of league.
#include "setup/CreateLeagueScreen.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/startup.h"
#include "screens/PickLists.h"
#include "setup/CareerLeague.h"
#include "setup/CustomLeague.h"
#include "setup/HistoricLeague.h"
#include "setup/ImportSettings.h"
#include "ui/MenuScreenLoop.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// Shows a form for making a new league and keeps what the user picks in the screen object. Draw
// rebuilds the whole button table for the chosen type. The menu loop hands a pressed button's code
// to HandleCommand, which changes one member or starts a creation, and the next Draw shows the new
// values. The creation methods pack the members into a request for the matching league maker and
// pass its answer through ShowResult. Only a league really made puts CMD_REDRAW into g_command,
// which ends the loop; after a refusal the form stays filled in.
constexpr int WHITE = 100;
constexpr int TITLE_COLOR = 6;
// The frame around the chosen type: red reads on the paper panel (yellow did not).
constexpr int CHOSEN_MARK_COLOR = 2;
constexpr int PANEL_ALPHA = 200;
constexpr int PANEL_LEFT = 50, PANEL_TOP = 100, PANEL_WIDTH = 920, PANEL_HEIGHT = 600;
// The middle of the panel: 50 + 920 / 2 = 510. The title, the page texts and the generate button
// are all placed from it, so it must follow any change of the panel's left or width.
constexpr int CENTRE = 510;
// The title inside its box, clear of the box's frame.
constexpr int TITLE_BOX_TOP = PANEL_TOP + 12, TITLE_BOX_HEIGHT = 44, TITLE_TOP = TITLE_BOX_TOP + 7;
// The type buttons are wide and tall enough for each big caption at the font's own size, so
// the three read at one size, clear of their frames.
constexpr int TYPE_TOP = 170, TYPE_WIDTH = 270, TYPE_HEIGHT = 40, TYPE_LEFT = 80, TYPE_STEP = 295;
constexpr int SEPARATOR_Y = 222;
constexpr int CAPTION_LEFT = 150, CAPTION_RIGHT = 450, VALUE_GAP = 20, ROW_HEIGHT = 22;
constexpr int GENERATE_LEFT = CENTRE - 90, GENERATE_TOP = 650;
constexpr int CUSTOM_LAST_YEAR = 9999;

using CScreen = CCreateLeagueScreen;

std::string YesNo(bool flag) { return flag ? "YES" : "NO"; }

// Holds edges in screen pixels, not a width and height, in the order CScreenButtons::Add is given
// them.
struct CButtonRect {
    int left, top, right, bottom;
};

// The rectangle of a setting's button whose top is given; its value is drawn to the right.
constexpr CButtonRect SettingRect(int top) { return {CAPTION_LEFT, top, CAPTION_RIGHT, top + ROW_HEIGHT}; }

// A setting of a page: its button and the value drawn beside it.
struct CSettingRow {
    CButtonRect rect;
    const char* caption;
    int code;
    // A plain function pointer, so the table lambdas may capture nothing and read the screen they
    // are given. They run again on every draw, which keeps the shown value in step with the
    // member.
    std::string (*value)(const CScreen&);
};

const CSettingRow CAREER_ROWS[] = {
    {SettingRect(300), "League Name:", CREATE_LEAGUE_NAME, [](const CScreen& s) { return s.m_leagueName; }},
    {SettingRect(335), "Challenge Mode:", CREATE_CHALLENGE_MODE,
     [](const CScreen& s) { return YesNo(s.m_isChallengeMode); }},
};

// These rows end at 320 + 22 = 342, above the division boxes that start at 360.
const CSettingRow CUSTOM_STRUCTURE_ROWS[] = {
    {SettingRect(290), "Number of Leagues:", CREATE_LEAGUE_COUNT,
     [](const CScreen& s) { return IntToString(s.m_leagueCount); }},
    {SettingRect(320), "Number of Divisions in a League:", CREATE_DIVISION_COUNT,
     [](const CScreen& s) { return IntToString(s.m_divisionsPerLeague); }},
};

// The first row starts at 510, below the division boxes (360 + 135 = 495), and the last one ends
// at 622, above the generate button at 650.
const CSettingRow CUSTOM_ROWS[] = {
    {SettingRect(510), "Players:", CREATE_PLAYERS,
     [](const CScreen& s) {
         // The texts stand in the order of EPlayers, since the mode is the index. The clamp keeps
         // the index inside the table whatever the public member holds.
         static const char* const MODES[] = {"Default Players", "Fictional Players", "NONE"};
         return std::string(MODES[std::clamp(s.m_playersMode, 0, 2)]);
     }},
    {SettingRect(540), "Record Book:", CREATE_RECORD_BOOK,
     [](const CScreen& s) { return std::string(s.m_isRecordBookBlank ? "Blank" : "Default Records"); }},
    {SettingRect(570), "League Starting Year:", CREATE_STARTING_YEAR,
     [](const CScreen& s) { return IntToString(s.m_year); }},
    {SettingRect(600), "League Name:", CREATE_LEAGUE_NAME, [](const CScreen& s) { return s.m_leagueName; }},
};

// The path is read from the current league and not from the screen, so this page needs g_league to
// be set.
const CSettingRow HISTORIC_ROWS[] = {
    {SettingRect(270), "Path to Database:", IMPORT_SETTING_PATH,
     [](const CScreen&) { return g_league->m_databasePath; }},
    {SettingRect(300), "Database Version:", IMPORT_SETTING_VERSION,
     [](const CScreen& s) { return std::string(s.m_isDatabaseVersion4 ? "4.x" : "3.x"); }},
    {SettingRect(330), "League Name:", CREATE_LEAGUE_NAME, [](const CScreen& s) { return s.m_leagueName; }},
    {SettingRect(360), "Import Year:", IMPORT_SETTING_YEAR,
     [](const CScreen& s) { return IntToString(s.m_year); }},
};
// The import settings follow the year, one row each.
constexpr int HISTORIC_SETTINGS_TOP = 390;
// Continues the spacing of the rows above. Row i ends at 390 + 30 * i + 22, so eight rows end at
// 622, and a ninth would reach 652 and run into the generate button at 650.
constexpr int HISTORIC_ROW_STEP = 30;

struct CTypeButton {
    const char* caption;
    int code;
};

// Drawn left to right in this order, at 80, 375 and 670. The codes equal the EType values 1, 2 and
// 3, which lets Draw find the chosen type by comparing a code with m_leagueType.
const CTypeButton TYPE_BUTTONS[] = {
    {"2001 Career League", CREATE_TYPE_CAREER},
    {"Custom League", CREATE_TYPE_CUSTOM},
    {"Historic League", CREATE_TYPE_HISTORIC},
};

// The division boxes of the custom page, league 1 left and league 2 right.
constexpr int BOX_TOP = 360, BOX_WIDTH = 400, BOX_HEIGHT = 135, BOX_LEFT[2] = {80, 540};

// Font, colour and alignment are set anew for each text, so no caller depends on what an earlier
// text left selected.
void Text(int x, int y, int font, int color, int alignment, const std::string& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(alignment);
    DrawScreenText(x, y, text);
}

void Value(int x, int y, const std::string& text) { Text(x, y + 3, 9, WHITE, TEXT_ALIGN_LEFT, text); }

// The button is only put in the table here and appears when Draw calls DrawAll, while the value is
// painted at once. It must therefore run inside Draw, after the panel under it has been painted.
// For a row at top 510 the button spans x 150 to 450 and the value starts at x 470, y 513.
void AddSetting(CScreenButtons& buttons, const CButtonRect& rect, const char* caption, int code,
                const std::string& value) {
    buttons.Add(rect.left, rect.top, rect.right, rect.bottom, code, false, caption);
    Value(rect.right + VALUE_GAP, rect.top, value);
}

void AddRows(CScreenButtons& buttons, const CScreen& screen, std::span<const CSettingRow> rows) {
    for (const CSettingRow& row : rows)
        AddSetting(buttons, row.rect, row.caption, row.code, row.value(screen));
}

bool ShowResult(const CCreateLeagueResult& result) {
    // The league made is the one a start after a crash opens.
    if (result.m_created)
        RememberLeagueFolder();
    // A message may come with a success as well as with a refusal; an empty one is shown as
    // nothing.
    if (!result.m_message.empty())
        g_leagueUi->ShowMessage(result.m_message, result.m_detail);
    return result.m_created;
}
} // namespace

void RunCreateLeague() {
    auto screen = std::make_unique<CCreateLeagueScreen>();
    screen->Run();
}

CCreateLeagueScreen::CCreateLeagueScreen() {
    // The bar is built before the first Draw, because Draw paints g_menuBar along with the page.
    BuildMainMenuBar();
    Draw();
}

CCreateLeagueScreen::~CCreateLeagueScreen() { m_buttons.Clear(); }

void CCreateLeagueScreen::Run() {
    // Both lambdas hold this, so the screen has to outlive the loop; RunCreateLeague keeps it
    // alive until Run returns.
    RunMenuScreenLoop(
        m_buttons, [this](int code) { HandleCommand(code); }, [this] { Draw(); });
}

void CCreateLeagueScreen::HitTestButtons() {
    // A click the menu bar took keeps the buttons out of it only when it also left a command;
    // otherwise they are tested for the same click.
    if (g_menuBar && g_menuBar->HandleClick() && g_command != CMD_NONE)
        return;
    m_buttons.HandleClick();
}

int CCreateLeagueScreen::LeagueTeams(int league) const {
    int teams = 0;
    // Counts only the divisions the page shows. A hidden division keeps its number for when it is
    // shown again: with two divisions the default 4, 4, 4 gives 8, not 12.
    for (int d = 0; d < std::clamp(m_divisionsPerLeague, 1, 3); ++d)
        teams += m_teamsPerDivision[league][d];
    return teams;
}

// ---- Commands ------------------------------------------------------------------------------

void CCreateLeagueScreen::HandleCommand(int code) {
    switch (code) {
    case CREATE_TYPE_CAREER:
        m_leagueType = CAREER;
        return;
    case CREATE_TYPE_CUSTOM:
        m_leagueType = CUSTOM;
        return;
    case CREATE_TYPE_HISTORIC:
        m_leagueType = HISTORIC;
        // Set on every press of this button, even when the historic page is already shown, so a
        // year entered before is replaced.
        m_year = CREATE_HISTORIC_YEAR;
        return;
    case CREATE_LEAGUE_NAME:
        // A league needs a name: a cancel or an empty one keeps the name it has.
        if (const std::optional<std::string> name = g_leagueUi->PromptForText("Enter new name:", "");
            name && !name->empty())
            m_leagueName = *name;
        return;
    case CREATE_GENERATE:
        CreateLeague();
        return;
    case CREATE_CHALLENGE_MODE:
        m_isChallengeMode = !m_isChallengeMode;
        return;
    case CREATE_LEAGUE_COUNT:
        m_leagueCount = m_leagueCount == 1 ? 2 : 1;
        return;
    case CREATE_DIVISION_COUNT:
        // Goes round 1, 2, 3 and back to 1: 2 % 3 + 1 = 3 and 3 % 3 + 1 = 1.
        m_divisionsPerLeague = m_divisionsPerLeague % 3 + 1;
        return;
    case CREATE_PLAYERS:
        // Goes round the EPlayers values 0, 1, 2 and back to 0.
        m_playersMode = (m_playersMode + 1) % 3;
        return;
    case CREATE_RECORD_BOOK:
        m_isRecordBookBlank = !m_isRecordBookBlank;
        return;
    case CREATE_STARTING_YEAR:
        // The league record keeps the year in 16 bits. A cancel, or a text that is no number
        // (refused), keeps the year.
        if (const std::optional<int> year = g_leagueUi->PromptForNumber("Enter starting year:", ""))
            m_year = std::clamp(*year, 1, CUSTOM_LAST_YEAR);
        return;
    case IMPORT_SETTING_YEAR:
        PromptImportYear(m_year);
        return;
    case IMPORT_SETTING_VERSION:
        m_isDatabaseVersion4 = !m_isDatabaseVersion4;
        return;
    default:
        break;
    }
    // Undoes the sum DrawCustomPage builds its codes with. Code 32 gives league 32 / 10 - 2 = 1
    // and division 32 % 10 - 1 = 1, the second division of the second league.
    const int league = code / 10 - 2;
    const int division = code % 10 - 1;
    // The range alone is not enough: 24 would give division 3 and 30 division -1, both outside the
    // array. Such codes go on to ChangeImportSetting.
    if (code >= 21 && code <= 33 && league >= 0 && league <= 1 && division >= 0 && division <= 2) {
        // A cancelled prompt keeps the number. Others are brought into 0 to 10, so 12 is stored as
        // 10; a 0 is allowed here, because CreateCustom judges the sum of a league and not each
        // division.
        if (const std::optional<int> teams = g_leagueUi->PromptForNumber("Enter number of teams:", ""))
            m_teamsPerDivision[league][division] = std::clamp(*teams, 0, CREATE_MAX_DIVISION_TEAMS);
        return;
    }
    ChangeImportSetting(code);
}

void CCreateLeagueScreen::CreateLeague() {
    bool created = false;
    switch (m_leagueType) {
    case CAREER:
        created = CreateCareer();
        break;
    case HISTORIC:
        created = CreateHistoric();
        break;
    default:
        created = CreateCustom();
        break;
    }
    // After a refusal g_command is left alone, so the loop goes on and the user can correct the
    // form.
    if (created)
        g_command = CMD_REDRAW;
}

bool CCreateLeagueScreen::CreateCareer() {
    FadeInScreen();
    CCareerLeagueRequest request;
    request.m_folderName = m_leagueName;
    request.m_leagueName = m_leagueName;
    request.m_isChallengeMode = m_isChallengeMode;
    request.m_startWithDraft = true;
    // Called by the league maker at its own moment, not here. It captures nothing and goes through
    // g_league, so it works on the league that is current when it is called.
    request.m_prepareInitialDraft = [] {
        if (g_leagueUi->AskYesNo("Start league with a draft ?", ""))
            g_league->PrepareInitialDraft();
    };
    request.m_chooseHumanTeam = [] {
        const int team = ChooseTeam("CHOOSE YOUR TEAM:");
        // Clears the code the team list ended on, so that it is not taken for a command of this
        // screen.
        g_command = CMD_NONE;
        return team;
    };
    return ShowResult(CreateCareerLeague(request));
}

bool CCreateLeagueScreen::CreateCustom() {
    // A league with an odd number of teams (or none) cannot be scheduled.
    bool even = true;
    // Stops at the first league that fails, so the message comes once. Zero needs its own test
    // because it is even: two divisions of 4 and 3 teams fail with 7, and two empty ones fail with
    // 0.
    for (int league = 0; league < m_leagueCount; ++league) {
        const int teams = LeagueTeams(league);
        if (teams % 2 != 0 || teams == 0) {
            g_leagueUi->ShowMessage("Each league has to have", "an even number of teams !");
            even = false;
            break;
        }
    }
    int total = 0;
    for (int league = 0; league < m_leagueCount; ++league)
        total += LeagueTeams(league);
    // Needed besides the limit for one division, since two leagues of three divisions with 10
    // teams each would make 60. It is tested even when a league was already refused, so the user
    // can be told of both.
    if (total > CREATE_MAX_TEAMS) {
        g_leagueUi->ShowMessage("Max. 40 teams are allowed.", " Too many teams !");
        return false;
    }
    if (!even)
        return false;
    FadeInScreen();
    CCustomLeagueRequest request;
    request.m_folderName = m_leagueName;
    request.m_leagueName = m_leagueName;
    request.m_structure.m_leagueCount = m_leagueCount;
    request.m_structure.m_divisionsPerLeague = m_divisionsPerLeague;
    // Copies all six numbers in one run, league by league, hidden divisions included; the two
    // counts above tell which of them belong to the league. Source and target must both keep the 2
    // by 3 layout.
    std::copy(&m_teamsPerDivision[0][0], &m_teamsPerDivision[0][0] + 6,
              &request.m_structure.m_teamsPerDivision[0][0]);
    request.m_players = m_playersMode == FICTIONAL_PLAYERS ? ECustomPlayers::FICTIONAL
                        : m_playersMode == NO_PLAYERS      ? ECustomPlayers::NONE
                                                           : ECustomPlayers::DEFAULT;
    request.m_defaultRecords = !m_isRecordBookBlank;
    request.m_year = m_year;
    return ShowResult(CreateCustomLeague(request));
}

bool CCreateLeagueScreen::CreateHistoric() {
    FadeInScreen();
    // The request carries only the names, the year and the version. The database path and the
    // thresholds the page shows belong to g_league and are not passed here.
    CHistoricLeagueRequest request;
    request.m_folderName = m_leagueName;
    request.m_leagueName = m_leagueName;
    request.m_year = m_year;
    request.m_isDatabaseVersion4 = m_isDatabaseVersion4;
    return ShowResult(CreateHistoricLeague(request));
}

// ---- Drawing -------------------------------------------------------------------------------

void CCreateLeagueScreen::Draw() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // Every draw adds all its buttons again, so the old ones go first; without this they would
    // pile up and those of another page would still take clicks.
    m_buttons.Clear();
    SelectPanelTile(1);
    DrawFramedPanel(PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, PANEL_ALPHA);
    DrawPanel(CENTRE - 160, TITLE_BOX_TOP, 320, TITLE_BOX_HEIGHT, PANEL_ALPHA);
    Text(CENTRE, TITLE_TOP, 2, TITLE_COLOR, TEXT_ALIGN_CENTER, "CREATE NEW LEAGUE");

    int left = TYPE_LEFT;
    for (const CTypeButton& type : TYPE_BUTTONS) {
        m_buttons.Add(left, TYPE_TOP, left + TYPE_WIDTH, TYPE_TOP + TYPE_HEIGHT, type.code, true,
                      type.caption);
        if (type.code == m_leagueType) {
            g_colorIndex = CHOSEN_MARK_COLOR;
            // Two frames, 3 and 6 pixels outside the button, make the mark. The type buttons stand
            // 295 - 270 = 25 pixels apart, so it stays clear of its neighbour.
            for (const int gap : {3, 6})
                DrawFrame(left - gap, TYPE_TOP - gap, left + TYPE_WIDTH + gap, TYPE_TOP + TYPE_HEIGHT + gap);
        }
        left += TYPE_STEP;
    }
    // Set again because the mark above leaves its own colour in this shared variable.
    g_colorIndex = 4;
    DrawLine(PANEL_LEFT + 20, SEPARATOR_Y, PANEL_LEFT + PANEL_WIDTH - 20, SEPARATOR_Y);

    if (m_leagueType == CUSTOM)
        DrawCustomPage();
    else if (m_leagueType == HISTORIC)
        DrawHistoricPage();
    else
        DrawCareerPage();
    m_buttons.Add(GENERATE_LEFT, GENERATE_TOP, GENERATE_LEFT + 180, GENERATE_TOP + 30, CREATE_GENERATE, false,
                  m_leagueType == HISTORIC ? "IMPORT LEAGUE" : "GENERATE LEAGUE");
    // Comes after the page has added its rows and the generate button, since it draws what the
    // table holds by then.
    m_buttons.DrawAll();
    if (g_menuBar)
        g_menuBar->Draw();
    // Index 0 is the career type button, as the type row is added before anything else.
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CCreateLeagueScreen::DrawCareerPage() {
    Text(CENTRE, 240, 5, WHITE, TEXT_ALIGN_CENTER,
         "Generates a standard 2001 career league with default rosters and players.");
    AddRows(m_buttons, *this, CAREER_ROWS);
}

void CCreateLeagueScreen::DrawCustomPage() {
    Text(CENTRE, 228, 5, WHITE, TEXT_ALIGN_CENTER,
         "Generates a league with a custom structure, with default or fictional players.");
    Text(CENTRE, 250, 5, WHITE, TEXT_ALIGN_CENTER,
         "A schedule needs to be generated. Use the schedule editor (league setup).");
    AddRows(m_buttons, *this, CUSTOM_STRUCTURE_ROWS);
    for (int league = 0; league < m_leagueCount; ++league) {
        const int left = BOX_LEFT[league];
        SelectPanelTile(1);
        DrawPanel(left, BOX_TOP, BOX_WIDTH, BOX_HEIGHT, PANEL_ALPHA);
        Text(left + 10, BOX_TOP + 8, 2, TITLE_COLOR, TEXT_ALIGN_LEFT,
             "League " + IntToString(league + 1) + ":");
        // Three rows start at 400, 430 and 460, and the last ends at 482, inside the box that ends
        // at 495. A fourth division would need a taller box and codes beyond the range
        // HandleCommand accepts.
        for (int d = 0; d < m_divisionsPerLeague; ++d) {
            const int top = BOX_TOP + 40 + 30 * d;
            const std::string caption = "Number of Teams in Division " + IntToString(d + 1) + ":";
            AddSetting(m_buttons, {left + 10, top, left + 300, top + ROW_HEIGHT}, caption.c_str(),
                       CREATE_DIVISION_TEAMS * (league + 2) + d + 1,
                       IntToString(m_teamsPerDivision[league][d]));
        }
    }
    AddRows(m_buttons, *this, CUSTOM_ROWS);
}

void CCreateLeagueScreen::DrawHistoricPage() {
    Text(CENTRE, 235, 5, WHITE, TEXT_ALIGN_CENTER,
         "Imports a historical league with real rosters and players, using a free database of historical "
         "statistics.");
    AddRows(m_buttons, *this, HISTORIC_ROWS);
    int top = HISTORIC_SETTINGS_TOP;
    // The rows are made from the current league at each draw, so a changed threshold shows at the
    // next one.
    for (const CImportSettingRow& row : ImportThresholdRows(*g_league)) {
        AddSetting(m_buttons, SettingRect(top), row.caption, row.code, row.value);
        top += HISTORIC_ROW_STEP;
    }
}
