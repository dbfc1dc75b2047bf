// The game-by-game logs: an entry for everybody who took a lineup slot or pitched, with the
// decisions and marks of the game, and a full log that keeps the latest games.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "GameEndFixture.h"

// Checks what a finished game writes into the batting and pitching logs and how those logs behave
// at their limits. The first two tests set up batting and pitching lines through the fixture, have
// the game credited and read the entries back, oldest first. The last one works on bare players
// and calls the append methods directly. A batting log holds 200 entries and a pitching log 130,
// and appending to a full one drops the oldest.
TEST(GameLogs, EveryLineupPlayerAndEveryPitcherGetsTheGamesEntry) {
    CGameEndFixture f;
    CPlayer& smith = f.Fielder(VISITORS, 2); // leads off
    f.Bat(smith, {.plateAppearances = 5,
                  .atBats = 4,
                  .hits = 3,
                  .runs = 2,
                  .rbi = 4,
                  .homeRuns = 1,
                  .doubles = 1,
                  .triples = 1,
                  .walks = 1,
                  .strikeouts = 1});
    // A pinch runner in the fourth slot who never came to bat.
    CPlayer& runner = f.Reliever(HOME);
    f.Game().m_slotPlayers[HOME][3].push_back(&runner);
    CPlayer& winner = f.Starter(VISITORS);
    CPlayer& closer = f.Reliever(VISITORS);
    f.Pitch(winner,
            {.innings = 8, .thirds = 1, .hits = 5, .runs = 2, .earnedRuns = 1, .walks = 3, .strikeouts = 6});
    f.Relieve(VISITORS, closer);
    f.Pitch(closer, {.thirds = 2});
    // Decide names only a winner and a loser; with this mark the closer gets decision 3 below.
    closer.m_inSaveSituation = 1;
    f.Decide(&winner, &f.Starter(HOME));
    f.EndGame();
    ASSERT_EQ(f.Game().m_playerOfTheGame, &smith);

    for (int side : {VISITORS, HOME})
        for (CPlayer* player : f.Team(side).m_players) {
            SCOPED_TRACE(player->FullName());
            const bool pitcher = player == &winner || player == &closer || player == &f.Starter(HOME);
            // The starting pitchers and the pinch runner hold lineup slots too, so only the closer
            // goes without a batting entry. The runner, though taken from the relievers, never
            // pitched and gets no pitching entry.
            const bool inLineup = player != &closer;
            EXPECT_EQ(player->BattingLogCount(), inLineup ? 1 : 0);
            EXPECT_EQ(player->PitchingLogCount(), pitcher ? 1 : 0);
        }

    const CBattingLogEntry& batting = *smith.BattingLogEntry(0);
    // Comparing raw bytes pins the layout of the entry as well as its values: moving or widening a
    // field within these 14 bytes fails here.
    const uint8_t expectedBatting[14] = {1, 4, 2, 3, 4, 1, 1, 1, 2, 1, 1, 15, 6, 1};
    EXPECT_EQ(std::memcmp(&batting, expectedBatting, sizeof(expectedBatting)), 0);
    const CBattingLogEntry& ran = *runner.BattingLogEntry(0);
    // Index 3 of the slot lists is booked as slot 4, because the log counts slots from 1.
    EXPECT_EQ(ran.m_lineupSlot, 4);
    EXPECT_EQ(ran.m_opponent, 7);
    EXPECT_EQ(ran.m_atBats, 0);
    EXPECT_EQ(ran.m_playerOfTheGame, 0);

    const uint8_t expectedWinner[13] = {8, 1, 5, 2, 1, 3, 6, 1, 15, 6, 2, 0, 1};
    EXPECT_EQ(std::memcmp(winner.PitchingLogEntry(0), expectedWinner, sizeof(expectedWinner)), 0);
    EXPECT_EQ(closer.PitchingLogEntry(0)->m_decision, 3);
    EXPECT_EQ(closer.PitchingLogEntry(0)->m_started, 0);
    EXPECT_EQ(f.Starter(HOME).PitchingLogEntry(0)->m_decision, 2);
    EXPECT_EQ(f.Starter(HOME).PitchingLogEntry(0)->m_started, 1);
    EXPECT_EQ(f.Starter(HOME).PitchingLogEntry(0)->m_opponent, 7);
}

TEST(GameLogs, TwoGamesOnOneDayGiveTwoEntriesOfThatDate) {
    CGameEndFixture f;
    CPlayer& smith = f.Fielder(VISITORS, 2);
    f.Bat(smith, {.plateAppearances = 4, .atBats = 4, .hits = 1});
    f.Decide(&f.Starter(VISITORS), &f.Starter(HOME));
    f.CreditDecisions();
    f.Bat(smith, {.plateAppearances = 3, .atBats = 3, .hits = 2});
    f.CreditDecisions();

    ASSERT_EQ(smith.BattingLogCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(smith.BattingLogEntry(i)->m_day, 15);
        EXPECT_EQ(smith.BattingLogEntry(i)->m_month, 6);
        // Hits of 1 and then 2 show that the second game is neither merged into the first entry
        // nor summed with it to 3.
        EXPECT_EQ(smith.BattingLogEntry(i)->m_hits, i + 1);
    }
    ASSERT_EQ(f.Starter(VISITORS).PitchingLogCount(), 2);
}

TEST(GameLogs, AFullOrDamagedLogKeepsTheLatestGamesInsideTheLog) {
    struct CCase {
        const char* name;
        int storedCount;
        int countAfter;
        int firstAtBats; // of the oldest entry left
    };
    // The stored count is brought into 0..200 before the append. 200 and 5000 both mean a full
    // log, so the entry with 1 at-bat drops out and 2 becomes the oldest; -3 counts as empty, so
    // the new entry with 9 is the only one; 199 leaves room and nothing moves.
    const CCase cases[] = {
        {"full", 200, 200, 2},
        {"count past the end", 5000, 200, 2},
        {"negative count", -3, 1, 9},
        {"one short", 199, 200, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player;
        for (int i = 0; i < 200; ++i) {
            player.m_battingLog[i].m_atBats = static_cast<uint8_t>(i + 1);
            player.m_battingLog[i].m_playerOfTheGame = 1; // stale bytes a new entry must not keep
        }
        player.m_battingLogCount = c.storedCount;
        CBattingLogEntry& entry = player.AppendBattingLogEntry();
        entry.m_atBats = 9;

        EXPECT_EQ(player.m_battingLogCount, c.countAfter);
        EXPECT_EQ(&entry, &player.m_battingLog[c.countAfter - 1]);
        EXPECT_EQ(entry.m_playerOfTheGame, 0);
        EXPECT_EQ(player.BattingLogEntry(0)->m_atBats, c.firstAtBats);
        EXPECT_EQ(player.BattingLogEntry(c.countAfter - 1)->m_atBats, 9);
    }

    CPlayer pitcher;
    // The same rule at 130 entries: strikeouts run 0..129, the 0 drops out, and 200 cannot be
    // mistaken for an old value.
    pitcher.m_pitchingLogCount = 130;
    for (int i = 0; i < 130; ++i)
        pitcher.m_pitchingLog[i].m_strikeouts = static_cast<uint8_t>(i);
    pitcher.AppendPitchingLogEntry().m_strikeouts = 200;
    EXPECT_EQ(pitcher.m_pitchingLogCount, 130);
    EXPECT_EQ(pitcher.PitchingLogEntry(0)->m_strikeouts, 1);
    EXPECT_EQ(pitcher.PitchingLogEntry(129)->m_strikeouts, 200);
}
