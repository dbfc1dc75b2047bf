// The team schedule: the month calendar, its cells and the loop.
#include "teamscreens/TeamScheduleScreen.h"

#include <string>

#include "common/helpers.h"
#include "league/Calendar.h"
#include "league/League.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "teamscreens/TeamScreens.h"
#include "gamescreen/BoxScoreViewer.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// Shows one team's games for one month as a grid of day cells, seven columns by six rows. Run
// leaves the loop to RunTeamButtonScreen, which passes codes to HandleCommand; that pages the
// month or opens another screen and then calls Draw. Draw hands DrawMonth to DrawTeamScreen, which
// clears the button table first, so paging and box score buttons are added anew at each draw.
// DrawMonth walks the days to find their cells, and DrawDay loads the day again to fill one cell.
constexpr int COLUMN_WIDTH = 120;
constexpr int ROW_HEIGHT = 95;
constexpr int GRID_LEFT = 90;
constexpr int GRID_TOP = 150;
// Six rows hold the longest case: a 31-day month starting on a Saturday has one day in the first
// row, 28 in the next four and two in the last.
constexpr int ROWS = 6;
constexpr int SATURDAY = 6;
constexpr int SUNDAY = 7;
// A later game of the same day puts its "B" button this far left of the previous one.
constexpr int EXTRA_BUTTON_STEP = 20;

// The frame, no panel behind the title.
constexpr CTeamScreenFrame FRAME = {80, 50, 860, 700, 0, 0, 0, 100, 58, 6, TEXT_ALIGN_LEFT, 200, 80};

// In column order, Sunday first, unlike the schedule's weekday numbers, where Monday is 1.
const char* const WEEKDAY_HEADINGS[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};

void CellTint(int tile, int x, int y, int alpha) {
    SelectPanelTile(tile);
    // Starts one pixel in from the cell's corner, so the grid lines drawn at its left and top
    // edges stay visible.
    DrawTranslucentPanel(x + 1, y + 1, COLUMN_WIDTH - 1, ROW_HEIGHT - 1, alpha);
}

void DayNumber(int day, int x, int y) {
    SelectFontIndex(6);
    SetTextColorIndex(0);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    DrawScreenText(x + 3, y + 2, IntToString(day));
}
} // namespace

int WeekdayColumnX(int weekday) {
    if (weekday < 1 || weekday > SUNDAY)
        weekday = SUNDAY;
    // Sunday's 7 becomes column 0, the others keep their number: Sunday is at 90, Monday at 210,
    // Saturday at 810.
    return (weekday == SUNDAY ? 0 : weekday) * COLUMN_WIDTH + GRID_LEFT;
}

CTeamScheduleScreen::CTeamScheduleScreen(CTeam& team)
    : m_team(&team), m_month(g_league ? g_league->m_month : 1) {
    Draw();
}

CTeamScheduleScreen::~CTeamScheduleScreen() { m_buttons.Clear(); }

void CTeamScheduleScreen::Draw() {
    // A month outside the year (a corrupt league record) shows January's neighbours sanely.
    if (m_month < 1 || m_month > 12)
        m_month = m_month < 1 ? 1 : 12;
    // The month is drawn from inside DrawTeamScreen because its buttons must be added after the
    // table is cleared and before it is drawn.
    DrawTeamScreen(m_buttons, &FRAME, m_team->m_number,
                   m_team->GetName() + " " + m_team->GetNickname() + " Schedule", [this] { DrawMonth(); });
}

void CTeamScheduleScreen::DrawMonth() {
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(810, 65, MonthName(m_month));
    // Both paging buttons stand in every month; at January and December HandleCommand simply
    // leaves the month as it is.
    m_buttons.Add(810, 100, 910, 120, CMD_SCHEDULE_NEXT_MONTH, false, ">>>");
    m_buttons.Add(710, 100, 810, 120, CMD_SCHEDULE_PREVIOUS_MONTH, false, "<<<");

    g_colorIndex = 4;
    for (int k = 0; k <= ROWS; ++k)
        DrawLine(GRID_LEFT, GRID_TOP + ROW_HEIGHT * k, GRID_LEFT + 7 * COLUMN_WIDTH,
                 GRID_TOP + ROW_HEIGHT * k);
    for (int k = 0; k <= 7; ++k)
        DrawLine(GRID_LEFT + COLUMN_WIDTH * k, GRID_TOP, GRID_LEFT + COLUMN_WIDTH * k,
                 GRID_TOP + ROW_HEIGHT * ROWS);
    for (int c = 0; c < 7; ++c) {
        // A temporary button used only for its look: it never enters m_buttons, so a heading
        // cannot be clicked.
        CScreenButton heading(GRID_LEFT + COLUMN_WIDTH * c, 130, GRID_LEFT + COLUMN_WIDTH * (c + 1), 150, 0,
                              false, "");
        heading.Draw();
        SelectFontIndex(6);
        SetTextColorIndex(1);
        SetTextAlignment(TEXT_ALIGN_CENTER);
        // 150 is the middle of the first column: 90 plus half of 120.
        DrawScreenText(150 + COLUMN_WIDTH * c, 130, WEEKDAY_HEADINGS[c]);
    }
    // Tints all 42 cells first, so those before the 1st and after the last day are filled as well.
    for (int row = 0; row < ROWS; ++row)
        for (int c = 0; c < 7; ++c)
            CellTint(11, GRID_LEFT + COLUMN_WIDTH * c, GRID_TOP + ROW_HEIGHT * row, 150);

    int y = GRID_TOP;
    for (int day = 1; day <= GetMonthLength(m_month); ++day) {
        CScheduleDay scheduleDay;
        scheduleDay.Load(ComputeDayOfYear(day, m_month));
        const int weekday = scheduleDay.GetWeekday();
        const int x = WeekdayColumnX(weekday);
        // A seventh row would fall off the grid; a corrupt calendar stays in the last row.
        if (y < GRID_TOP + ROW_HEIGHT * ROWS)
            DrawDay(day, x, y);
        // Saturday is the last column, so the next day starts a new row. With the 1st on a
        // Saturday, day 1 is at (810, 150) and day 2 at (90, 245).
        if (weekday == SATURDAY)
            y += ROW_HEIGHT;
    }
}

void CTeamScheduleScreen::DrawDay(int day, int x, int y) {
    CScheduleDay scheduleDay;
    scheduleDay.Load(ComputeDayOfYear(day, m_month));
    CellTint(19, x, y, 100);
    // Needed for days without a game of this team; a game's tints cover this number and it is
    // drawn again.
    DayNumber(day, x, y);
    const int self = m_team->m_number;
    int gamesDrawn = 0;
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
        const CScheduledGame& game = scheduleDay.m_games[slot];
        if (game.IsFree() || (game.m_homeTeam != self && game.m_visitingTeam != self))
            continue;
        const bool isHome = game.m_homeTeam == self;
        const bool isPlayed = game.m_isPlayed != 0;
        const int ownRuns = isHome ? game.m_homeRuns : game.m_visitorRuns;
        const int otherRuns = isHome ? game.m_visitorRuns : game.m_homeRuns;
        // The cell shows the day's first game; a later one adds only its box score button.
        if (gamesDrawn == 0) {
            const bool isWon = ownRuns > otherRuns;
            CellTint(isPlayed ? (isWon ? 3 : 2) : 19, x, y, 150);
            const int opponent = isHome ? game.m_visitingTeam : game.m_homeTeam;
            // An opponent outside 1..team count gets neither logo nor abbreviation, which keeps
            // both lookups within the league's teams.
            const bool isLeagueTeam = g_league && opponent >= 1 && opponent <= g_league->GetTeamCount();
            if (isLeagueTeam)
                DrawTeamLogo(opponent, x + 18, y + 5, 85, 85);
            // Laid over the logo to mute it, which also covers the day number; hence the second
            // DayNumber call.
            CellTint(19, x, y, 215);
            DayNumber(day, x, y);
            SelectFontIndex(2);
            SetTextColorIndex(0);
            SetTextAlignment(TEXT_ALIGN_CENTER);
            const std::string abbreviation = isLeagueTeam ? GetTeamAbbreviation(opponent) : std::string();
            // The opponent moves up from 35 to 20 in a played game to make room for the result at
            // 50.
            DrawScreenText(x + 60, y + (isPlayed ? 20 : 35),
                           std::string(isHome ? "vs" : "at") + " " + abbreviation);
            if (isPlayed) {
                std::string result = std::string(isWon ? "Win " : "Loss ") + IntToString(ownRuns) + "-" +
                                     IntToString(otherRuns);
                // Innings are added only beyond nine, as in "Win 5-4 (11)".
                if (game.m_innings > 9)
                    result += " (" + IntToString(game.m_innings) + ")";
                SelectFontIndex(5);
                DrawScreenText(x + 60, y + 50, result);
            }
        }
        if (isPlayed) {
            // Counts unplayed games too, so a button's place follows the game's order in the day:
            // the first at x + 100, the second at x + 80, each 17 wide with a gap of 3.
            const int left = x + 100 - EXTRA_BUTTON_STEP * gamesDrawn;
            m_buttons.Add(left, y + 75, left + 17, y + 92, CMD_SCHEDULE_BOX_SCORE_BASE + game.m_gameId, false,
                          "B");
        }
        ++gamesDrawn;
    }
}

bool CTeamScheduleScreen::HandleCommand(int command) {
    if (command == CMD_SCHEDULE_NEXT_MONTH) {
        // Paging stops at the year's ends; the redraw below still takes place.
        if (m_month < 12)
            ++m_month;
    } else if (command == CMD_SCHEDULE_PREVIOUS_MONTH) {
        if (m_month > 1)
            --m_month;
    } else if (command >= CMD_SCHEDULE_BOX_SCORE_BASE && command <= CMD_SCHEDULE_BOX_SCORE_LAST) {
        // Takes the base off again: 10123 opens game 123. The range allows ids 0..9999.
        ShowBoxScoreFile(command - CMD_SCHEDULE_BOX_SCORE_BASE);
    } else if (command == CMD_TEAM_NEWS_REPORTS) {
        ShowTeamNewsScreen(m_team->m_number);
    } else {
        return false;
    }
    // The loop reads no new input while a code is pending, so a handled one left here would run
    // again.
    g_command = CMD_NONE;
    Draw();
    return true;
}

void CTeamScheduleScreen::Run() {
    RunTeamButtonScreen(m_buttons, true, [this](int command) { return HandleCommand(command); });
}
