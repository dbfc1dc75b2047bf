// The statistics in a whole quick-simulated game of the generated fixture league: what the
// engine's plays credit adds up in every line.
#include <gtest/gtest.h>

#include <vector>

#include "support/WholeGameFixture.h"
#include "league/Player.h"
#include "league/RecordBook.h"

namespace {
// The counters a batting call reaches in every line, as a difference of two lines.
struct CBattingCounts {
    // The order of these members is a contract: CountsOf and the subtraction fill them by
    // position, so a new counter must go into the same place in both.
    int pa, ab, h, doubles, triples, homeRuns, rbi, walks, strikeouts, hitByPitch, sacHits, sacFlies,
        totalBases;
    // Lets one EXPECT_EQ compare all the counters of two lines at once.
    bool operator==(const CBattingCounts&) const = default;
};

// Works for any line type with these member names, which lets game, season, weekly and split lines
// be compared with each other.
template <typename Line> CBattingCounts CountsOf(const Line& l) {
    return {l.m_plateAppearances, l.m_atBats,   l.m_hits,      l.m_doubles,    l.m_triples,
            l.m_homeRuns,         l.m_rbi,      l.m_walks,     l.m_strikeouts, l.m_hitByPitch,
            l.m_sacHits,          l.m_sacFlies, l.m_totalBases};
}

CBattingCounts operator-(const CBattingCounts& a, const CBattingCounts& b) {
    return {a.pa - b.pa,
            a.ab - b.ab,
            a.h - b.h,
            a.doubles - b.doubles,
            a.triples - b.triples,
            a.homeRuns - b.homeRuns,
            a.rbi - b.rbi,
            a.walks - b.walks,
            a.strikeouts - b.strikeouts,
            a.hitByPitch - b.hitByPitch,
            a.sacHits - b.sacHits,
            a.sacFlies - b.sacFlies,
            a.totalBases - b.totalBases};
}

// Adds by subtracting the negative, as in 5 - (0 - 3) = 8, so the list of members is written out
// only in the subtraction.
CBattingCounts operator+(const CBattingCounts& a, const CBattingCounts& b) {
    return a - (CBattingCounts{} - b);
}
} // namespace

TEST(StatisticsInAGame, EveryLineOfAWholeGameAddsUpToTheGameLines) {
    CWholeGameFixture whole(11, 101);
    ASSERT_TRUE(whole.IsReady());
    CGame* const game = &whole.Game();
    struct CBefore {
        const CPlayer* player;
        CPlayerRecord record;
    };
    // Filled before Play with a copy of each player's record, because the long-running lines can
    // only be checked by how much they grew.
    std::vector<CBefore> before;
    for (const auto& team : game->m_teams)
        for (const CPlayer* player : team->m_players)
            before.push_back({player, player->Record()});
    game->Play();
    ASSERT_TRUE(game->m_gameOver);

    int batters = 0;
    for (const CBefore& b : before) {
        const CPlayer& p = *b.player;
        const CBattingCounts inGame = CountsOf(p.m_gameBatting);
        // Players without a plate appearance are left out, so someone who only ran the bases or
        // pitched is not checked here.
        if (inGame.pa == 0)
            continue;
        ++batters;
        SCOPED_TRACE(p.FullName());
        const CPlayerRecord& was = b.record;
        EXPECT_EQ(CountsOf(p.m_seasonBatting) - CountsOf(was.m_seasonBatting), inGame);
        EXPECT_EQ(CountsOf(p.m_battingThisWeek) - CountsOf(was.m_battingThisWeek), inGame);
        // Read from left to right as the growth against left-handers plus the growth against
        // right-handers; a batter may have faced both in one game.
        EXPECT_EQ(CountsOf(p.m_battingVsLeft) - CountsOf(was.m_battingVsLeft) + CountsOf(p.m_battingVsRight) -
                      CountsOf(was.m_battingVsRight),
                  inGame);
        // Only one of these two lines should grow for a given player, so the sum works for both
        // sides without asking which one he is on.
        EXPECT_EQ(CountsOf(p.m_battingHome) - CountsOf(was.m_battingHome) + CountsOf(p.m_battingAway) -
                      CountsOf(was.m_battingAway),
                  inGame);
        EXPECT_EQ(CountsOf(p.m_battingByMonth[0]) - CountsOf(was.m_battingByMonth[0]), inGame);
        EXPECT_GE(p.m_careerHighs[CAREER_HIGH_HITS], p.m_gameBatting.m_hits);
    }
    // At least nine batters on each of the two sides must have come to the plate, which also
    // proves that the loop above checked something.
    EXPECT_GE(batters, 18);
    for (int team : {VISITORS, HOME}) {
        int hits = 0;
        for (const auto& row : game->m_hitsByInning)
            hits += row[team];
        // The hits of the separate innings must add up to the side's total in the line score.
        EXPECT_EQ(hits, game->m_hits[team]);
        // The book was empty: a side's first hit took its team's hits record.
        if (hits > 0) {
            // The entry is looked up by the team's own number, not by its side in this game.
            EXPECT_FALSE(g_recordBook->TeamEntry(game->m_teams[team]->m_number, RECORD_HITS)->IsEmpty());
        }
    }
}
