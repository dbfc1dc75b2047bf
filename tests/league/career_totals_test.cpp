// Career totals: history rows plus this regular season, every field from its own bytes, and
// the career sort keys on real records.
#include <gtest/gtest.h>

#include <vector>

#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/sortpredicates.h"

namespace {

using Total = int (*)(const CPlayerRecord&);

// One integer total: its accessor and where its count lives (row -1 is this season).
struct CTotalRow {
    const char* name;
    Total total;
    // A captureless lambda converts to this plain function pointer, so the table needs no
    // allocation. A negative row writes this season's line, and zero or above indexes the history
    // rows.
    void (*set)(CPlayerRecord&, int row, int value);
};

// The function name serves both as the label and as the accessor. The two field arguments are
// separate because a history row and the season line may name the same count differently. The
// decltype cast narrows the int to whatever width the field has, so the table need not know it.
#define BATTING(fn, history, season)                                                                         \
    CTotalRow {                                                                                              \
#fn, fn, [](CPlayerRecord& p, int row, int v) {                                                      \
            if (row < 0)                                                                                     \
                p.m_seasonBatting.season = static_cast<decltype(p.m_seasonBatting.season)>(v);              \
            else                                                                                             \
                p.m_battingHistory[row].history = static_cast<decltype(p.m_battingHistory[0].history)>(v);  \
        }       \
    }
// Same shape as BATTING, but here the two names do differ: hits allowed are m_hitsAllowed in a
// history row and m_hits in the season line.
#define PITCHING(fn, history, season)                                                                        \
    CTotalRow {                                                                                              \
#fn, fn, [](CPlayerRecord& p, int row, int v) {                                                      \
            if (row < 0)                                                                                     \
                p.m_seasonPitching.season = static_cast<decltype(p.m_seasonPitching.season)>(v);            \
            else                                                                                             \
                p.m_pitchingHistory[row].history = static_cast<decltype(p.m_pitchingHistory[0].history)>(v);\
        }       \
    }

// A total added here is picked up by the empty, rookie and history tests, which all loop over this
// table. Games started pairs m_games in history with m_gamesStarted in the season.
const CTotalRow TOTAL_ROWS[] = {
    BATTING(GetCareerHomeRuns, m_homeRuns, m_homeRuns),
    BATTING(GetCareerRuns, m_runs, m_runs),
    BATTING(GetCareerStolenBases, m_stolenBases, m_stolenBases),
    BATTING(GetCareerDoubles, m_doubles, m_doubles),
    BATTING(GetCareerTriples, m_triples, m_triples),
    BATTING(GetCareerHits, m_hits, m_hits),
    BATTING(GetCareerAtBats, m_atBats, m_atBats),
    BATTING(GetCareerRbi, m_rbi, m_rbi),
    BATTING(GetCareerWalks, m_walks, m_walks),
    BATTING(GetCareerStrikeouts, m_strikeouts, m_strikeouts),
    PITCHING(GetCareerHitsAllowed, m_hitsAllowed, m_hits),
    PITCHING(GetCareerGamesStarted, m_games, m_gamesStarted),
    PITCHING(GetCareerHomeRunsAllowed, m_homeRunsAllowed, m_homeRuns),
    PITCHING(GetCareerWins, m_wins, m_wins),
    PITCHING(GetCareerPitchingStrikeouts, m_strikeouts, m_strikeouts),
    PITCHING(GetCareerWalksAllowed, m_walks, m_walks),
    PITCHING(GetCareerLosses, m_losses, m_losses),
    PITCHING(GetCareerSaves, m_saves, m_saves),
    PITCHING(GetCareerCompleteGames, m_completeGames, m_completeGames),
    PITCHING(GetCareerShutouts, m_shutouts, m_shutouts),
    PITCHING(GetCareerEarnedRuns, m_earnedRuns, m_earnedRuns),
};

#undef BATTING
#undef PITCHING

// Every line that is not the regular season, filled so that reading it would show.
void FillOtherLines(CPlayer& p) {
    // 77 differs from the values the tests store, so a total that read one of these lines by
    // mistake would be off by 77 or more.
    auto fillBatting = [](CBattingLine& line) {
        line.m_atBats = line.m_hits = line.m_strikeouts = 77;
        line.m_doubles = line.m_triples = line.m_homeRuns = line.m_runs = line.m_rbi = 77;
        line.m_stolenBases = line.m_walks = 77;
    };
    auto fillPitching = [](CPitchingLine& line) {
        line.m_innings = line.m_hits = line.m_strikeouts = 77;
        // Two is the largest remainder below a whole inning, so these thirds stay in range while
        // still being nonzero.
        line.m_thirds = 2;
        line.m_earnedRuns = line.m_walks = line.m_wins = line.m_losses = line.m_saves = 77;
        line.m_homeRuns = line.m_completeGames = line.m_shutouts = line.m_games = line.m_gamesStarted = 77;
    };
    fillBatting(p.m_battingPostseason);
    fillPitching(p.m_pitchingPostseason);
    for (int level = 0; level < 3; ++level) {
        fillBatting(p.m_minorBatting[level]);
        fillPitching(p.m_minorPitching[level]);
    }
    // The previous season's line is separate from the history rows and must not be added to a
    // career.
    p.m_previousSeasonBatting.m_hits = p.m_previousSeasonBatting.m_atBats = 77;
    p.m_previousSeasonPitching.m_innings = p.m_previousSeasonPitching.m_earnedRuns = 77;
    p.m_seasonPitching.m_games = 77; // games pitched: never a part of games started
}

TEST(CareerTotals, AnEmptyPlayerHasNothing) {
    // With no at-bats and no innings the two ratios would divide by zero. The expected 0.0 also
    // rules out NaN, which compares unequal to everything.
    const CPlayer player;
    for (const CTotalRow& row : TOTAL_ROWS)
        EXPECT_EQ(row.total(player), 0) << row.name;
    EXPECT_EQ(GetCareerInningsPitched(player), 0);
    EXPECT_EQ(GetCareerBattingAverage(player), 0.0);
    EXPECT_EQ(GetCareerEra(player), 0.0);
    EXPECT_EQ(GetCareerOutsPlusHitsAllowed(player), 0);
}

TEST(CareerTotals, ARookiesTotalsAreHisSeason) {
    for (const CTotalRow& row : TOTAL_ROWS) {
        SCOPED_TRACE(row.name);
        // A fresh player for each total keeps a field set for one accessor from leaking into the
        // next one's sum.
        CPlayer player;
        FillOtherLines(player);
        row.set(player, -1, 37);
        EXPECT_EQ(row.total(player), 37);
    }
}

// The sum is 30 + 200 + 5 + 11 = 246. The 200 matters for one-byte counters: read as signed it
// would be -56 and the total would come out as -10.
TEST(CareerTotals, EveryHistoryRowAddsItsCountWhateverItsYear) {
    for (const CTotalRow& row : TOTAL_ROWS) {
        SCOPED_TRACE(row.name);
        CPlayer player;
        FillOtherLines(player);
        row.set(player, -1, 30);
        row.set(player, 0, 200);
        row.set(player, 7, 5); // a row without a year counts too
        // Row 24 is the last of the 25 history rows, so a loop that stops one short loses the 11.
        row.set(player, 24, 11);
        // Only row 0 gets a year, in both histories, so rows 7 and 24 show that a missing year
        // does not exclude a row.
        player.m_battingHistory[0].m_year = player.m_pitchingHistory[0].m_year = 1999;
        EXPECT_EQ(row.total(player), 246);
    }
}

// The factor 26 is the 25 history rows plus this season. Read as signed 16-bit values, 65535 would
// be -1 and 40000 would be -25536. The sums, 1703910 and 1040000, also need more than 16 bits.
TEST(CareerTotals, WideCountersAreSummedUnsignedWithoutOverflow) {
    CPlayer player;
    for (int row = 0; row < CPlayerRecord::HISTORY_ROWS; ++row) {
        player.m_battingHistory[row].m_hits = 65535;
        player.m_pitchingHistory[row].m_strikeouts = 40000;
    }
    player.m_seasonBatting.m_hits = 65535;
    player.m_seasonPitching.m_strikeouts = 40000;
    EXPECT_EQ(GetCareerHits(player), 26 * 65535);
    EXPECT_EQ(GetCareerPitchingStrikeouts(player), 26 * 40000);
}

// A history row supplies its games pitched as starts, while the season supplies its real starts.
// The season's 40 games must therefore stay out: 12 at first, then 12 + 60 + 33 = 105.
TEST(CareerTotals, GamesStartedAreThisSeasonsStartsPlusEarlierGamesPitched) {
    CPlayer pitcher;
    pitcher.m_seasonPitching.m_games = 40;
    pitcher.m_seasonPitching.m_gamesStarted = 12;
    EXPECT_EQ(GetCareerGamesStarted(pitcher), 12);
    pitcher.m_pitchingHistory[0].m_games = 60;
    pitcher.m_pitchingHistory[1].m_games = 33;
    EXPECT_EQ(GetCareerGamesStarted(pitcher), 12 + 60 + 33);
}

TEST(CareerTotals, InningsCarryThirdsSeasonBySeasonAndDropTheRest) {
    struct CCase {
        // The remaining history rows stay zero and so add nothing to the innings or the thirds.
        int rows[3][2]; // innings, thirds of rows 0..2
        int season[2];
        int innings;
    };
    const CCase cases[] = {
        {{{100, 2}, {50, 2}, {0, 0}}, {10, 2}, 162}, // 100 + 50 + 1 + 10 + 1
        {{{0, 1}, {0, 1}, {0, 0}}, {0, 0}, 0},       // two thirds left over: dropped
        {{{0, 1}, {0, 1}, {0, 1}}, {0, 0}, 1},
        {{{5, 0}, {0, 0}, {0, 0}}, {0, 2}, 5},
        // A damaged row's thirds carry one inning at each later season: 7 -> 4 -> 1.
        {{{0, 7}, {0, 0}, {0, 0}}, {0, 0}, 2},
    };
    for (const CCase& c : cases) {
        CPlayer player;
        for (int row = 0; row < 3; ++row) {
            player.m_pitchingHistory[row].m_innings = static_cast<uint16_t>(c.rows[row][0]);
            // The same remainder is m_inningThirds in a history row and m_thirds in the season
            // line, with different widths, hence the different casts.
            player.m_pitchingHistory[row].m_inningThirds = static_cast<uint8_t>(c.rows[row][1]);
        }
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(c.season[0]);
        player.m_seasonPitching.m_thirds = static_cast<uint16_t>(c.season[1]);
        // The label shows row 0 alone, so the second and third cases both print 0/1; the expected
        // innings, 0 or 1, tell them apart.
        EXPECT_EQ(GetCareerInningsPitched(player), c.innings) << c.rows[0][0] << "/" << c.rows[0][1];
    }
}

// Innings are 100 + 50 + 10 plus six thirds, which make 2 more: 162. Earned runs are 54 + 18 = 72,
// giving an ERA of 4.0. Hits allowed are 150 + 12 = 162, so outs plus hits are 486 + 162 = 648.
TEST(CareerTotals, AveragesAndOutsComeFromTheTotals) {
    CPlayer player;
    player.m_pitchingHistory[0].m_innings = 100;
    player.m_pitchingHistory[0].m_inningThirds = 2;
    player.m_pitchingHistory[1].m_innings = 50;
    player.m_pitchingHistory[1].m_inningThirds = 2;
    player.m_seasonPitching.m_innings = 10;
    player.m_seasonPitching.m_thirds = 2;
    player.m_pitchingHistory[0].m_earnedRuns = 54;
    player.m_seasonPitching.m_earnedRuns = 18;
    player.m_pitchingHistory[1].m_hitsAllowed = 150;
    player.m_seasonPitching.m_hits = 12;
    EXPECT_DOUBLE_EQ(GetCareerEra(player), 9.0 * 72 / 162);
    EXPECT_EQ(GetCareerOutsPlusHitsAllowed(player), 3 * 162 + 162);

    // Hits and at-bats are summed before dividing: (150 + 30) / (500 + 100) = 0.3.
    player.m_battingHistory[3].m_atBats = 500;
    player.m_battingHistory[3].m_hits = 150;
    player.m_seasonBatting.m_atBats = 100;
    player.m_seasonBatting.m_hits = 30;
    EXPECT_DOUBLE_EQ(GetCareerBattingAverage(player), 0.3);
}

TEST(CareerTotals, ThirdsAloneGiveNoEra) {
    CPlayer player;
    player.m_seasonPitching.m_thirds = 2;
    player.m_seasonPitching.m_earnedRuns = 3;
    EXPECT_EQ(GetCareerEra(player), 0.0);
}

// The career sort keys: each reads its total, both directions; the pitching totals only
// when the first record is a pitcher.
struct CSortRow {
    const char* name;
    // A result of -1 puts the first player ahead of the second. Which one that is depends on
    // g_sortDescending as well as on the key.
    int (*predicate)(const CPlayer*, const CPlayer*);
    void (*set)(CPlayer&, int v); // a career whose key grows with v
    // True where the predicate gives 0 when its first player is not a pitcher.
    bool pitcherGuard;
};

// Splits the career between this season (v) and history row 4 (2v), so the total is 3v. The values
// 20, 30 and 10 become 60, 90 and 30, which keeps their order and fits a one-byte field.
#define SEASON_AND_ROW(line, history, field, hfield)                                                         \
    [](CPlayer& p, int v) {                                                                                  \
        p.line.field = static_cast<decltype(p.line.field)>(v);                                               \
        p.history[4].hfield = static_cast<decltype(p.history[4].hfield)>(2 * v);                             \
    }
#define PITCHING_KEY(name, field, hfield)                                                                    \
    CSortRow { #name, name, SEASON_AND_ROW(m_seasonPitching, m_pitchingHistory, field, hfield), true }
#define BATTING_KEY(name, field, hfield)                                                                     \
    CSortRow { #name, name, SEASON_AND_ROW(m_seasonBatting, m_battingHistory, field, hfield), false }

const CSortRow SORT_ROWS[] = {
    {"ComparePlayersCareerEra", ComparePlayersCareerEra,
     [](CPlayer& p, int v) {
         // Nine innings make the ERA equal the earned runs, since 9 * v / 9 = v, so the key grows
         // directly with v.
         p.m_pitchingHistory[2].m_innings = 9;
         p.m_pitchingHistory[2].m_earnedRuns = static_cast<uint8_t>(v);
     },
     true},
    PITCHING_KEY(ComparePlayersCareerWins, m_wins, m_wins),
    PITCHING_KEY(ComparePlayersCareerLosses, m_losses, m_losses),
    PITCHING_KEY(ComparePlayersCareerSaves, m_saves, m_saves),
    PITCHING_KEY(ComparePlayersCareerStrikeoutsPitched, m_strikeouts, m_strikeouts),
    PITCHING_KEY(ComparePlayersCareerWalksAllowed, m_walks, m_walks),
    PITCHING_KEY(ComparePlayersCareerShutouts, m_shutouts, m_shutouts),
    PITCHING_KEY(ComparePlayersCareerCompleteGames, m_completeGames, m_completeGames),
    PITCHING_KEY(ComparePlayersCareerInningsPitched, m_innings, m_innings),
    {"ComparePlayersCareerBattingAverage", ComparePlayersCareerBattingAverage,
     [](CPlayer& p, int v) {
         // Over 100 at-bats the average is v / 100, so 20, 30 and 10 hits give .200, .300 and
         // .100.
         p.m_battingHistory[9].m_atBats = 100;
         p.m_battingHistory[9].m_hits = static_cast<uint16_t>(v);
     },
     false},
    BATTING_KEY(ComparePlayersCareerHits, m_hits, m_hits),
    BATTING_KEY(ComparePlayersCareerRuns, m_runs, m_runs),
    BATTING_KEY(ComparePlayersCareerRbi, m_rbi, m_rbi),
    BATTING_KEY(ComparePlayersCareerHomeRuns, m_homeRuns, m_homeRuns),
    BATTING_KEY(ComparePlayersCareerTriples, m_triples, m_triples),
    BATTING_KEY(ComparePlayersCareerDoubles, m_doubles, m_doubles),
    BATTING_KEY(ComparePlayersCareerWalks, m_walks, m_walks),
    BATTING_KEY(ComparePlayersCareerStolenBases, m_stolenBases, m_stolenBases),
};

#undef SEASON_AND_ROW
#undef PITCHING_KEY
#undef BATTING_KEY

// The list is taken by value, so sorting reorders this copy and the caller can pass the same
// starting order again for the other direction.
std::vector<CPlayer*> Sorted(std::vector<CPlayer*> list, int (*predicate)(const CPlayer*, const CPlayer*),
                             int descending) {
    // The predicates take no direction argument; they read this global, so it must be set before
    // the sort starts.
    g_sortDescending = descending;
    ShellSortObjects(list, predicate);
    // Back to descending, because the guard checks below call the predicates directly and expect
    // the larger key first.
    g_sortDescending = 1;
    return list;
}

TEST(CareerSortKeys, EveryKeyIsItsCareerTotalInBothDirections) {
    for (const CSortRow& row : SORT_ROWS) {
        SCOPED_TRACE(row.name);
        CPlayer players[3];
        // The middle value comes first, so the starting order is sorted in neither direction and
        // both sorts have to move something.
        const int values[3] = {20, 30, 10};
        for (int i = 0; i < 3; ++i) {
            // Without this the guarded pitching predicates would return 0 for these players and
            // the sort would have no order to apply.
            players[i].m_isPitcher = 1;
            row.set(players[i], values[i]);
        }
        const std::vector<CPlayer*> list = {&players[0], &players[1], &players[2]};
        EXPECT_EQ(Sorted(list, row.predicate, 1),
                  (std::vector<CPlayer*>{&players[1], &players[0], &players[2]}));
        EXPECT_EQ(Sorted(list, row.predicate, 0),
                  (std::vector<CPlayer*>{&players[2], &players[0], &players[1]}));

        // The guard: a batter first never goes before anyone.
        players[0].m_isPitcher = 0;
        // The batter is second here, which the guard ignores: 30 still goes ahead of 20, for
        // pitching and batting keys alike.
        EXPECT_EQ(row.predicate(&players[1], &players[0]), -1);
        // Now the batter is first. By value 20 would go ahead of 10, as the batting keys report
        // with -1, but a guarded key returns 0.
        EXPECT_EQ(row.predicate(&players[0], &players[2]), row.pitcherGuard ? 0 : -1);
    }
}

} // namespace
