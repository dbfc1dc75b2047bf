// Simulating the current day's games without display, and repeating that for a week, a month
// or the rest of the season: results recorded in the schedule, the day change after each
// completed day, the questions about injured players, and the standings pass of the
// SIMULATING screen. The drawing itself is in SimulatingScreen.cpp.
#include <memory>
#include <string>

#include "engine/ExportResults.h"
#include "engine/Game.h"
#include "league/Injuries.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/startup.h"
#include "league/texttables.h"
#include "platform/filecache.h"
#include "platform/memory.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "season/CalendarScreen.h"
#include "season/Standings.h"

CObjectList<CTeam> g_divisionStandings;

namespace {
constexpr int SIDE_VISITORS = 0;
constexpr int SIDE_HOME = 1;
constexpr int DELAY_BETWEEN_GAMES_MS = 500;
// The weeks of a bulk run one step holds at most. Every commit compares players.dat with the
// players, writes the journal and the changed pages and waits for the disk: on the default
// league a day per commit doubles a season's CPU time, a commit a week costs a season without
// minor-league games about a quarter more than a commit every four weeks, and that one about a
// tenth more than a commit every eight. A kill loses at most the eight weeks in progress: about
// a second of simulation, the folder back where they began.
constexpr int WEEKS_PER_STEP = 8;

bool IsLeagueTeam(int number) { return number >= 1 && number <= g_league->GetTeamCount(); }

bool HasGames(const CScheduleDay& day) {
    for (const CScheduledGame& game : day.m_games)
        if (!game.IsFree())
            return true;
    return false;
}

// Whether any day from the current one to the last day a game can lie on holds a game.
bool AnyGameLeft() {
    for (int number = std::max<int>(g_league->m_dayNumber, 1); number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day;
        day.Load(number);
        if (HasGames(day))
            return true;
    }
    return false;
}

// The display of figure programs: nothing drawn or waited for; only the window's own requests
// (a close, the system ending the program) reach the run.
class CNoDrawCalendarDisplay : public CCalendarDisplay {
public:
    bool Draws() const override { return false; }
    void Present() override {}
    void Wait(int) override {}
    bool TakeWaitingMessage(CWindowMessage& message) override { return ::TakeWaitingMessage(message); }
};
} // namespace

std::unique_ptr<CCalendarDisplay> MakeNoDrawCalendarDisplay() {
    return std::make_unique<CNoDrawCalendarDisplay>();
}

bool CCalendarScreen::HasCountingGameToPlay(int dayNumber, int slot) {
    if (g_league->m_dayNumber >= 1 && g_league->m_dayNumber == g_league->m_allStarDay)
        return false;
    CScheduleDay day;
    day.Load(dayNumber);
    for (int k = 0; k < SCHEDULE_GAMES_PER_DAY; ++k) {
        const CScheduledGame& game = day.m_games[k];
        if ((slot < 0 || k == slot) && game.m_gameId > 0 && game.m_isPlayed == 0 && IsPlayableSlot(game))
            return true;
    }
    return false;
}

void RunDivisionStandingsPass(const std::function<void(int league, int division)>& show, bool store) {
    for (int league = 0; league < g_league->GetLeagueCount(); ++league) {
        const CLeagueConference& conference = g_league->GetConference(league);
        for (int division = conference.GetDivisionCount() - 1; division >= 0; --division) {
            g_divisionStandings = LoadDivisionTeams(conference, division);
            // From the day change's direction, not whatever the day's work left: the places it
            // stores are the day change's, as any later look works them out (the structure
            // editor, which stores what differs).
            InStoredStandingsDirection(*g_league, league, division, [store] {
                if (store)
                    ComputeStandings(g_divisionStandings, true);
                else
                    ComputeStandingsUnsaved(g_divisionStandings);
            });
            if (show)
                show(league, division);
            DeleteAllObjects(g_divisionStandings);
        }
    }
}

std::string CalendarDateText(int weekday, int month, int day, int year) {
    return WeekdayName(weekday) + ", " + std::to_string(month) + "/" + std::to_string(day) + "/" +
           std::to_string(year);
}

bool IsPlayableSlot(const CScheduledGame& slot) {
    if (slot.m_gameId <= 0)
        return false;
    if (slot.m_gameId == ALL_STAR_GAME_ID)
        return true;
    return IsLeagueTeam(slot.GetHomeTeam()) && IsLeagueTeam(slot.GetVisitingTeam());
}

void RecordScheduledResult(const CGame& game, CScheduledGame& slot) {
    const CPlayer* winner = game.m_winningPitcher;
    const CPlayer* loser = game.m_losingPitcher;
    slot.RecordResult(game.m_teams[SIDE_HOME]->m_number, game.m_teams[SIDE_VISITORS]->m_number,
                      game.m_runs[SIDE_HOME] & 0xFF, game.m_runs[SIDE_VISITORS] & 0xFF, game.m_inningsPlayed,
                      winner != nullptr ? winner->m_id : 0, loser != nullptr ? loser->m_id : 0);
    if (g_league->m_isPostseason != 0)
        g_league->RecordPostseasonWin(game.IsLeading(SIDE_VISITORS) ? game.m_teams[SIDE_VISITORS]->m_number
                                                                    : game.m_teams[SIDE_HOME]->m_number);
}

void CCalendarScreen::PollInterruptKey() {
    CWindowMessage message;
    while (m_display->TakeWaitingMessage(message)) {
        DispatchWindowMessage(message);
        if (message.message == WM_KEYDOWN)
            m_interrupted = 1;
        else if (message.message == WM_CLOSE) {
            m_interrupted = 1;
            m_closeRequested = true;
        }
    }
}

void CCalendarScreen::AskAboutInjuries(const CGame& game) {
    for (int side : {SIDE_VISITORS, SIDE_HOME}) {
        const CTeam* team = game.m_teams[side].get();
        if (game.m_teamHadInjury[side] == 0 || team == nullptr || team->m_isHumanManaged == 0)
            continue;
        // Every injured player is asked about, also after a yes.
        for (const CPlayer* player : team->m_players) {
            if (player->m_injuredThisGame == 0)
                continue;
            const std::string first = player->FirstName();
            const std::string line2 = (first.empty() ? std::string() : first.substr(0, 1)) + "." +
                                      player->LastName() + " (" + (player->m_playingHurt != 0 ? "DtD," : "") +
                                      FormatInjuryDuration(player->m_injuryDays) + "). " +
                                      "Stop simulation ?";
            // No answer stops too: nobody is there to see the run go on.
            if (g_leagueUi->AskQuestion("A " + team->GetName() + " Player has been injured!", line2) != EAnswer::NO) {
                m_interrupted = 1;
                m_transactionsTeam = team->m_number;
            }
            DrawSimulatingScreen();
        }
    }
}

void CCalendarScreen::SimulateSlot(CScheduleDay& day, int slot) {
    const int dayNumber = g_league->m_dayNumber;
    CScheduledGame& scheduled = day.m_games[slot];
    // Played to its end once it is ready.
    auto game = std::make_unique<CGame>(scheduled.GetHomeTeam(), scheduled.GetVisitingTeam(), true, false,
                                        scheduled.m_gameId, true);
    if (g_league->m_isInternetLeague != 0 && scheduled.m_wasStarted != 0)
        game->m_exportFlag = true;
    game->m_exportResult = m_exportResults;
    if (game->m_ready) {
        scheduled.m_wasStarted = 1;
        day.Save(dayNumber);
        game->Play();
    }
    // A game switched to the game screen by a jump option: keys pressed there are its own.
    const bool jumped = game->m_alertShown != 0;
    if (game->m_gameOver) {
        RecordScheduledResult(*game, scheduled);
        DrawResultBox(*game);
        PollInterruptKey();
        if (jumped && !m_closeRequested)
            m_interrupted = 0;
        if (g_league->m_noticeInjuries != 0)
            AskAboutInjuries(*game);
    } else {
        // Not ready, or left before its end: the slot stays playable and the run stops.
        m_interrupted = 1;
    }
    game.reset();
    if (jumped)
        DrawSimulatingScreen();
    // With a pause between games each result stays on the screen for it; without one the
    // results are shown as fast as the screen can show them.
    if (jumped || g_league->m_delayBetweenGames != 0)
        m_display->Present();
    else
        m_display->PresentGameResult();
    if (g_league->m_delayBetweenGames != 0)
        m_display->Wait(DELAY_BETWEEN_GAMES_MS);
    if (IsTerminationRequested()) {
        m_interrupted = 1;
        m_closeRequested = true;
    }
}

void CCalendarScreen::SimulateDay() {
    m_interrupted = 0;
    g_league->m_stopSimulation = 0;
    const int dayNumber = g_league->m_dayNumber;
    CScheduleDay day;
    day.Load(dayNumber);
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY && m_interrupted == 0; ++slot) {
        const CScheduledGame& scheduled = day.m_games[slot];
        if (scheduled.m_gameId <= 0 || scheduled.m_isPlayed != 0 || !IsPlayableSlot(scheduled))
            continue;
        SimulateSlot(day, slot);
    }
    day.Save(dayNumber);
    if (IsScheduleDayComplete(day))
        g_league->AdvanceDay();
    if (g_league->m_stopSimulation != 0)
        m_interrupted = 1;
    DrawSimulatingScreen();
    if (m_interrupted == 0)
        PollInterruptKey();
}

template <typename StopCondition> void CCalendarScreen::RunDays(StopCondition stop) {
    // The league's records are read once for the run and kept current by every write.
    const CFileRunCache fileCache;
    const CFreedMemoryKept freedMemoryKept;
    // Every routine of a run marks the players it changes: what is kept of the others holds.
    const CTrustedPlayerMarks trustedMarks;
    // The days of up to WEEKS_PER_STEP weeks, each with its day change, are one step, committed
    // when the last of those weeks ends, when the run does and when the user stops it: a kill
    // loses at most the days of the weeks in progress, never part of a day.
    std::unique_ptr<CLeagueStep> step;
    std::string firstDay;
    std::string currentDay;
    auto beginDay = [this, &step, &firstDay, &currentDay] {
        const std::string today = StepDateText(g_league->m_month, g_league->m_day, g_league->m_year);
        if (!step) {
            firstDay = today;
            step = std::make_unique<CLeagueStep>("The last simulated day (" + today +
                                                 ") was interrupted and has been undone.");
            // The message of an undone step is shown over the standings the folder holds.
            step->RedrawWhenUndone([this] { DrawSimulatingScreen(false); });
        } else if (today != currentDay) {
            step->Describe("The simulated days from " + firstDay + " to " + today +
                           " were interrupted and have been undone.");
        }
        currentDay = today;
    };
    // False when the step could not be written (the user is told): the folder is back where
    // the step began, and the league in memory with it.
    auto commitStep = [&step] {
        if (!step)
            return true;
        // The week's players and records go with it as it commits, the players written in place
        // where they changed (a step that failed is undone whole: nothing more is written).
        const bool committed = step->Commit();
        step.reset();
        return committed;
    };
    int weeksInStep = 0;
    // Asked once for the run, before its first step opens: each day's results are written with
    // its games. A cancel runs nothing.
    const EAnswer exportAnswer =
        g_league->m_isInternetLeague != 0 && AnyGameLeft() ? AskToExportResults() : EAnswer::NO;
    if (exportAnswer == EAnswer::CANCELLED)
        return;
    m_exportResults = exportAnswer == EAnswer::YES;
    // The screen's standings pass saves the teams: inside the step.
    beginDay();
    // A folder that cannot take the run (it is gone) is told of once, and nothing runs.
    if (step->Failed()) {
        commitStep();
        return;
    }
    g_league->m_stopSimulation = 0;
    DrawSimulatingScreen();
    g_bulkSimulation = true;
    for (;;) {
        const int dayBefore = g_league->m_dayNumber;
        CScheduleDay today;
        today.Load(dayBefore);
        const bool gameless = !HasGames(today);
        beginDay();
        SimulateDay();
        // A write of the step failed: the run stops, and the step is undone whole (its days
        // are read again from the folder, and the user is told once).
        if (step && step->Failed())
            break;
        if (g_league->m_weekday == 1 && ++weeksInStep >= WEEKS_PER_STEP) {
            // The run's kept copy of the files still holds what the failed step wrote, and the
            // next step would write only what differs from it: the run stops here, and its
            // kept copy goes with it.
            if (!commitStep())
                break;
            weeksInStep = 0;
        }
        // A day that could not be completed (a game not set up, a slot no team can play)
        // leaves the date where it was: running it again would change nothing.
        if (m_interrupted != 0 || g_league->m_dayNumber == dayBefore)
            break;
        if (stop() || g_league->m_isSeasonOver != 0)
            break;
        if (gameless && !AnyGameLeft()) {
            // In the regular season the day change has just told the user to make a schedule.
            if (g_league->m_isPostseason != 0)
                g_leagueUi->ShowMessage("No games left to play!", "Simulation stopped.");
            break;
        }
        if (IsTerminationRequested()) {
            m_closeRequested = true;
            break;
        }
    }
    commitStep();
    m_displayedDay = g_league->m_dayNumber;
    g_bulkSimulation = false;
}

void CCalendarScreen::SimulateWeek() {
    RunDays([] { return g_league->m_weekday == 1; });
}

void CCalendarScreen::SimulateMonth() {
    RunDays([] { return g_league->m_day == 1; });
}

void CCalendarScreen::SimulateSeason(bool stopBeforePlayoffs) {
    RunDays([stopBeforePlayoffs] { return stopBeforePlayoffs && g_league->m_isPostseason != 0; });
}
