// The schedule editor: the league's calendar one day at a time, where the commissioner adds
// and deletes games and series, erases or generates the schedule, writes the schedule report
// and sets the opening day, the all-star day and the weekday the year starts on. Every change
// is one load of schedule.dat, the change in memory and one atomic save.
#pragma once

#include <string>

#include "ui/ScreenButtons.h"

// The editor's buttons; "Delete" of slot s is SCHEDULE_DELETE_GAME + s.
constexpr int SCHEDULE_NEXT_DAY = 1;
constexpr int SCHEDULE_PREVIOUS_DAY = 2;
constexpr int SCHEDULE_ADD_GAME = 3;
constexpr int SCHEDULE_ADD_SERIES = 4;
constexpr int SCHEDULE_GENERATE = 5;
constexpr int SCHEDULE_CLEAR = 6;
constexpr int SCHEDULE_REPORT = 7;
constexpr int SCHEDULE_OPENING_DAY = 8;
constexpr int SCHEDULE_ALL_STAR_DAY = 9;
constexpr int SCHEDULE_YEAR_START = 10;
constexpr int SCHEDULE_DELETE_GAME = 5000;

// What League Setup runs for "Edit Schedule": creates the editor, runs it, deletes it. The
// code the editor ended on stays in g_command.
void RunScheduleEditor();

// "MM/DD" (or "M/D") as the day number 1..365; 0 for a month outside 1..12 or a day that is
// no day of that month (no leap day). Text that is no number reads 0.
int ParseScheduleDate(const std::string& answer);

class CScheduleEditor {
public:
    // Rebuilds the main menu bar, takes the year's first weekday from day 1 and the displayed
    // day from the league's current day (kept to 1..365), and draws.
    CScheduleEditor();
    CScheduleEditor(const CScheduleEditor&) = delete;
    CScheduleEditor& operator=(const CScheduleEditor&) = delete;

    // Until Escape (CMD_CLOSE), CMD_QUIT or a menu code 2000..2999, which stays in g_command.
    void Run();
    void Draw();
    // The displayed day's game panels with their "Delete" buttons.
    void DrawDay();
    void FocusNextButton() { m_buttons.FocusNext(); }
    void FocusPreviousButton() { m_buttons.FocusPrevious(); }
    void PressFocusedButton() { m_buttons.ActivateFocused(); }
    // Carries out one of the editor's codes; the caller redraws.
    void HandleCommand(int code);

    // The team choices, then the change.
    void AddGame();
    void AddSeries();
    // The first free slot of the displayed day; a full day drops the game.
    void AddGame(int visitingTeam, int homeTeam);
    // One game a day from the displayed day on; refused with a message when the series would
    // run past day 365; a count of 0 or less adds nothing.
    void AddSeries(int visitingTeam, int homeTeam, int games);
    // Clears the slot's game id and teams; the other fields stay.
    void DeleteGame(int slot);
    // The year starts one weekday later; every day 1..365 is dated again.
    void CycleYearStartWeekday();
    // The prompts of "Starting Date:" and "Allstar Date:", then the answers.
    void EnterOpeningDay();
    void EnterAllStarDay();
    void SetOpeningDay(const std::string& answer);
    void SetAllStarDay(const std::string& answer);
    // "Are you sure ?", then the whole schedule emptied.
    void ClearAfterQuestion();
    // "Generate Schedule": the generator's dialog.
    void RunGenerator();
    // Counts the schedule, writes news/schedule.txt and shows it as "Schedule Report".
    void WriteScheduleReport();

    int m_displayedDay = 1;
    int m_yearStartWeekday = 1;
    CScreenButtons m_buttons;

private:
    // The weekday of day 1 as schedule.dat holds it (Monday when it holds none).
    void ReadYearStartWeekday();
    void RunCommand(int code);
};
