// The schedule generator and the schedule clearing: whole seasons on a league record alone,
// the all-star break, the last series, refusals that leave schedule.dat as it was, and the
// game ids.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "league/League.h"
#include "league/ScheduleDay.h"
#include "platform/random.h"
#include "setup/ScheduleFile.h"
#include "setup/ScheduleGenerator.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

#include "InStep.h"

namespace {

// A league record of one or two leagues with the given team counts, opening (and current) day
// 92 of 2001, in a program folder of its own.
class CScheduleLeague {
public:
    // Teams are numbered from 1 without gaps across the leagues: {14, 16} gives teams 1-14 to the
    // first league, 15-30 to the second and a team count of 30.
    explicit CScheduleLeague(std::vector<int> teamsByLeague) : m_league(0) {
        CLayingOutLeague layingOut;
        int team = 1;
        for (std::size_t index = 0; index < teamsByLeague.size(); ++index) {
            CLeagueConference& conference = m_league->m_leagues[index];
            conference.m_firstTeam = static_cast<uint8_t>(team);
            team += teamsByLeague[index];
            conference.m_lastTeam = static_cast<uint8_t>(team - 1);
        }
        m_league->m_teamCount = static_cast<int16_t>(team - 1);
        m_league->m_leagueCount = static_cast<int16_t>(teamsByLeague.size());
        m_league->m_year = 2001;
        m_league->m_openingDay = 92;
        m_league->m_dayNumber = 92;
        // A dated calendar has to be on disk before a test starts, since the tests load, compare
        // and rewrite schedule.dat.
        CScheduleFile calendar;
        calendar.DateAllDays(2001, 1);
        EXPECT_TRUE(calendar.Save());
        // A fixed seed makes each fixture start from the same point of the random sequence, so a
        // failing season can be produced again.
        SeedRandom(7);
    }

    std::string ScheduleBytes() const { return m_folder.ReadFile("test.lg/schedule.dat"); }
    // The generator and the clearing run inside the schedule editor's command, one step each.
    static bool Generate(CScheduleGenerator& generator) {
        return RunInStep(SCHEDULE_EDITOR_STEP, [&] { return generator.Generate(); });
    }
    bool ClearSchedule() {
        return RunInStep(SCHEDULE_EDITOR_STEP, [this] { return m_league->ClearSchedule(); });
    }

    // Members are built in this order and destroyed in reverse, so the program folder exists
    // before the league and outlives it. Swapping the two would break that.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
};

struct CGameDay {
    int day;
    std::vector<CScheduledGame> games;
};

// Reads the season back from the saved file, not from the generator, so the tests judge what was
// written. The days come in ascending order and days without games are left out, which is why
// callers compare day numbers to find gaps.
std::vector<CGameDay> GameDays() {
    CScheduleFile schedule;
    EXPECT_TRUE(schedule.Load());
    std::vector<CGameDay> days;
    for (int number = 1; number <= SCHEDULE_DAYS; ++number) {
        CGameDay day{number, {}};
        for (const CScheduledGame& game : schedule.Day(number).m_games)
            if (!game.IsFree())
                day.games.push_back(game);
        if (!day.games.empty())
            days.push_back(day);
    }
    return days;
}

// Both conditions matter: if the all-star game shared its day with other games, the day would
// count as a regular one and the checks for regular days would fail on it.
bool IsAllStarDay(const CGameDay& day) {
    return day.games.size() == 1 && day.games[0].m_gameId == ALL_STAR_GAME_ID;
}

// The pairs of a game day, home first.
std::set<std::pair<int, int>> Pairs(const CGameDay& day) {
    // A set makes the order of the game slots irrelevant, while (1, 2) and (2, 1) stay different
    // pairs, so a change of home side starts a new series.
    std::set<std::pair<int, int>> pairs;
    for (const CScheduledGame& game : day.games)
        pairs.insert({game.m_homeTeam, game.m_visitingTeam});
    return pairs;
}

// The series of the season: runs of game days with the same pairs.
std::vector<std::vector<CGameDay>> Series(const std::vector<CGameDay>& days) {
    std::vector<std::vector<CGameDay>> series;
    for (const CGameDay& day : days) {
        // Skipping the all-star day lets a series that continues after the break stay one run,
        // because the next game day is compared with the last one before the break.
        if (IsAllStarDay(day))
            continue;
        // Only the pairs separate one run from the next, so two series in a row with the same
        // pairs and the same home sides would come out as a single run.
        if (series.empty() || Pairs(series.back().back()) != Pairs(day))
            series.push_back({});
        series.back().push_back(day);
    }
    return series;
}

int LeagueOf(const CLeague& league, int team) {
    // The league count is checked as well because a one-league fixture never sets the second
    // league's first team. With {14, 16}, team 14 gives 0 and team 15 gives 1.
    return team >= league.m_leagues[1].m_firstTeam && league.m_leagueCount == 2 ? 1 : 0;
}

} // namespace

// The generator's fields stay untouched here, so this pins its defaults. 30 teams with 162 games
// each make 30 * 162 / 2 = 2430 games, hence 2431 as the next free id.
TEST(ScheduleGenerator, DefaultSeasonOfThirtyTeams) {
    CScheduleLeague fixture({14, 16});
    CLeague& league = *fixture.m_league;
    // Day 7 lies before opening day 92, so the later comparison with the all-star day can hold
    // only if the generator has replaced this value.
    league.m_allStarDay = 7;
    CRecordingLeagueUi ui;
    CScheduleGenerator generator;
    ASSERT_TRUE(fixture.Generate(generator));
    EXPECT_TRUE(ui.Messages().empty());

    EXPECT_EQ(league.m_seasonGames, 162);
    EXPECT_EQ(league.m_nextGameId, 2431);
    EXPECT_EQ(league.m_openingDay, 92);
    const std::vector<CGameDay> days = GameDays();
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().day, 92);

    std::map<int, int> games;
    std::set<int> ids;
    int allStarDays = 0;
    for (const CGameDay& day : days) {
        if (IsAllStarDay(day)) {
            ++allStarDays;
            EXPECT_EQ(day.day, league.m_allStarDay);
            continue;
        }
        // Every team plays once on every game day, always a team of its own league.
        ASSERT_EQ(day.games.size(), 15u) << "day " << day.day;
        // insert().second is false for a value already present, so a team that appears twice on
        // one day fails at once, and so does a game id used twice in the season.
        std::set<int> playing;
        for (const CScheduledGame& game : day.games) {
            EXPECT_NE(game.m_gameId, ALL_STAR_GAME_ID);
            EXPECT_TRUE(ids.insert(game.m_gameId).second);
            EXPECT_TRUE(playing.insert(game.m_homeTeam).second);
            EXPECT_TRUE(playing.insert(game.m_visitingTeam).second);
            EXPECT_EQ(LeagueOf(league, game.m_homeTeam), LeagueOf(league, game.m_visitingTeam));
            ++games[game.m_homeTeam];
            ++games[game.m_visitingTeam];
        }
        EXPECT_EQ(playing.size(), 30u);
    }
    // 2430 different ids with 1 as the lowest and 2430 as the highest leave no room for a gap.
    EXPECT_EQ(ids.size(), 2430u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 2430);
    for (int team = 1; team <= 30; ++team)
        EXPECT_EQ(games[team], 162) << "team " << team;
    ASSERT_EQ(allStarDays, 1);

    // The all-star game: two days after the first game day of the series that ends with the
    // 81st game; that series goes on after the break.
    const auto series = Series(days);
    // Every team plays on every regular game day, so counting game days also counts the games of
    // each single team, and 81 is half of the 162.
    int played = 0;
    bool found = false;
    for (const auto& run : series) {
        played += static_cast<int>(run.size());
        // The running total has to hit 81 exactly at the end of a run. A series that ran across
        // the middle of the season would leave found false.
        if (played == 81) {
            found = true;
            EXPECT_EQ(league.m_allStarDay, run.front().day + 2);
            // With the first game on day D, the break takes D+1 to D+3, the all-star game sits in
            // its middle on D+2, and play resumes on D+4. A series of one game has nothing to
            // resume.
            if (run.size() > 1) {
                EXPECT_EQ(run[1].day, run.front().day + 4);
            }
        }
    }
    EXPECT_TRUE(found);

    // The last series: two game days below 20 games left, one below 7.
    played = 0;
    for (const auto& run : series) {
        // The games left are taken before the run is added. From 19 left, two-game series lead to
        // 17, 15, 13, 11, 9, 7 and 5, and the last five series have one game each.
        const int left = 162 - played;
        if (left < 7) {
            EXPECT_EQ(run.size(), 1u) << "with " << left << " games left";
        } else if (left < 20) {
            EXPECT_EQ(run.size(), 2u) << "with " << left << " games left";
        }
        played += static_cast<int>(run.size());
    }
    EXPECT_EQ(played, 162);

    // The calendar keeps its dates.
    CScheduleDay first;
    // January to March have 31 + 28 + 31 = 90 days, so day 92 is 2 April. It is 91 days, or 13
    // whole weeks, after day 1 and shares its weekday.
    first.Load(92);
    EXPECT_EQ(first.GetWeekday(), 1);
    EXPECT_EQ(first.m_month, 4);
    EXPECT_EQ(first.m_dayOfMonth, 2);
    EXPECT_EQ(first.m_dayNumber, 92);
}

TEST(ScheduleGenerator, OneLeagueSkipsTheBreakWithoutAnAllStarGame) {
    CScheduleLeague fixture({30});
    fixture.m_league->m_allStarDay = 7;
    CScheduleGenerator generator;
    // Off-days would add free days of their own, and neither the span of the season nor the gap
    // count below could then be attributed to the break.
    generator.m_addOffDays = 0;
    ASSERT_TRUE(fixture.Generate(generator));
    const std::vector<CGameDay> days = GameDays();
    ASSERT_EQ(days.size(), 162u);
    for (const CGameDay& day : days)
        EXPECT_FALSE(IsAllStarDay(day));
    // No all-star game is placed for a single league, so the stored day has to keep its old value.
    EXPECT_EQ(fixture.m_league->m_allStarDay, 7);
    // Without off-days the only gaps are the break: three days after the series' first game
    // day, three more before the next series.
    int gaps = 0;
    // Neighbouring days add 0, while a game on day 100 followed by one on day 104 adds 3.
    for (std::size_t i = 1; i < days.size(); ++i)
        gaps += days[i].day - days[i - 1].day - 1;
    EXPECT_EQ(gaps, 6);
}

TEST(ScheduleGenerator, SmallLeaguesAndShortSeriesEnd) {
    // The cases sit at the edges: leagues where a team has only one possible opponent, series
    // lengths of 0 and -3 that describe no real series, and a season of two games. Each must still
    // end with the exact number of games per team.
    struct CCase {
        const char* what;
        std::vector<int> leagues;
        int games;
        int seriesLength;
    } cases[] = {
        {"two leagues of two teams", {2, 2}, 162, 3},
        {"series of 0", {4, 4}, 40, 0},
        {"series below 0", {4, 4}, 40, -3},
        {"series of 7", {6}, 100, 7},
        {"two games", {2}, 2, 3},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScheduleLeague fixture(c.leagues);
        CScheduleGenerator generator;
        generator.m_numberOfGames = c.games;
        generator.m_seriesLength = c.seriesLength;
        ASSERT_TRUE(fixture.Generate(generator));
        std::map<int, int> games;
        for (const CGameDay& day : GameDays())
            for (const CScheduledGame& game : day.games)
                if (game.m_gameId != ALL_STAR_GAME_ID) {
                    ++games[game.m_homeTeam];
                    ++games[game.m_visitingTeam];
                }
        // The loop runs over the team numbers, not over the map, so a team that was never
        // scheduled reads as 0 games and fails.
        for (int team = 1; team <= fixture.m_league->m_teamCount; ++team)
            EXPECT_EQ(games[team], c.games) << "team " << team;
        EXPECT_EQ(fixture.m_league->m_seasonGames, c.games);
    }
}

TEST(ScheduleGenerator, RefusalsLeaveTheScheduleAsItWas) {
    // The cases cover different grounds for refusal. {15, 15} has an even total but odd leagues,
    // and {20, 22} is even but too large, while {20, 20} is accepted in a later test. 254 games
    // pass the check of the number, yet days 150 to 365 offer only 216 days.
    struct CCase {
        const char* what;
        std::vector<int> leagues;
        int games;
        int openingDay;
        const char* message;
    } cases[] = {
        {"an odd league", {15, 15}, 162, 92, "Each league has to have|an even number of teams !"},
        {"one odd league", {5}, 162, 92, "Each league has to have|an even number of teams !"},
        {"too many teams", {20, 22}, 162, 92, "Each league has to have|an even number of teams !"},
        {"an odd number of games", {4, 4}, 161, 92, "Enter an even number, please.|"},
        {"no games", {4, 4}, 0, 92, "Enter an even number, please.|"},
        {"more games than a byte counts", {4, 4}, 256, 92, "Enter an even number, please.|"},
        {"a late opening day", {4, 4}, 162, 300, "Season does not fit into the calendar !|"},
        {"too many games for the year", {4, 4}, 254, 150, "Season does not fit into the calendar !|"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CScheduleLeague fixture(c.leagues);
        CLeague& league = *fixture.m_league;
        league.m_openingDay = static_cast<int16_t>(c.openingDay);
        league.m_dayNumber = static_cast<int16_t>(c.openingDay);
        // 17 and 9 are marker values: a refusal that came after the generator had begun to write
        // its results would show up in them.
        league.m_nextGameId = 17;
        league.m_allStarDay = 9;
        const std::string before = fixture.ScheduleBytes();
        CRecordingLeagueUi ui;
        CScheduleGenerator generator;
        generator.m_numberOfGames = c.games;
        EXPECT_FALSE(fixture.Generate(generator));
        // Comparing the whole list also proves that a refusal gives one message and not several.
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(fixture.ScheduleBytes(), before);
        EXPECT_EQ(league.m_nextGameId, 17);
        EXPECT_EQ(league.m_allStarDay, 9);
        EXPECT_EQ(league.m_seasonGames, 0);
    }

    // Leagues that leave out a team number or hold one twice cannot be paired either.
    CScheduleLeague fixture({4, 4});
    // The leagues were teams 1-4 and 5-8. Now team 5 belongs to neither.
    fixture.m_league->m_leagues[1].m_firstTeam = 6;
    CRecordingLeagueUi ui;
    CScheduleGenerator generator;
    EXPECT_FALSE(fixture.Generate(generator));
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Each league has to have|an even number of teams !"});
}

TEST(ScheduleGenerator, ReplacesPlayedGamesAndStartsOnTheCurrentDay) {
    CScheduleLeague fixture({2, 2});
    CLeague& league = *fixture.m_league;
    {
        CScheduleFile schedule;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(schedule.Load());
        // The game sits in slot 3 with the slots before it free, on day 95, which is after the old
        // opening day 92 but before the new start on day 100. No new game can overwrite it, so it
        // disappears only if the generator clears the earlier days too.
        CScheduledGame& played = schedule.Day(95).m_games[3];
        played.m_gameId = 88;
        played.RecordResult(1, 3, 5, 2, 9, 11, 12);
        schedule.Day(95).m_isPostseasonDay = 1;
        ASSERT_TRUE(schedule.Save());
    }
    // The current day, not the stored opening day of 92, decides where the season starts, and the
    // opening day is moved to match.
    league.m_dayNumber = 100;
    CScheduleGenerator generator;
    generator.m_numberOfGames = 20;
    ASSERT_TRUE(fixture.Generate(generator));
    EXPECT_EQ(league.m_openingDay, 100);
    const std::vector<CGameDay> days = GameDays();
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.front().day, 100);
    EXPECT_EQ(days.front().games.front().m_gameId, 1);
    for (const CGameDay& day : days)
        for (const CScheduledGame& game : day.games)
            EXPECT_EQ(game.m_isPlayed + game.m_timesPlayed + game.m_winningPitcher, 0);
    CScheduleDay old;
    old.Load(95);
    EXPECT_TRUE(old.m_games[3].IsFree());
    EXPECT_EQ(old.m_isPostseasonDay, 0);
}

TEST(ScheduleGenerator, RegularGamesNeverTakeTheAllStarId) {
    // 40 teams of 254 games play 5,080 games: the ids pass 5000.
    CScheduleLeague fixture({20, 20});
    CLeague& league = *fixture.m_league;
    // Starting on day 1 gives the 254 game days and the break the whole calendar to fit into.
    league.m_openingDay = 1;
    league.m_dayNumber = 1;
    CScheduleGenerator generator;
    generator.m_numberOfGames = 254;
    generator.m_addOffDays = 0;
    ASSERT_TRUE(fixture.Generate(generator));
    int allStarGames = 0;
    int regularGames = 0;
    for (const CGameDay& day : GameDays())
        for (const CScheduledGame& game : day.games) {
            if (game.m_gameId == ALL_STAR_GAME_ID) {
                ++allStarGames;
                EXPECT_EQ(day.games.size(), 1u);
            } else {
                ++regularGames;
            }
        }
    EXPECT_EQ(allStarGames, 1);
    EXPECT_EQ(regularGames, 5080);
    // The 5080 regular games use the ids from 1 to 5081 with the all-star id left out, so the next
    // free one is 5082 and not 5081.
    EXPECT_EQ(league.m_nextGameId, 5082);
}

TEST(ClearSchedule, EmptiesEveryDayAndKeepsTheCalendar) {
    CScheduleLeague fixture({2, 2});
    CLeague& league = *fixture.m_league;
    // The calendar was laid out for 2001. The changed year shows that clearing stamps the league's
    // year on the days, while dates and weekdays stay as they were.
    league.m_year = 2003;
    league.m_nextGameId = 300;
    league.m_allStarDay = 200;
    {
        CScheduleFile schedule;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(schedule.Load());
        // The first day, one in the middle and the last day of the calendar, each with a high
        // slot, catch a clearing that stops short in either direction.
        for (const int day : {1, 150, 365}) {
            CScheduledGame& game = schedule.Day(day).m_games[19];
            game.m_gameId = day;
            game.m_homeTeam = 1;
            game.m_visitingTeam = 2;
            game.RecordResult(1, 2, 3, 4, 10, 5, 6);
            game.m_wasStarted = 1;
            // This byte has to survive, so clearing must reset the game's fields one by one and
            // not wipe the whole record.
            game.m_unused19 = 0x5A;
            schedule.Day(day).m_resetFlag = 1;
            schedule.Day(day).m_isPostseasonDay = 1;
        }
        ASSERT_TRUE(schedule.Save());
    }
    {
        CLayingOutLeague layingOut;
        // Bytes behind the last day must still be there afterwards, so the clearing may not cut
        // the file down to the days it knows.
        fixture.m_folder.WriteFile("test.lg/schedule.dat", fixture.ScheduleBytes() + "tail");
    }
    ASSERT_TRUE(fixture.ClearSchedule());
    EXPECT_EQ(league.m_nextGameId, 1);
    EXPECT_EQ(league.m_allStarDay, 200);
    const std::string bytes = fixture.ScheduleBytes();
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "tail");
    for (const int number : {1, 150, 365}) {
        CScheduleDay day;
        day.Load(number);
        const CScheduledGame& game = day.m_games[19];
        EXPECT_TRUE(game.IsFree());
        EXPECT_EQ(game.m_homeTeam + game.m_visitingTeam + game.m_timesPlayed + game.m_homeRuns +
                      game.m_visitorRuns + game.m_innings + game.m_wasStarted + game.m_isPlayed,
                  0);
        EXPECT_EQ(game.m_winningPitcher + game.m_losingPitcher, 0);
        EXPECT_EQ(game.m_unused19, 0x5A);
        EXPECT_EQ(day.m_resetFlag + day.m_isPostseasonDay, 0);
        EXPECT_EQ(day.m_year, 2003);
        EXPECT_EQ(day.m_dayNumber, number);
        const CCalendarDate date = DateOfDay(number);
        EXPECT_EQ(day.m_month, date.m_month);
        EXPECT_EQ(day.m_dayOfMonth, date.m_dayOfMonth);
        EXPECT_EQ(day.GetWeekday(), WeekdayOfDay(1, number));
    }
}

// The calendar has 365 days and no 29 February: day 59 is 28 February and day 60 is 1 March.
// Numbers outside it, here 0 and 366, give 1 January.
TEST(ScheduleCalendar, DatesAndWeekdays) {
    struct CCase {
        int day, dayOfMonth, month;
    } cases[] = {{1, 1, 1},  {31, 31, 1},   {32, 1, 2}, {59, 28, 2}, {60, 1, 3},
                 {92, 2, 4}, {365, 31, 12}, {0, 1, 1},  {366, 1, 1}};
    for (const CCase& c : cases) {
        const CCalendarDate date = DateOfDay(c.day);
        EXPECT_EQ(date.m_dayOfMonth, c.dayOfMonth) << c.day;
        EXPECT_EQ(date.m_month, c.month) << c.day;
    }
    // The first argument is the weekday of day 1, and weekdays run from 1 to 7. Day 2 after a 7
    // wraps to 1, and day 365 is 52 whole weeks after day 1.
    EXPECT_EQ(WeekdayOfDay(1, 92), 1);
    EXPECT_EQ(WeekdayOfDay(7, 2), 1);
    EXPECT_EQ(WeekdayOfDay(3, 365), 3);
}
