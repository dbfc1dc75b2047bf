// The calendar screen and the bulk simulation on a small generated league, headless: what is
// drawn, what the schedule and the date become, when a run stops, what is written and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ExportResults.h"
#include "engine/Game.h"
#include "engine/GameSeams.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "screens/LeagueMainScreen.h"
#include "season/CalendarScreen.h"
#include "season/SimOptionsScreen.h"
#include "season/Standings.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/ExchangeFileFixture.h"
#include "support/LeagueFixtures.h"
#include "support/ReadabilityCheck.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {
// The size check comes first so the subtraction cannot wrap: a text shorter than the ending gives
// false instead of a huge start position. An empty ending matches any text.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The slash put before the name makes it match a whole file name, so "players.dat" is not counted
// for a longer name that merely ends the same way. Writes in place and whole-file writes both
// count; tests that care about the difference look at the offset themselves.
int CountWrites(const std::vector<CFileWriteEvent>& journal, const std::string& file) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const CFileWriteEvent& e) {
        return EndsWith(e.path, "/" + file);
    }));
}

// Gives a copy of the day read at the time of the call. Changing it does nothing to the league
// until the test saves it, and a copy taken before a command has to be loaded again to see the
// results.
CScheduleDay LoadDay(int number) {
    CScheduleDay day;
    day.Load(number);
    return day;
}

// Counts the slots in use whether or not they have been played, so a day is complete when this
// equals PlayedOn for the same number.
int GamesOn(const CScheduleDay& day) {
    return static_cast<int>(std::count_if(std::begin(day.m_games), std::end(day.m_games),
                                          [](const CScheduledGame& g) { return !g.IsFree(); }));
}

// Goes by the played mark alone and does not ask whether the slot is free.
int PlayedOn(const CScheduleDay& day) {
    return static_cast<int>(std::count_if(std::begin(day.m_games), std::end(day.m_games),
                                          [](const CScheduledGame& g) { return g.m_isPlayed != 0; }));
}

// The league date of a schedule day, as the day record holds it.
void SetDateTo(int number) {
    // The date fields of the league have to agree with each other, so they are all taken from the
    // one schedule record. They change in memory and nothing is saved here. Day 91, for example,
    // becomes Friday, 4/1/2005, and day 94 Monday, April 4.
    const CScheduleDay day = LoadDay(number);
    g_league->m_dayNumber = static_cast<int16_t>(number);
    g_league->m_day = static_cast<int16_t>(day.m_dayOfMonth);
    g_league->m_month = static_cast<int16_t>(day.m_month);
    g_league->m_year = static_cast<int16_t>(day.m_year);
    g_league->m_weekday = static_cast<int16_t>(day.GetWeekday());
}

CTestLeagueSpec Spec(int scheduleDays, int leagues = 2) {
    CTestLeagueSpec spec;
    spec.m_scheduleDays = scheduleDays;
    spec.m_leagueCount = leagues;
    return spec;
}

// The first button with exactly this caption, or null. The pointer belongs to the screen's list,
// so a test looks the button up again after a command that redraws instead of keeping the old one.
const CScreenButton* FindButton(const CCalendarScreen& screen, const std::string& caption) {
    for (int i = 0; i < screen.m_buttons.Count(); ++i)
        if (const CScreenButton* button = screen.m_buttons.At(i); button->m_caption == caption)
            return button;
    return nullptr;
}

std::vector<int> ButtonCodes(const CCalendarScreen& screen) {
    std::vector<int> codes;
    for (int i = 0; i < screen.m_buttons.Count(); ++i)
        codes.push_back(screen.m_buttons.At(i)->m_command);
    return codes;
}

// The entries of the calendar's Simulate menu, as the bar holds them now.
std::vector<std::string> SimulateEntries() {
    // Without a menu bar, or without a menu of that title, the result is empty. A separator
    // appears as an empty text, so the positions of the entries can be compared as well.
    std::vector<std::string> entries;
    if (g_menuBar)
        for (const auto& menu : g_menuBar->m_menus)
            if (menu->m_title == "Simulate")
                for (const auto& item : menu->m_items)
                    entries.push_back(item->m_text);
    return entries;
}
// Compares whole texts, not parts of them, and searches everything the draw log still holds. A
// test that asks about a later step clears the log before that step, or an earlier drawing would
// satisfy the check.
bool WasDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Statistics that also run an action at the end of each game's standings update: the stand-in
// for what a game's finish can ask of a running simulation.
class CHookedStatistics : public CPlayerStatistics {
public:
    // Called after the real standings update and after m_games has gone up, so a hook that waits
    // for m_games == 3 runs at the end of the third game. An empty function is skipped.
    std::function<void()> m_afterGame;
    // Runs as the game's result is decided, before its caller sees it.
    std::function<void(CGameState&)> m_atGameEnd;
    int m_games = 0;
    // The real statistics go first, so the hook finds the decisions already credited. What it
    // writes into the game, such as an injury or the alert mark, is in place when the simulation
    // goes on.
    void CreditDecisionsAndStreaks(CGameState& game) override {
        CPlayerStatistics::CreditDecisionsAndStreaks(game);
        if (m_atGameEnd)
            m_atGameEnd(game);
    }
    void UpdateStandings(CGameState& game) override {
        CPlayerStatistics::UpdateStandings(game);
        ++m_games;
        if (m_afterGame)
            m_afterGame();
    }
};

// Opens a headless display and builds a small league on its opening day. The recording interface
// and the hooked statistics are members, so they exist before the constructor's body builds the
// league and outlive it on the way down. A test scripts keys, polls and answers first, then hands
// commands to a screen and reads back the schedule, the league and the journal.
class CalendarTest : public ::testing::Test {
protected:
    explicit CalendarTest(const CTestLeagueSpec& spec = Spec(28)) {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CTestLeague>(spec);
        // Minor league games and the injury and trade notices are switched off so that no
        // unscripted question or extra game gets into a run. The injury test turns its notice on
        // again.
        g_league->m_simulateMinors = 0;
        g_league->m_noticeInjuries = 0;
        g_league->m_noticeTradeOffers = 0;
        // The generated schedule starts on day 91, so the default 28 days fill 91 to 118 and an
        // earlier day such as 80 has no games.
        SetDateTo(91);
        m_ui.ClearEvents(); // the build's progress
    }
    // Puts back the global state a test may have left behind when it stopped at a failed
    // assertion: the bulk flag, a running journal, a termination request and the current command.
    // Any of them would change the next test.
    ~CalendarTest() override {
        g_bulkSimulation = false;
        filetest::StopJournal();
        ClearTerminationRequest();
        // Destroyed by hand while the interface and the statistics are still alive. Left to the
        // order of the members, the league would go after both of them.
        m_league.reset();
        g_command = CMD_NONE;
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
    CRecordingLeagueUi m_ui;
    CHookedStatistics m_statistics;
};

// Sixty days of schedule reach day 150. A month simulated from day 100 ends on day 121, which is
// past the 118 that the default league covers.
class CalendarSeasonTest : public CalendarTest {
protected:
    CalendarSeasonTest() : CalendarTest(Spec(60)) {}
};
} // namespace

TEST_F(CalendarTest, EachPreseasonFlagRefusesTheScreen) {
    // Pointers to members let one loop set each flag in turn on the same league. The flag is
    // cleared at the end of a pass, so each refusal comes from a single flag.
    uint8_t CLeagueRecord::*const flags[] = {
        &CLeagueRecord::m_isInitialDraftPending, &CLeagueRecord::m_isFreeAgencyPeriod,
        &CLeagueRecord::m_isAmateurDraftPending, &CLeagueRecord::m_isSpringTraining};
    for (uint8_t CLeagueRecord::*flag : flags) {
        (*g_league).*flag = 1;
        m_ui.ClearEvents();
        // Cleared before the call, so the CMD_CLOSE found afterwards must come from this refusal
        // and not from the pass before.
        g_command = CMD_NONE;
        RunCalendarScreen(); // no script: the screen must not open
        EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"|Finish preseason first!"});
        EXPECT_EQ(g_command, CMD_CLOSE);
        // The refusal comes before the screen takes hold of anything: no record book is left
        // loaded that nobody would release.
        EXPECT_EQ(g_recordBook, nullptr);
        (*g_league).*flag = 0;
    }
}

TEST_F(CalendarTest, TheCurrentDayShowsItsGamesWithStartersAndButtons) {
    CCalendarScreen screen;
    EXPECT_TRUE(WasDrawn("League date :  Friday, 4/1/2005"));
    EXPECT_TRUE(WasDrawn("Displayed date :  Friday, 4/1/2005"));
    const CScheduleDay day = LoadDay(91);
    ASSERT_EQ(GamesOn(day), 2);
    for (int slot = 0; slot < 2; ++slot) {
        const std::vector<int> codes = ButtonCodes(screen);
        EXPECT_NE(std::find(codes.begin(), codes.end(), CMD_PLAY_GAME_BASE + slot), codes.end());
        EXPECT_NE(std::find(codes.begin(), codes.end(), CMD_SIM_GAME_BASE + slot), codes.end());
    }
    // Cells at x 40 from y 140, 98 apart; a probable starter under each team (hand, initial).
    int starters = 0;
    // Picks out the starters by shape and place: one character, a space, and a full stop somewhere
    // in the text, drawn in font 5. Cells start at 140 and 238 and the lines sit 30 and 70 below,
    // which gives tops of 170, 210, 268 and 308, one for each of the four teams.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.font == 5 && record.text.size() > 3 &&
            record.text[1] == ' ' && record.text.find(".") != std::string::npos &&
            (record.top == 140 + 30 || record.top == 238 + 30 || record.top == 140 + 70 ||
             record.top == 238 + 70))
            ++starters;
    EXPECT_EQ(starters, 4);
    // The record book is there for as long as the screen is; the test of the records checks that
    // it is null again once the screen has closed.
    EXPECT_NE(g_recordBook, nullptr);
}

// On opening day no starter has pitched: his ERA has no value yet.
TEST_F(CalendarTest, ProbableStartersWithoutAnInningShowNoEra) {
    CCalendarScreen screen;
    int dashed = 0;
    // Two games with two starters each give four such lines. The comparison takes in the whole
    // ending, so a starter shown with 0.00 would not count.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Text && record.font == 5 && EndsWith(record.text, " (0-0, -.--)"))
            ++dashed;
    EXPECT_EQ(dashed, 4);
}

// A played all-star game names its sides as its box score does.
TEST_F(CalendarTest, APlayedAllStarGameNamesItsSides) {
    const std::string first = g_league->GetConference(0).GetAbbreviation();
    const std::string second = g_league->GetConference(1).GetAbbreviation();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const int teams = g_league->GetTeamCount();
    CScheduleDay day = LoadDay(91);
    // The other slot is emptied so that the all-star game is the day's one game and the texts
    // looked for below can come from no other cell.
    day.m_games[1] = CScheduledGame{};
    CScheduledGame& game = day.m_games[0];
    // Starts from a blank record so nothing of the generated game survives. The all-star sides are
    // numbered after the league's teams: with four teams the first league's side is 5 and the
    // second's is 6. The home side is passed first, so side 6 is the visitor with 5 runs and side
    // 5 is named after "at".
    game = CScheduledGame{};
    game.m_gameId = ALL_STAR_GAME_ID;
    // The second league's side batted first.
    game.RecordResult(teams + 1, teams + 2, 2, 5, 9, 0, 0);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(91));
    }
    CCalendarScreen screen;
    EXPECT_TRUE(WasDrawn(second + " Allstars"));
    EXPECT_TRUE(WasDrawn("at " + first + " Allstars"));
    EXPECT_TRUE(WasDrawn("5"));
}

// The innings of an extra-inning game follow the visitors' score, clear of it however many
// digits it has.
TEST_F(CalendarTest, TheExtraInningsMarkStaysClearOfTheScore) {
    const int teams = g_league->GetTeamCount();
    ASSERT_GE(teams, 2);
    // One and two digit scores with a mark, then a nine-inning game that must have none. The home
    // side gets one run less than the visitors, so no case is a tie.
    const struct {
        int visitorRuns;
        int innings;
    } cases[] = {{3, 10}, {10, 10}, {14, 12}, {10, 9}};
    for (const auto& c : cases) {
        {
            // The result goes in through a step that is committed before the screen is built, so
            // the screen reads a finished change. Leaving the block without the commit would not
            // keep the result.
            CLeagueStep step("A test result was interrupted and has been undone.");
            CScheduleDay day = LoadDay(91);
            day.m_games[0].RecordResult(1, 2, c.visitorRuns - 1, c.visitorRuns, c.innings, 0, 0);
            ASSERT_TRUE(day.Save(91));
            ASSERT_TRUE(step.Commit());
        }
        CCalendarScreen screen;
        const std::string score = std::to_string(c.visitorRuns);
        const std::string mark = "(" + std::to_string(c.innings) + ")";
        const CDrawRecord* scoreText = nullptr;
        const CDrawRecord* markText = nullptr;
        for (const CDrawRecord& record : headless::DrawLog())
            if (record.kind == EDrawKind::Text && record.top == 140 + 10) {
                // A later match replaces an earlier one. The loop draws a new screen for each
                // case, so the record kept is the one of the latest drawing, even where two cases
                // share the score 10.
                scoreText = record.text == score ? &record : scoreText;
                markText = record.text == mark ? &record : markText;
            }
        ASSERT_NE(scoreText, nullptr) << score;
        if (c.innings <= 9) {
            EXPECT_EQ(markText, nullptr);
            continue;
        }
        ASSERT_NE(markText, nullptr) << mark;
        CInkBox scoreInk, markInk;
        ASSERT_TRUE(DrawnTextInk(*scoreText, scoreInk));
        ASSERT_TRUE(DrawnTextInk(*markText, markInk));
        // Measured between the inked pixels, not the text boxes, because blank space around the
        // glyphs would hide a collision. If the score's ink ends at 60, the mark's may start at 63
        // at the earliest.
        EXPECT_GE(markInk.left - scoreInk.right, 3) << score << " " << mark;
        EXPECT_EQ(markText->font, scoreText->font);
    }
}

TEST_F(CalendarTest, SimulateDayOnAnotherDayIsRefused) {
    CCalendarScreen screen;
    // A false result means the screen stays open. True means it is to be left, with g_command
    // saying what comes next.
    EXPECT_FALSE(screen.HandleCommand(CMD_CALENDAR_NEXT_DAY));
    EXPECT_EQ(screen.m_displayedDay, 92);
    EXPECT_FALSE(screen.HandleCommand(CMD_SIM_DAY));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"This is not the current|day, it can't be simmed."});
    // Neither the day shown nor the league's own day may have been played: the refusal must not
    // fall back to simulating the current day.
    EXPECT_EQ(PlayedOn(LoadDay(91)) + PlayedOn(LoadDay(92)), 0);
    EXPECT_EQ(g_league->m_dayNumber, 91);
}

TEST_F(CalendarTest, SimulateDayRecordsEveryGameRunsTheDayChangeAndShowsTheResults) {
    CCalendarScreen screen;
    // Set beforehand so that the check for CMD_NONE further down proves the command was used up
    // while the day ran. Otherwise it would pass on a value that was never set.
    g_command = CMD_SIM_DAY;
    EXPECT_FALSE(screen.HandleCommand(CMD_SIM_DAY));
    const CScheduleDay day = LoadDay(91);
    for (int slot = 0; slot < 2; ++slot) {
        const CScheduledGame& game = day.m_games[slot];
        EXPECT_EQ(game.m_isPlayed, 1);
        EXPECT_EQ(game.m_timesPlayed, 1);
        EXPECT_EQ(game.m_wasStarted, 1);
        EXPECT_GE(game.m_innings, 9);
        EXPECT_NE(game.m_homeRuns, game.m_visitorRuns);
        EXPECT_GT(game.m_winningPitcher, 0);
        EXPECT_GT(game.m_losingPitcher, 0);
    }
    EXPECT_EQ(g_league->m_dayNumber, 92);
    // The league has moved on to day 92 but the screen stays on 91, so the user sees the results
    // of the day just simulated. A week's run is different: there the display follows the date.
    EXPECT_EQ(screen.m_displayedDay, 91);
    EXPECT_EQ(g_command, CMD_NONE);
    const int gameId = day.m_games[0].m_gameId;
    const std::vector<int> codes = ButtonCodes(screen);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CMD_GAME_LOG_BASE + gameId), codes.end());
    EXPECT_NE(std::find(codes.begin(), codes.end(), CMD_BOX_SCORE_BASE + gameId), codes.end());
    EXPECT_EQ(FindButton(screen, "Play"), nullptr);
}

TEST_F(CalendarTest, CompleteDayOnADayWithoutGamesMovesTheDate) {
    SetDateTo(80);
    CCalendarScreen screen;
    EXPECT_TRUE(WasDrawn("NO SCHEDULED GAMES"));
    const CScreenButton* complete = FindButton(screen, "Complete Day");
    ASSERT_NE(complete, nullptr);
    // The button has another caption on a day without games but sends the same command, so an off
    // day goes through the normal day change.
    EXPECT_EQ(complete->m_command, CMD_SIM_DAY);
    screen.HandleCommand(CMD_SIM_DAY);
    EXPECT_EQ(g_league->m_dayNumber, 81);
}

TEST_F(CalendarTest, AKeyStopsTheDayAfterThatGameAndSimulateDayFinishesIt) {
    CCalendarScreen screen;
    // A scripted key is found when the run polls after its first game, which leaves the second
    // open. The script is then empty, so the next command runs to the end of the day.
    headless::PollKey(VK_SPACE);
    screen.HandleCommand(CMD_SIM_DAY);
    EXPECT_EQ(PlayedOn(LoadDay(91)), 1);
    EXPECT_EQ(g_league->m_dayNumber, 91);
    screen.HandleCommand(CMD_SIM_DAY);
    EXPECT_EQ(PlayedOn(LoadDay(91)), 2);
    // Still one: finishing the day passes over the game already played and does not book it twice.
    EXPECT_EQ(LoadDay(91).m_games[0].m_timesPlayed, 1);
    EXPECT_EQ(g_league->m_dayNumber, 92);
}

TEST_F(CalendarTest, AWeekFromMondayRunsSevenDaysOnAnEmptyPollScriptAndWritesPlayersInPlaceWithIt) {
    SetDateTo(94); // Monday, April 4
    ASSERT_EQ(g_league->m_weekday, 1);
    CCalendarScreen screen;
    filetest::StartJournal();
    screen.HandleCommand(CMD_SIM_WEEK);
    const std::vector<CFileWriteEvent> journal = filetest::TakeJournal();
    // Seven days from 94 is 101, again a Monday. Starting on a Monday matters because a run begun
    // midweek would not show that a full seven days were played.
    EXPECT_EQ(g_league->m_dayNumber, 101);
    EXPECT_EQ(g_league->m_weekday, 1);
    EXPECT_EQ(screen.m_displayedDay, 101);
    for (int number = 94; number < 101; ++number)
        EXPECT_EQ(PlayedOn(LoadDay(number)), GamesOn(LoadDay(number))) << number;
    // The week is one step: its players are written in place and its records saved with it.
    EXPECT_GT(CountWrites(journal, "players.dat"), 0);
    // One write for the whole week. A count of seven would mean the records were saved day by day,
    // outside the step that covers the week.
    EXPECT_EQ(CountWrites(journal, "records.dat"), 1);
    // Per game only records written in place, besides the box score and the log.
    for (const CFileWriteEvent& e : journal) {
        if (EndsWith(e.path, "/schedule.dat") || EndsWith(e.path, "/Teams.dat") ||
            EndsWith(e.path, "/players.dat")) {
            // A write in place carries its position in the file, zero or more; a negative offset
            // stands for a file written whole. One negative offset here would mean a whole
            // schedule, team or player file was rewritten during the week.
            EXPECT_GE(e.offset, 0) << e.path;
        }
    }
    EXPECT_FALSE(g_bulkSimulation);
}

TEST_F(CalendarSeasonTest, AMonthEndsOnTheFirstOfTheNext) {
    SetDateTo(100); // April 10
    CCalendarScreen screen;
    screen.HandleCommand(CMD_SIM_MONTH);
    EXPECT_EQ(g_league->m_month, 5);
    EXPECT_EQ(g_league->m_day, 1);
    // April 10 is day 100 and May 1 comes 21 days later. The run stops at the start of the next
    // month and not after a fixed number of days.
    EXPECT_EQ(g_league->m_dayNumber, 121);
}

TEST_F(CalendarTest, TheStopRequestEndsAWeekAtTheEndOfThatDay) {
    SetDateTo(94);
    CCalendarScreen screen;
    // What an incoming trade proposal for a human team does: the request and the roster to open.
    m_statistics.m_afterGame = [this] {
        // With two games a day, the third is the first game of day 95. The request must let that
        // day's second game and its day change happen, hence day 96 with nothing played on it.
        if (m_statistics.m_games == 3) {
            g_league->m_stopSimulation = 1;
            g_selectedTeam = 2;
            g_command = CMD_TEAM_ROSTER;
        }
    };
    EXPECT_TRUE(screen.HandleCommand(CMD_SIM_WEEK));
    EXPECT_EQ(g_command, CMD_TEAM_ROSTER);
    // The request came in the first game of the second day: that day is finished, no other.
    EXPECT_EQ(g_league->m_dayNumber, 96);
    EXPECT_EQ(PlayedOn(LoadDay(96)), 0);
}

// The records a simulated day's games set go with the day's step: the screen's close has none
// left to write.
TEST_F(CalendarTest, RecordsAreWrittenWithTheDayNotWhenTheScreenCloses) {
    filetest::StartJournal();
    {
        CCalendarScreen screen;
        screen.HandleCommand(CMD_SIM_DAY);
        EXPECT_EQ(CountWrites(filetest::TakeJournal(), "records.dat"), 1);
        // A new journal is started while the screen is still open, so what it holds afterwards was
        // written by the screen's closing alone.
        filetest::StartJournal();
    }
    EXPECT_EQ(CountWrites(filetest::TakeJournal(), "records.dat"), 0);
    EXPECT_EQ(g_recordBook, nullptr);
}

TEST_F(CalendarTest, AfterTheSeasonWeekMonthAndSeasonDoNothing) {
    g_league->m_isSeasonOver = 1;
    CCalendarScreen screen;
    for (int command : {CMD_SIM_WEEK, CMD_SIM_MONTH, CMD_SIM_SEASON}) {
        EXPECT_FALSE(screen.HandleCommand(command));
        EXPECT_EQ(g_league->m_dayNumber, 91);
    }
    // No event of any kind is expected, not even a question. Each one found is reported with its
    // text, which tells more than a failed count would.
    for (const CLeagueUiEvent& e : m_ui.Events())
        ADD_FAILURE() << e.line1 << "|" << e.line2;
}

TEST_F(CalendarTest, ACloseDuringAWeekEndsTheScreenWithQuit) {
    SetDateTo(94);
    CCalendarScreen screen;
    headless::PollNothing();
    headless::PollClose();
    filetest::StartJournal();
    EXPECT_TRUE(screen.HandleCommand(CMD_SIM_WEEK));
    EXPECT_EQ(g_command, CMD_QUIT);
    // Ending the run early must not lose the work: the players of the games already played are
    // still written.
    EXPECT_GT(CountWrites(filetest::TakeJournal(), "players.dat"), 0);
    // The close came after the day's last game: the day is complete and changes.
    EXPECT_EQ(PlayedOn(LoadDay(94)), 2);
    EXPECT_EQ(g_league->m_dayNumber, 95);
}

// Adds up the at-bats of the season as one number that changes as soon as any game is credited.
// Empty places in the list are skipped.
long long SeasonAtBats(const CPlayerList& players) {
    long long atBats = 0;
    for (const auto& player : players)
        if (player)
            atBats += player->m_seasonBatting.m_atBats;
    return atBats;
}

TEST_F(CalendarTest, ACloseMidWeekKeepsEveryFinishedGameInMemoryAndInPlayersDat) {
    SetDateTo(94);
    CCalendarScreen screen;
    const long long before = SeasonAtBats(g_allPlayers);
    for (int i = 0; i < 5; ++i)
        headless::PollNothing();
    headless::PollClose(); // after the second game of the second day
    EXPECT_TRUE(screen.HandleCommand(CMD_SIM_WEEK));
    EXPECT_EQ(g_league->m_dayNumber, 96);
    const long long inMemory = SeasonAtBats(g_allPlayers);
    EXPECT_GT(inMemory, before);
    // Read from the disk into a list of its own, so the league in memory stays as it is and the
    // two totals can be compared. A game credited in memory but not saved would make them differ.
    CPlayerList stored;
    LoadAllPlayers(stored);
    EXPECT_EQ(SeasonAtBats(stored), inMemory);
}

TEST_F(CalendarTest, TwoInjuredPlayersGiveTwoQuestionsAndAYesHandsOverTheTeam) {
    int injuredTeam = 0;
    m_statistics.m_atGameEnd = [&](CGameState& game) {
        // The hook runs at the end of each game but lays out its injuries in the first one only.
        // The team number it stores doubles as the mark that it has done so.
        if (injuredTeam != 0)
            return;
        CTeam& home = *game.m_teams[1];
        home.m_isHumanManaged = 1;
        injuredTeam = home.m_number;
        for (int i = 0; i < 2; ++i) {
            CPlayer& player = *home.m_players[static_cast<std::size_t>(i)];
            player.m_injuredThisGame = 1;
            player.m_injuryDays = 5;
            // The first player gets 0 and the second 1, which is why the first question reads "(5
            // days)" and the second "(DtD,5 days)".
            player.m_playingHurt = static_cast<uint8_t>(i);
        }
        game.m_teamHadInjury[1] = 1;
    };
    g_league->m_noticeInjuries = 1;
    CCalendarScreen screen;
    // The yes comes first and the no second. Both players must still be asked about, and the later
    // no must not cancel the stop already chosen.
    m_ui.ScriptYesNo(true);
    m_ui.ScriptYesNo(false);
    EXPECT_TRUE(screen.HandleCommand(CMD_SIM_DAY));
    std::vector<std::string> questions;
    for (const CLeagueUiEvent& e : m_ui.Events())
        if (e.kind == CLeagueUiEvent::YES_NO)
            questions.push_back(e.line1 + "|" + e.line2);
    ASSERT_EQ(questions.size(), 2u);
    const auto team = LoadLeagueTeam(injuredTeam);
    EXPECT_EQ(questions[0].substr(0, questions[0].find('|')),
              "A " + team->GetName() + " Player has been injured!");
    EXPECT_NE(questions[0].find(" (5 days). Stop simulation ?"), std::string::npos) << questions[0];
    EXPECT_NE(questions[1].find(" (DtD,5 days). Stop simulation ?"), std::string::npos) << questions[1];
    EXPECT_EQ(g_command, CMD_TEAM_TRANSACTIONS);
    EXPECT_EQ(g_selectedTeam, injuredTeam);
    EXPECT_EQ(PlayedOn(LoadDay(91)), 1); // the run stopped after that game
}

TEST_F(CalendarTest, AJumpedIntoGameIgnoresKeysAndTheSimulatingScreenReturns) {
    bool jumped = false;
    m_statistics.m_atGameEnd = [&](CGameState& game) {
        // The exchange gives false the first time and true from then on, so just the first game is
        // marked as shown to the user.
        if (!std::exchange(jumped, true))
            game.m_alertShown = 1;
    };
    CCalendarScreen screen;
    headless::PollKey(VK_SPACE); // pressed during the game shown
    headless::ClearDrawLog();
    screen.HandleCommand(CMD_SIM_DAY);
    // In an ordinary day the same scripted key stops the run after one game. Both games are played
    // here because the key belonged to the game on show.
    EXPECT_EQ(PlayedOn(LoadDay(91)), 2);
    EXPECT_EQ(g_league->m_dayNumber, 92);
    // Before the day, after the game shown and after the day.
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "SIMULATING"), 2 * 3); // each with its shadow
}

TEST_F(CalendarTest, ATerminationRequestStopsTheRunAfterAGame) {
    SetDateTo(94);
    CCalendarScreen screen;
    m_statistics.m_afterGame = [] { RequestTermination(); };
    m_ui.ScriptYesNo(false);
    // Either sign of leaving is accepted. What matters is the next check: a run asked to play the
    // whole season stops after a single game.
    EXPECT_TRUE(screen.HandleCommand(CMD_SIM_SEASON) || g_command == CMD_QUIT);
    EXPECT_EQ(PlayedOn(LoadDay(94)), 1);
}

TEST_F(CalendarTest, CodesOfLargeGameIdsDifferAndOpenTheirGame) {
    // Game 3100's import and box score codes are apart, and neither is another slot's code.
    EXPECT_NE(CMD_IMPORT_GAME_BASE + 3100, CMD_BOX_SCORE_BASE + 3100);
    EXPECT_NE(CMD_BOX_SCORE_BASE + 3100, CMD_GAME_LOG_BASE + 3100);
    CScheduleDay day = LoadDay(91);
    day.m_games[0].m_gameId = 3100;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(91));
    }
    g_league->m_isInternetLeague = 1;
    m_ui.ScriptYesNo(false); // no export of the result
    CCalendarScreen screen;
    const CScreenButton* import = FindButton(screen, "Import");
    ASSERT_NE(import, nullptr);
    // The button's command is the base plus the game's id, not its slot. Sim, by contrast, uses
    // the slot, which is why the later command adds 0.
    EXPECT_EQ(import->m_command, CMD_IMPORT_GAME_BASE + 3100);
    EXPECT_FALSE(screen.HandleCommand(CMD_IMPORT_GAME_BASE + 3100));
    // No exchange file came for it.
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"File not found :|" + GameResultPath(3100)});
    // Sim plays slot 0, game 3100; its Box button then carries the id.
    screen.HandleCommand(CMD_SIM_GAME_BASE + 0);
    EXPECT_EQ(LoadDay(91).m_games[0].m_isPlayed, 1);
    const CScreenButton* box = FindButton(screen, "Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_command, CMD_BOX_SCORE_BASE + 3100);
}

TEST_F(CalendarTest, ImportBooksTheGameOfItsFileAndImportAllGoesThroughTheOpenGames) {
    g_league->m_isInternetLeague = 1;
    const CScheduleDay day = LoadDay(91);
    const CScheduledGame& first = day.m_games[0];
    {
        CLayingOutLeague layingOut;
        // The exchange file has to exist before the import is asked for; an empty path would mean
        // no file was made and the import below could not succeed.
        ASSERT_FALSE(ExportQuickGame(first.m_homeTeam, first.m_visitingTeam, first.m_gameId).empty());
    }
    CCalendarScreen screen;
    ASSERT_NE(FindButton(screen, "Import All"), nullptr);
    EXPECT_FALSE(screen.HandleCommand(CMD_IMPORT_GAME_BASE + first.m_gameId));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Import complete !|"});
    EXPECT_EQ(LoadDay(91).m_games[0].m_isPlayed, 1);
    // Redrawn: the booked game has its box score.
    const CScreenButton* box = FindButton(screen, "Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_command, CMD_BOX_SCORE_BASE + first.m_gameId);
    // On a copy that only imported the result, its box score and log are not there: the
    // buttons say where they are instead of opening an empty viewer.
    {
        CLayingOutLeague layingOut;
        RemoveFile(BoxScorePath(first.m_gameId));
        RemoveFile(GameLogPath(first.m_gameId));
    }
    // Logs are switched on so that the answer is about the missing file. With them off, the button
    // would say that game logs are disabled.
    g_league->m_generateGameLogs = 1;
    m_ui.ClearEvents();
    EXPECT_FALSE(screen.HandleCommand(CMD_BOX_SCORE_BASE + first.m_gameId));
    EXPECT_FALSE(screen.HandleCommand(CMD_GAME_LOG_BASE + first.m_gameId));
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{"The box score is on the copy|of the league that played the game.",
                                        "The game log is on the copy|of the league that played the game."}));

    m_ui.ClearEvents();
    // The first game is already booked, so the pass leaves it alone and complains about the second
    // one's file only. The closing message comes even though a file was missing.
    EXPECT_FALSE(screen.HandleCommand(CMD_SIM_IMPORT_ALL));
    EXPECT_EQ(m_ui.Messages(),
              (std::vector<std::string>{"File not found :|" + GameResultPath(day.m_games[1].m_gameId),
                                        "All found games have|been imported !"}));
}

TEST_F(CalendarTest, SlotsWithoutLeagueTeamsAreNotPlayedAndBigIdsGetNoButtons) {
    CScheduleDay day = LoadDay(91);
    // The league has four teams, so 9 names none of them. Such a slot cannot be played, and while
    // it stays open the date does not move.
    day.m_games[0].m_homeTeam = 9; // no team of this league
    day.m_games[1].m_gameId = 40000;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(91));
    }
    CCalendarScreen screen;
    EXPECT_EQ(FindButton(screen, "Play"), nullptr);
    screen.HandleCommand(CMD_SIM_DAY);
    EXPECT_EQ(LoadDay(91).m_games[0].m_isPlayed, 0);
    EXPECT_EQ(g_league->m_dayNumber, 91);
}

TEST_F(CalendarTest, ADayOfMoreThanEighteenGamesShowsItsCellsOnTwoPages) {
    CScheduleDay day = LoadDay(91);
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
        CScheduledGame& game = day.m_games[slot];
        game = CScheduledGame{};
        game.m_gameId = 900 + slot;
        // Both teams go round the four numbers one apart, so no team meets itself: slot 0 is 1
        // against 2, and slot 3 is 4 against 1.
        game.m_homeTeam = static_cast<uint8_t>(1 + slot % 4);
        game.m_visitingTeam = static_cast<uint8_t>(1 + (slot + 1) % 4);
    }
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(day.Save(91));
    }
    CCalendarScreen screen;
    auto plays = [&screen] {
        std::vector<std::pair<int, int>> corners;
        for (int i = 0; i < screen.m_buttons.Count(); ++i)
            if (const CScreenButton* b = screen.m_buttons.At(i); b->m_caption == "Play")
                corners.emplace_back(b->m_left - 220, b->m_top - 10);
        return corners;
    };
    const auto first = plays();
    ASSERT_EQ(first.size(), 18u);
    // Cells fill a column of six before the next one starts. Index 5 is the bottom of the first
    // column, at 140 + 5 * 98 = 630, index 6 the top of the second, and 17 the last place of the
    // third.
    EXPECT_EQ(first[5], std::make_pair(40, 140 + 5 * 98));
    EXPECT_EQ(first[6], std::make_pair(360, 140));
    EXPECT_EQ(first[17], std::make_pair(680, 140 + 5 * 98));
    const CScreenButton* more = FindButton(screen, "More Games >>");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->m_left, 830);
    EXPECT_FALSE(screen.HandleCommand(more->m_command));
    EXPECT_EQ(plays(), (std::vector<std::pair<int, int>>{{40, 140}, {40, 238}}));
    ASSERT_NE(FindButton(screen, "<< First Games"), nullptr);
    EXPECT_FALSE(screen.HandleCommand(CMD_CALENDAR_FIRST_GAMES));
    EXPECT_EQ(plays().size(), 18u);
}

TEST_F(CalendarTest, LogsSwitchedOffAnswerWithTheTwoLines) {
    g_league->m_generateGameLogs = 0;
    CCalendarScreen screen;
    EXPECT_FALSE(screen.HandleCommand(CMD_GAME_LOG_BASE + 1));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Check the Sim-Options.|Game Logs are disabled !"});
}

TEST_F(CalendarTest, WithoutAScheduleARunStopsAfterOneDayWithOneNotice) {
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        CScheduleDay day = LoadDay(number);
        for (CScheduledGame& game : day.m_games)
            game = CScheduledGame{};
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(day.Save(number));
        }
    }
    CCalendarScreen screen;
    m_ui.ScriptYesNo(true);
    screen.HandleCommand(CMD_SIM_SEASON);
    EXPECT_EQ(g_league->m_dayNumber, 92);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"CREATE A SCHEDULE!|(League Setup)"});
}

TEST_F(CalendarTest, OneLeagueSeasonEndsAtSeasonOverAndLaterDaysRepeatNoSeasonEnd) {
    // The old league is destroyed before the new one is built. Assigning directly would construct
    // the second while the first still existed and destroy the first afterwards, on top of the new
    // one's global state.
    m_league.reset();
    m_league = std::make_unique<CTestLeague>(Spec(6, 1));
    g_league->m_simulateMinors = 0;
    g_league->m_noticeInjuries = 0;
    SetDateTo(91);
    CCalendarScreen screen;
    m_ui.ScriptYesNo(true); // stop before the playoffs: there are none with one league
    screen.HandleCommand(CMD_SIM_SEASON);
    EXPECT_EQ(g_league->m_isSeasonOver, 1);
    // The day after the last games: the schedule's six days end on day 96, and a tie for first
    // plays its tie-breaker the day after.
    int lastGames = 0;
    // Looks for the last day with games instead of assuming 96. Without a tie the season ends on
    // day 97; with a tie-breaker on day 97 it ends on 98.
    for (int number = 91; number <= 98; ++number) {
        CScheduleDay day;
        day.Load(number);
        if (std::any_of(std::begin(day.m_games), std::end(day.m_games),
                        [](const CScheduledGame& game) { return !game.IsFree(); }))
            lastGames = number;
    }
    EXPECT_GE(lastGames, 96);
    EXPECT_EQ(g_league->m_dayNumber, lastGames + 1);
    const std::string history = ReadWholeFile(LeaguePath("news/lhistory.txt")).value_or("");
    // Later days change the date only.
    const int seasonOver = g_league->m_dayNumber;
    screen.HandleCommand(CMD_SIM_DAY);
    EXPECT_EQ(g_league->m_dayNumber, seasonOver + 1);
    // An unchanged history shows that the end of the season was not carried out a second time when
    // a later day was completed.
    EXPECT_EQ(ReadWholeFile(LeaguePath("news/lhistory.txt")).value_or(""), history);
}

TEST_F(CalendarTest, TheSeasonRunStopsWhereThePostseasonBeginsAndThePostseasonRunEndsIt) {
    CCalendarScreen screen;
    m_ui.ScriptYesNo(true);
    screen.HandleCommand(CMD_SIM_SEASON);

    EXPECT_EQ(g_league->m_isPostseason, 1);
    EXPECT_EQ(g_league->m_isSeasonOver, 0);
    // After a run the screen shows the day the league has reached, unlike after a single simulated
    // day.
    EXPECT_EQ(screen.m_displayedDay, g_league->m_dayNumber);
    // The menu shown after the run is the postseason's at once.
    EXPECT_EQ(SimulateEntries(), (std::vector<std::string>{"Simulate DAY", "Simulate WEEK", "Simulate MONTH",
                                                           "Simulate Postseason", "", "Sim Options"}));
    // Round 1 starts the second day after the day the run reached: that day is completed as
    // an off day.
    EXPECT_EQ(GamesOn(LoadDay(g_league->m_dayNumber)), 0);
    EXPECT_GT(GamesOn(LoadDay(g_league->m_dayNumber + 2)), 0);
    EXPECT_NE(FindButton(screen, "Complete Day"), nullptr);
    headless::ClearDrawLog();
    // No answer is scripted for this second run. The same command now plays the postseason to its
    // end, where a champion is set.
    screen.HandleCommand(CMD_SIM_SEASON); // in the postseason: no question
    EXPECT_EQ(g_league->m_isSeasonOver, 1);
    EXPECT_NE(g_league->m_champion, 0);
    EXPECT_TRUE(WasDrawn("WINNER"));
}

TEST_F(CalendarTest, SimOptionsToggleAndLeave) {
    g_league->m_delayBetweenGames = 2; // any byte but 0 is YES
    {
        CSimOptionsScreen options;
        EXPECT_EQ(options.m_buttons.At(1)->m_caption, "Delay between Games :");
        EXPECT_TRUE(WasDrawn("YES"));
        // Delay between Games (the second button) once, Generate Game Logs (the first) twice.
        for (int y : {225, 200, 200})
            headless::Click(450, y);
        headless::Key(VK_ESCAPE);
        options.Run();
    }
    EXPECT_EQ(g_league->m_delayBetweenGames, 0);
    EXPECT_EQ(g_league->m_generateGameLogs, 1);
    {
        CSimOptionsScreen options;
        headless::Click(450, 225);
        headless::Click(510, 535); // " OK "
        options.Run();
        EXPECT_TRUE(WasDrawn("YES"));
    }
    // Switched on again, the option is stored as 1, and the value 2 it began with does not come
    // back.
    EXPECT_EQ(g_league->m_delayBetweenGames, 1);
}

TEST(CalendarDisplayTest, GameResultsReachTheWindowAtMostOnceADisplayFrame) {
    // The virtual clock stands still between calls to Advance, so the ten results fall in the same
    // frame however slow the machine is.
    clocktest::UseVirtualClock(true);
    const auto display = MakeScreenCalendarDisplay();
    const uint64_t before = headless::PresentCount();
    for (int game = 0; game < 10; ++game)
        display->PresentGameResult();
    EXPECT_EQ(headless::PresentCount(), before + 1) << "ten results inside one frame";
    clocktest::Advance(15);
    display->PresentGameResult();
    EXPECT_EQ(headless::PresentCount(), before + 1) << "still the same frame";
    // This makes 16 since the first result was shown. At 15 the frame was still running, so the
    // two steps pin down the limit from both sides.
    clocktest::Advance(1);
    display->PresentGameResult();
    EXPECT_EQ(headless::PresentCount(), before + 2) << "the next frame";
    display->Present();
    EXPECT_EQ(headless::PresentCount(), before + 3) << "a plain present always shows";
    // The plain present restarts the frame, so a result right after it is held back although the
    // last result was shown in an earlier present.
    display->PresentGameResult();
    EXPECT_EQ(headless::PresentCount(), before + 3) << "and starts a frame";
    clocktest::UseVirtualClock(false);
}
