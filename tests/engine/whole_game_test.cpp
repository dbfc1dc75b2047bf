// Whole quick-simulated games from set-up to finish, checked against the rules every game
// must keep.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "league/InjuryTable.h"
#include "league/LeagueStep.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

namespace {

// Plays one seeded game between the fixture's teams and checks the invariants before the
// finish clears the game lines. Returns the announced codes.
std::vector<int> PlayCheckedGame(const std::function<std::unique_ptr<CGame>()>& newGame, uint64_t seed) {
    CRecordingAnnouncer announcer;
    CRecordingStatistics statistics;
    CRecordingGameScreen screen;
    randomtest::Seed(seed);
    // As the calendar plays a game: the game and everything its end writes are one step.
    CLeagueStep step("The last game was interrupted and has been undone.");
    auto game = newGame();
    EXPECT_TRUE(game->m_ready);
    if (!game->m_ready)
        return {};
    game->Play();
    const CGameState& g = *game;
    EXPECT_TRUE(g.m_gameOver);
    EXPECT_GE(g.m_inningsPlayed, 9);
    EXPECT_NE(g.m_runs[VISITORS], g.m_runs[HOME]);
    EXPECT_TRUE(screen.Calls().empty());

    // Every half inning but a walk-off ends at three outs.
    const auto& events = announcer.Events();
    for (const CAnnouncedEvent& event : announcer.OfKind(EV_HALF_INNING_OVER))
        EXPECT_EQ(event.outs, 3);
    const CAnnouncedEvent& last = events.back();
    EXPECT_EQ(last.code, MakeEventCode(EV_GAME_OVER));
    const bool walkOff = last.battingTeam == HOME && last.inning >= 9 &&
                         last.runs[HOME] > last.runs[VISITORS] && last.outs < 3;
    EXPECT_TRUE(last.outs == 3 || walkOff);

    // Runs are the scorers; the by-inning tables add up to the line score.
    int scored[2] = {};
    for (const CStatisticsCall& call : statistics.OfKind(CStatisticsCall::RUNNER)) {
        const bool home = std::find(g.m_teams[HOME]->m_players.begin(), g.m_teams[HOME]->m_players.end(),
                                    call.player) != g.m_teams[HOME]->m_players.end();
        scored[home ? HOME : VISITORS] += call.values[0];
    }
    for (int team : {VISITORS, HOME}) {
        EXPECT_EQ(scored[team], g.m_runs[team]);
        int runs = 0, hits = 0, errors = 0;
        for (int row = 0; row < BY_INNING_ROWS; ++row) {
            runs += g.m_runsByInning[row][team];
            hits += g.m_hitsByInning[row][team];
            errors += g.m_errorsByInning[row][team];
        }
        EXPECT_EQ(runs, g.m_runs[team]);
        EXPECT_EQ(hits, g.m_hits[team]);
        EXPECT_EQ(errors, g.m_errors[team]);
    }

    // Nobody ever stands on two bases.
    for (const CAnnouncedEvent& event : events) {
        const CPlayer* bases[3] = {event.runnerOnFirst, event.runnerOnSecond, event.runnerOnThird};
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_TRUE(bases[i] == nullptr || bases[i] != bases[j]) << event.code;
    }

    // Every plate appearance is an at-bat, a walk, a hit batsman, a sacrifice or interference.
    std::map<const CPlayer*, int> interference;
    for (const CAnnouncedEvent& event : announcer.OfKind(EV_BALL))
        if (event.code % 10 == 3)
            ++interference[event.batter];
    int plateAppearances = 0;
    for (int team : {VISITORS, HOME})
        for (const CPlayer* player : g.m_teams[team]->m_players) {
            const CBattingLine& line = player->m_gameBatting;
            EXPECT_EQ(line.m_plateAppearances, line.m_atBats + line.m_walks + line.m_hitByPitch +
                                                   line.m_sacHits + line.m_sacFlies + interference[player])
                << player->m_id;
            plateAppearances += line.m_plateAppearances;
        }
    EXPECT_GT(plateAppearances, 50);
    std::vector<int> codes = announcer.Codes();
    game.reset();
    EXPECT_TRUE(step.Commit());
    return codes;
}

std::vector<int> PlayCheckedGame(CEngineLeague& league, uint64_t seed) {
    return PlayCheckedGame([&league] { return league.NewGame(); }, seed);
}

// A counting game of the generated fixture league, played on a fresh build of it.
std::vector<int> PlayFixtureGame(int homeTeam, int visitingTeam, uint64_t seed) {
    CTestLeague league{CTestLeagueSpec{}};
    EXPECT_TRUE(league.IsBuilt());
    return PlayCheckedGame([&] { return std::make_unique<CGame>(homeTeam, visitingTeam, true, false, 101); },
                           seed);
}

class WholeGameTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    CRecordingLeagueUi ui;
};

TEST_F(WholeGameTest, FixtureLeagueGameRunsEndToEndAndRepeatsWithItsSeed) {
    const std::vector<int> first = PlayFixtureGame(2, 1, 5);
    EXPECT_GT(first.size(), 60u);
    EXPECT_EQ(PlayFixtureGame(2, 1, 5), first);
    // The other league plays with the designated hitter.
    EXPECT_FALSE(PlayFixtureGame(4, 3, 5).empty());
}

TEST_F(WholeGameTest, SeededQuickGamesKeepTheInvariants) {
    CEngineLeague league = LaidOutEngineLeague();
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        PlayCheckedGame(league, seed);
    }
}

TEST_F(WholeGameTest, SameSeedOnAFreshLeagueGivesTheSameGame) {
    std::vector<int> first;
    {
        CEngineLeague league = LaidOutEngineLeague();
        first = PlayCheckedGame(league, 77);
    }
    CEngineLeague again = LaidOutEngineLeague();
    EXPECT_EQ(PlayCheckedGame(again, 77), first);
    EXPECT_GT(first.size(), 60u);
}

TEST_F(WholeGameTest, DesignatedHitterGames) {
    CEngineLeague league = LaidOutEngineLeague(true);
    for (uint64_t seed = 100; seed < 110; ++seed) {
        SCOPED_TRACE(seed);
        PlayCheckedGame(league, seed);
    }
}

TEST_F(WholeGameTest, SeededQuickGamesWithInjuriesKeepTheInvariants) {
    CEngineLeague league = LaidOutEngineLeague();
    CRecordingLogSink logs;
    CObjectList<CInjuryType> saved = std::move(g_injuryTypes);
    g_injuryTypes.clear();
    // Short, long and season-ending injuries of every situation; some can be played through.
    const int lengths[][3] = {{1, 7, 15}, {8, 30, 0}, {31, 100, 0}, {101, 255, 0}, {254, 254, 0}};
    for (const auto& [minDays, maxDays, loss] : lengths)
        for (int firstKey : {1, 4}) {
            auto type = std::make_unique<CInjuryType>();
            CopyToFixedField("Strain", type->m_name, sizeof(type->m_name));
            type->m_effectivenessLoss = loss;
            type->m_minDays = minDays;
            type->m_maxDays = maxDays;
            for (int key = 0; key < 5; ++key)
                type->m_situations[key] = firstKey + key;
            type->m_id = static_cast<int32_t>(g_injuryTypes.size() + 1);
            g_injuryTypes.push_back(std::move(type));
        }
    g_league->InjuriesEnabled() = 1;
    g_league->m_injuryFrequency = 5;
    for (int number : {CEngineLeague::VISITING_TEAM, CEngineLeague::HOME_TEAM})
        for (int index = 0; index < CEngineLeague::ROSTER; ++index)
            league.Player(number, index).m_injuryProneness = 20; // injured all the time
    LayOut(league);

    int injuries = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // Every ground out is a throw that can hurt: heal the teams so each game is played.
        for (int number : {CEngineLeague::VISITING_TEAM, CEngineLeague::HOME_TEAM})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index) {
                CPlayer& player = league.Player(number, index);
                player.m_injuryDays = 0;
                player.m_playingHurt = 0;
                player.m_injuryPenaltyPct = 0;
                player.m_healthStatus = GAME_STATUS_AVAILABLE;
            }
        LayOut(league);
        for (int code : PlayCheckedGame(league, seed))
            injuries += code / 10000 == EV_INJURY ? 1 : 0;
    }
    EXPECT_GT(injuries, 30);
    EXPECT_FALSE(logs.Lines("linj.txt").empty());
    g_injuryTypes = std::move(saved);
}

} // namespace
