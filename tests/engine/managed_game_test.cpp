// Whole quick-simulated games managed by the computer on both sides: the pitchers of record,
// the bullpen and the bench are used, under every era setting of the manager.
#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "league/Era.h"
#include "league/League.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"

namespace {

bool IsOnTeam(const CGameState& game, int team, const CPlayer* player) {
    const auto& list = game.m_teams[team]->m_players;
    return std::find(list.begin(), list.end(), player) != list.end();
}

struct CGameUse {
    int relievers = 0;
    int pinchHitters = 0;
};

// Plays one seeded game and checks its pitchers of record and the pitchers used.
CGameUse PlayManagedGame(uint64_t seed) {
    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    randomtest::Seed(seed);
    auto game = NewGameInStep();
    EXPECT_TRUE(game->m_ready);
    if (!game->m_ready)
        return {};
    game->Play();
    const CGameState& g = *game;
    EXPECT_TRUE(g.m_gameOver);
    const int winner = g.m_runs[HOME] > g.m_runs[VISITORS] ? HOME : VISITORS;
    EXPECT_NE(g.m_winningPitcher, nullptr);
    EXPECT_NE(g.m_losingPitcher, nullptr);
    EXPECT_TRUE(IsOnTeam(g, winner, g.m_winningPitcher));
    EXPECT_TRUE(IsOnTeam(g, 1 - winner, g.m_losingPitcher));

    CGameUse use;
    for (int team : {VISITORS, HOME}) {
        const auto& used = g.m_pitchersUsed[team];
        EXPECT_EQ(used.back(), g.m_startingPitchers[team]);
        EXPECT_EQ(used.back(), g.m_teams[team]->m_fielders[0]);
        for (std::size_t i = 0; i < used.size(); ++i) {
            EXPECT_TRUE(used[i]->m_isPitcher) << used[i]->m_id;
            // Nobody pitches twice in a game; every reliever has his game pitched.
            for (std::size_t j = i + 1; j < used.size(); ++j)
                EXPECT_NE(used[i], used[j]);
            EXPECT_EQ(used[i]->m_gamePitching.m_games, 1) << used[i]->m_id;
            // A pitcher who left is out of the game: taken out, or ejected or hurt first.
            if (i + 1 < used.size()) {
                const int status = used[i]->m_healthStatus;
                EXPECT_TRUE(status == GAME_STATUS_REMOVED || status == GAME_STATUS_EJECTED ||
                            status == GAME_STATUS_INJURED)
                    << used[i]->m_id << " status " << status;
            }
        }
        use.relievers += static_cast<int>(used.size()) - 1;
    }
    use.pinchHitters = static_cast<int>(announcer.OfKind(EV_PINCH_HITTER).size());
    return use;
}

class ManagedGameTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    CRecordingLeagueUi ui;
};

TEST_F(ManagedGameTest, BothManagersUseTheirBullpenAndBenchAndEveryGameHasItsDecisions) {
    for (bool designatedHitter : {false, true}) {
        SCOPED_TRACE(designatedHitter);
        CEngineLeague league = LaidOutEngineLeague(designatedHitter);
        // Offence values by hand; one bench bat of each team is clearly better than the regulars.
        for (int number : {CEngineLeague::VISITING_TEAM, CEngineLeague::HOME_TEAM})
            for (int index = 10; index < CEngineLeague::ROSTER; ++index) {
                CPlayer& player = league.Player(number, index);
                const int16_t value = index == 23 ? 380 : player.m_overallValues[3];
                player.m_overallValues[4] = value;
                player.m_overallValues[5] = value;
            }
        LayOut(league);
        CGameUse total;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(seed);
            const CGameUse use = PlayManagedGame(seed);
            total.relievers += use.relievers;
            total.pinchHitters += use.pinchHitters;
        }
        EXPECT_GT(total.relievers, 12);
        EXPECT_GT(total.pinchHitters, 3);
    }
}

TEST_F(ManagedGameTest, EveryEraSettingPlaysWholeGames) {
    CEngineLeague league = LaidOutEngineLeague();
    // -2..2 and a damaged value for each of the manager's settings at once.
    for (int setting : {-2, -1, 0, 1, 2, 7}) {
        SCOPED_TRACE(setting);
        CEra& era = *g_league->m_era;
        era.m_hitAndRun = setting;
        era.m_bunting = setting;
        era.m_useRelievers = setting;
        era.m_pinchHitting = setting;
        era.m_pitcherEndurance = setting;
        for (uint64_t seed = 30; seed < 33; ++seed) {
            SCOPED_TRACE(seed);
            PlayManagedGame(seed);
        }
    }
}

} // namespace
