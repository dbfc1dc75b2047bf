// The day change's standings of every division, and the end of the regular season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/League.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/CalendarScreen.h"
#include "season/Standings.h"
#include "setup/ScheduleFile.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

#include "InStep.h"

namespace {

struct CRecordLine {
    int number, wins, losses;
};

void SaveTeam(const CRecordLine& line, int storedNumber = 0) {
    CTeam team;
    team.m_number = static_cast<uint8_t>(storedNumber != 0 ? storedNumber : line.number);
    team.m_wins = static_cast<uint8_t>(line.wins);
    team.m_losses = static_cast<uint8_t>(line.losses);
    team.m_gamesPlayed = static_cast<uint8_t>(line.wins + line.losses);
    team.m_winPct = team.m_gamesPlayed ? static_cast<double>(line.wins) / team.m_gamesPlayed : 0;
    team.m_magicNumber = 77;
    team.m_divisionPlace = 9;
    CLayingOutLeague layingOut;
    team.Save(line.number);
}

std::unique_ptr<CTeam> Saved(int number) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    return team;
}

// The stored places of teams 1..count.
std::vector<int> StoredPlaces(int count) {
    std::vector<int> places;
    for (int number = 1; number <= count; ++number)
        places.push_back(Saved(number)->m_divisionPlace);
    return places;
}

class SeasonStandings : public ::testing::Test {
protected:
    SeasonStandings() {
        m_league->m_seasonGames = 162;
        m_league->m_dayNumber = 100;
    }

    void SetDivision(int league, int division, const std::vector<int>& places) {
        CLeagueConference& conference = m_league->m_leagues[league];
        conference.m_divisionCount =
            static_cast<uint8_t>(std::max<int>(conference.m_divisionCount, division + 1));
        for (std::size_t k = 0; k < places.size() && k < LEAGUE_DIVISION_SLOTS; ++k)
            conference.m_divisionTeams[division][k] = static_cast<uint8_t>(places[k]);
    }

    // One league of two divisions alike: three leaders and two teams equal in games behind and
    // percentage, whose places follow from the direction the division is sorted from.
    void LayOutTwoDivisionsAlike() {
        m_league->m_leagueCount = 1;
        SetDivision(0, 0, {1, 2, 3, 4, 5});
        SetDivision(0, 1, {6, 7, 8, 9, 10});
        for (int first : {1, 6})
            for (int slot = 0; slot < 5; ++slot)
                SaveTeam(slot == 2 || slot == 3 ? CRecordLine{first + slot, 8, 7}
                                                : CRecordLine{first + slot, 10, 5});
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league{10};
};

TEST_F(SeasonStandings, EveryDivisionIsComputedAndATeamSavedWhenItsStandingsMove) {
    // Two leagues of two divisions; empty places between and after the teams.
    m_league->m_leagueCount = 2;
    SetDivision(0, 0, {1, 2, 3});
    SetDivision(0, 1, {0, 4, 0, 5});
    SetDivision(1, 0, {6, 7});
    SetDivision(1, 1, {8, 9});
    for (const CRecordLine& line : std::vector<CRecordLine>{
             {1, 8, 7}, {2, 10, 5}, {3, 8, 7}, {4, 9, 3}, {5, 14, 6}, {6, 10, 5}, {7, 12, 7}, {8, 5, 5}})
        SaveTeam(line);
    // Place 9 holds a record that says it is team 8's: it must not be written over team 8.
    SaveTeam({9, 0, 15}, 8);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(m_league->Save());
    }

    // Whatever direction the caller's last sort left, the standings start from the day change's,
    // and the caller's is put back.
    g_sortDescending = 1;
    filetest::StartJournal();
    RunInStep(SimulatedDayStepMessage(), [&] { m_league->UpdateAllStandings(); });
    const std::vector<CFileWriteEvent> writes = filetest::TakeJournal();
    filetest::StopJournal();

    std::map<int64_t, int> teamWrites; // record offset in Teams.dat -> writes
    for (const CFileWriteEvent& write : writes) {
        EXPECT_EQ(write.path, LeaguePath("Teams.dat")) << "the standings change nothing else";
        ++teamWrites[write.offset];
    }
    // Teams 1..8 once each; team 9's record is never written.
    std::map<int64_t, int> expectedWrites;
    for (int number = 1; number <= 8; ++number)
        expectedWrites[int64_t{number} * TEAM_RECORD_SIZE] = 1;
    EXPECT_EQ(teamWrites, expectedWrites);

    struct CExpected {
        int number;
        double gamesBehind;
        int place, magic;
    };
    // Teams 1 and 3 are equal in both keys; in a division of three they keep their slot order.
    const CExpected expected[] = {
        {1, 2, 2, 1000}, {2, 0, 1, 145}, {3, 2, 3, 1000}, {4, 1, 2, 1000},
        {5, 0, 1, 141},  {6, 0, 1, 147}, {7, 0, 1, 143},  {8, 0, 1, 77},
    };
    for (const CExpected& e : expected) {
        SCOPED_TRACE(e.number);
        const auto team = Saved(e.number);
        EXPECT_EQ(team->m_gamesBehind, e.gamesBehind);
        EXPECT_EQ(team->m_divisionPlace, e.place);
        EXPECT_EQ(team->m_magicNumber, e.magic);
    }
    EXPECT_EQ(Saved(9)->m_number, 8) << "the damaged record stays as it was";
    EXPECT_EQ(Saved(9)->m_divisionPlace, 9);
    EXPECT_EQ(g_sortDescending, 1);

    // A day that changes no standings writes nothing; one team's new result rewrites the teams of
    // its division whose standings moved, and no other.
    filetest::StartJournal();
    RunInStep(SimulatedDayStepMessage(), [&] { m_league->UpdateAllStandings(); });
    EXPECT_TRUE(filetest::TakeJournal().empty());
    auto winner = Saved(4);
    winner->m_wins = 12;
    winner->m_gamesPlayed = 15;
    winner->m_winPct = 12.0 / 15;
    {
        CLayingOutLeague layingOut;
        winner->Save(4);
    }
    filetest::TakeJournal();
    RunInStep(SimulatedDayStepMessage(), [&] { m_league->UpdateAllStandings(); });
    std::vector<int64_t> rewritten;
    for (const CFileWriteEvent& write : filetest::TakeJournal())
        rewritten.push_back(write.offset);
    filetest::StopJournal();
    // Team 4 now leads team 5 by a half game: team 4's place and magic number and team 5's
    // games behind, place and magic number changed.
    EXPECT_EQ(rewritten, (std::vector<int64_t>{4 * TEAM_RECORD_SIZE, 5 * TEAM_RECORD_SIZE}));
    EXPECT_EQ(Saved(4)->m_divisionPlace, 1);
    EXPECT_EQ(Saved(5)->m_gamesBehind, 0.5);
}

TEST_F(SeasonStandings, LaterDivisionsTakeTheDirectionTheFirstLeft) {
    // The first division starts sorted highest first, the second lowest first (the direction
    // the first left), and the order of the two trailing teams follows from it.
    LayOutTwoDivisionsAlike();

    RunInStep(SimulatedDayStepMessage(), [&] { m_league->UpdateAllStandings(); });

    EXPECT_EQ(StoredPlaces(10), (std::vector<int>{1, 1, 4, 5, 1, 1, 1, 5, 4, 1}));
}

// The SIMULATING screen's standings pass stores places after the day change, whichever
// direction the day's other work left: the places it stores are the day change's, so a later
// look that stores what differs (the structure editor) finds nothing to store.
TEST_F(SeasonStandings, TheSimulatingScreensPassStoresTheDayChangesPlaces) {
    LayOutTwoDivisionsAlike();
    RunInStep(SimulatedDayStepMessage(), [&] { m_league->UpdateAllStandings(); });
    const std::vector<int> dayChanges = StoredPlaces(10);
    for (const int left : {0, 1}) {
        SCOPED_TRACE(left);
        g_sortDescending = left;
        RunInStep(SimulatedDayStepMessage(), [] { RunDivisionStandingsPass({}); });
        EXPECT_EQ(StoredPlaces(10), dayChanges);
        EXPECT_EQ(g_sortDescending, left) << "the pass leaves the direction as it found it";
    }
}

class SeasonEnd : public ::testing::Test {
protected:
    SeasonEnd() {
        m_league->m_dayNumber = 100;
        SaveTeam({1, 80, 70});
    }

    static void AddGame(CScheduleFile& schedule, int day, bool played) {
        CScheduledGame& game = *schedule.Day(day).Game(7);
        game.m_gameId = day;
        game.m_homeTeam = 1;
        game.m_visitingTeam = 2;
        game.m_isPlayed = played ? 1 : 0;
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league{2};
    CRecordingLeagueUi m_ui;
};

TEST_F(SeasonEnd, OverOnlyWhenNoDayFromTodayHoldsAGame) {
    CScheduleFile schedule;
    schedule.Load();
    AddGame(schedule, 100, true);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(schedule.Save());
    }

    struct CCase {
        int dayNumber;
        bool over;
    };
    // Played and unplayed games count alike; a day number out of the year reads no day past 365.
    for (const CCase& c : {CCase{99, false}, CCase{100, false}, CCase{101, true}, CCase{365, true},
                           CCase{400, true}, CCase{0, false}, CCase{-20, false}}) {
        m_league->m_dayNumber = static_cast<int16_t>(c.dayNumber);
        EXPECT_EQ(m_league->IsRegularSeasonOver(), c.over) << c.dayNumber;
    }

    // A tie-breaker added later opens the season again.
    AddGame(schedule, 103, false);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(schedule.Save());
    }
    m_league->m_dayNumber = 101;
    EXPECT_FALSE(m_league->IsRegularSeasonOver());
    EXPECT_TRUE(m_ui.Messages().empty());
}

TEST_F(SeasonEnd, AShortScheduleFileEndsWhereItEnds) {
    CScheduleFile schedule;
    schedule.Load();
    AddGame(schedule, 10, false);
    AddGame(schedule, 200, false);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(schedule.Save());
    }
    // The file ends in day 50.
    const std::string path = LeaguePath("schedule.dat");
    std::optional<std::string> bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes.has_value());
    bytes->resize(50 * SCHEDULE_DAY_SIZE + 100);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteWholeFileAtomic(path, *bytes));
    }

    m_league->m_dayNumber = 10;
    EXPECT_FALSE(m_league->IsRegularSeasonOver());
    m_league->m_dayNumber = 11;
    EXPECT_TRUE(m_league->IsRegularSeasonOver());
}

TEST_F(SeasonEnd, WithoutAnyGamePlayedTheUserIsAskedForASchedule) {
    SaveTeam({1, 0, 0});
    for (int call = 0; call < 2; ++call)
        EXPECT_FALSE(m_league->IsRegularSeasonOver());
    EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{"CREATE A SCHEDULE!|(League Setup)",
                                                         "CREATE A SCHEDULE!|(League Setup)"}));

    // No team file at all: no games either.
    m_ui.ClearEvents();
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(LeaguePath("Teams.dat")));
    }
    EXPECT_FALSE(m_league->IsRegularSeasonOver());
    EXPECT_EQ(m_ui.Messages().size(), 1u);
}

} // namespace
