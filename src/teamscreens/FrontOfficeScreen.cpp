// The front office: its finance rows as tables, the prompts and cycles, the two reports.
#include "teamscreens/FrontOfficeScreen.h"

#include <optional>

#include "common/helpers.h"
#include "league/League.h"
#include "league/Team.h"
#include "league/TeamStep.h"
#include "league/texttables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "reports/TeamReports.h"
#include "teamops/contracts.h"
#include "teamscreens/TeamScreens.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/TextFileViewer.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Shows one team's finances as labelled buttons with values beside them and changes the team
// through those buttons. Two row tables hold label, command code and value function;
// DrawFinancePanel turns them into buttons, and a pressed code comes back through Run to
// HandleCommand. There a code found in FIGURE_PROMPTS asks for a number, while market, loyalty and
// ticket price step round a cycle. These changes go through ChangeTeam, which runs them as steps
// of their own. Totals and per-game figures are worked out from the team at each draw, not stored.
constexpr int MARKET_MAX = 10;
constexpr int LOYALTY_MAX = 7;
constexpr int TICKET_MAX = 10;
// The price cycle runs 4, 5 and so on to 10, then back to 4, so it does not return to 1 like the
// market and the loyalty. A stored price below 4 still climbs by one at a press.
constexpr int TICKET_RESTART = 4;

enum class EFigure { Money, Count };

// One row of a finance panel: its button's label and code, how it is written, its value,
// and whether the wider step and a rule come before it (ruleAfter: a rule under it).
struct CFinanceRow {
    const char* label;
    // What a press on the label sends to HandleCommand. A figure that can be typed needs a row
    // with the same code in FIGURE_PROMPTS; CMD_FRONT_OFFICE_NOT_EDITABLE leads to the refusal
    // message instead.
    int code;
    EFigure figure;
    // A plain function pointer, so a lambda in the tables cannot capture: what a row needs must
    // come from the team or from a global. The 64-bit result lets a row return a sum of several
    // figures.
    int64_t (*value)(const CTeam& team);
    // Steps 35 pixels down instead of 25 and draws a rule 5 pixels above the row, which sets a
    // total or the cash apart from the rows before it.
    bool gapBefore;
    bool ruleAfter;
};

// Cash is the one row here with a prompt. The payroll is computed from the team at each draw,
// where last year's is a stored figure.
const CFinanceRow THIS_SEASON_ROWS[] = {
    {"Total Attendance:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Count,
     [](const CTeam& t) -> int64_t { return t.m_attendance; }, false, false},
    {"Attendance Revenue:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_attendanceRevenue; }, false, false},
    {"Att. Revenue/Game:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money, ThisSeasonRevenuePerGame, false,
     false},
    {"Broadcasting Revenue:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_broadcastRevenue; }, false, false},
    {"Merchandising Revenue:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_merchandisingRevenue; }, false, false},
    {"Play-Offs Revenue:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_playoffRevenue; }, false, false},
    {"Total Income:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money, ThisSeasonIncome, true, false},
    {"Payroll:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.ComputePayroll(); }, false, false},
    {"Player Expenses so far:", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_playerExpenses; }, false, false},
    {"Cash:", CMD_FRONT_OFFICE_CASH, EFigure::Money, [](const CTeam& t) -> int64_t { return t.m_cash; }, true,
     false},
};

const CFinanceRow LAST_YEAR_ROWS[] = {
    {"Total Attendance :", CMD_FRONT_OFFICE_LAST_ATTENDANCE, EFigure::Count,
     [](const CTeam& t) -> int64_t { return t.m_lastAttendance; }, false, false},
    {"Attendance Revenue:", CMD_FRONT_OFFICE_LAST_ATTENDANCE_REVENUE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_lastAttendanceRevenue; }, false, false},
    {"Att. Revenue/Game :", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t {
         // Wrapped in a lambda because the function takes two arguments and the row passes one.
         // Without a league the games count as 0, which LastYearRevenuePerGame answers with the
         // whole revenue.
         return LastYearRevenuePerGame(t, g_league ? g_league->m_seasonGames : 0);
     },
     false, false},
    {"Broadcasting Revenue :", CMD_FRONT_OFFICE_LAST_BROADCAST_REVENUE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_lastBroadcastRevenue; }, false, false},
    {"Merchandising Revenue :", CMD_FRONT_OFFICE_LAST_MERCHANDISING_REVENUE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_lastMerchandisingRevenue; }, false, false},
    {"Play-Offs Revenue :", CMD_FRONT_OFFICE_LAST_PLAYOFF_REVENUE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_lastPlayoffRevenue; }, false, false},
    {"Total Income :", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money, LastYearIncome, true, false},
    {"Payroll :", CMD_FRONT_OFFICE_LAST_PAYROLL, EFigure::Money,
     [](const CTeam& t) -> int64_t { return t.m_lastPayroll; }, false, false},
    {"Revenue +/- :", CMD_FRONT_OFFICE_NOT_EDITABLE, EFigure::Money,
     [](const CTeam& t) -> int64_t { return LastYearIncome(t) - t.m_lastPayroll; }, false, true},
};

// The prompts of the editable figures: code, prompt line, the field written and what its step
// is called.
struct CFigurePrompt {
    int code;
    const char* prompt;
    // A pointer to member, so one branch of HandleCommand can write whichever figure was picked. A
    // new editable figure needs a row here, not another branch, as long as its field is an int32_t
    // of CTeamRecord.
    int32_t CTeamRecord::*field;
    const char* what;
};

const CFigurePrompt FIGURE_PROMPTS[] = {
    {CMD_FRONT_OFFICE_CASH, "Enter Cash Amount :", &CTeamRecord::m_cash, "cash"},
    {CMD_FRONT_OFFICE_LAST_ATTENDANCE, "Enter Attendance :", &CTeamRecord::m_lastAttendance,
     "last year's attendance"},
    {CMD_FRONT_OFFICE_LAST_ATTENDANCE_REVENUE,
     "Enter Attendance Rev. :", &CTeamRecord::m_lastAttendanceRevenue, "last year's attendance revenue"},
    {CMD_FRONT_OFFICE_LAST_BROADCAST_REVENUE, "Enter Broadcast Rev. :", &CTeamRecord::m_lastBroadcastRevenue,
     "last year's broadcasting revenue"},
    {CMD_FRONT_OFFICE_LAST_MERCHANDISING_REVENUE, "Enter Merchandising Rev. :",
     &CTeamRecord::m_lastMerchandisingRevenue, "last year's merchandising revenue"},
    {CMD_FRONT_OFFICE_LAST_PAYROLL, "Enter Payroll :", &CTeamRecord::m_lastPayroll, "last year's payroll"},
    {CMD_FRONT_OFFICE_LAST_PLAYOFF_REVENUE, "Enter Play-Off Revenue :", &CTeamRecord::m_lastPlayoffRevenue,
     "last year's play-offs revenue"},
};

std::string FigureText(EFigure figure, int64_t value) {
    // The value is brought into 32 bits before it is formatted, because a total can exceed what
    // one stored figure holds: four revenues of 1,000,000,000 add up to 4,000,000,000, above the
    // limit of 2,147,483,647.
    const std::string digits = FormatThousands(ClampToInt32(value));
    return figure == EFigure::Money ? "$ " + digits : digits;
}

// The frame and the title panel with the logo, the title centred.
constexpr CTeamScreenFrame FRAME = {60, 60, 900, 690, 260, 75, 500, 270, 82, 7, TEXT_ALIGN_CENTER, 555, 102};

void ShowReport(CTeam& team, bool (*write)(CTeam&), const std::string& suffix) {
    // A report that could not be written has said so; the viewer shows what the file holds.
    write(team);
    // The same file name serves both reports, so the viewer is opened after the write and tells
    // them apart by its title alone.
    CTextFileViewer viewer(LeaguePath("news/report.txt"), team.GetName() + suffix);
    viewer.Run();
}
} // namespace

int64_t ThisSeasonIncome(const CTeam& team) {
    // Widening the first term makes the whole sum run in 64 bits, since the additions go from left
    // to right. Widened at the end, the sum would already have been made in the fields' own type.
    return int64_t{team.m_attendanceRevenue} + team.m_merchandisingRevenue + team.m_playoffRevenue +
           team.m_broadcastRevenue;
}

int64_t LastYearIncome(const CTeam& team) {
    return int64_t{team.m_lastAttendanceRevenue} + team.m_lastMerchandisingRevenue +
           team.m_lastBroadcastRevenue + team.m_lastPlayoffRevenue;
}

int64_t ThisSeasonRevenuePerGame(const CTeam& team) {
    const int homeGames = team.m_homeWins + team.m_homeLosses;
    // Before the first home game the division would be by zero, and the infinity or NaN it gives
    // cannot be turned into an integer.
    if (homeGames == 0)
        return team.m_attendanceRevenue;
    // The cast keeps the fraction for the rounding: 1,000,000 over 3 home games gives 333,333.
    return RoundToInt(static_cast<double>(team.m_attendanceRevenue) / homeGames);
}

int64_t LastYearRevenuePerGame(const CTeam& team, int seasonGames) {
    if (seasonGames <= 0)
        return team.m_lastAttendanceRevenue;
    // Half the games are taken as home games. The 2.0 keeps an odd count exact: 81 games give
    // 40.5, where integer division would give 40.
    return RoundToInt(static_cast<double>(team.m_lastAttendanceRevenue) / (seasonGames / 2.0));
}

// Keeps a pointer to the opener's team, so that team must outlive the screen. The first draw
// happens here, before Run starts to take commands.
CFrontOfficeScreen::CFrontOfficeScreen(CTeam& team) : m_team(&team) { Draw(); }

CFrontOfficeScreen::~CFrontOfficeScreen() { m_buttons.Clear(); }

void CFrontOfficeScreen::Draw() {
    // The frame and title come from DrawTeamScreen; the lambda fills in the panels that belong to
    // this screen. It reads the team afresh, so a redraw is enough to show a change.
    DrawTeamScreen(m_buttons, &FRAME, m_team->m_number, m_team->GetName() + " Front Office", [this] {
        SelectPanelTile(14);
        DrawPanel(360, 169, 300, 65, 180);
        m_buttons.Add(370, 180, 470, 200, CMD_FRONT_OFFICE_MARKET, false, "Team Market :");
        m_buttons.Add(370, 205, 470, 225, CMD_FRONT_OFFICE_LOYALTY, false, "Fan Loyalty :");
        SelectFontIndex(5);
        SetTextColorIndex(1);
        SetTextAlignment(TEXT_ALIGN_LEFT);
        DrawScreenText(480, 182, SizeWord(m_team->m_marketSize));
        DrawScreenText(480, 207, QualityWord(m_team->m_fanLoyalty));

        SelectPanelTile(14);
        DrawPanel(360, 249, 300, 30, 180);
        m_buttons.Add(420, 255, 560, 275, CMD_FRONT_OFFICE_TICKET_PRICE, false, "Ticket Price :");
        SelectFontIndex(5);
        SetTextColorIndex(1);
        SetTextAlignment(TEXT_ALIGN_RIGHT);
        DrawScreenText(600, 257, "$ " + IntToString(m_team->m_ticketPrice));

        DrawFinancePanel(false);
        DrawFinancePanel(true);

        SelectPanelTile(14);
        DrawPanel(360, 658, 300, 65, 180);
        m_buttons.Add(380, 670, 640, 690, CMD_FRONT_OFFICE_SALARIES, false, "Player Salaries");
        m_buttons.Add(380, 695, 640, 715, CMD_FRONT_OFFICE_FINANCES, false, "Financial Report");
    });
}

void CFrontOfficeScreen::DrawFinancePanel(bool lastYear) {
    // left and valueX move together: the values end 10 pixels inside the panel's right edge, 100 +
    // 340 - 10 = 430 and 580 + 340 - 10 = 910.
    const int left = lastYear ? 580 : 100;
    const int valueX = lastYear ? 910 : 430;
    SelectPanelTile(14);
    DrawPanel(left, 330, 340, 310, 180);
    SelectFontIndex(5);
    SetTextColorIndex(1);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(left + 10, 340,
                   lastYear ? std::string("Last Year Finances:")
                            : IntToString(g_league ? g_league->m_year : 0) + " Finances:");
    // A generic lambda, because the two tables have different lengths and so are arrays of
    // different types; taken by reference they keep their length for the range loop.
    const auto drawRows = [&](const auto& rows) {
        int y = 360;
        bool first = true;
        for (const CFinanceRow& row : rows) {
            // The step comes before a row and is skipped for the first. This season's Total
            // Income, the seventh row, stands at 360 + 5 * 25 + 35 = 520 with its rule at 515, and
            // Cash ends the panel at 605.
            if (!first)
                y += row.gapBefore ? 35 : 25;
            first = false;
            g_colorIndex = 2;
            if (row.gapBefore)
                DrawLine(left, y - 5, left + 340, y - 5);
            // Rows that cannot be edited get a button as well, so that a press on them is answered
            // with a message.
            m_buttons.Add(left + 10, y, left + 170, y + 20, row.code, false, row.label);
            SelectFontIndex(5);
            SetTextColorIndex(1);
            SetTextAlignment(TEXT_ALIGN_RIGHT);
            DrawScreenText(valueX, y + 2, FigureText(row.figure, row.value(*m_team)));
            if (row.ruleAfter) {
                // The rule under last year's closing row: that row stands at 570, its button ends
                // at 590 and the rule follows at 595.
                g_colorIndex = 2;
                DrawLine(left, y + 25, left + 340, y + 25);
            }
        }
    };
    if (lastYear)
        drawRows(LAST_YEAR_ROWS);
    else
        drawRows(THIS_SEASON_ROWS);
}

// Returns true for a code it knows even when challenge mode refuses the change or the prompt is
// cancelled; the screen is then redrawn unchanged.
bool CFrontOfficeScreen::HandleCommand(int command) {
    const bool challenge = IsChallengeLeague();
    const CFigurePrompt* prompt = nullptr;
    for (const CFigurePrompt& candidate : FIGURE_PROMPTS)
        if (candidate.code == command)
            prompt = &candidate;
    // Each change is a command of its own, written as it is made: a prompt is answered first,
    // then the change's step writes the team.
    if (prompt != nullptr) {
        // Cleared before the prompt opens, so that a code found in g_command afterwards was set
        // during the prompt and is not the press that led here.
        g_command = CMD_NONE;
        // No range check: what was typed is what the books say. A cancel, or a text that is no
        // number (refused), changes nothing.
        if (const std::optional<int> typed = challenge ? std::nullopt : PromptForNumber(prompt->prompt, "")) {
            ChangeTeam(prompt->what, [this, prompt, typed = *typed] {
                static_cast<CTeamRecord&>(*m_team).*(prompt->field) = typed;
            });
        }
    } else if (command == CMD_FRONT_OFFICE_MARKET) {
        if (!challenge)
            ChangeTeam("market", [this] {
                // Steps 1..10 and round again: 9 becomes 10, 10 becomes 1. Testing with >= also
                // brings a stored value above the range back to 1.
                m_team->m_marketSize =
                    static_cast<uint8_t>(m_team->m_marketSize >= MARKET_MAX ? 1 : m_team->m_marketSize + 1);
            });
    } else if (command == CMD_FRONT_OFFICE_LOYALTY) {
        if (!challenge)
            ChangeTeam("fan loyalty", [this] {
                m_team->m_fanLoyalty =
                    static_cast<uint8_t>(m_team->m_fanLoyalty >= LOYALTY_MAX ? 1 : m_team->m_fanLoyalty + 1);
            });
    } else if (command == CMD_FRONT_OFFICE_TICKET_PRICE) {
        // No challenge test here, unlike the market and the loyalty: the ticket price may be
        // changed in that mode too.
        ChangeTeam("ticket price", [this] {
            m_team->m_ticketPrice =
                m_team->m_ticketPrice >= TICKET_MAX ? TICKET_RESTART : m_team->m_ticketPrice + 1;
        });
    } else if (command == CMD_FRONT_OFFICE_NOT_EDITABLE) {
        g_command = CMD_NONE;
        ShowMessage("This cannot be edited !", "");
    } else if (command == CMD_FRONT_OFFICE_SALARIES) {
        g_command = CMD_NONE;
        ShowReport(*m_team, WriteTeamSalaryReport, " Salaries");
    } else if (command == CMD_FRONT_OFFICE_FINANCES) {
        g_command = CMD_NONE;
        ShowReport(*m_team, WriteTeamFinancesReport, " Financials");
    } else if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
    } else {
        // Leaves g_command as it is and does not redraw, because the code belongs to someone else.
        return false;
    }
    // A window close during a prompt stays for the loop's end test.
    if (g_command != CMD_QUIT)
        g_command = CMD_NONE;
    // Drawn after the prompts, messages and reports have closed, which puts the screen back in
    // their place.
    Draw();
    return true;
}

void CFrontOfficeScreen::ChangeTeam(const std::string& what, const std::function<void()>& change) {
    // The last argument is the redraw for a step that fails: the team has been read back by then,
    // and the figures on the screen would otherwise still show the change.
    ChangeTeamInStep(*m_team, what, change, [this] { Draw(); });
}

void CFrontOfficeScreen::Run() {
    RunTeamButtonScreen(m_buttons, true, [this](int command) { return HandleCommand(command); });
}
