// The League Setup screen: its button tables, drawing, menu and loop.
#include "setup/LeagueSetupScreen.h"

#include <algorithm>
#include <string>

#include "common/helpers.h"
#include "league/Era.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "setup/BallparkEditor.h"
#include "setup/CommissionerTools.h"
#include "setup/EraEditor.h"
#include "setup/LeagueOptions.h"
#include "setup/LeagueSetupOptions.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/ScheduleEditor.h"
#include "transactions/FindPlayerDialog.h"
#include "transactions/PlayerSearchDialog.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int BUTTON_HEIGHT = 20;
constexpr int WHITE = 100;
constexpr int TITLE_COLOR = 6;
constexpr int PANEL_ALPHA = 200;
constexpr int ROW_STEP = 25;
const char* const NOT_AVAILABLE = "This screen is not available yet.";

bool IsChallengeMode(const CLeague& league) { return league.m_isChallengeMode != 0; }
bool Always(const CLeague&) { return true; }
// A challenge league hides the finance rows even while the financial system is on.
bool FinancesShown(const CLeague& league) {
    return league.m_isFinancialSystemOn != 0 && !IsChallengeMode(league);
}
bool InternetLeague(const CLeague& league) { return league.m_isInternetLeague != 0; }
bool NotChallengeMode(const CLeague& league) { return !IsChallengeMode(league); }

std::string Enabled(uint8_t option) { return option != 0 ? "ENABLED" : "DISABLED"; }

std::string FrequencyWord(int step) {
    static const char* const WORDS[] = {"VERY LOW", "LOW", "NORMAL", "HIGH", "VERY HIGH"};
    // A value outside 1..5 shows no word instead of reading past the table; 3 gives "NORMAL".
    return step >= 1 && step <= 5 ? WORDS[step - 1] : "";
}

// ---- The tables ----------------------------------------------------------------------------

struct CPanel {
    int left, top, width, height;
    const char* title;
};

// Only the frame and the title come from here. The buttons and values inside have screen
// coordinates of their own, so moving a panel leaves its contents behind.
const CPanel PANELS[] = {
    {20, 60, 300, 340, "League Options:"},
    {360, 60, 300, 340, "League Totals / Era:"},
    {700, 60, 300, 340, "Other Options:"},
    {20, 420, 980, 330, "League(s) / Names:"},
};

// A button of a fixed place with the value shown beside it.
struct COptionRow {
    int top;
    const char* caption;
    int code;
    // Called on every draw with the current league, so the text is never stored. The lambdas below
    // capture nothing and so convert to this plain pointer.
    std::string (*value)(const CLeague&);
};

// The uneven tops group related options. Two tops need at least BUTTON_HEIGHT between them; the
// closest here are 25 apart.
const COptionRow OPTION_ROWS[] = {
    {110, "League Mode:", SETUP_LEAGUE_MODE,
     [](const CLeague& l) { return std::string(l.m_isReplayMode != 0 ? "REPLAY" : "CAREER"); }},
    {160, "Internet League Mode:", SETUP_INTERNET_LEAGUE,
     [](const CLeague& l) { return Enabled(l.m_isInternetLeague); }},
    {190, "Financial System:", SETUP_FINANCIAL_SYSTEM,
     [](const CLeague& l) { return Enabled(l.m_isFinancialSystemOn); }},
    {220, "Coaches/Scouts System:", SETUP_COACH_SYSTEM,
     [](const CLeague& l) { return Enabled(l.m_isCoachSystemOn); }},
    {250, "Simulate Minors:", SETUP_SIMULATE_MINORS,
     [](const CLeague& l) { return Enabled(l.m_simulateMinors); }},
    {285, "Computer Trades:", SETUP_COMPUTER_TRADES,
     [](const CLeague& l) { return Enabled(l.ComputerTradesOn()); }},
    {310, "Trading Frequency:", SETUP_TRADE_FREQUENCY,
     [](const CLeague& l) { return FrequencyWord(l.m_tradeFrequency); }},
    {345, "Injuries:", SETUP_INJURIES, [](const CLeague& l) { return Enabled(l.InjuriesEnabled()); }},
    {370, "Injury Frequency:", SETUP_INJURY_FREQUENCY,
     [](const CLeague& l) { return FrequencyWord(l.m_injuryFrequency); }},
};

// Holds what the screen shows of a total. The prompt for the same code is in the option commands'
// own table, so both tables have to keep the same order.
struct CTotalRow {
    const char* caption;
    int32_t CLeagueRecord::*total;
};

// Codes 20.. in order.
const CTotalRow TOTAL_ROWS[] = {
    {"At Bats:", &CLeagueRecord::m_totalAtBats},    {"Hits:", &CLeagueRecord::m_totalHits},
    {"Doubles:", &CLeagueRecord::m_totalDoubles},   {"Triples:", &CLeagueRecord::m_totalTriples},
    {"Homeruns:", &CLeagueRecord::m_totalHomeRuns}, {"BB:", &CLeagueRecord::m_totalWalks},
    {"HBP:", &CLeagueRecord::m_totalHitByPitch},    {"Strikeouts:", &CLeagueRecord::m_totalStrikeouts},
};

// Panel 3 flows down: each row shown takes its gap to the next.
struct CToolRow {
    const char* caption;
    int code;
    int width;
    // Counted from the top of this row to the top of the next one shown, so with a button height
    // of 20 a gap of 21 leaves one pixel free.
    int gapAfter;
    bool (*shown)(const CLeague&);
};

// With the finance rows hidden, the next row shown after the minor-league one starts at 110 + 21 +
// 30 + 30 = 191. With them shown, "Adjust Team Markets" takes 191 and the row after the cash
// maximum starts at 242. With every row shown the last button is at 343..363, inside the panel,
// which ends at 400.
const CToolRow TOOL_ROWS[] = {
    {"Find Player by Name", SETUP_FIND_PLAYER, 280, 21, Always},
    {"Find Player by Ratings", SETUP_SEARCH_PLAYERS, 280, 30, Always},
    {"Fill up all Minor League Teams", SETUP_FILL_MINOR_LEAGUES, 280, 30, Always},
    {"Adjust Team Markets", SETUP_ADJUST_MARKETS, 280, 21, FinancesShown},
    {"Team Cash Maximum:", SETUP_TEAM_CASH_MAXIMUM, 180, 30, FinancesShown},
    {"Enter New Commissioner Password", SETUP_COMMISSIONER_PASSWORD, 280, 30, InternetLeague},
    {"Set all Teams to HUMAN", SETUP_ALL_TEAMS_HUMAN, 280, 21, NotChallengeMode},
    {"Set all Teams to CPU", SETUP_ALL_TEAMS_CPU, 280, 25, NotChallengeMode},
    {"Erase all career stats", SETUP_ERASE_CAREER_STATS, 280, 25, Always},
    {"Set all Scouts to 'Average'", SETUP_SCOUTS_TO_AVERAGE, 280, 0, Always},
};

struct CAwardRow {
    const char* caption;
    int code;
    // A member function pointer, called on the current league in DrawNamesPanel.
    std::string (CLeague::*name)() const;
};

const CAwardRow AWARD_ROWS[] = {
    {"Batter Award Name:", SETUP_BATTER_AWARD, &CLeague::GetBatterAwardName},
    {"Pitcher Award Name:", SETUP_PITCHER_AWARD, &CLeague::GetPitcherAwardName},
    {"Rookie Award Name:", SETUP_ROOKIE_AWARD, &CLeague::GetRookieAwardName},
};

// The Hall of Fame values as buttons over the gaps of the two sentences.
struct CHallOfFameButton {
    int code;
    int left;
    int width;
    int top;
    std::string (*caption)(const CLeague&);
};

// Buttons and text pieces share these two tops. DrawHallOfFame finds the buttons of a piece by
// comparing tops, so both tables have to use the same constant for the same sentence.
constexpr int BATTER_LINE = 678;
constexpr int PITCHER_LINE = 703;

// Each button fills a gap between two text pieces: the first spans 502..542, and "Hits or" starts
// at 547. The average is shown with three decimals, the ERA with two.
const CHallOfFameButton HALL_OF_FAME_BUTTONS[] = {
    {SETUP_HOF_BATTER_HITS, 502, 40, BATTER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofBatterHits); }},
    {SETUP_HOF_BATTER_HOME_RUNS, 587, 30, BATTER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofBatterHomeRuns); }},
    {SETUP_HOF_BATTER_HITS_WITH_AVG, 702, 40, BATTER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofBatterHitsWithAvg); }},
    {SETUP_HOF_BATTER_AVG, 817, 40, BATTER_LINE,
     [](const CLeague& l) { return FormatDecimal(l.m_hofBatterAvg, 3); }},
    {SETUP_HOF_PITCHER_WINS, 512, 30, PITCHER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofPitcherWins); }},
    {SETUP_HOF_PITCHER_SAVES, 597, 30, PITCHER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofPitcherSaves); }},
    {SETUP_HOF_PITCHER_WINS_WITH_ERA, 687, 30, PITCHER_LINE,
     [](const CLeague& l) { return IntToString(l.m_hofPitcherWinsWithEra); }},
    {SETUP_HOF_PITCHER_ERA, 802, 40, PITCHER_LINE,
     [](const CLeague& l) { return FormatDecimal(l.m_hofPitcherEra, 2); }},
};

// "Batter: 3000 Hits or 500 Homeruns or 2500 Hits with an .300 AVG or higher." and the
// pitcher's sentence, around the buttons above.
struct CHallOfFameText {
    int left;
    int top;
    const char* text;
};

const CHallOfFameText HALL_OF_FAME_TEXTS[] = {
    {460, BATTER_LINE, "Batter:"},        {547, BATTER_LINE, "Hits or"},
    {622, BATTER_LINE, "Homeruns  or"},   {747, BATTER_LINE, "Hits with an"},
    {862, BATTER_LINE, "AVG or higher."}, {460, PITCHER_LINE, "Pitcher:"},
    {547, PITCHER_LINE, "Wins or"},       {632, PITCHER_LINE, "Saves or"},
    {722, PITCHER_LINE, "Wins with an"},  {847, PITCHER_LINE, "ERA or lower."},
};

// The "League Setup" menu; an empty text with code 0 is a separator.
struct CMenuRow {
    const char* text;
    int code;
};

// The CMD_ codes lead to editors, by way of SCREEN_ROWS or, for the free agents, a callback. The
// SETUP_ codes here go on to the command functions at the end of HandleCommand.
const CMenuRow MENU_ROWS[] = {
    {"Edit League Structure", CMD_EDIT_LEAGUE_STRUCTURE},
    {"Edit Schedule", CMD_EDIT_SCHEDULE},
    {"Edit Ballpark", CMD_EDIT_BALLPARK},
    {"", 0},
    {"RESET League", SETUP_RESET_LEAGUE},
    {"Run Computer Manager", SETUP_RUN_COMPUTER_MANAGER},
    {"Reset Injuries & Fatigue", SETUP_RESET_INJURIES},
    {"", 0},
    {"Reset,Release All,Draft", SETUP_RESET_FOR_DRAFT},
    {"Edit Free Agents", CMD_EDIT_FREE_AGENTS},
};

// Screens opened from League Setup that come with later work: until one is given here, its
// entry says it is not available yet and League Setup stays.
struct CScreenRow {
    int code;
    const char* caption;
    // May be null; HandleCommand tests it before the call and shows the caption with the message
    // instead.
    void (*run)();
    // An editor of the menu ends League Setup with the code it ended with; the others
    // return to it.
    bool leavesWithItsCode;
};

// "Edit Free Agents" has no row: it runs through g_mainScreenTargets, and HandleCommand deals with
// it before looking here.
const CScreenRow SCREEN_ROWS[] = {
    {CMD_EDIT_LEAGUE_STRUCTURE, "Edit League Structure", RunLeagueStructureEditor, true},
    {CMD_EDIT_SCHEDULE, "Edit Schedule", RunScheduleEditor, true},
    {CMD_EDIT_BALLPARK, "Edit Ballpark", RunBallparkEditor, true},
    {SETUP_FIND_PLAYER, "Find Player by Name", RunFindPlayerDialog, false},
    {SETUP_SEARCH_PLAYERS, "Find Player by Ratings", RunPlayerSearchDialog, false},
    {SETUP_EDIT_ERA, "Edit Era", RunEraEditor, false},
};

// Null means that the code opens no screen, and HandleCommand then tries it as a command. A found
// row is part of the static table, so the pointer stays valid.
const CScreenRow* FindScreenRow(int code) {
    for (const CScreenRow& row : SCREEN_ROWS)
        if (row.code == code)
            return &row;
    return nullptr;
}

// ---- Drawing helpers -----------------------------------------------------------------------

void Value(int x, int y, int font, const std::string& text) {
    // Font, colour and alignment carry over from one drawing call to the next (DrawTotalsPanel
    // switches to centred text, for one), so each value sets all three itself.
    SelectFontIndex(font);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x, y, text);
}

// The team cash maximum beside its button: in the values' font where it fits inside the
// panel's frame, else in the smaller one (a capped maximum has ten digits).
void CashValue(int y, const std::string& text) {
    constexpr int LEFT = 900;
    constexpr int RIGHT = 996; // the frame of "Other Options:" is at 998..999
    // ScreenTextWidth is given no font, so the one to be measured has to be selected first. There
    // are 996 - 900 = 96 pixels to fit into.
    SelectFontIndex(9);
    Value(LEFT, y, ScreenTextWidth(text) <= RIGHT - LEFT ? 9 : 1, text);
}

} // namespace

void RunLeagueSetup() {
    CLeagueSetupScreen screen;
    screen.Run();
}

CLeagueSetupScreen::~CLeagueSetupScreen() {
    // Runs however Run ends. The bar built next no longer has the "League Setup" menu that
    // BuildMenu added, whose codes mean nothing outside this screen.
    m_buttons.Clear();
    BuildMainMenuBar();
}

// True for the codes that end the screen: close, quit, 2000..2029 and the hundred codes from
// CMD_SELECT_TEAM_BASE. Run returns with such a code still in g_command, so the caller can act on
// it.
bool CLeagueSetupScreen::IsLeavingCode(int code) {
    return code == CMD_CLOSE || code == CMD_QUIT || (code >= 2000 && code <= 2029) ||
           (code >= CMD_SELECT_TEAM_BASE && code <= CMD_SELECT_TEAM_BASE + 99);
}

void CLeagueSetupScreen::BuildMenu() {
    // Starting from a newly built main bar keeps a repeated call, as after an editor, from adding
    // the "League Setup" menu twice.
    BuildMainMenuBar();
    // In a challenge league the bar stays without this menu, so its editors and resets are not
    // offered there.
    if (!g_menuBar || IsChallengeMode(*g_league))
        return;
    CScreenMenu& menu = g_menuBar->AddMenu("League Setup", 150);
    for (const CMenuRow& row : MENU_ROWS)
        menu.AddItem(row.text, row.code);
}

void CLeagueSetupScreen::Run() {
    // Comes before Draw, which paints the menu bar as well.
    BuildMenu();
    Draw();
    CScreenTurn turn;
    // Takes the address of g_menuBar and not the bar itself, so a bar built anew while the loop
    // runs is the one the turn works with.
    turn.bars = {&g_menuBar};
    turn.clickTargets = {MenuBarTarget(g_menuBar), m_buttons.ClickTarget()};
    // A code left from before the screen opened must not be taken for a command of this screen.
    g_command = CMD_NONE;
    for (;;) {
        // A code of the menus handed back by an editor is kept for the end test.
        if (g_command < 2001 || g_command > 2199)
            m_buttons.TakeTurn(turn);
        // A leaving code is not handled here; it falls through to the test at the end of the loop.
        if (g_command != CMD_NONE && !IsLeavingCode(g_command))
            HandleCommand(g_command);
        // Tested after the command, because the request can arrive while a dialog or an editor is
        // running. It replaces whatever code is pending.
        if (IsTerminationRequested())
            g_command = CMD_QUIT;
        if (IsLeavingCode(g_command))
            return;
    }
}

void CLeagueSetupScreen::FinishCommand() {
    // The finished command is cleared before the redraw, so it is no longer pending when the loop
    // goes on.
    g_command = CMD_NONE;
    Draw();
    // What the command's committed step tells, over the screen as it now is.
    RunAfterCommits();
}

void CLeagueSetupScreen::ReturnFromEditor() {
    // The editors rebuild the main bar and end on a code that ends League Setup too; should one
    // come back with another, the screen takes over again with its own menu.
    if (IsLeavingCode(g_command))
        return;
    // The bar the editor left has no "League Setup" menu, so it is put back before FinishCommand
    // draws the screen.
    BuildMenu();
    FinishCommand();
}

void CLeagueSetupScreen::HandleCommand(int code) {
    // The first match wins: the free-agent editor, then the screens of SCREEN_ROWS, then the
    // option and commissioner commands.
    if (code == CMD_EDIT_FREE_AGENTS) {
        // The callback may be unset; the message is then shown and League Setup stays open.
        if (g_mainScreenTargets.freeAgentPool) {
            g_mainScreenTargets.freeAgentPool();
            ReturnFromEditor();
            return;
        }
        g_leagueUi->ShowMessage("Edit Free Agents", NOT_AVAILABLE);
        FinishCommand();
        return;
    }
    if (const CScreenRow* row = FindScreenRow(code)) {
        if (row->run == nullptr) {
            g_leagueUi->ShowMessage(row->caption, NOT_AVAILABLE);
        } else {
            row->run();
            // The code such an editor ended with has to survive in g_command. FinishCommand would
            // clear it, so ReturnFromEditor looks at it first.
            if (row->leavesWithItsCode) {
                ReturnFromEditor();
                return;
            }
            if (code == SETUP_EDIT_ERA) {
                // The era's rotation size given to every team: one step of the league.
                CLeagueStep step("The last change of the era was interrupted and has been undone.");
                // The editor may have changed the typical rotation of the era in use. Teams that
                // already have that size are not written again.
                if (!step.Failed())
                    ApplyEraRotationSize();
            }
        }
        FinishCommand();
        return;
    }
    // An option's saves are one step, opened once its questions are answered. It ends before
    // the screen is drawn: an option that could not be written is undone whole, and the screen
    // shows the league as read again.
    const bool handled =
        RunLeagueOptionCommand(code) || RunCommissionerCommand(code, [] { BuildMainMenuBar(); });
    // The commissioner commands are tried only when RunLeagueOptionCommand returned false, since
    // || stops at the first true. A cancelled option counts as handled and is redrawn too, which
    // clears away its dialog.
    if (handled)
        FinishCommand();
}

// ---- Drawing -------------------------------------------------------------------------------

void CLeagueSetupScreen::Draw() {
    // Paints the whole screen and rebuilds the button list in the same pass. The panel methods add
    // their buttons and draw the texts; DrawAll then paints the buttons. Everything is redone
    // after each command, because the rows shown and their values depend on the league.
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1023, 767, 1000);
    // Without this, every redraw would add a second set of buttons to the list.
    m_buttons.Clear();
    // Selected on every draw, since DrawHallOfFame leaves tile 14 selected.
    SelectPanelTile(1);
    for (const CPanel& panel : PANELS) {
        DrawPanel(panel.left, panel.top, panel.width, panel.height, PANEL_ALPHA);
        SelectFontIndex(2);
        SetTextColorIndex(TITLE_COLOR);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawShadowedText(panel.left + 10, panel.top + 10, panel.title);
    }
    DrawOptionsPanel();
    DrawTotalsPanel();
    DrawOtherOptionsPanel();
    DrawNamesPanel();
    DrawHallOfFame();
    m_buttons.DrawAll();
    // Drawn last, so that the bar lies over the panels and buttons.
    if (g_menuBar)
        g_menuBar->Draw();
    m_buttons.m_focusedButton = 0;
    EndScreenBatch();
}

void CLeagueSetupScreen::DrawOptionsPanel() {
    for (const COptionRow& row : OPTION_ROWS) {
        // Wide enough for "Coaches/Scouts System:" in the buttons' font.
        m_buttons.Add(30, row.top, 188, row.top + BUTTON_HEIGHT, row.code, false, row.caption);
        // Starts 12 pixels right of the button, which ends at 188; the 2 added to the top lowers
        // the text inside the button's height.
        Value(200, row.top + 2, 9, row.value(*g_league));
    }
}

void CLeagueSetupScreen::DrawTotalsPanel() {
    const CLeague& league = *g_league;
    int top = 110;
    // Counts up with the rows of TOTAL_ROWS, so the first button gets 20 and the eighth 27,
    // SETUP_TOTAL_STRIKEOUTS.
    int code = SETUP_TOTAL_AT_BATS;
    for (const CTotalRow& row : TOTAL_ROWS) {
        m_buttons.Add(370, top, 520, top + BUTTON_HEIGHT, code++, false, row.caption);
        Value(540, top + 2, 9, IntToString(league.*row.total));
        top += ROW_STEP;
    }
    // The eight rows above start at 110 and step by 25, so the last is at 285..305. A ninth would
    // begin at 310 and run into this button.
    m_buttons.Add(370, 315, 650, 315 + BUTTON_HEIGHT, SETUP_RECALCULATE_TOTALS, false, "Recalculate Totals");
    SelectFontIndex(9);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    // A league without an era object gets an empty line here.
    DrawScreenText(510, 345, league.m_era ? league.m_era->GetName() : std::string());
    m_buttons.Add(370, 365, 500, 365 + BUTTON_HEIGHT, SETUP_CHANGE_ERA, false, "Change Era");
    m_buttons.Add(520, 365, 650, 365 + BUTTON_HEIGHT, SETUP_EDIT_ERA, false, "Edit Era");
}

void CLeagueSetupScreen::DrawOtherOptionsPanel() {
    const CLeague& league = *g_league;
    int top = 110;
    for (const CToolRow& row : TOOL_ROWS) {
        // A hidden row adds no gap either, so the rows below it move up.
        if (!row.shown(league))
            continue;
        m_buttons.Add(710, top, 710 + row.width, top + BUTTON_HEIGHT, row.code, false, row.caption);
        // The one row with a value beside it, hence its width of 180: the button ends at 890 and
        // the amount starts at 900.
        if (row.code == SETUP_TEAM_CASH_MAXIMUM)
            CashValue(top + 2, "$" + FormatThousands(league.m_teamCashMaximum));
        top += row.gapAfter;
    }
}

void CLeagueSetupScreen::DrawNamesPanel() {
    const CLeague& league = *g_league;
    const int leagues = league.GetLeagueCount();
    for (int i = 0; i < leagues; ++i) {
        const CLeagueConference& conference = league.GetConference(i);
        // Each league takes a column of 280 pixels: the first starts at 30, the second at 310. The
        // play-off rounds use the next free column, at 590 after two leagues or 310 after one.
        const int x = 30 + 280 * i;
        // The codes in the calls below are those of the first league. For the second, 100 is
        // added, so its abbreviation becomes 202, which the option command splits up again.
        const int codeBase = 100 * i;
        const std::string number = IntToString(i + 1);
        int top = 470;
        // Captures top by reference: each call places one button with its value and moves down by
        // ROW_STEP for the next.
        auto row = [&](int code, const std::string& caption, const std::string& value) {
            m_buttons.Add(x, top, x + 130, top + BUTTON_HEIGHT, codeBase + code, false, caption);
            Value(x + 140, top + 2, 5, value);
            top += ROW_STEP;
        };
        row(SETUP_LEAGUE_NAME, "League " + number + " Name:", conference.GetName());
        row(SETUP_LEAGUE_ABBREVIATION, "League " + number + " Abbr.:", conference.GetAbbreviation());
        row(SETUP_DESIGNATED_HITTER, "Designated Hitter:", conference.m_designatedHitter != 0 ? "YES" : "NO");
        // The divisions follow the three rows above, from 545 on. Four of them end at 640; a fifth
        // in the first column would run into the award buttons, which start at 650.
        for (int d = 0; d < conference.GetDivisionCount(); ++d)
            row(SETUP_DIVISION_NAME + d,
                "Division " + IntToString(d + 1) + " Name:", conference.GetDivisionName(d));
    }
    const int x = 30 + 280 * leagues;
    for (int r = 0; r < league.GetPostseasonRoundCount(); ++r) {
        const int top = 470 + ROW_STEP * r;
        m_buttons.Add(x, top, x + 160, top + BUTTON_HEIGHT, SETUP_ROUND_NAME + r, false,
                      "Play-Off Round " + IntToString(r + 1) + " Name:");
        // GetRoundName counts the rounds from 1, while the button's code counts them from 0.
        Value(x + 170, top + 2, 5, league.GetRoundName(r + 1));
    }
    int top = 650;
    for (const CAwardRow& row : AWARD_ROWS) {
        m_buttons.Add(30, top, 180, top + BUTTON_HEIGHT, row.code, false, row.caption);
        Value(190, top + 2, 5, (league.*row.name)());
        top += ROW_STEP;
    }
}

void CLeagueSetupScreen::DrawHallOfFame() {
    SelectPanelTile(14);
    DrawTranslucentPanel(450, 640, 530, 90, 100);
    // The right limit, 976, for a piece with no button after it on its line.
    constexpr int PANEL_RIGHT_OF_SENTENCES = 450 + 530 - 4;
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(6);
    DrawScreenText(460, 650, "Player enters Hall of Fame with:");
    SelectFontIndex(1);
    // The sentences in pieces between the value buttons: no font width can run under them.
    // A piece too long for its gap is drawn smaller, clear of the button after it.
    for (const CHallOfFameText& piece : HALL_OF_FAME_TEXTS) {
        // Becomes the left edge of the nearest button to the right on the same line. For "Hits or"
        // at 547 the buttons at 587, 702 and 817 qualify, and 587 is kept.
        int gapEnd = PANEL_RIGHT_OF_SENTENCES;
        for (const CHallOfFameButton& button : HALL_OF_FAME_BUTTONS)
            if (button.top == piece.top && button.left > piece.left)
                gapEnd = std::min(gapEnd, button.left);
        // Keeps 3 pixels clear of the button: 587 - 547 - 3 leaves 37 for "Hits or".
        SetTextFitWidth(gapEnd - piece.left - 3);
        DrawScreenText(piece.left, piece.top + 2, piece.text);
    }
    // Set back so that the limit of the last piece does not carry over to texts drawn later.
    SetTextFitWidth(0);
    // The buttons are only added here; Draw paints them afterwards with DrawAll, when the
    // sentences are already in place.
    for (const CHallOfFameButton& button : HALL_OF_FAME_BUTTONS)
        m_buttons.Add(button.left, button.top, button.left + button.width, button.top + BUTTON_HEIGHT,
                      button.code, false, button.caption(*g_league));
}
