// The exported result of a game: the byte layout another copy of the league reads, the
// whole-file replacement and the messages.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ExportResults.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/InStep.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {

constexpr int VISITOR_PLAYERS = 40;
constexpr int HOME_PLAYERS = 38;
constexpr int GAME_NUMBER = 321;

template <class T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Two organisations of 40 and 38 players (ids 1..40 and 41..78, spread over the slots with
// gaps), of whom two played and one was hurt.
class ExportResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        int id = 1;
        for (int team = 0; team < 2; ++team) {
            auto side = std::make_unique<CTeam>();
            side->m_number = static_cast<uint8_t>(team + 1);
            side->SetName(team == VISITORS ? "Visitors" : "Homers");
            const int count = team == VISITORS ? VISITOR_PLAYERS : HOME_PLAYERS;
            for (int k = 0; k < count; ++k) {
                players.Add(id, "P" + std::to_string(id));
                side->SetPlayerSlot(k * 2, id++);
            }
            // Only the active roster is listed during the game.
            side->m_players.push_back(g_allPlayers[static_cast<std::size_t>(id) - 2].get());
            game.m_teams[team] = std::move(side);
        }
        CPlayer& batter = *g_allPlayers[4];
        batter.m_gameBatting.m_hits = 3;
        batter.m_gameBatting.m_avg = 0.75;
        batter.m_gameInjuryKind = 6;
        batter.m_injuredThisGame = 1;
        CPlayer& pitcher = *g_allPlayers[60];
        pitcher.m_gamePitching.m_strikeouts = 9;
        pitcher.m_gamePitching.m_wins = 1;
        game.m_winningPitcher = &pitcher;
        game.m_losingPitcher = g_allPlayers[0].get();
        game.m_runs[VISITORS] = 2;
        game.m_runs[HOME] = 5;
        game.m_inningsPlayed = 9;
        game.m_gameNumber = GAME_NUMBER;
    }

    // The result as the game's finish takes it and writes it, inside the game's step; told once
    // the step has committed, as the calendar tells it. False when nothing was written. The
    // hand-built players have no file to be compared with: the step holds the export alone.
    bool Export() {
        CLeagueStep step(GameStepMessage(), false);
        const bool written = ExportGameResult(GAME_NUMBER, game.ExportedResult());
        const bool committed = step.Commit();
        RunAfterCommits();
        TellExportedResults();
        return written && committed;
    }

    std::string Exported() const { return *ReadWholeFile(GameResultPath(GAME_NUMBER)); }

    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    CRecordingLeagueUi ui;
    CGameState game;
};

TEST_F(ExportResultsTest, BothOrganisationsWithTheirLinesAndTheResult) {
    ASSERT_TRUE(Export());
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Results saved to|" + GameResultPath(GAME_NUMBER)});
    const std::string file = Exported();
    ASSERT_EQ(file.size(), 931480u);
    EXPECT_EQ(file.size(), EXPORTED_FIXED_SIZE + EXPORTED_PLAYER_SIZE * (VISITOR_PLAYERS + HOME_PLAYERS));

    // The visitors' block, then the home team's at 3032 + 11864 x 40.
    EXPECT_EQ(std::memcmp(file.data(), &game.m_teams[VISITORS]->Record(), TEAM_RECORD_SIZE), 0);
    EXPECT_EQ(std::memcmp(file.data() + 3000, &game.m_teams[VISITORS]->StaffRecord(), 28), 0);
    EXPECT_EQ(At<int32_t>(file, 3028), VISITOR_PLAYERS);
    const std::size_t home = 477592;
    EXPECT_EQ(std::memcmp(file.data() + home, &game.m_teams[HOME]->Record(), TEAM_RECORD_SIZE), 0);
    EXPECT_EQ(At<int32_t>(file, home + 3028), HOME_PLAYERS);

    // Players' records in organisation order, then their results in the same order.
    const std::size_t visitorResults = 3032 + PLAYER_RECORD_SIZE * VISITOR_PLAYERS;
    for (int k = 0; k < VISITOR_PLAYERS; ++k)
        ASSERT_EQ(std::memcmp(file.data() + 3032 + PLAYER_RECORD_SIZE * k, &g_allPlayers[k]->Record(),
                              PLAYER_RECORD_SIZE),
                  0)
            << k;
    const auto hurt = At<CPlayerGameResult>(file, visitorResults + 128 * 4);
    EXPECT_EQ(hurt.m_playerId, 5);
    EXPECT_EQ(hurt.m_gameBatting.m_hits, 3);
    EXPECT_EQ(hurt.m_gameBatting.m_avg, 0.75);
    EXPECT_EQ(hurt.m_injuryKind, 6);
    EXPECT_EQ(hurt.m_injuredThisGame, 1);
    // Who did not play has empty lines, his id, no injury, and zero to the end of the record.
    const std::string idle = file.substr(visitorResults + 128 * 5, 128);
    std::string expectedIdle(128, '\0');
    const int32_t idleId = 6;
    std::memcpy(expectedIdle.data() + 112, &idleId, sizeof idleId);
    EXPECT_EQ(idle, expectedIdle);

    const std::size_t homeResults = home + 3032 + PLAYER_RECORD_SIZE * HOME_PLAYERS;
    const auto winner = At<CPlayerGameResult>(file, homeResults + 128 * 20);
    EXPECT_EQ(winner.m_playerId, 61);
    EXPECT_EQ(winner.m_gamePitching.m_strikeouts, 9);
    EXPECT_EQ(winner.m_gamePitching.m_wins, 1);

    // The result: home runs, visitors' runs, the deciding pitchers, innings, not a restart.
    const std::size_t result = 931456;
    EXPECT_EQ(At<int32_t>(file, result), 5);
    EXPECT_EQ(At<int32_t>(file, result + 4), 2);
    EXPECT_EQ(At<int32_t>(file, result + 8), 61);
    EXPECT_EQ(At<int32_t>(file, result + 12), 1);
    EXPECT_EQ(At<int32_t>(file, result + 16), 9);
    EXPECT_EQ(At<int32_t>(file, result + 20), 0);

    // The finish goes on with the game's lists, one player each.
    EXPECT_EQ(game.m_teams[VISITORS]->m_players.size(), 1u);
    EXPECT_EQ(game.m_teams[HOME]->m_players.size(), 1u);
}

TEST_F(ExportResultsTest, RestartMarkAndNoTailOfALongerOlderFile) {
    {
        CLayingOutLeague layingOut;
        CreateFolder(LeaguePath("EXPIMP"));
        ASSERT_TRUE(WriteWholeFileAtomic(GameResultPath(GAME_NUMBER), std::string(2000000, '\x55')));
    }
    for (const bool restart : {true, false}) {
        game.m_exportFlag = restart;
        ASSERT_TRUE(Export());
        const std::string file = Exported();
        ASSERT_EQ(file.size(), 931480u);
        // The importer reads the last four bytes as one int32 and uses the low byte.
        EXPECT_EQ(At<int32_t>(file, 931476), restart ? 1 : 0);
    }
}

TEST_F(ExportResultsTest, AFileThatCannotBeWrittenIsNeverReportedAsSaved) {
    // A file where the exchange folder belongs: nothing can be written under it.
    {
        CLayingOutLeague layingOut;
        WriteWholeFileAtomic(LeaguePath("EXPIMP"), std::string("not a folder"));
    }
    EXPECT_FALSE(Export());
    // The game's step fails and is undone whole, the game with its result, which can be played
    // again: the file in the folder's place is nothing the step made. The step's message alone
    // tells it.
    EXPECT_FALSE(IsLeagueAwaitingRollback());
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"Could not save file :|EXPIMP (a file stands where its folder "
                                       "belongs). The last game (" +
                                       LeagueStepDate() + ") has been undone."});
    EXPECT_EQ(ReadWholeFile(LeaguePath("EXPIMP")), std::string("not a folder"));
}

} // namespace
