// CTeamScheduleScreen: one team's games of one month as a wall calendar, with each played
// game's result and a button opening its box score. It changes nothing.
#pragma once

#include "ui/ScreenButtons.h"

class CTeam;

// The screen's own codes; a box score button sends CMD_SCHEDULE_BOX_SCORE_BASE + the game id.
enum : int {
    CMD_SCHEDULE_NEXT_MONTH = 1,
    CMD_SCHEDULE_PREVIOUS_MONTH = 2,
    CMD_SCHEDULE_BOX_SCORE_BASE = 10000,
    CMD_SCHEDULE_BOX_SCORE_LAST = 19999,
};

// The left edge of a weekday's column (1 = Monday .. 7 = Sunday; Sunday is the first column).
// A weekday outside 1..7 counts as Sunday, so every day has a column.
int WeekdayColumnX(int weekday);

class CTeamScheduleScreen {
public:
    // Opens on the league's current month and draws.
    explicit CTeamScheduleScreen(CTeam& team);
    ~CTeamScheduleScreen();
    CTeamScheduleScreen(const CTeamScheduleScreen&) = delete;
    CTeamScheduleScreen& operator=(const CTeamScheduleScreen&) = delete;

    // Until a code of another screen, CMD_QUIT or CMD_CLOSE, which stays in g_command.
    void Run();
    // The calendar of the shown month; the buttons are rebuilt.
    void Draw();
    // One command of the screen (month paging, box score, news); false for any other code.
    bool HandleCommand(int command);

    int Month() const { return m_month; }
    void SetMonth(int month) { m_month = month; }
    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    // The month's name, its paging buttons and the calendar grid with the days.
    void DrawMonth();
    // The games of this team on one day, drawn into the cell at (x, y).
    void DrawDay(int day, int x, int y);

    CScreenButtons m_buttons;
    CTeam* m_team;
    int m_month;
};
