// The new season: the reset of a season and the start of a new year, the schedule's
// renumbering and shuffle, the story files and DayOfYear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "news/StoryIndex.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/NewSeason.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"

namespace {
// One emptying write to the log is enough, whatever else was written to it before or after. The
// name must match exactly as the sink recorded it.
bool WasEmptied(const CRecordingLogSink& sink, const std::string& log) {
    const auto& writes = sink.Writes();
    return std::any_of(writes.begin(), writes.end(),
                       [&](const CRecordingLogSink::CWrite& w) { return w.emptied && w.logName == log; });
}

// Repeated emptyings of one log collapse into a single entry, so a test can compare the exact set
// of names and notice a log that should have been left alone.
std::set<std::string> EmptiedLogs(const CRecordingLogSink& sink) {
    std::set<std::string> logs;
    for (const auto& w : sink.Writes())
        if (w.emptied)
            logs.insert(w.logName);
    return logs;
}

// Hands back the live object in g_allPlayers, so what a test sets here is what the season change
// then works on. Null entries and empty slots are passed over, and a league without players throws
// instead of giving a null reference.
CPlayer& FirstPlayer() {
    for (auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            return *player;
    throw std::runtime_error("no player");
}

// A generated league (4 teams in two leagues, games from day 91) in the middle of a season
// with results, standings, honours and news.
class NewSeason : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // Lives for the whole block of direct saves and ends with it, before the test body
            // starts a step of its own.
            CLayingOutLeague layingOut;
            randomtest::Seed(5);
            // Day 110 is 20 April in a 365-day calendar: 31 + 28 + 31 + 20.
            m_league->m_dayNumber = 110;
            m_league->m_month = 4;
            m_league->m_day = 20;
            m_league->m_isPostseason = 1;
            m_league->m_isSeasonOver = 1;
            m_league->m_postseasonRound = 2;
            m_league->SetSeriesTeam(0, 0, 1, 1);
            m_league->SetSeriesWins(0, 0, 1, 3);
            m_league->m_lnewsHeaderDay = 110;
            m_league->m_rosterLimit = 40;
            m_league->m_freeAgencyRound = 4;
            for (int number = 1; number <= 4; ++number) {
                CTeam team;
                team.Load(number);
                team.m_gamesPlayed = 20;
                // Wins run from 11 to 14 and losses from 9 to 6, adding up to the 20 games played.
                // The wins differ by team so that each team's m_lastSeasonWins can be traced to
                // its own record.
                team.m_wins = static_cast<uint8_t>(10 + number);
                team.m_losses = static_cast<uint8_t>(10 - number);
                team.m_winPct = 0.6;
                team.m_gamesBehind = 2.5;
                team.m_streak = 3;
                team.m_magicNumber = 7;
                team.SetWinsVsTeam(2, 4);
                team.m_battingTotals.m_hits = 200;
                team.m_attendance = 300000;
                team.m_attendanceRevenue = 900000;
                // The cash, playoff revenue and last attendance must survive a reset, unlike the
                // attendance figures above; odd, distinct values make a mix-up visible.
                team.m_cash = 1234567;
                team.m_playoffRevenue = 55555;
                team.m_lastAttendance = 77;
                team.m_tnewsHeaderDay = 110;
                ASSERT_TRUE(team.Save(number));
            }
            // Played games, then a late final past the year's end.
            for (int number = 91; number <= 95; ++number) {
                CScheduleDay day;
                day.Load(number);
                for (CScheduledGame& game : day.m_games)
                    if (!game.IsFree())
                        game.RecordResult(game.GetHomeTeam(), game.GetVisitingTeam(), 5, 3, 9, 1, 2);
                // Set on played days so that the reset can be seen to clear it.
                day.m_resetFlag = 1;
                ASSERT_TRUE(day.Save(number));
            }
            CScheduleDay late;
            // Id 400 and the postseason flag sit on an otherwise default day. The tests load day
            // 370 by number, since their loops stop at SCHEDULE_DAYS.
            late.m_games[0].m_gameId = 400;
            late.m_games[0].m_homeTeam = 1;
            late.m_games[0].m_visitingTeam = 2;
            late.m_isPostseasonDay = 1;
            ASSERT_TRUE(late.Save(370));
            // The all-star game on a day of its own.
            m_league->m_allStarDay = 100;
            CScheduleDay allStar;
            allStar.Load(100);
            // The day is loaded first and just its games are blanked, so it keeps its date. This
            // happens before a test counts the games, so those removed here are not missed later.
            for (CScheduledGame& game : allStar.m_games)
                game = {};
            allStar.m_games[0].m_gameId = ALL_STAR_GAME_ID;
            allStar.m_games[0].m_homeTeam = 41;
            allStar.m_games[0].m_visitingTeam = 42;
            ASSERT_TRUE(allStar.Save(100));
        }
    }
    // The seed is global state; without the reset it would carry over into whichever test runs
    // next.
    ~NewSeason() override { randomtest::Reset(); }

    // Counts the games that take part in the numbering. The all-star game is left out because it
    // keeps its fixed id and uses up no number.
    static int CountGames() {
        int games = 0;
        for (int number = 1; number <= SCHEDULE_DAYS; ++number) {
            CScheduleDay day;
            day.Load(number);
            for (const CScheduledGame& game : day.m_games)
                if (game.m_gameId > 0 && game.m_gameId != ALL_STAR_GAME_ID)
                    ++games;
        }
        return games;
    }

    CTestLeague m_league{CTestLeagueSpec{}};
    // Declared after the league, so it is constructed once the league exists and destroyed before
    // it.
    CRecordingLogSink m_sink;
};
} // namespace

TEST(DayOfYear, DatesOfTheLeagueCalendar) {
    struct CCase {
        int day, month, expected;
    };
    // The arguments are day, then month. 1 March gives 31 + 28 + 1 = 60, and 29 February gives 0
    // because the calendar has 365 days in every year. Dates that don't exist, such as 31 April or
    // month 13, also give 0.
    for (const CCase& c : std::vector<CCase>{{1, 1, 1},
                                             {1, 3, 60},
                                             {29, 2, 0},
                                             {28, 2, 59},
                                             {31, 12, 365},
                                             {1, 13, 0},
                                             {0, 5, 0},
                                             {31, 4, 0},
                                             {1, 0, 0}})
        EXPECT_EQ(DayOfYear(c.day, c.month), c.expected) << c.day << "/" << c.month;
}

TEST(MapShuffledTeam, FirstMatchingRowAndZeroOtherwise) {
    // The table is global and may hold rows from an earlier shuffle, which would be found before
    // or after the ones set here.
    for (CTeamShuffleRow& row : g_teamShuffleTable)
        row = {};
    g_teamShuffleTable[1] = {3, 5};
    g_teamShuffleTable[2] = {5, 3};
    g_teamShuffleTable[3] = {3, 9}; // a later row for the same team is never read
    EXPECT_EQ(MapShuffledTeam(3), 5);
    EXPECT_EQ(MapShuffledTeam(5), 3);
    // The cleared rows hold team 0, so it maps to 0 whether or not such a row is matched; team 7
    // has no row at all.
    EXPECT_EQ(MapShuffledTeam(0), 0);
    EXPECT_EQ(MapShuffledTeam(7), 0);
}

TEST_F(NewSeason, AResetReplaysTheSeasonFromItsOpeningDay) {
    const CTempFolder& folder = *m_league.Folder();
    folder.WriteFile("test.lg/trade.dat", std::string(96, 'x'));
    CPlayer& player = FirstPlayer();
    // The current counts and highs are set above their season-start copies, so the direction of
    // the restore shows: 5 must go back to 2, and 6 to 3.
    player.m_awardCountsAtSeasonStart[AWARD_PLAYER_OF_WEEK] = 2;
    player.m_awardCounts[AWARD_PLAYER_OF_WEEK] = 5;
    player.m_careerHighsAtSeasonStart[CAREER_HIGH_HITS] = 3;
    player.m_careerHighs[CAREER_HIGH_HITS] = 6;
    player.m_longestHomeRuns[0] = 480;
    player.m_seasonBatting.m_hits = 40;
    player.m_battingByMonth[0].m_hits = 20;
    player.m_fielding[0].m_assists = 3; // rejected offers
    // Last season's line belongs to the past, so it has to come through the reset unchanged while
    // this season's 40 hits are wiped.
    player.m_previousSeasonBatting.m_hits = 150;
    player.m_injuryDays = 255;
    player.m_recentPitches[2] = 90;
    player.m_unused11711[3] = 1;
    player.m_battingLogCount = 12;
    // Taken before the step, as the reference for both the number of games kept and the next free
    // id.
    const int games = CountGames();

    // The first argument chooses between a reset (0) and a new year (1); the second turns on the
    // computer's roster upkeep.
    RunInStep([&] { m_league->StartNewSeason(0, 0); });

    // The date and the league's phase.
    EXPECT_EQ(m_league->m_dayNumber, 91);
    // Opening day 91 is 1 April: 31 + 28 + 31 + 1.
    EXPECT_EQ(m_league->m_month, 4);
    EXPECT_EQ(m_league->m_day, 1);
    EXPECT_EQ(m_league->m_year, 2005);
    EXPECT_EQ(m_league->m_isPostseason, 0);
    EXPECT_EQ(m_league->m_isSeasonOver, 0);
    EXPECT_EQ(m_league->m_postseasonRound, 0);
    // SetUp put team 1 and 3 wins into this series slot, so zeros here show that the bracket was
    // cleared along with the round number.
    EXPECT_EQ(m_league->GetSeriesTeam(0, 0, 1), 0);
    EXPECT_EQ(m_league->GetSeriesWins(0, 0, 1), 0);
    EXPECT_EQ(m_league->m_rosterLimit, 25);
    EXPECT_EQ(m_league->m_freeAgencyRound, 1);
    EXPECT_EQ(m_league->m_lnewsHeaderDay, 0);
    EXPECT_EQ(m_league->m_suppressRosterNews, 0);

    // Logs, trades and stories.
    for (const char* log : {"lnews.txt", "today.txt", "linj.txt", "ltrans.txt"})
        EXPECT_TRUE(WasEmptied(m_sink, log)) << log;
    for (int number = 1; number <= 4; ++number)
        for (const char* log : {"tnews", "tdev", "tinj", "ttrans"})
            EXPECT_TRUE(WasEmptied(m_sink, log + std::to_string(number) + ".txt")) << log << number;
    EXPECT_EQ(GetFileSize(LeaguePath("trade.dat")), 0);
    EXPECT_EQ(StoryCount(), 0);

    // Standings and money.
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.Load(number);
        // Expects 11 to 14, which works only if the wins are copied to last season's field before
        // they are set to zero.
        EXPECT_EQ(team.m_lastSeasonWins, 10 + number);
        EXPECT_EQ(team.m_gamesPlayed, 0);
        EXPECT_EQ(team.m_wins, 0);
        EXPECT_EQ(team.m_winPct, 0.0);
        EXPECT_EQ(team.m_gamesBehind, 0.0);
        EXPECT_EQ(team.m_streak, 0);
        // Stored as the day change computes them before a game is played: every team first in
        // its division, the leaders' magic number the season's games.
        EXPECT_EQ(team.m_divisionPlace, 1);
        EXPECT_EQ(team.m_magicNumber, g_league->m_seasonGames);
        EXPECT_EQ(team.GetWinsVsTeam(2), 0);
        EXPECT_EQ(team.m_battingTotals.m_hits, 0);
        EXPECT_EQ(team.m_attendance, 0);
        EXPECT_EQ(team.m_attendanceRevenue, 0);
        EXPECT_EQ(team.m_tnewsHeaderDay, 0);
        EXPECT_EQ(team.m_nextStarter, 1);
        EXPECT_EQ(team.m_cash, 1234567);
        EXPECT_EQ(team.m_playoffRevenue, 55555);
        EXPECT_EQ(team.m_lastAttendance, 77);
    }

    // The player: honours and highs of the season's start, statistics empty, healed.
    CPlayerList stored;
    // Reads the players back from disk so that the loop below checks the live object and its saved
    // copy alike. The stored list is indexed by id minus one.
    LoadAllPlayers(stored);
    for (const CPlayer* p : {&player, stored[player.m_id - 1].get()}) {
        EXPECT_EQ(p->m_awardCounts[AWARD_PLAYER_OF_WEEK], 2);
        EXPECT_EQ(p->m_careerHighs[CAREER_HIGH_HITS], 3);
        EXPECT_EQ(p->m_longestHomeRuns[0], 0);
        EXPECT_EQ(p->m_seasonBatting.m_hits, 0);
        EXPECT_EQ(p->m_battingByMonth[0].m_hits, 0);
        // The same value that was set as m_fielding[0].m_assists, read through its accessor.
        EXPECT_EQ(p->RejectedOffers(), 0);
        EXPECT_EQ(p->m_previousSeasonBatting.m_hits, 150);
        EXPECT_EQ(p->m_injuryDays, 0);
        EXPECT_EQ(p->m_recentPitches[2], 0);
        EXPECT_EQ(p->m_unused11711[3], 0);
        EXPECT_EQ(p->m_battingLogCount, 0);
    }

    // The schedule: the same games numbered from 1, results cleared, the all-star game
    // kept, the late final gone.
    EXPECT_EQ(CountGames(), games);
    EXPECT_EQ(m_league->m_nextGameId, games + 1);
    // Runs on across days, so ids must rise without a gap through the whole year in day and slot
    // order.
    int expectedId = 1;
    for (int number = 1; number <= SCHEDULE_DAYS; ++number) {
        CScheduleDay day;
        day.Load(number);
        EXPECT_EQ(day.m_resetFlag, 0);
        for (const CScheduledGame& game : day.m_games) {
            EXPECT_EQ(game.m_isPlayed, 0);
            EXPECT_EQ(game.m_timesPlayed, 0);
            EXPECT_EQ(game.m_winningPitcher, 0);
            // The all-star game is checked apart from the others and does not advance expectedId.
            // Its teams, 41 and 42, stay in a reset, whereas a new year clears them.
            if (number == 100 && game.m_gameId != 0) {
                EXPECT_EQ(game.m_gameId, ALL_STAR_GAME_ID);
                EXPECT_EQ(game.m_homeTeam, 41);
            } else if (game.m_gameId != 0) {
                EXPECT_EQ(game.m_gameId, expectedId++);
            }
        }
    }
    CScheduleDay late;
    late.Load(370);
    EXPECT_EQ(late.m_games[0].m_gameId, 0);
    EXPECT_EQ(late.m_games[0].m_homeTeam, 0);
    EXPECT_EQ(late.m_isPostseasonDay, 0);

    // What reached league.dat.
    CLeague stored_league;
    // A second league object filled from the file shows that the new date and game id were saved
    // and not just set in memory.
    stored_league.Load();
    EXPECT_EQ(stored_league.m_dayNumber, 91);
    EXPECT_EQ(stored_league.m_nextGameId, games + 1);
}

TEST_F(NewSeason, ANewYearCarriesInjuriesAndHonoursAndAgesFromTheBirthDates) {
    // These pointers are read again after the step, so the test depends on the player objects
    // staying in place while the season changes.
    std::vector<CPlayer*> players;
    for (auto& p : g_allPlayers)
        if (p && p->m_isEmptySlot == 0 && players.size() < 6)
            players.push_back(p.get());
    ASSERT_EQ(players.size(), 6u);
    // 255 is the value a new year treats specially: it is replaced by a count from 15 to 74. One
    // below it, 254 stays as it is, and 30 heals to 0.
    const int injuries[] = {255, 254, 30, 255, 0, 255};
    for (int i = 0; i < 6; ++i)
        players[i]->m_injuryDays = static_cast<int16_t>(injuries[i]);
    // The caller sets the year first; StartNewSeason takes it as given and does not advance it.
    m_league->m_year = 2006;
    players[0]->m_birthYear = 1980; // born in December: 25 at an April opening day
    players[0]->m_birthMonth = 12;
    players[0]->m_birthDay = 5;
    players[1]->m_birthYear = 1980; // born on the opening day: 26
    players[1]->m_birthMonth = 4;
    players[1]->m_birthDay = 1;
    players[2]->m_birthYear = 1800; // unknown: the age stays
    players[2]->m_age = 33;
    players[3]->m_birthYear = 1960; // 46, and a new year recomputes it
    players[3]->m_birthMonth = 1;
    players[3]->m_birthDay = 1;
    // A new year keeps the current 4, where a reset would go back to the season-start value of 1.
    players[4]->m_awardCounts[AWARD_PLAYER_OF_WEEK] = 4;
    players[4]->m_awardCountsAtSeasonStart[AWARD_PLAYER_OF_WEEK] = 1;
    CCoach coach;
    coach.Load(1);
    coach.m_birthYear = 1960;
    coach.m_birthMonth = 12;
    coach.m_birthDay = 20;
    // A plainly wrong age, so that the recomputed one can't be mistaken for a leftover.
    coach.m_age = 3;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(coach.Save(1));
    }

    RunInStep([&] { m_league->StartNewSeason(1, 0); });

    // The three players who had 255. The check accepts a range instead of one exact number of
    // days, and expects health status 5 with it.
    for (int i : {0, 3, 5}) {
        EXPECT_GE(players[i]->m_injuryDays, 15) << i;
        EXPECT_LE(players[i]->m_injuryDays, 74) << i;
        EXPECT_EQ(players[i]->m_healthStatus, 5) << i;
    }
    EXPECT_EQ(players[1]->m_injuryDays, 254);
    EXPECT_EQ(players[1]->m_healthStatus, 0);
    EXPECT_EQ(players[2]->m_injuryDays, 0);
    EXPECT_EQ(players[0]->m_age, 25);
    EXPECT_EQ(players[1]->m_age, 26);
    EXPECT_EQ(players[2]->m_age, 33);
    EXPECT_EQ(players[3]->m_age, 46);
    EXPECT_EQ(players[4]->m_awardCounts[AWARD_PLAYER_OF_WEEK], 4);
    // Loaded again because the local object still holds the old age. A birthday on 20 December
    // falls after opening day, so the coach is 45, not 46.
    coach.Load(1);
    EXPECT_EQ(coach.m_age, 2006 - 1960 - 1);

    // The year stamped into the schedule, and the all-star game waiting for its teams.
    CScheduleDay day;
    day.Load(91);
    EXPECT_EQ(day.m_year, 2006);
    day.Load(100);
    EXPECT_EQ(day.m_games[0].m_gameId, ALL_STAR_GAME_ID);
    EXPECT_EQ(day.m_games[0].m_homeTeam, 0);
}

namespace {
// 1 = Monday: the weekday of a date in the Gregorian calendar, by the month-offset rule.
int RealWeekday(int year, int month, int day) {
    // One offset per month, January first. For 1 April 2006 the sum is 2006 + 501 - 20 + 5 + 5 + 1
    // = 2498, and 2498 % 7 = 6, a Saturday.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day shifts weekdays from March
    // on.
    const int y = month < 3 ? year - 1 : year;
    const int sundayBased = (y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day) % 7;
    // The remainder is 0 for Sunday, which the league's Monday-based count calls 7.
    return sundayBased == 0 ? 7 : sundayBased;
}
} // namespace

// Each change of year moves the calendar on: the days keep their dates, the weekdays are the
// new year's (a leap year's March one day further on), and the league opens on its own.
TEST_F(NewSeason, TheCalendarMovesWithTheYear) {
    struct CDate {
        int number, month, day;
    };
    // Day numbers keep their dates even in a leap year: 59 is 28 February and 60 is 1 March. In
    // 2008 the weekday therefore jumps from Thursday to Saturday between them.
    const CDate dates[] = {{1, 1, 1}, {59, 2, 28}, {60, 3, 1}, {91, 4, 1}, {108, 4, 18}, {365, 12, 31}};
    // The years follow one another on the same league, so each change starts from the schedule the
    // previous one left. 2008 brings the leap year, and 2009 the return from it.
    for (int year = 2006; year <= 2009; ++year) {
        {
            CLeagueStep step("The test's change of year was interrupted and has been undone.");
            m_league->m_year = static_cast<int16_t>(year);
            m_league->StartNewSeason(1, 0);
            // Committed inside the block, so the step is closed before the days are loaded and
            // checked.
            ASSERT_TRUE(step.Commit());
        }
        for (const CDate& date : dates) {
            CScheduleDay day;
            day.Load(date.number);
            EXPECT_EQ(day.m_month, date.month) << year << " day " << date.number;
            EXPECT_EQ(day.m_dayOfMonth, date.day) << year << " day " << date.number;
            EXPECT_EQ(day.m_year, year);
            EXPECT_EQ(day.GetWeekday(), RealWeekday(year, date.month, date.day))
                << date.month << "/" << date.day << "/" << year;
        }
        EXPECT_EQ(m_league->m_weekday, RealWeekday(year, 4, 1)) << year;
    }
}

TEST_F(NewSeason, AResetTakesAYearOffAPlayerOverForty) {
    CPlayer& player = FirstPlayer();
    m_league->m_year = 2005;
    player.m_birthYear = 1960; // 45 by the years
    player.m_birthMonth = 12;
    player.m_birthDay = 1;
    // Deliberately at odds with the birth date, which would give 44 on opening day. The expected
    // 49 shows that a reset subtracts one from the stored age and does not recompute it.
    player.m_age = 50;
    RunInStep([&] { m_league->StartNewSeason(0, 0); });
    EXPECT_EQ(player.m_age, 49);
}

TEST_F(NewSeason, OnlyExistingStoryFilesUpToTheCountAreEmptied) {
    const CTempFolder& folder = *m_league.Folder();
    struct CCase {
        const char* name;
        int32_t count;
        std::vector<std::string> files;
        std::set<std::string> emptied;
    };
    // A file is emptied when it exists and its number is from 1 up to the count. With count 2,
    // story3 and story12 are left alone. INT32_MAX must not lead to names being made up:
    // Story2.TXT matches despite its case and is logged in lower case, while story02 and storyx
    // don't match. A negative count empties nothing.
    const std::vector<CCase> cases = {
        {"count 5, files 1..3",
         5,
         {"story1.txt", "story2.txt", "story3.txt"},
         {"story1.txt", "story2.txt", "story3.txt"}},
        {"a file past the count", 2, {"story1.txt", "story3.txt", "story12.txt"}, {"story1.txt"}},
        {"a damaged count", INT32_MAX, {"Story2.TXT", "story02.txt", "storyx.txt"}, {"story2.txt"}},
        {"a negative count", -4, {"story1.txt"}, {}},
    };
    for (const CCase& c : cases) {
        {
            CLayingOutLeague layingOut;
            // The cases share one league, so files of the previous case must go first.
            RemoveFolder(LeaguePath("news"));
            for (const std::string& file : c.files)
                folder.WriteFile("test.lg/news/" + file, "old story\n");
            ASSERT_TRUE(WriteCount(LeaguePath("story.dat"), c.count));
        }
        // Drops the writes of earlier cases, which would otherwise count as emptied stories in
        // this one.
        m_sink.Clear();
        RunInStep([&] { m_league->StartNewSeason(0, 0); });
        std::set<std::string> stories;
        // The reset also empties news, injury and transaction logs; the prefix keeps the story
        // files alone for the comparison.
        for (const std::string& log : EmptiedLogs(m_sink))
            if (log.rfind("story", 0) == 0)
                stories.insert(log);
        EXPECT_EQ(stories, c.emptied) << c.name;
        EXPECT_EQ(StoryCount(), 0) << c.name;
        // No case writes story4.txt, so finding it would mean that the reset created files to fill
        // up the count.
        EXPECT_FALSE(FileExists(LeaguePath("news/story4.txt"))) << c.name;
    }
}

TEST_F(NewSeason, MissingTrainingPlansAreMadeAndMadePlansStay) {
    {
        CLayingOutLeague layingOut;
        RemoveFile(LeaguePath("Spring.dat"));
    }
    RunInStep([&] { m_league->StartNewSeason(0, 0); });
    // At least 40 bytes for each entry of g_allPlayers and 40 more; a larger file passes too.
    EXPECT_GE(GetFileSize(LeaguePath("Spring.dat")), static_cast<int64_t>(40 * (g_allPlayers.size() + 1)));
    {
        CLayingOutLeague layingOut;
        // Five bytes are far short of a full set of plans, so their survival shows that an
        // existing file is kept whatever its size or content.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("Spring.dat"), std::string("plans")));
    }
    RunInStep([&] { m_league->StartNewSeason(0, 0); });
    EXPECT_EQ(ReadWholeFile(LeaguePath("Spring.dat")).value_or(""), "plans");
}

TEST_F(NewSeason, ComputerUpkeepRebuildsRostersQuietly) {
    RunInStep([&] { m_league->StartNewSeason(0, 1); });
    // The roster moves themselves are allowed; what must not appear in any log is their promotion
    // and demotion news.
    for (const auto& w : m_sink.Writes()) {
        EXPECT_EQ(w.text.find("was promoted"), std::string::npos) << w.logName;
        EXPECT_EQ(w.text.find("was sent down"), std::string::npos) << w.logName;
    }
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_GT(team.CountFilledSlots(ACTIVE_ROSTER_SLOTS), 0) << number;
    }
}

// Three teams in each league's one division.
TEST(ScheduleShuffle, EveryDivisionIsPermutedWithinItself) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 6;
    CTestLeague league(spec);
    ASSERT_TRUE(league.IsBuilt());
    // Holds the home teams alone, which are the side this test compares and puts back.
    std::map<std::pair<int, int>, int> before; // (day, slot) -> home team
    for (int number = 1; number <= SCHEDULE_DAYS; ++number) {
        CScheduleDay day;
        day.Load(number);
        for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot)
            if (!day.m_games[slot].IsFree())
                before[{number, slot}] = day.m_games[slot].GetHomeTeam();
    }
    ASSERT_FALSE(before.empty());
    std::set<std::vector<int>> seen;
    // Fixed seeds make the run repeatable while still giving the shuffle 60 different draws.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        randomtest::Seed(seed);
        RunInStep([&] { league->ShuffleScheduleTeams(); });
        // Seven entries so that team numbers 1 to 6 index it directly; entry 0 stays unused.
        std::vector<int> mapping(7, 0);
        for (int team = 1; team <= 6; ++team)
            mapping[team] = MapShuffledTeam(team);
        for (int j = 0; j < 2; ++j) {
            std::set<int> division, images;
            // A division place of 0 means that no team stands there, so all ten places can be
            // scanned for the three teams.
            for (int place = 0; place < 10; ++place)
                if (const int team = league->GetConference(j).GetDivisionTeam(0, place); team != 0) {
                    division.insert(team);
                    images.insert(mapping[team]);
                }
            EXPECT_EQ(division.size(), 3u);
            // Equal sets of three mean that no two teams share an image and none leaves its
            // division. A team may still map to itself.
            EXPECT_EQ(images, division) << "seed " << seed;
        }
        seen.insert(mapping);
        // The schedule follows the table; rewrite it back for the next seed.
        for (const auto& [key, home] : before) {
            CScheduleDay day;
            day.Load(key.first);
            EXPECT_EQ(day.m_games[key.second].GetHomeTeam(), mapping[home]);
            // The shuffle rewrites the stored schedule. Left as it is, the next seed would shuffle
            // an already shuffled day and the comparison with the recorded home teams would fail.
            day.m_games[key.second].m_homeTeam = static_cast<uint8_t>(home);
            {
                CLayingOutLeague layingOut;
                day.Save(key.first);
            }
        }
    }
    // 3! x 3! arrangements; over 60 seeds many of them come up.
    EXPECT_GT(seen.size(), 12u);
    randomtest::Reset();
}

TEST(ScheduleRenumber, AMissingScheduleReadsEmptyDays) {
    CTempProgramFolder folder;
    CTestLeague league(2);
    // Any value other than 1 would do; it shows that the renumbering sets the next id even when it
    // finds no game to number.
    league->m_nextGameId = 77;
    // The start of a season again renumbers them.
    RunInStep(SEASON_RESET_STEP_MESSAGE, [&] { league->RenumberScheduleGames(); });
    // The next id is the number of games plus one, here 0 + 1.
    EXPECT_EQ(league->m_nextGameId, 1);
    CScheduleDay day;
    day.Load(200);
    EXPECT_TRUE(day.m_games[0].IsFree());
}
