// A simulated week leaves every file of the league byte for byte as it always has: the same
// draws, the same rounding, the same texts, whatever the program does to go faster.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "league/League.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"

namespace {
// The digest of the test league's folder after its opening week, from seed 7, with game logs on
// (computer trades on: the week's trading steps draw, and may trade). A reliever charged with
// earned runs before his first out reads "-.--" in the week's box scores.
constexpr const char* WEEK_DIGEST = "9a92087448ab0c29";

// The test league's folder after its opening week (WEEK_DIGEST), each file's digest printed
// when the whole differs.
void ExpectTheWeeksDigest() {
    CDisplayOptions options;
    options.graphicsIni = "fullscreen mode,no\n";
    const auto display = std::make_unique<CHeadlessDisplay>(options);
    ASSERT_EQ(display->Open(), 0);
    CTestLeagueSpec spec;
    spec.m_scheduleDays = 28;
    CTestLeague league(spec);
    ASSERT_TRUE(league.IsBuilt());
    CRecordingLeagueUi ui;
    CPlayerStatistics statistics;
    g_league->m_simulateMinors = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    g_league->m_generateGameLogs = 1;
    CScheduleDay day;
    day.Load(91);
    g_league->m_dayNumber = 91;
    g_league->m_day = static_cast<int16_t>(day.m_dayOfMonth);
    g_league->m_month = static_cast<int16_t>(day.m_month);
    g_league->m_year = static_cast<int16_t>(day.m_year);
    g_league->m_weekday = static_cast<int16_t>(day.GetWeekday());
    SeedRandom(7);
    {
        CCalendarScreen calendar;
        calendar.SimulateWeek();
    }
    EXPECT_GT(g_league->m_dayNumber, 91);
    const std::string folder = ResolvePath(LeaguePath(""));
    const std::string digest = FormatDigest(FolderDigest(folder));
    EXPECT_EQ(digest, WEEK_DIGEST);
    if (digest != WEEK_DIGEST)
        for (const auto& [name, fileDigest] : FolderDigests(folder))
            std::printf("%s %s\n", name.c_str(), FormatDigest(fileDigest).c_str());
}
} // namespace

TEST(SeasonDigestTest, AWeekLeavesTheSameBytesInEveryFile) { ExpectTheWeeksDigest(); }

// players.dat too large for the run to keep (its limit lowered below the test league's file, as
// a league of 10,000 players passes the real one): the week's steps hold and compare it on the
// disk, and leave the same bytes.
TEST(SeasonDigestTest, AWeekLeavesTheSameBytesWithPlayersDatPastTheRunLimit) {
    struct CLimit {
        std::size_t before = filetest::SetRunFileLimit(8 * PLAYER_RECORD_SIZE);
        ~CLimit() { filetest::SetRunFileLimit(before); }
    } const limit;
    ExpectTheWeeksDigest();
}
