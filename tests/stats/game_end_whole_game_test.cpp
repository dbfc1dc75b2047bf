// The end-of-game bookings of a whole quick-simulated game of the generated fixture league:
// the engine calls them once the game is over, and every player of the game is booked.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "common/randomscript.h"
#include "engine/Game.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

// Plays one quick-simulated game under a fixed random seed and checks the end-of-game bookings by
// difference: each player's log and award counts are noted before Play() and compared afterwards.
// The expected gains come from the game's own slot and pitcher lists. The global record book is
// swapped for a fresh one and put back at the end, and the league step opens before the game is
// built and is committed once the game is gone.
TEST(GameEndInAGame, APlayedGameBooksItsPlayerOfTheGameAndEveryPlayersLogEntry) {
    CRecordingLeagueUi ui;
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    CRecordingLogSink logs;
    CRecordingStories stories;
    CPlayerStatistics statistics;
    std::unique_ptr<CRecordBook> savedBook = std::move(g_recordBook);
    g_recordBook = std::make_unique<CRecordBook>();
    randomtest::Seed(23);

    // As the calendar plays a game: the game and everything its end writes are one step.
    CLeagueStep step("The last game was interrupted and has been undone.");
    auto game = std::make_unique<CGame>(2, 1, true, false, 102);
    ASSERT_TRUE(game->m_ready);
    std::map<const CPlayer*, int> battingLogs, pitchingLogs, chosen;
    for (const auto& team : game->m_teams)
        for (const CPlayer* player : team->m_players) {
            battingLogs[player] = player->BattingLogCount();
            pitchingLogs[player] = player->PitchingLogCount();
            chosen[player] = player->m_awardCounts[AWARD_PLAYER_OF_GAME];
        }
    game->Play();
    ASSERT_TRUE(game->m_gameOver);

    ASSERT_NE(game->m_playerOfTheGame, nullptr);
    for (const auto& [player, count] : chosen)
        EXPECT_EQ(player->m_awardCounts[AWARD_PLAYER_OF_GAME],
                  count + (player == game->m_playerOfTheGame ? 1 : 0));
    for (int side : {VISITORS, HOME}) {
        // Slots are counted per player, not gathered in a set: each slot held adds one batting
        // entry, and a player in no slot reads as zero here and must gain nothing.
        std::map<const CPlayer*, int> slots;
        for (const auto& slot : game->m_slotPlayers[side])
            for (const CPlayer* player : slot)
                ++slots[player];
        // Without this, empty slot lists would let the comparison below pass with nothing booked.
        EXPECT_GE(slots.size(), 9u);
        for (const CPlayer* player : game->m_teams[side]->m_players) {
            SCOPED_TRACE(player->FullName());
            EXPECT_EQ(player->BattingLogCount(), battingLogs[player] + slots[player]);
        }
        ASSERT_FALSE(game->m_pitchersUsed[side].empty());
        for (const CPlayer* pitcher : game->m_pitchersUsed[side])
            EXPECT_EQ(pitcher->PitchingLogCount(), pitchingLogs[pitcher] + 1);
        // The list is in order of appearance, so its front is the starter.
        EXPECT_EQ(game->m_pitchersUsed[side].front()->PitchingLog().back().m_started, 1);
    }

    game.reset();
    EXPECT_TRUE(step.Commit());
    g_recordBook = std::move(savedBook);
    randomtest::Reset();
}
