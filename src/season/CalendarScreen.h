// CCalendarScreen: the league date and one day of the schedule, from which the season is
// played: days stepped through, single games played or simulated, a day, week, month or the
// rest of the season simulated on the SIMULATING screen, the simulation options, and the box
// scores and game logs of finished games.
//
// The screen reaches the display only through a CCalendarDisplay: the program's draws on the
// screen; the no-draw one (for figure programs) runs a season without a window, keeping only
// the standings pass that the SIMULATING screen makes (it stores places and magic numbers).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/objectlists.h"
#include "ui/ScreenButtons.h"

class CGame;
class CScheduleDay;
class CTeam;
struct CScheduledGame;
struct CWindowMessage;

// Codes of the screen. Each base is far enough from the next that every slot 0..19 and every
// game id 1..32767 has a code of its own.
enum : int {
    CMD_CALENDAR_NEXT_DAY = 1,
    CMD_CALENDAR_PREVIOUS_DAY = 2,
    CMD_SIM_DAY = 3,
    CMD_SIM_WEEK = 4,
    CMD_SIM_MONTH = 5,
    CMD_SIM_SEASON = 6,
    CMD_SIM_OPTIONS = 7,
    CMD_SIM_IMPORT_ALL = 8,
    // The pages of a day with more games than the three columns hold.
    CMD_CALENDAR_MORE_GAMES = 9,
    CMD_CALENDAR_FIRST_GAMES = 10,
    CMD_SIM_GAME_BASE = 3000,      // + slot
    CMD_PLAY_GAME_BASE = 100000,   // + slot
    CMD_IMPORT_GAME_BASE = 200000, // + game id
    CMD_BOX_SCORE_BASE = 300000,   // + game id
    CMD_GAME_LOG_BASE = 400000,    // + game id
};
// The game ids that get buttons.
constexpr int CALENDAR_GAME_ID_MAX = 32767;
// Cells of one page of the day list: three columns of six.
constexpr int CALENDAR_CELLS_PER_PAGE = 18;

// What the calendar needs of the display.
class CCalendarDisplay {
public:
    virtual ~CCalendarDisplay() = default;
    // False for the no-draw display: nothing is drawn, presented or waited for.
    virtual bool Draws() const = 0;
    virtual void Present() = 0;
    // Shows one simulated game's result: at most once a display frame, as a screen shows no
    // more; a result drawn inside the frame of the last one is shown by the next picture.
    virtual void PresentGameResult() { Present(); }
    // The pause between simulated games (a busy wait on the screen).
    virtual void Wait(int milliseconds) = 0;
    // A message that is already waiting, removed; false when none waits. Never waits.
    virtual bool TakeWaitingMessage(CWindowMessage& message) = 0;
};
std::unique_ptr<CCalendarDisplay> MakeScreenCalendarDisplay();
std::unique_ptr<CCalendarDisplay> MakeNoDrawCalendarDisplay();

// The teams of the division the SIMULATING screen is drawing, in standings order.
extern CObjectList<CTeam> g_divisionStandings;
// The standings pass of the SIMULATING screen in the regular season: for each league, the
// divisions from the last to the first, each loaded into g_divisionStandings and computed with
// magic numbers from the day change's direction (InStoredStandingsDirection); show (when set) is
// called for each before the list is emptied. Stored, every team is saved; unstored (store
// false), nothing is.
void RunDivisionStandingsPass(const std::function<void(int league, int division)>& show, bool store = true);

// The one recording of a finished game of the schedule: both teams, runs, innings, the
// deciding pitchers, one more time played and the played mark; in the postseason the series
// win of the team that leads.
void RecordScheduledResult(const CGame& game, CScheduledGame& slot);
// The slot's two teams when both are teams of the league (or it is the all-star game); a
// slot with another number is not played.
bool IsPlayableSlot(const CScheduledGame& slot);

// "Monday, 4/2/2001": the weekday's name and the date without leading zeros.
std::string CalendarDateText(int weekday, int month, int day, int year);


class CCalendarScreen {
public:
    // Loads g_recordBook from records.dat, shows the current day and draws.
    explicit CCalendarScreen(std::unique_ptr<CCalendarDisplay> display = MakeScreenCalendarDisplay());
    // Writes g_recordBook to records.dat and frees it.
    ~CCalendarScreen();
    CCalendarScreen(const CCalendarScreen&) = delete;
    CCalendarScreen& operator=(const CCalendarScreen&) = delete;

    // Until CMD_CLOSE, CMD_QUIT or a code of 2000..2999, which stays in g_command.
    void Run();
    // Acts on one command; true when the screen is to end.
    bool HandleCommand(int command);
    // The whole screen: header, day list, menu bar and buttons.
    void DrawHeader();
    // The displayed day's games and their buttons (from DrawHeader only).
    void DrawDayList();
    // Plays (quickSim false) or simulates the game in slot 0..19 of the displayed day; in an
    // internet league it first asks whether the result is to be exported with the game.
    void PlayGame(int slot, bool quickSim);

    // Bulk simulation (BulkSimulationScreen.cpp). A run asks once, before its first step,
    // whether an internet league's results are to be exported with their games.
    void SimulateDay();
    void SimulateWeek();
    void SimulateMonth();
    void SimulateSeason(bool stopBeforePlayoffs);
    // The date, and the standings in the regular season or the bracket in the postseason. The
    // standings drawn store each team's place (inside the caller's step); unstored (after a
    // step was undone, to show the folder as it is) nothing is written.
    void DrawSimulatingScreen(bool storeStandings = true);
    // The result of the game just finished, at the foot of the SIMULATING screen.
    void DrawResultBox(const CGame& game);
    // Takes every waiting message (each dispatched): a key or a close interrupts the run.
    void PollInterruptKey();

    void FocusNext() { m_buttons.FocusNext(); }
    void FocusPrevious() { m_buttons.FocusPrevious(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }

    CScreenButtons m_buttons;
    uint8_t m_interrupted = 0;
    int m_displayedDay = 1;
    // The page of the day list (a day of more than 18 games).
    int m_dayListPage = 0;
    // What a run leaves for the screen to hand to the main screen: a close of the window, or
    // the team whose transactions the user asked for after an injury (0 for none).
    bool m_closeRequested = false;
    int m_transactionsTeam = 0;

private:
    // Whether day `dayNumber` holds a counting game still to be played: in slot `slot`, or in
    // any slot (-1). The games of the all-star day count for nothing.
    static bool HasCountingGameToPlay(int dayNumber, int slot = -1);
    // Runs days until the stop condition holds after one, or the run is interrupted.
    template <typename StopCondition> void RunDays(StopCondition stop);
    // One game of the current day: set up, played, recorded. False when the run stops after it.
    void SimulateSlot(CScheduleDay& day, int slot);
    void AskAboutInjuries(const CGame& game);
    // After a simulation command: the code for the main screen, or a redraw.
    void FinishSimulationCommand();
    void ShowGameFile(int gameId, bool log);
    // The main bar and the Simulate menu, for the season's phase as it is now.
    void BuildMenus();

    std::unique_ptr<CCalendarDisplay> m_display;
    // The user asked, before the simulation command's step opened, for the results of its
    // games to be exported with them (an internet league's AskToExportResults).
    bool m_exportResults = false;
    // The phase the menus were built for: a run that reaches the postseason or the season's
    // end changes the entries offered.
    int m_menuPhase = -1;
};

// The main screen's League -> Schedule: refused with "Finish preseason first!" during a
// preseason phase (CMD_CLOSE); otherwise the screen, with its leaving code in g_command.
void RunCalendarScreen();
