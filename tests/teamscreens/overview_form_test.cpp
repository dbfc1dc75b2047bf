// The overview's judgement of recent form on hand-built logs, the summary lines, the line of
// the week's window and scores, and the standing texts.
#include <gtest/gtest.h>

#include <vector>

#include "league/Player.h"
#include "season/Standings.h"
#include "support/LeagueFixtures.h"
#include "teamscreens/TeamOverviewScreen.h"

namespace {

struct CBatterGame {
    int atBats, hits, rbi;
};

CPlayer& Batter(CTestPlayers& players, int id, double ratedAverage, const std::vector<CBatterGame>& games) {
    CPlayer& player = players.Add(id, "Batter" + std::to_string(id));
    player.m_battingRatings[0].m_avg = ratedAverage;
    for (const CBatterGame& game : games) {
        CBattingLogEntry& entry = player.AppendBattingLogEntry();
        entry.m_atBats = static_cast<uint8_t>(game.atBats);
        entry.m_hits = static_cast<uint8_t>(game.hits);
        entry.m_rbi = static_cast<uint8_t>(game.rbi);
    }
    return player;
}

struct CPitcherGame {
    int innings, earnedRuns, decision;
};

CPlayer& Pitcher(CTestPlayers& players, int id, double ratedEra, const std::vector<CPitcherGame>& games) {
    CPlayer& player = players.Add(id, "Pitcher" + std::to_string(id), 0, 1, 1);
    player.m_isPitcher = 1;
    player.m_pitchingRatings[0].m_era = ratedEra;
    for (const CPitcherGame& game : games) {
        CPitchingLogEntry& entry = player.AppendPitchingLogEntry();
        entry.m_innings = static_cast<uint8_t>(game.innings);
        entry.m_earnedRuns = static_cast<uint8_t>(game.earnedRuns);
        entry.m_decision = static_cast<uint8_t>(game.decision);
    }
    return player;
}

std::vector<CBatterGame> Repeat(CBatterGame game, int count) { return std::vector<CBatterGame>(count, game); }

} // namespace

TEST(OverviewStanding, GamesBehindAndStreakTexts) {
    const std::pair<double, const char*> behind[] = {
        {0.0, "-"}, {3.0, "3"}, {2.5, "2.5"}, {0.5, ".5"}, {10.0, "10"}};
    for (const auto& [games, text] : behind)
        EXPECT_EQ(FormatGamesBehind(games), text) << games;
    const std::pair<int, const char*> streaks[] = {{0, " "}, {-4, "L4"}, {3, "W3"}};
    for (const auto& [streak, text] : streaks)
        EXPECT_EQ(FormatStreak(streak), text) << streak;
}

TEST(OverviewForm, BatterNeedsEightLoggedGamesAndJudgesTheLastFive) {
    CTestPlayers players;
    // 3 at-bats, 2 hits, 1 RBI a game: .667 against a .250 rating.
    CPlayer& seven = Batter(players, 1, 0.250, Repeat({3, 2, 1}, 7));
    JudgeRecentForm(seven);
    EXPECT_EQ(seven.m_hotCold, FORM_NONE);

    // Three cold games first, then five hot ones: the window stops after two misses.
    std::vector<CBatterGame> games = Repeat({4, 0, 0}, 3);
    for (const CBatterGame& game : Repeat({3, 2, 1}, 5))
        games.push_back(game);
    CPlayer& eight = Batter(players, 2, 0.250, games);
    JudgeRecentForm(eight);
    EXPECT_EQ(eight.m_hotCold, FORM_HOT);
    EXPECT_EQ(eight.m_formGames, 5);
    EXPECT_EQ(RecentFormLine(eight, true), "Last 5 games: 10-15, .667, 0 HR, 5 RBI.");
}

TEST(OverviewForm, HotBatterNeedsMoreThanTenAtBatsAndTwoRunsBattedIn) {
    CTestPlayers players;
    // Last five: 2+2+2+2+2 = 10 at-bats, 5 hits, 5 RBI.
    std::vector<CBatterGame> ten = Repeat({2, 1, 1}, 8);
    CPlayer& tenAtBats = Batter(players, 1, 0.250, ten);
    JudgeRecentForm(tenAtBats);
    EXPECT_EQ(tenAtBats.m_hotCold, FORM_NONE);

    // 11 at-bats, 2 RBI, .455 above 1.2 x .300 = .360.
    std::vector<CBatterGame> eleven = Repeat({2, 1, 0}, 4);
    for (const CBatterGame& game : {CBatterGame{3, 1, 1}, {2, 1, 0}, {2, 1, 1}, {2, 1, 0}, {2, 1, 0}})
        eleven.push_back(game);
    CPlayer& hot = Batter(players, 2, 0.300, eleven);
    JudgeRecentForm(hot);
    EXPECT_EQ(hot.m_hotCold, FORM_HOT);

    // One RBI is not enough, even with the average.
    std::vector<CBatterGame> oneRbi = Repeat({3, 2, 0}, 7);
    oneRbi.push_back({3, 2, 1});
    CPlayer& single = Batter(players, 3, 0.300, oneRbi);
    JudgeRecentForm(single);
    EXPECT_EQ(single.m_hotCold, FORM_NONE);

    // Cold below 0.7 x the rating over more than 10 at-bats.
    CPlayer& cold = Batter(players, 4, 0.300, Repeat({4, 0, 0}, 9));
    JudgeRecentForm(cold);
    EXPECT_EQ(cold.m_hotCold, FORM_COLD);
    EXPECT_EQ(cold.m_formGames, 9);
    EXPECT_EQ(RecentFormLine(cold, false), "Last 9 games: 0-36, .000, 0 HR, 0 RBI.");
}

TEST(OverviewForm, PitcherRules) {
    CTestPlayers players;
    // A reliever with three saves and no runs: without a win he is never hot in three games.
    CPlayer& reliever = Pitcher(players, 1, 4.0, {{1, 0, 0}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}});
    JudgeRecentForm(reliever);
    EXPECT_EQ(reliever.m_hotCold, FORM_NONE);

    // Two wins in the last three; the window widens over the saves before them.
    CPlayer& closer = Pitcher(players, 2, 4.0, {{1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {7, 0, 1}, {6, 0, 1}});
    JudgeRecentForm(closer);
    EXPECT_EQ(closer.m_hotCold, FORM_HOT);
    EXPECT_EQ(closer.m_formGames, 5);
    EXPECT_EQ(RecentFormLine(closer, true), "Last 5 games: 2-0, 0.00 ERA, 16.0 IP, 3 SV.");
    EXPECT_EQ(RecentFormLine(closer, false), "Last 5 games: 2-0, 0.00 ERA, 16.0 IP.");

    // Cold: more than 10 innings, more losses and an ERA above 1.2 x the rating.
    CPlayer& cold = Pitcher(players, 3, 3.0, {{6, 1, 1}, {5, 5, 2}, {4, 6, 2}, {4, 5, 0}});
    JudgeRecentForm(cold);
    EXPECT_EQ(cold.m_hotCold, FORM_COLD);
    EXPECT_EQ(cold.m_formGames, 3);
    EXPECT_EQ(RecentFormLine(cold, false), "Last 3 games: 0-2, 11.08 ERA, 13.0 IP.");

    // Three logged games are too few.
    CPlayer& three = Pitcher(players, 4, 4.0, {{7, 0, 1}, {7, 0, 1}, {7, 0, 1}});
    JudgeRecentForm(three);
    EXPECT_EQ(three.m_hotCold, FORM_NONE);
}

TEST(OverviewLineOfTheWeek, WindowOfFiveDaysAndPositiveScores) {
    CTestPlayers players;
    // Day 100 is April 10; April 5 is 5 days back, April 4 six.
    CPlayer& batter = players.Add(1, "Old");
    CBattingLogEntry& old = batter.AppendBattingLogEntry();
    old = CBattingLogEntry{};
    old.m_hits = 4;
    old.m_day = 4;
    old.m_month = 4;
    std::vector<CPlayer*> list = {&batter};
    EXPECT_EQ(FindLineOfTheWeek(list, 100).player, nullptr);

    CPlayer& recent = players.Add(2, "Recent");
    CBattingLogEntry& counted = recent.AppendBattingLogEntry();
    counted = CBattingLogEntry{};
    counted.m_hits = 1;
    counted.m_day = 5;
    counted.m_month = 4;
    list.push_back(&recent);
    CLineOfTheWeek line = FindLineOfTheWeek(list, 100);
    EXPECT_EQ(line.player, &recent);
    EXPECT_EQ(line.batting, &recent.BattingLog()[0]);
    EXPECT_DOUBLE_EQ(line.score, 1.0);

    // A pitcher with nothing positive: innings 1 - 1.2 x 1 run.
    CPlayer& pitcher = players.Add(3, "Wild", 0, 1, 1);
    pitcher.m_isPitcher = 1;
    CPitchingLogEntry& bad = pitcher.AppendPitchingLogEntry();
    bad = CPitchingLogEntry{};
    bad.m_innings = 1;
    bad.m_runs = 1;
    bad.m_day = 10;
    bad.m_month = 4;
    EXPECT_EQ(FindLineOfTheWeek({&pitcher}, 100).player, nullptr);

    // Equal scores: the earlier player keeps it; a win adds one.
    CPlayer& later = players.Add(4, "Later");
    CBattingLogEntry& same = later.AppendBattingLogEntry();
    same = counted;
    EXPECT_EQ(FindLineOfTheWeek({&recent, &later}, 100).player, &recent);
    bad.m_decision = 1;
    bad.m_strikeouts = 10;
    EXPECT_EQ(FindLineOfTheWeek({&recent, &pitcher}, 100).player, &pitcher);
}

TEST(OverviewLineOfTheWeek, NoDateCountsAsDayZero) {
    CTestPlayers players;
    CPlayer& batter = players.Add(1, "Undated");
    CBattingLogEntry& game = batter.AppendBattingLogEntry();
    game = CBattingLogEntry{};
    game.m_hits = 3;
    game.m_day = 1;
    game.m_month = 13;
    EXPECT_EQ(FindLineOfTheWeek({&batter}, 100).player, nullptr);
    EXPECT_EQ(FindLineOfTheWeek({&batter}, 5).player, &batter);
    EXPECT_EQ(FindLineOfTheWeek({&batter}, 6).player, nullptr);
}
