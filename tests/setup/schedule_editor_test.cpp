// The schedule editor on a headless display: paging, games and series with their ids, the
// refusals that leave schedule.dat as it was, the dates, the weekday cycle, the report and
// the generator's dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/ScheduleEditor.h"
#include "setup/ScheduleFile.h"
#include "setup/ScheduleGenerator.h"
#include "setup/ScheduleReport.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

#include "InStep.h"

namespace {

// Two leagues of two teams (1-2 and 3-4), 2001 dated from a Monday, league day 92.
class ScheduleEditorTest : public ::testing::Test {
protected:
    // The display comes first because its folder holds test.lg, where the league, the teams and
    // the schedule are then written. league.dat is not saved here, and the opening day test relies
    // on that to see whether the editor saved it.
    ScheduleEditorTest() {
        CLayingOutLeague layingOut;
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        EXPECT_EQ(m_display->Open(), 0);
        m_league = std::make_unique<CTestLeague>(4);
        CLeague& league = **m_league;
        league.m_leagueCount = 2;
        const char* const leagueNames[] = {"North", "South"};
        for (int i = 0; i < 2; ++i) {
            CLeagueConference& conference = league.GetConference(i);
            conference.SetName(leagueNames[i]);
            // League 0 gets teams 1 and 2, league 1 gets teams 3 and 4.
            conference.m_firstTeam = static_cast<uint8_t>(1 + 2 * i);
            conference.m_lastTeam = static_cast<uint8_t>(2 + 2 * i);
        }
        league.m_year = 2001;
        league.m_openingDay = 92;
        SetLeagueDate(league, 2001, 1, 92);
        const char* const names[] = {"Avalon", "Bexley", "Corby", "Dunmore"};
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName(names[number - 1]);
            EXPECT_TRUE(team.Save(number));
        }
        CScheduleFile calendar;
        calendar.DateAllDays(2001, 1);
        EXPECT_TRUE(calendar.Save());
        // The schedule report is written to this folder.
        std::filesystem::create_directories(m_display->Folder() / "test.lg/news");
        // g_command is shared by the whole program, so a command left over from another test would
        // end a screen at once. It is cleared here and again on the way out.
        g_command = CMD_NONE;
    }
    ~ScheduleEditorTest() override {
        // The league goes before the display, whose folder its files lie in.
        m_league.reset();
        g_command = CMD_NONE;
    }

    // A piece of an editor's command, run in the step its command opens (HandleCommand).
    template <class Run> static void Edit(Run&& run) {
        RunInStep(SCHEDULE_EDITOR_STEP, std::forward<Run>(run));
    }

    std::string ScheduleBytes() const { return m_display->Folder().ReadFile("test.lg/schedule.dat"); }
    // Loads the day from schedule.dat each time, so the tests see what the editor has saved and
    // not what it holds in memory.
    static CScheduleDay Day(int number) {
        CScheduleDay day;
        day.Load(number);
        return day;
    }
    // A slot counts as used when its game id is not 0, whatever teams stand in it.
    static int UsedSlots(int number) {
        int used = 0;
        for (const CScheduledGame& game : Day(number).m_games)
            used += game.m_gameId != 0 ? 1 : 0;
        return used;
    }

    // Declared before the league, so it would also be destroyed after it.
    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CTestLeague> m_league;
};

// League days outside the calendar are pulled to its nearest end: 0 opens at day 1 and 400 at day
// 365. Paging past either end stays there.
TEST_F(ScheduleEditorTest, DisplayedDayStartsAtTheLeagueDayAndPagingStopsAtTheEnds) {
    const struct {
        int leagueDay;
        int start;
        int code;
        int after;
    } cases[] = {
        {92, 92, SCHEDULE_NEXT_DAY, 93},  {92, 92, SCHEDULE_PREVIOUS_DAY, 91},
        {1, 1, SCHEDULE_PREVIOUS_DAY, 1}, {365, 365, SCHEDULE_NEXT_DAY, 365},
        {0, 1, SCHEDULE_PREVIOUS_DAY, 1}, {400, 365, SCHEDULE_NEXT_DAY, 365},
    };
    for (const auto& c : cases) {
        (*m_league)->m_dayNumber = static_cast<int16_t>(c.leagueDay);
        // The editor takes its start day when it is made, so each row needs a new one after the
        // league day is set.
        CScheduleEditor editor;
        EXPECT_EQ(editor.m_displayedDay, c.start) << c.leagueDay;
        editor.HandleCommand(c.code);
        EXPECT_EQ(editor.m_displayedDay, c.after) << c.leagueDay;
    }
}

TEST_F(ScheduleEditorTest, SeriesTakesOneSlotADayWithConsecutiveIdsThatSkipTheAllStarId) {
    CLeague& league = **m_league;
    // One below the All-Star id, so a series of three has to step over it: 4999, 5001, 5002, and
    // 5003 is the next to be given.
    league.m_nextGameId = 4999;
    CScheduleEditor editor;
    editor.m_displayedDay = 100;
    // The visiting team comes first, then the home team, then the number of games. Team 3 plays at
    // team 1 on days 100, 101 and 102.
    Edit([&] { editor.AddSeries(3, 1, 3); });
    // The displayed day does not move along with the series, which is why the single game added
    // below lands on day 100 too.
    EXPECT_EQ(editor.m_displayedDay, 100);
    const int ids[] = {4999, 5001, 5002};
    for (int i = 0; i < 3; ++i) {
        const CScheduledGame& game = Day(100 + i).m_games[0];
        EXPECT_EQ(game.m_gameId, ids[i]);
        EXPECT_EQ(game.m_visitingTeam, 3);
        EXPECT_EQ(game.m_homeTeam, 1);
    }
    EXPECT_EQ(UsedSlots(103), 0);
    EXPECT_EQ(league.m_nextGameId, 5003);

    // Any two teams, the same one twice too, into the next free slot.
    Edit([&] { editor.AddGame(2, 2); });
    EXPECT_EQ(Day(100).m_games[1].m_gameId, 5003);
    EXPECT_EQ(Day(100).m_games[1].m_homeTeam, 2);
}

// Counts of zero or less do nothing and say nothing, while counts that are too large give a
// message. INT_MAX - 363 is there because adding it to day 364 goes one past INT_MAX, so a check
// made with that sum would overflow.
TEST_F(ScheduleEditorTest, SeriesPastTheCalendarOrOfNoGamesChangesNothing) {
    CRecordingLeagueUi ui;
    CScheduleEditor editor;
    const std::string before = ScheduleBytes();
    editor.m_displayedDay = 364;
    // The refused calls change nothing and are made without Edit. The series that fits, at the
    // end, needs it.
    editor.AddSeries(1, 2, 3);
    editor.AddSeries(1, 2, 0);
    editor.AddSeries(1, 2, -4);
    // A typed count the parser caps at INT_MAX (or just below) is refused, whatever the day.
    for (const int games : {INT_MAX, INT_MAX - 363, INT_MIN})
        editor.AddSeries(1, 2, games);
    editor.m_displayedDay = 1;
    editor.AddSeries(1, 2, INT_MAX);
    // One game more than the 365 days from day 1 on.
    editor.AddSeries(1, 2, 366);
    editor.m_displayedDay = 364;
    EXPECT_EQ(ScheduleBytes(), before);
    EXPECT_EQ((*m_league)->m_nextGameId, 0);
    // Five of the eight calls are too large: 3, INT_MAX and INT_MAX - 363 from day 364, then
    // INT_MAX and 366 from day 1.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>(5, "Season does not fit into the calendar !|"));
    Edit([&] { editor.AddSeries(1, 2, 2); }); // 364 and 365 fit
    EXPECT_EQ(UsedSlots(364) + UsedSlots(365), 2);
}

// One game more than a day has slots is added. The last finds no room and must not use up an id
// either, so with ids from 1 the next one is the number of slots plus 1.
TEST_F(ScheduleEditorTest, FullDayDropsTheGameAndDeleteClearsOnlyIdAndTeams) {
    CLeague& league = **m_league;
    league.m_nextGameId = 1;
    CScheduleEditor editor;
    editor.m_displayedDay = 50;
    for (int i = 0; i < SCHEDULE_GAMES_PER_DAY + 1; ++i)
        Edit([&] { editor.AddGame(1, 2); });
    EXPECT_EQ(UsedSlots(50), SCHEDULE_GAMES_PER_DAY);
    EXPECT_EQ(league.m_nextGameId, SCHEDULE_GAMES_PER_DAY + 1);

    {
        CLayingOutLeague layingOut; // a game already played twice
        CScheduleFile schedule;
        ASSERT_TRUE(schedule.Load());
        schedule.Day(50).m_games[4].m_timesPlayed = 2;
        ASSERT_TRUE(schedule.Save());
    }
    // The delete commands are numbered by slot from SCHEDULE_DELETE_GAME on, so this one deletes
    // the game in slot 4.
    editor.HandleCommand(SCHEDULE_DELETE_GAME + 4);
    const CScheduledGame deleted = Day(50).m_games[4];
    EXPECT_EQ(deleted.m_gameId, 0);
    EXPECT_EQ(deleted.m_homeTeam, 0);
    EXPECT_EQ(deleted.m_visitingTeam, 0);
    EXPECT_EQ(deleted.m_timesPlayed, 2);
    EXPECT_EQ(UsedSlots(50), SCHEDULE_GAMES_PER_DAY - 1);
}

// A day number counts from January 1 in a year of 365 days: 04/03 is 31 + 28 + 31 + 3 = 93. There
// is no February 29, and 0 stands for text that is not a date.
TEST_F(ScheduleEditorTest, DatesParseAsDayNumbers) {
    const struct {
        const char* text;
        int day;
    } cases[] = {{"04/03", 93}, {"4/3", 93}, {"1/1", 1},   {"12/31", 365}, {"02/28", 59}, {"02/29", 0},
                 {"13/01", 0},  {"0/5", 0},  {"04/31", 0}, {"4/0", 0},     {"abc", 0},    {"4", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseScheduleDate(c.text), c.day) << c.text;
}

TEST_F(ScheduleEditorTest, OpeningDayMovesTheLeagueDateAndSavesTheLeague) {
    CLeague& league = **m_league;
    CRecordingLeagueUi ui;
    CScheduleEditor editor;
    for (const char* bad : {"02/29", "13/01"})
        editor.SetOpeningDay(bad);
    // An empty answer is no error. It changes nothing and adds no third message.
    editor.SetOpeningDay("");
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Invalid date !|", "Invalid date !|"}));
    EXPECT_EQ(league.m_openingDay, 92);
    // Refused dates don't save the league, so the file that the fixture left out is still missing.
    EXPECT_TRUE(m_display->Folder().ReadFile("test.lg/league.dat").empty());

    ui.ScriptText("04/03");
    editor.HandleCommand(SCHEDULE_OPENING_DAY);
    EXPECT_EQ(league.m_openingDay, 93);
    EXPECT_EQ(league.m_dayNumber, 93);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_day, 3);
    // The weekday comes from the dated calendar, so league and schedule agree on the new day.
    EXPECT_EQ(league.m_weekday, Day(93).GetWeekday());
    EXPECT_FALSE(m_display->Folder().ReadFile("test.lg/league.dat").empty());
}

TEST_F(ScheduleEditorTest, AllStarDateMovesTheAllStarGame) {
    CLeague& league = **m_league;
    CScheduleEditor editor;
    // An ordinary game takes slot 0 of day 200, so the All-Star game that moves there later has to
    // go into slot 1.
    editor.m_displayedDay = 200;
    Edit([&] { editor.AddGame(1, 2); });
    // The months before July have 181 days, so July 10 is day 191 and July 19 is day 200.
    Edit([&] { editor.SetAllStarDay("07/10"); }); // day 191
    EXPECT_EQ(league.m_allStarDay, 191);
    EXPECT_EQ(Day(191).m_games[0].m_gameId, ALL_STAR_GAME_ID);

    Edit([&] { editor.SetAllStarDay("07/19"); }); // day 200, whose slot 0 is taken
    EXPECT_EQ(league.m_allStarDay, 200);
    // Moving the game also takes it off its former day.
    EXPECT_EQ(UsedSlots(191), 0);
    EXPECT_EQ(Day(200).m_games[1].m_gameId, ALL_STAR_GAME_ID);
    EXPECT_EQ(Day(200).m_games[1].m_homeTeam, 0);

    // Deleting the game keeps the day; an empty answer only forgets the day.
    Edit([&] { editor.DeleteGame(1); });
    EXPECT_EQ(league.m_allStarDay, 200);
    // Fills the slot just freed, after which setting the same date again adds a new All-Star game
    // to day 200. The empty answer that follows must leave that game in the schedule.
    Edit([&] { editor.AddGame(3, 4); });
    Edit([&] { editor.SetAllStarDay("07/19"); });
    const std::string before = ScheduleBytes();
    Edit([&] { editor.SetAllStarDay(""); });
    EXPECT_EQ(league.m_allStarDay, 0);
    EXPECT_EQ(ScheduleBytes(), before);
}

TEST_F(ScheduleEditorTest, ClearEmptiesEveryDayAndIdsStartAgainAtOne) {
    CLeague& league = **m_league;
    league.m_nextGameId = 40;
    CRecordingLeagueUi ui;
    CScheduleEditor editor;
    // Starts on day 92, the league day, with ids from 40 to 44. Answering no leaves the game on
    // day 92, and after a yes the next game gets id 1 and not 45.
    Edit([&] { editor.AddSeries(1, 2, 5); });
    ui.ScriptYesNo(false);
    editor.HandleCommand(SCHEDULE_CLEAR);
    EXPECT_EQ(UsedSlots(92), 1);

    ui.ScriptYesNo(true);
    editor.HandleCommand(SCHEDULE_CLEAR);
    for (int day = 1; day <= SCHEDULE_DAYS; ++day)
        ASSERT_EQ(UsedSlots(day), 0) << day;
    Edit([&] { editor.AddGame(1, 2); });
    EXPECT_EQ(Day(92).m_games[0].m_gameId, 1);
}

// One command moves January 1 from weekday 1 to 2 and the other days with it, so day 8 still
// matches day 1. Six more steps make seven, a full week, and the file must be back to its former
// bytes. The league's own weekday follows as well.
TEST_F(ScheduleEditorTest, YearStartWeekdayCyclesEveryDayRoundTheWeek) {
    CRecordingLeagueUi ui;
    CScheduleEditor editor;
    const std::string before = ScheduleBytes();
    editor.HandleCommand(SCHEDULE_YEAR_START);
    EXPECT_EQ(Day(1).GetWeekday(), 2);
    EXPECT_EQ(Day(8).GetWeekday(), 2);
    EXPECT_EQ(Day(365).GetWeekday(), WeekdayOfDay(2, 365));
    EXPECT_EQ((*m_league)->m_weekday, WeekdayOfDay(2, 92));
    for (int i = 0; i < 6; ++i)
        Edit([&] { editor.CycleYearStartWeekday(); });
    EXPECT_EQ(ScheduleBytes(), before);
    EXPECT_EQ((*m_league)->m_weekday, WeekdayOfDay(1, 92));
}

TEST_F(ScheduleEditorTest, ReportCountsByTeamHomeAwayAndOpponent) {
    CScheduleFile schedule;
    ASSERT_TRUE(schedule.Load());
    // Takes the home team before the visitor, the other way round from AddGame. The games are set
    // in memory only, and the report is made straight from this schedule.
    auto put = [&](int day, int slot, int id, int home, int visitor) {
        CScheduledGame& game = schedule.Day(day).m_games[slot];
        game.m_gameId = id;
        game.m_homeTeam = static_cast<uint8_t>(home);
        game.m_visitingTeam = static_cast<uint8_t>(visitor);
    };
    put(1, 0, 1, 1, 2);
    put(1, 1, 2, 3, 4);
    put(2, 0, 3, 2, 1);
    put(2, 5, 4, 4, 3);
    put(100, 0, ALL_STAR_GAME_ID, 0, 0);
    put(365, 19, 5, 9, 1); // a team number no team has
    put(3, 0, 0, 1, 3);    // a free slot with teams left in it
    // The total of 6 is the five numbered games and the All-Star game, while the slot with id 0 is
    // not counted. A has one game at home and two away, the second of them against team 9. No name
    // belongs to that team, so A's list of opponents shows just the two games with B.
    const std::string expected = "\n6 SCHEDULE REPORT\n\n\n"
                                 "6  Number of total games:\n1     6\n\n"
                                 "6  Number of scheduled games by team:\n\n"
                                 "1     A: 3 (Home: 1, Away:2) \n"
                                 "1     B: 2 (Home: 1, Away:1) \n"
                                 "1     C: 2 (Home: 1, Away:1) \n"
                                 "1     D: 2 (Home: 1, Away:1) \n\n\n"
                                 "6  A games by opponents:\n1     B: 2 \n\n"
                                 "6  B games by opponents:\n1     A: 2 \n\n"
                                 "6  C games by opponents:\n1     D: 2 \n\n"
                                 "6  D games by opponents:\n1     C: 2 \n\n";
    EXPECT_EQ(ScheduleReportText(schedule, {"A", "B", "C", "D"}), expected);

    // Without games the headings and the team lines remain, and the lists of opponents are empty.
    const std::string empty = "\n6 SCHEDULE REPORT\n\n\n"
                              "6  Number of total games:\n1     0\n\n"
                              "6  Number of scheduled games by team:\n\n"
                              "1     A: 0 (Home: 0, Away:0) \n"
                              "1     B: 0 (Home: 0, Away:0) \n\n\n"
                              "6  A games by opponents:\n\n"
                              "6  B games by opponents:\n\n";
    EXPECT_EQ(ScheduleReportText(CScheduleFile(), {"A", "B"}), empty);
}

TEST_F(ScheduleEditorTest, ReportIsWrittenAndShownOrTheFailureSaid) {
    CRecordingLeagueUi ui;
    CScheduleEditor editor;
    // Corby visits Avalon, so the one game is a home game in Avalon's line and an entry in Corby's
    // list of opponents.
    Edit([&] { editor.AddGame(3, 1); });
    headless::Key(VK_ESCAPE); // closes the viewer
    editor.HandleCommand(SCHEDULE_REPORT);
    const std::string report = m_display->Folder().ReadFile("test.lg/news/schedule.txt");
    EXPECT_NE(report.find("1     Avalon: 1 (Home: 1, Away:0) \n"), std::string::npos);
    EXPECT_NE(report.find("6  Corby games by opponents:\n1     Avalon: 1 \n"), std::string::npos);
    // The scripted Escape has been used, which shows that the viewer did open.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_TRUE(ui.Messages().empty());

    // news/ is a file: the write fails, the message says where, and no viewer waits.
    {
        CLayingOutLeague layingOut;
        std::filesystem::remove_all(m_display->Folder() / "test.lg/news");
        m_display->Folder().WriteFile("test.lg/news", "not a folder");
    }
    editor.WriteScheduleReport();
    ASSERT_EQ(ui.Messages().size(), 1u);
    // Just the start is compared, as the path and the reason come after it.
    EXPECT_EQ(ui.Messages()[0].rfind("Could not save file :|", 0), 0u);
}

// A single Escape is scripted, so leaving the editor has to end League Setup as well and not
// return to it. In the second half a menu command ends the editor, and it must still be in
// g_command afterwards for the caller to act on.
TEST_F(ScheduleEditorTest, EscapeOrAMenuCommandEndsTheEditorAndLeagueSetup) {
    CLeagueSetupScreen setup;
    setup.BuildMenu();
    ScriptMenuChoice(*g_menuBar, "League Setup", "Edit Schedule");
    headless::Key(VK_ESCAPE);
    setup.Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(headless::StepsLeft(), 0u);

    CScheduleEditor editor;
    ScriptMenuChoice(*g_menuBar, "League", "Schedule");
    editor.Run();
    EXPECT_EQ(g_command, CMD_SCHEDULE);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(ScheduleEditorTest, GeneratorDialogTakesEvenNumbersAndLeavesWithoutGenerating) {
    CRecordingLeagueUi ui;
    CScheduleGenerator generator;
    // 7 is refused with a message, an empty answer is passed over without one, and 100 is taken.
    for (const char* answer : {"7", "", "100"})
        generator.SetNumberOfGames(answer);
    EXPECT_EQ(generator.m_numberOfGames, 100);
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{"Enter an even number, please.|"}));
    ui.ScriptText("5");
    // Command 2 asks for the length of a series, where an odd number is allowed. Neither this
    // command nor the next ends the dialog with a schedule to generate.
    EXPECT_FALSE(generator.HandleDialogCommand(2));
    EXPECT_EQ(generator.m_seriesLength, 5);
    EXPECT_FALSE(generator.HandleDialogCommand(3));
    EXPECT_EQ(generator.m_addOffDays, 0);

    const std::string before = ScheduleBytes();
    headless::Key(VK_ESCAPE);
    // False tells the caller that no schedule was made. Escape must also leave g_command alone, so
    // that the editor behind the dialog stays open.
    EXPECT_FALSE(generator.RunScheduleGenerator());
    EXPECT_EQ(g_command, CMD_NONE);
    // A position on the screen, which has to follow the button if the dialog's layout changes.
    headless::Click(500, 470); // "Cancel"
    EXPECT_FALSE(generator.RunScheduleGenerator());
    EXPECT_EQ(ScheduleBytes(), before);
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// The window is closed while the dialog is open inside the editor, which is open inside League
// Setup. All three loops must end, with CMD_QUIT left in g_command.
TEST_F(ScheduleEditorTest, WindowCloseInTheDialogLeavesEditorAndLeagueSetup) {
    CLeagueSetupScreen setup;
    setup.BuildMenu();
    ScriptMenuChoice(*g_menuBar, "League Setup", "Edit Schedule");
    headless::Click(120, 695); // "Generate Schedule"
    headless::Close();
    // Emptied before the run, so the dialog's title found below was drawn during it and the click
    // did open the dialog.
    headless::ClearDrawLog();
    setup.Run();
    EXPECT_EQ(g_command, CMD_QUIT);
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "GENERATE SCHEDULE"), texts.end());
    // The request outlasts this test and would end the screens of later ones.
    ClearTerminationRequest();
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(ScheduleEditorTest, ContinueGeneratesTheSeasonAndShowsItsFirstDay) {
    CRecordingLeagueUi ui;
    SeedRandom(3);
    CScheduleEditor editor;
    // Away from the opening day, so the jump to day 92 after generating can be seen.
    editor.m_displayedDay = 10;
    headless::Click(510, 430); // "CONTINUE"
    editor.HandleCommand(SCHEDULE_GENERATE);
    EXPECT_EQ(editor.m_displayedDay, 92);
    EXPECT_EQ((*m_league)->m_seasonGames, 162);
    CScheduleFile schedule;
    ASSERT_TRUE(schedule.Load());
    std::vector<std::string> names = {"Avalon", "Bexley", "Corby", "Dunmore"};
    const std::string report = ScheduleReportText(schedule, names);
    // The bracket after the number ends it, so a team must have exactly 162 games, the season
    // length checked above.
    for (const std::string& name : names)
        EXPECT_NE(report.find("1     " + name + ": 162 ("), std::string::npos) << name;
}

} // namespace
