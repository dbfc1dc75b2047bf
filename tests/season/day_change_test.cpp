// The day change: the date, the work of September 1, Mondays and the season's end, the
// Monday purge of players held twice, the coaches' birthdays and what is written when.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "league/TeamRecord.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "support/NothingLeftToSave.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/DailyUpkeep.h"
#include "transactions/TradeSchedule.h"

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int CountWrites(const std::vector<CFileWriteEvent>& journal, const std::string& file, int64_t offset) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const CFileWriteEvent& e) {
        return EndsWith(e.path, "/" + file) && e.offset == offset;
    }));
}

int CountTeamWrites(const std::vector<CFileWriteEvent>& journal, int team) {
    return CountWrites(journal, "Teams.dat", int64_t{team} * TEAM_RECORD_SIZE);
}

int CountInPlaceWrites(const std::vector<CFileWriteEvent>& journal, const std::string& file) {
    return static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](const CFileWriteEvent& e) {
        return EndsWith(e.path, "/" + file) && e.offset >= 0;
    }));
}

// A trade runner that does nothing, so that a test's draws are the day change's own.
class CIdleRunner : public CTradePassRunner {
public:
    void BuildTeamList() override {}
    void ProposePositionSwapTrades() override {}
    void ProposeSellOffTrades() override {}
    void ProposeStarTrades() override {}
    void ProposePitcherTrades() override {}
    void ProposeSurplusTrades() override {}
    void FreeTeamList() override {}
};

struct CDate {
    int dayNumber, month, day, year, weekday;
};

void SetDate(CLeague& league, const CDate& date) {
    league.m_dayNumber = static_cast<int16_t>(date.dayNumber);
    league.m_month = static_cast<int16_t>(date.month);
    league.m_day = static_cast<int16_t>(date.day);
    league.m_year = static_cast<int16_t>(date.year);
    league.m_weekday = static_cast<int16_t>(date.weekday);
}

// A whole generated league (4 teams, games on days 91..118), in the middle of its season.
class DayChange : public ::testing::Test {
protected:
    DayChange() {
        g_tradePassRunner = &m_runner;
        SetDate(*m_league, {100, 4, 10, 2005, 2});
    }
    ~DayChange() override {
        g_tradePassRunner = m_savedRunner;
        g_bulkSimulation = false;
        filetest::StopJournal();
        randomtest::Reset();
    }

    // The day change's step, as the calendar opens it, with the writes of its commit, or the
    // day change's own writes alone (what the day wrote before the step wrote what it changed).
    std::vector<CFileWriteEvent> AdvanceWithJournal(bool withCommit = true) {
        CLeagueStep step("The test's day change was interrupted and has been undone.");
        filetest::StartJournal();
        m_league->AdvanceDay();
        std::vector<CFileWriteEvent> journal;
        if (!withCommit)
            journal = filetest::TakeJournal();
        EXPECT_TRUE(step.Commit());
        if (withCommit)
            journal = filetest::TakeJournal();
        return journal;
    }

    CTradePassRunner* m_savedRunner = g_tradePassRunner;
    CIdleRunner m_runner;
    CTestLeague m_league{CTestLeagueSpec{}};
};

// Only the date: a league record without teams.
class DayChangeDate : public ::testing::Test {
protected:
    CTempProgramFolder m_folder;
    CTestLeague m_league{0};
};
} // namespace

TEST_F(DayChangeDate, TheCalendarMovesOneDay) {
    struct CCase {
        const char* name;
        CDate before, after;
    };
    const std::vector<CCase> cases = {
        {"an ordinary day", {100, 4, 10, 2005, 2}, {101, 4, 11, 2005, 3}},
        {"no leap day", {59, 2, 28, 2004, 3}, {60, 3, 1, 2004, 4}},
        {"end of April", {120, 4, 30, 2005, 5}, {121, 5, 1, 2005, 6}},
        {"the new year, day number not wrapped", {365, 12, 31, 2005, 6}, {366, 1, 1, 2006, 7}},
        {"Sunday to Monday", {100, 4, 10, 2005, 7}, {101, 4, 11, 2005, 1}},
        // A damaged league.dat: a month without days moves on at once; a weekday out of
        // range counts as Sunday.
        {"month 0", {100, 0, 12, 2005, 2}, {101, 1, 1, 2005, 3}},
        {"month 13", {100, 13, 5, 2005, 2}, {101, 1, 1, 2006, 3}},
        {"weekday 9", {100, 4, 10, 2005, 9}, {101, 4, 11, 2005, 1}},
        {"weekday 0", {100, 4, 10, 2005, 0}, {101, 4, 11, 2005, 1}},
    };
    for (const CCase& c : cases) {
        SetDate(*m_league, c.before);
        m_league->m_unused51[0] = 7;
        RunInStep([&] { m_league->AdvanceDay(); });
        EXPECT_EQ(m_league->m_unused51[0], 0) << c.name;
        EXPECT_EQ(m_league->m_dayNumber, c.after.dayNumber) << c.name;
        EXPECT_EQ(m_league->m_month, c.after.month) << c.name;
        EXPECT_EQ(m_league->m_day, c.after.day) << c.name;
        EXPECT_EQ(m_league->m_year, c.after.year) << c.name;
        EXPECT_EQ(m_league->m_weekday, c.after.weekday) << c.name;
    }
}

TEST_F(DayChangeDate, ACoachWhoseBirthdayIsTheNewDateIsOneYearOlder) {
    for (int id = 1; id <= 4; ++id) {
        CCoach coach;
        coach.m_id = id;
        coach.m_age = 50 + id;
        coach.m_birthDay = id == 2 ? 11 : (id == 3 ? 10 : 11);
        coach.m_birthMonth = id == 4 ? 5 : 4;
        coach.m_isEmptySlot = id == 1 ? 1 : 0; // an empty slot has birthdays too
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(id));
    }
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteCoachCount(4));
    }
    SetDate(*m_league, {100, 4, 10, 2005, 2});
    filetest::StartJournal();
    RunInStep([&] { m_league->AdvanceDay(); });
    const std::vector<CFileWriteEvent> journal = filetest::TakeJournal();
    filetest::StopJournal();

    // April 11: coaches 1 and 2; coach 3 had his birthday yesterday, coach 4 is born in May.
    const int expectedAges[] = {52, 53, 53, 54};
    for (int id = 1; id <= 4; ++id) {
        CCoach coach;
        ASSERT_TRUE(coach.Load(id));
        EXPECT_EQ(coach.m_age, expectedAges[id - 1]) << id;
    }
    EXPECT_EQ(CountInPlaceWrites(journal, "Coaches.dat"), 2);
    EXPECT_EQ(CountWrites(journal, "Coaches.dat", 1 * COACH_RECORD_SIZE), 1);
    EXPECT_EQ(CountWrites(journal, "Coaches.dat", 2 * COACH_RECORD_SIZE), 1);
}

TEST(LoadAllCoaches, EverySlotOrTheAvailableOnesAsFarAsTheFileGoes) {
    CTempProgramFolder folder;
    for (int id = 1; id <= 5; ++id) {
        CCoach coach;
        coach.m_id = id;
        coach.m_isAvailable = id % 2;
        ASSERT_TRUE(coach.Save(id));
    }
    ASSERT_TRUE(WriteCoachCount(9)); // more than the file holds
    std::vector<std::unique_ptr<CCoach>> coaches;
    coaches.push_back(std::make_unique<CCoach>()); // replaced, not added to
    LoadAllCoaches(coaches, false);
    ASSERT_EQ(coaches.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(coaches[static_cast<std::size_t>(i)]->m_id, i + 1);
    LoadAllCoaches(coaches, true);
    ASSERT_EQ(coaches.size(), 3u);
    EXPECT_EQ(coaches[2]->m_id, 5);
}

TEST_F(DayChange, SeptemberFirstInTheRegularSeasonOnly) {
    struct CCase {
        const char* name;
        bool postseason, financial;
        int rosterLimit, team1Writes;
    };
    // Team 1 is written by the daily upkeep, and on September 1 of the regular season by the
    // extensions (financial system on) and the computer upkeep. The standings write it when they
    // moved: on the first day only, as no game is played between the days. In the postseason
    // this fixture has no series, so the round counts as played and the season ends: the awards
    // save the winner's team (team 1) once more.
    const std::vector<CCase> cases = {
        {"regular season", false, true, 40, 4},
        {"financial system off", false, false, 40, 2},
        {"postseason", true, true, 25, 2},
    };
    for (const CCase& c : cases) {
        SetDate(*m_league, {100, 8, 31, 2005, 2}); // games still to come
        m_league->m_rosterLimit = 25;
        m_league->m_isPostseason = c.postseason ? 1 : 0;
        m_league->m_isSeasonOver = 0;
        m_league->m_isFinancialSystemOn = c.financial ? 1 : 0;
        const std::vector<CFileWriteEvent> journal = AdvanceWithJournal();
        EXPECT_EQ(m_league->m_month, 9) << c.name;
        EXPECT_EQ(m_league->m_rosterLimit, c.rosterLimit) << c.name;
        EXPECT_EQ(CountTeamWrites(journal, 1), c.team1Writes) << c.name;
    }
}

// The first of a month is dated with its own weekday in the news its work writes (the April
// awards on May 1), also when it is a Monday and the week's work follows the month's.
TEST_F(DayChange, TheNewsOfTheFirstOfAMonthCarriesItsOwnWeekday) {
    CRecordingLogSink sink;
    CRecordingStories stories;
    CTeam team;
    team.Load(m_league->GetConference(0).GetFirstTeam());
    const auto [batter, pitcher] = FirstBatterAndPitcher(team);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(batter, nullptr);
    CPitchingLine& april = pitcher->m_pitchingByMonth[0];
    april.m_gamesStarted = 5;
    april.m_wins = 4;
    april.m_innings = 35;
    april.m_era = 1.8;
    CBattingLine& hitting = batter->m_battingByMonth[0];
    hitting.m_plateAppearances = 90;
    hitting.m_hits = 30;
    hitting.m_homeRuns = 6;
    hitting.m_rbi = 20;
    hitting.m_avg = 0.375;
    hitting.m_slg = 0.650;

    struct CCase {
        int weekdayBefore;
        const char* date;
    };
    for (const CCase& c : {CCase{6, "Sunday 5/1/2005"}, CCase{7, "Monday 5/1/2005"}}) {
        SetDate(*m_league, {120, 4, 30, 2005, c.weekdayBefore});
        m_league->m_lnewsHeaderDay = 0;
        sink.Clear();
        RunInStep([&] { m_league->AdvanceDay(); });
        const std::vector<std::string> news = sink.Lines("lnews.txt");
        ASSERT_GE(news.size(), 4u) << c.date;
        EXPECT_EQ(news[2], std::string("6 ") + c.date + " :");
        EXPECT_NE(sink.Text("lnews.txt").find("-Pitcher of the Month : "), std::string::npos) << c.date;
        EXPECT_EQ(sink.Lines("today.txt").at(0), std::string("News from ") + c.date + " :");
        EXPECT_EQ(m_league->m_weekday, c.weekdayBefore % 7 + 1);
    }
}

TEST_F(DayChange, MondaysMoveTheWeeklyLinesAndRunTheWeeklyWorkByPhase) {
    struct CCase {
        const char* name;
        bool replay;
        int team1Writes;
    };
    // In the postseason: no computer upkeep or transactions. Team 1 is written by the daily
    // upkeep, its staff moves (none in a replay league) and, on the first day, the standings (no
    // game moves them after); in the career league also by the season's awards, as this
    // fixture's postseason has no series and ends at once.
    const std::vector<CCase> cases = {{"career league", false, 4}, {"replay league", true, 1}};
    // No coach of team 1 is in his last year: a replacement (a firing and a hiring, two more
    // writes) is the coach pool's chance, not the week's work.
    CTeam first;
    first.Load(1);
    for (int job = 1; job <= TEAM_COACH_JOBS; ++job) {
        CCoach coach;
        const int id = first.GetCoachId(job);
        if (id > 0 && coach.Load(id)) {
            coach.m_contractYears = 2;
            {
                CLayingOutLeague layingOut;
                ASSERT_TRUE(coach.Save(id));
            }
        }
    }
    std::vector<int> playerWrites;
    for (const CCase& c : cases) {
        SetDate(*m_league, {100, 10, 10, 2005, 7});
        m_league->m_isPostseason = 1;
        m_league->m_isReplayMode = c.replay ? 1 : 0;
        CPlayer& listed = *g_allPlayers[0];
        CPlayer& empty = *g_allPlayers[1];
        empty.m_isEmptySlot = 1;
        for (CPlayer* player : {&listed, &empty}) {
            player->m_battingThisWeek.m_atBats = 17;
            player->m_pitchingThisWeek.m_innings = 9;
            player->m_battingLastWeek.m_atBats = 3;
        }
        const std::vector<CFileWriteEvent> journal = AdvanceWithJournal(false);
        EXPECT_EQ(m_league->m_weekday, 1);
        for (CPlayer* player : {&listed, &empty}) {
            EXPECT_EQ(player->m_battingLastWeek.m_atBats, 17) << c.name;
            EXPECT_EQ(player->m_pitchingLastWeek.m_innings, 9) << c.name;
            EXPECT_EQ(player->m_battingThisWeek.m_atBats, 0) << c.name;
            EXPECT_EQ(player->m_pitchingThisWeek.m_innings, 0) << c.name;
        }
        EXPECT_EQ(CountTeamWrites(journal, 1), c.team1Writes) << c.name;
        playerWrites.push_back(CountInPlaceWrites(journal, "players.dat"));
        empty.m_isEmptySlot = 0;
    }
    // The weekly development writes every team's players a second time.
    ASSERT_GT(playerWrites[1], 0);
    EXPECT_EQ(playerWrites[0], 2 * playerWrites[1]);
}

TEST_F(DayChange, TheSeasonEndsOnceWhenNoGameIsLeft) {
    CTeam first;
    first.Load(1);
    first.m_gamesPlayed = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(first.Save(1));
    }
    SetDate(*m_league, {118, 4, 28, 2005, 2}); // the last day of games
    m_league->m_leagueCount = 1;               // no playoffs
    m_league->m_rosterLimit = 40;
    const std::vector<CFileWriteEvent> journal = AdvanceWithJournal();
    EXPECT_EQ(m_league->m_rosterLimit, 25);
    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_isPostseason, 0); // a season without playoffs
    // The daily upkeep, the computer upkeep, the standings and the tie-breaker standings.
    EXPECT_EQ(CountTeamWrites(journal, 1), 4);

    // Later days leave the ended season alone; its standings no longer move.
    m_league->m_rosterLimit = 30;
    const std::vector<CFileWriteEvent> later = AdvanceWithJournal();
    EXPECT_EQ(m_league->m_rosterLimit, 30);
    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_isPostseason, 0);
    EXPECT_EQ(CountTeamWrites(later, 1), 1);
}

// Whether league.dat is written after every in-place write of the players and the teams: the
// date moves on with what the day wrote, whatever the step writes at its commit.
bool LeagueDatAfterPlayersAndTeams(const std::vector<CFileWriteEvent>& journal) {
    std::ptrdiff_t league = -1;
    std::ptrdiff_t others = -1;
    for (std::size_t i = 0; i < journal.size(); ++i) {
        if (EndsWith(journal[i].path, "/league.dat"))
            league = static_cast<std::ptrdiff_t>(i);
        else if (journal[i].offset >= 0 &&
                 (EndsWith(journal[i].path, "/players.dat") || EndsWith(journal[i].path, "/Teams.dat")))
            others = static_cast<std::ptrdiff_t>(i);
    }
    return league > others;
}

// In a bulk run the day change writes no player itself; in a bulk run or not, its step writes the
// players the day changed, in place as it commits, and league.dat after them.
TEST_F(DayChange, TheStepWritesThePlayersTheDayChangedAndLeagueDatIsLast) {
    g_bulkSimulation = true;
    std::vector<CFileWriteEvent> journal = AdvanceWithJournal(false);
    EXPECT_EQ(CountWrites(journal, "players.dat", -1) + CountInPlaceWrites(journal, "players.dat"), 0);
    EXPECT_EQ(CountTeamWrites(journal, 1), 2);
    EXPECT_EQ(WhatSavingThePlayersChanges(), std::vector<std::string>{});
    for (const bool bulk : {true, false}) {
        g_bulkSimulation = bulk;
        journal = AdvanceWithJournal();
        EXPECT_EQ(CountWrites(journal, "players.dat", -1), 0) << bulk;
        EXPECT_TRUE(LeagueDatAfterPlayersAndTeams(journal)) << bulk;
        EXPECT_EQ(WhatSavingThePlayersChanges(), std::vector<std::string>{}) << bulk;
    }
}

namespace {
// A position player of the league (one wanted, when given) without a rating at a position
// his primary one rates him at, and that position; null when the league has none.
CPlayer* FindLearner(int& position, const std::function<bool(const CPlayer&)>& wanted = nullptr) {
    for (const auto& object : g_allPlayers) {
        if (!object || object->m_isEmptySlot != 0 || object->m_isPitcher != 0 || (wanted && !wanted(*object)))
            continue;
        for (position = 2; position <= 9; ++position) {
            if (object->m_defense[position] != 0)
                continue;
            CPlayer trial = *object;
            trial.m_fielding[position].m_gamesStarted = 30;
            if (LearnStartedPositions(trial) && trial.m_defense[position] != 0)
                return object.get();
        }
    }
    return nullptr;
}
} // namespace

// In a bulk run the day change looks for positions learnt only in players a game or a change
// marked since its last look; outside one, in everybody. A player who started his 26th game
// at a position is given it the next day either way.
TEST_F(DayChange, PositionsAreLearntTheDayAfterTheGamesThatTaughtThem) {
    int position = 0;
    CPlayer* learner = FindLearner(position);
    ASSERT_NE(learner, nullptr);
    {
        const CTrustedPlayerMarks trusted;
        RunInStep([&] { m_league->AdvanceDay(); }); // everybody looked at
        learner->m_fielding[position].m_gamesStarted = 30;
        MarkPlayerPlayStateChanged(*learner); // as his game marks him
        RunInStep([&] { m_league->AdvanceDay(); });
        EXPECT_NE(learner->m_defense[position], 0);
    }
    learner->m_defense[position] = 0; // changed outside a bulk run, unmarked
    RunInStep([&] { m_league->AdvanceDay(); });
    EXPECT_NE(learner->m_defense[position], 0);
}

#ifndef NDEBUG
// Debug builds look at the players a bulk run passes over, and stop at one who was changed
// without a mark (one released, whom no club's upkeep looks at).
TEST_F(DayChange, APositionToLearnWithoutAMarkIsCaught) {
    CTeam team;
    team.Load(1);
    team.BuildOrganizationListUnscouted();
    std::set<int> held;
    for (const CPlayer* player : team.m_players)
        held.insert(player->m_id);
    int position = 0;
    CPlayer* learner =
        FindLearner(position, [&](const CPlayer& player) { return held.count(player.m_id) != 0; });
    ASSERT_NE(learner, nullptr);
    {
        CLayingOutLeague layingOut;
        team.ReleasePlayer(learner->m_id, true);
        ASSERT_TRUE(team.Save(1));
    }
    EXPECT_DEATH(
        {
            const CTrustedPlayerMarks trusted;
            RunInStep([&] { m_league->AdvanceDay(); });
            learner->m_fielding[position].m_gamesStarted = 30;
            RunInStep([&] { m_league->AdvanceDay(); });
        },
        "was changed without a change mark");
}
#endif

TEST_F(DayChange, TheDayChangeRunsTheTradingStepThroughTheInstalledRunner) {
    struct CCountingRunner : CIdleRunner {
        void BuildTeamList() override { ++m_lists; }
        int m_lists = 0;
    } runner;
    g_tradePassRunner = &runner;
    m_league->m_tradeFrequency = 5;
    m_league->ComputerTradesOn() = 1;
    SetDate(*m_league, {100, 7, 29, 2005, 2}); // July 30 is a deadline day
    RunInStep([&] { m_league->AdvanceDay(); });
    EXPECT_EQ(runner.m_lists, 1);
    g_tradePassRunner = &m_runner;
}

namespace {
// Organisation slots of hand-built teams; players 1..9 exist.
class DayChangeTeams : public ::testing::Test {
protected:
    DayChangeTeams() {
        for (int id = 1; id <= 9; ++id)
            m_players.Add(id, "Player" + std::to_string(id), 300, 2 + id % 8);
        m_league->m_isPostseason = 1; // the weekly work alone
    }
    ~DayChangeTeams() override {
        filetest::StopJournal();
        randomtest::Reset();
    }

    void SaveTeams(const std::vector<std::vector<int>>& organizations, bool human = false) {
        for (std::size_t t = 0; t < organizations.size(); ++t) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(t + 1);
            team.m_isHumanManaged = human ? 1 : 0;
            for (std::size_t s = 0; s < organizations[t].size(); ++s)
                team.SetPlayerSlot(static_cast<int>(s), organizations[t][s]);
            // Each organisation's first player also plays on the active roster.
            team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, organizations[t].empty() ? 0 : organizations[t][0]);
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(static_cast<int>(t) + 1));
        }
    }

    std::vector<std::vector<int>> LoadOrganizations(std::size_t teams, std::size_t slots) {
        std::vector<std::vector<int>> organizations;
        for (std::size_t t = 0; t < teams; ++t) {
            CTeam team;
            team.Load(static_cast<int>(t) + 1);
            std::vector<int> row;
            for (std::size_t s = 0; s < slots; ++s)
                row.push_back(team.GetPlayerSlot(static_cast<int>(s)));
            organizations.push_back(row);
        }
        return organizations;
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league{4};
    CTestPlayers m_players;
};

// The Monday walk as written: for every occupied slot, every other slot of every team
// (the same team included) that holds the player makes that team lose him altogether.
void WalkForDuplicates(std::vector<std::vector<int>>& organizations) {
    for (std::size_t t = 0; t < organizations.size(); ++t) {
        for (std::size_t s = 0; s < organizations[t].size(); ++s) {
            const int id = organizations[t][s];
            if (id == 0)
                continue;
            for (std::size_t u = 0; u < organizations.size(); ++u) {
                bool holds = false;
                for (std::size_t k = 0; k < organizations[u].size(); ++k)
                    holds = holds || ((u != t || k != s) && organizations[u][k] == id);
                if (holds)
                    std::replace(organizations[u].begin(), organizations[u].end(), id, 0);
            }
        }
    }
}
} // namespace

TEST_F(DayChangeTeams, PlayersHeldTwiceAreLeftWhereTheWalkLeavesThem) {
    const std::vector<std::vector<std::vector<int>>> leagues = {
        // In teams 1 and 3: he stays with team 1.
        {{1, 2, 0, 0}, {3, 0, 0, 0}, {4, 1, 0, 0}, {5, 0, 0, 0}},
        // Twice in team 2: he leaves every organisation, team 4's too.
        {{1, 0, 0, 0}, {2, 6, 6, 0}, {3, 0, 0, 0}, {6, 4, 0, 0}},
        // In three teams, and twice in a later one.
        {{7, 0, 8, 0}, {0, 7, 0, 0}, {7, 7, 8, 0}, {9, 0, 0, 8}},
        // Nothing held twice.
        {{1, 2, 3, 0}, {4, 5, 0, 0}, {6, 0, 0, 0}, {7, 8, 9, 0}},
    };
    for (const auto& organizations : leagues) {
        SaveTeams(organizations);
        m_league->m_weekday = 7;
        RunInStep([&] { m_league->RunWeeklyWork(); });
        std::vector<std::vector<int>> expected = organizations;
        WalkForDuplicates(expected);
        EXPECT_EQ(LoadOrganizations(4, 4), expected);
    }
}

TEST_F(DayChangeTeams, APlayerLostToAnEarlierTeamLeavesTheRosterAndTheLineups) {
    // Player 1 is in teams 3 and 7's place (here 1 and 4): team 4 loses him everywhere.
    SaveTeams({{1, 2, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {1, 5, 0, 0}});
    CTeam fourth;
    fourth.Load(4);
    fourth.SetPlayerSlot(DISABLED_LIST_SLOTS.first, 1);
    fourth.m_rotation[0] = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(fourth.Save(4));
    }
    RunInStep([&] { m_league->RunWeeklyWork(); });
    fourth.Load(4);
    EXPECT_LT(fourth.FindSlot(ORGANIZATION_SLOTS, 1), 0);
    EXPECT_LT(fourth.FindSlot(ACTIVE_ROSTER_SLOTS, 1), 0);
    EXPECT_LT(fourth.FindSlot(DISABLED_LIST_SLOTS, 1), 0);
    EXPECT_TRUE(IsNotInRotation(fourth, 1));
    CTeam first;
    first.Load(1);
    EXPECT_GE(first.FindSlot(ACTIVE_ROSTER_SLOTS, 1), 0);
}

TEST_F(DayChangeTeams, ComputerTransactionsNeedBothOptionsAndDrawTheirOrder) {
    // Human-managed teams make no moves of their own, so the draws are the schedule's.
    SaveTeams({{1}, {2}, {3}, {4}}, true);
    m_league->m_isPostseason = 0;
    struct CCase {
        const char* name;
        bool financial, trades;
        std::vector<int> draws;
        std::vector<int> order; // teams in the order they are written
    };
    const std::vector<CCase> cases = {
        // Descending needs; upgrades for teams 2 and 4 while 1 <= 3 and 2 <= 2, then 3 <= 1
        // fails; releases in order.
        {"descending, two upgrades", true, true, {2, 3, 2, 2, 4, 1}, {4, 3, 2, 1, 2, 4, 1, 2, 3, 4}},
        {"ascending, one upgrade", true, true, {1, 1, 3, 1}, {1, 2, 3, 4, 3, 1, 2, 3, 4}},
        {"three upgrades at most", true, true, {1, 3, 1, 3, 1, 3, 1, 3}, {1, 2, 3, 4, 1, 1, 1, 1, 2, 3, 4}},
        {"trades off", true, false, {}, {}},
        {"financial system off", false, true, {}, {}},
    };
    for (const CCase& c : cases) {
        m_league->m_isFinancialSystemOn = c.financial ? 1 : 0;
        m_league->ComputerTradesOn() = c.trades ? 1 : 0;
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.draws);
        filetest::StartJournal();
        try {
            RunInStep(SimulatedDayStepMessage(), [&] { m_league->RunComputerTransactions(); });
        } catch (const CRandomScriptExhausted&) {
            ADD_FAILURE() << c.name << ": more draws than scripted";
        }
        std::vector<int> order;
        for (const CFileWriteEvent& e : filetest::TakeJournal())
            if (EndsWith(e.path, "/Teams.dat"))
                order.push_back(static_cast<int>(e.offset / TEAM_RECORD_SIZE));
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_TRUE(randomtest::TakeRequestedRanges().size() == c.draws.size()) << c.name;
        randomtest::Reset();
    }
}

namespace {
// Every player's record and work lines after a Monday's weekly work on a generated league in
// the regular season (each call builds it afresh): club 2 human-managed, club 3 without a
// hitting coach and with an ERA grade on every batter (a look without a coach hides it), the
// first player of club 1 held by club 4 as well. Also how many records the week changed.
struct CWeekOfPlayers {
    std::vector<std::vector<unsigned char>> players;
    int changed = 0;
};

CWeekOfPlayers PlayersAfterAWeek(bool bulk) {
    CTestLeague league{CTestLeagueSpec{}};
    SetDate(*league, {100, 4, 10, 2005, 7});
    league->m_isPostseason = 0;
    {
        CLayingOutLeague layingOut;
        CTeam second;
        second.Load(2);
        second.m_isHumanManaged = 1;
        EXPECT_TRUE(second.Save(2));
        CTeam third;
        third.Load(3);
        EXPECT_TRUE(third.FireCoach(COACH_JOB_HITTING_COACH));
        third.BuildOrganizationListUnscouted();
        for (CPlayer* player : third.m_players)
            if (player->m_isPitcher == 0)
                player->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 4;
        CTeam first;
        first.Load(1);
        CTeam fourth;
        fourth.Load(4);
        const int shared = first.GetPlayerSlot(ORGANIZATION_SLOTS.first);
        EXPECT_NE(shared, 0);
        EXPECT_GE(fourth.FindSlot(ORGANIZATION_SLOTS, 0), 0);
        fourth.SetPlayerSlot(fourth.FindSlot(ORGANIZATION_SLOTS, 0), shared);
        EXPECT_TRUE(fourth.Save(4));
    }

    const auto bytesOf = [](const CPlayer& player) {
        std::vector<unsigned char> bytes(sizeof(CPlayerRecord) + sizeof player.m_recentBatting +
                                         sizeof player.m_recentPitching);
        std::memcpy(bytes.data(), &player.Record(), sizeof(CPlayerRecord));
        std::memcpy(bytes.data() + sizeof(CPlayerRecord), &player.m_recentBatting,
                    sizeof player.m_recentBatting);
        std::memcpy(bytes.data() + sizeof(CPlayerRecord) + sizeof player.m_recentBatting,
                    &player.m_recentPitching, sizeof player.m_recentPitching);
        return bytes;
    };
    CWeekOfPlayers week;
    std::vector<std::vector<unsigned char>> before;
    for (const auto& player : g_allPlayers)
        before.push_back(bytesOf(*player));
    SeedRandom(3);
    g_bulkSimulation = bulk;
    RunInStep([&] { league->RunWeeklyWork(); });
    g_bulkSimulation = false;
    for (const auto& player : g_allPlayers) {
        week.players.push_back(bytesOf(*player));
        week.changed += week.players.back() != before[week.players.size() - 1] ? 1 : 0;
    }
    return week;
}
} // namespace

// A bulk run leaves the development coaches' looks at a computer club's players to the club's
// upkeep that follows; the players after the week are those of a run that makes every look.
TEST(WeeklyWork, ABulkRunLeavesThePlayersAsARunThatMakesEveryLook) {
    const CWeekOfPlayers bulk = PlayersAfterAWeek(true);
    const CWeekOfPlayers looked = PlayersAfterAWeek(false);
    EXPECT_GT(bulk.changed, 100);
    ASSERT_EQ(bulk.players.size(), looked.players.size());
    for (std::size_t i = 0; i < bulk.players.size(); ++i)
        EXPECT_TRUE(bulk.players[i] == looked.players[i]) << "player " << i + 1;
}
