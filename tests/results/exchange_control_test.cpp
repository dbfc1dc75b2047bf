// The control of the exchange files: two copies of one internet league through a season and
// its postseason, each simulating its share of every day's games with the export on and
// importing the other's files from the calendar. Every file the export writes is booked on the
// copy in step, and at the end both copies agree.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/ScheduleDay.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "testkit/ExchangeCopies.h"

namespace {

constexpr int OPENING_DAY = 91;
constexpr int SCHEDULE_DAYS_PLAYED = 10;
constexpr int ALL_STAR_DAY = OPENING_DAY + 8;
constexpr int DOUBLEHEADER_DAY = OPENING_DAY + 3;

// The fixture league on a short schedule with what a season of an internet league holds beyond
// the round robin: an all-star day of its own, a doubleheader, and a final of best of three.
void ArrangeSeason() {
    CLeague& league = *g_league;
    league.m_postseasonBestOf[0] = 3;
    CLayingOutLeague layingOut;
    CScheduleDay allStar;
    allStar.Load(ALL_STAR_DAY);
    for (CScheduledGame& game : allStar.m_games)
        game = CScheduledGame{};
    allStar.m_games[0].m_gameId = ALL_STAR_GAME_ID;
    ASSERT_TRUE(allStar.Save(ALL_STAR_DAY));
    league.m_allStarDay = ALL_STAR_DAY;
    CScheduleDay doubleheader;
    doubleheader.Load(DOUBLEHEADER_DAY);
    int free = 0;
    while (free < SCHEDULE_GAMES_PER_DAY && !doubleheader.m_games[free].IsFree())
        ++free;
    ASSERT_LT(free, SCHEDULE_GAMES_PER_DAY);
    doubleheader.m_games[free] = doubleheader.m_games[0];
    doubleheader.m_games[free].m_gameId = league.m_nextGameId;
    league.m_nextGameId = static_cast<int16_t>(league.m_nextGameId + 1);
    ASSERT_TRUE(doubleheader.Save(DOUBLEHEADER_DAY));
    ASSERT_TRUE(league.Save());
}

std::string ProblemText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// The whole season of the fixture league (two games a day, the all-star day, a doubleheader) and
// its postseason: every file booked, and the copies alike after every week and at the end. The
// shipped league's whole season is bench/exchange_season's.
TEST(ExchangeControlTest, TwoCopiesPlayTheSeasonAndPostseasonAgainstEachOtherAndAgree) {
    CTestLeagueSpec spec;
    spec.m_scheduleDays = SCHEDULE_DAYS_PLAYED;
    CTestLeague league{spec};
    ASSERT_TRUE(league.IsBuilt());
    CRecordingLeagueUi ui;
    ASSERT_NO_FATAL_FAILURE(ArrangeSeason());
    CExchangeCopies copies("copy.lg");
    ASSERT_TRUE(copies.Problems().empty()) << ProblemText(copies.Problems());

    int days = 0;
    while (!copies.IsSeasonOver() && days < 120) {
        const int dayNumber = copies.DayNumber();
        ASSERT_TRUE(copies.PlayDay()) << ProblemText(copies.Problems()) << ProblemText(copies.FolderDifferences());
        // The copies stay in step: the first week they part in is the one to look at.
        if (++days % 7 == 0) {
            const std::vector<std::string> differences = copies.Differences();
            ASSERT_TRUE(differences.empty()) << "after day " << dayNumber << ":\n"
                                             << ProblemText(differences) << ProblemText(copies.FolderDifferences());
        }
    }
    ASSERT_TRUE(copies.IsSeasonOver());
    const std::vector<std::string> differences = copies.Differences();
    EXPECT_TRUE(differences.empty()) << ProblemText(differences);

    const CExchangeTally& tally = copies.Tally();
    EXPECT_EQ(tally.booked, tally.exported);
    EXPECT_GE(tally.regularSeason, 2 * (SCHEDULE_DAYS_PLAYED - 1));
    EXPECT_GE(tally.postseason, 2);
    EXPECT_EQ(tally.postseasonRounds, std::set<int>{1}); // the fixture league's one round
    EXPECT_EQ(tally.allStarGames, 2); // one on each copy
    EXPECT_EQ(tally.doubleheaderGames, 2);
    EXPECT_GT(tally.extraInnings, 0);
    EXPECT_GT(tally.starterChargedWithRunnersHeLeft, 0);
}
