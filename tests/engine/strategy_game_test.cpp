// Whole games in which both sides try every strategy the situation allows (steals, the
// double steal, hit-and-run, bunts, squeezes, pitch-outs, intentional walks and every
// alignment), checked against the bookkeeping every game must keep.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"

namespace {

// The choices of both managers for one pitch, drawn apart from the game's own draws.
void ChooseStrategies(CGameState& game, std::mt19937& choices) {
    // An option listed twice is drawn twice as often as one listed once. The list must not be
    // empty, since size() - 1 would wrap round; each list passed below starts with fixed entries.
    auto pick = [&choices](const std::vector<int>& options) {
        return options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(choices)];
    };
    const bool first = game.m_runnerOnFirst != nullptr;
    const bool second = game.m_runnerOnSecond != nullptr;
    const bool third = game.m_runnerOnThird != nullptr;
    std::vector<int> pitching = {STRAT_PITCH, STRAT_PITCH, STRAT_PITCH_AROUND};
    if (first || second)
        pitching.push_back(STRAT_HOLD_RUNNER);
    if (first && !second && game.m_balls < 3)
        pitching.push_back(STRAT_PITCH_OUT);
    // The draw puts the walk on the list without choosing it. With the bases empty it is then one
    // of four entries, so its chance is 1/30 * 1/4, or 1 in 120.
    if (std::uniform_int_distribution<int>(1, 30)(choices) == 1)
        pitching.push_back(STRAT_INTENTIONAL_WALK);
    game.m_pitchingStrategy = pick(pitching);
    game.m_defensiveAlignment = pick(
        {STRAT_NORMAL_DEFENCE, STRAT_INFIELD_IN, STRAT_OUTFIELD_IN, STRAT_GUARD_LINES, STRAT_CORNERS_IN});
    std::vector<int> offense = {STRAT_SWING_AWAY, STRAT_SWING_AWAY, STRAT_SWING_AWAY, STRAT_BUNT_FOR_HIT};
    // A runner on third rules the plain bunt out, whatever the other bases hold; the squeeze below
    // is offered then. With runners on first and second, no outs and no strikes, the finished list
    // has eight entries, three of them swinging away.
    if ((first || second) && !(first && second && third) && game.m_outs < 2 && !third)
        offense.push_back(STRAT_BUNT);
    if (game.m_strikes < 2 && (first || second || third))
        offense.push_back(STRAT_HIT_AND_RUN);
    if (first && !second)
        offense.push_back(STRAT_STEAL_SECOND);
    if (second && !third)
        offense.push_back(STRAT_STEAL_THIRD);
    if (third && game.m_outs < 2)
        offense.push_back(STRAT_SQUEEZE);
    if (first && second && !third)
        offense.push_back(STRAT_DOUBLE_STEAL);
    game.m_offensiveStrategy = pick(offense);
}

// One pass of the game loop with the strategies chosen above in place of the managers'.
void PlayPassWithStrategies(CGameState& game, std::mt19937& choices) {
    game.m_scoringLog.clear();
    game.m_runningPlayEnded = 0;
    ChooseStrategies(game, choices);
    // Running plays come before the pitch. Bunts and squeezes fall to the default and are left to
    // the pitch, and a running play that reports false leaves the flag at 0, so the pass still
    // goes on to a pitch.
    if (game.m_pitchingStrategy != STRAT_INTENTIONAL_WALK) {
        bool ran = false;
        switch (game.m_offensiveStrategy) {
        case STRAT_HIT_AND_RUN:
            ran = game.HitAndRun() != 0;
            break;
        case STRAT_STEAL_SECOND:
            ran = game.StealSecond();
            break;
        case STRAT_STEAL_THIRD:
            ran = game.StealThird(false);
            break;
        case STRAT_DOUBLE_STEAL:
            ran = game.StealThird(true);
            break;
        default:
            break;
        }
        if (ran)
            game.m_runningPlayEnded = 1;
    }
    game.m_stealMark = 0;
    // The three kinds of pitch event are tried in order, and the first that happens ends the pass:
    // the loop condition then skips the remaining kinds.
    if (game.m_pitchingStrategy != STRAT_PITCH_OUT && game.m_pitchingStrategy != STRAT_INTENTIONAL_WALK &&
        game.m_offensiveStrategy == STRAT_SWING_AWAY)
        for (int kind = 0; kind < 3 && !game.m_runningPlayEnded; ++kind)
            if (game.TryPitchEvent(kind))
                game.m_runningPlayEnded = 1;
    // The flag is tested again once the pitch is resolved, so a pitch that sets it skips
    // EndPlateAppearance here.
    if (!game.m_runningPlayEnded) {
        game.ResolvePlateAppearance(game.ChoosePitchOutcome());
        if (!game.m_runningPlayEnded)
            game.EndPlateAppearance();
    }
    // A pass ended by a running play skips the EndPlateAppearance above. If the home side leads
    // after such a play in the ninth or later, this flag sends the pass through the call below
    // instead.
    if (game.m_inning >= 9 && game.m_battingTeam == HOME && game.IsLeading(HOME) && game.m_runningPlayEnded)
        game.m_batterStaysUp = 1;
    if (game.m_batterStaysUp)
        game.EndPlateAppearance();
    game.m_scoringLog.clear();
}

class StrategyGameTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }
    CRecordingLeagueUi ui;
};

TEST_F(StrategyGameTest, EveryStrategyKeepsTheBookkeeping) {
    CEngineLeague league = LaidOutEngineLeague();
    int runningPlays = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        CRecordingAnnouncer announcer;
        CRecordingStatistics statistics;
        randomtest::Seed(seed);
        // A second generator with the same seed keeps the managers' choices repeatable without
        // using up the game's draws. The distributions may map its numbers differently in another
        // standard library.
        std::mt19937 choices(static_cast<uint32_t>(seed));
        auto game = NewGameInStep(true);
        ASSERT_TRUE(game->m_ready);
        CGameState& g = *game;
        // The cap turns a game that never finishes into a failure of the assertion below instead
        // of a hang.
        for (int pass = 0; pass < 3000 && !g.m_gameOver; ++pass)
            PlayPassWithStrategies(g, choices);
        ASSERT_TRUE(g.m_gameOver);

        for (const CAnnouncedEvent& event : announcer.Events()) {
            EXPECT_LE(event.outs, 3) << event.code;
            const CPlayer* bases[3] = {event.runnerOnFirst, event.runnerOnSecond, event.runnerOnThird};
            for (int i = 0; i < 3; ++i)
                for (int j = i + 1; j < 3; ++j)
                    EXPECT_TRUE(bases[i] == nullptr || bases[i] != bases[j]) << event.code;
            // The kind is the code without its last four digits, and the digits below it hold
            // details: 120003 would be kind 12 with a last digit of 3.
            const int kind = event.code / 10000;
            runningPlays += kind == EV_STEAL_SECOND || kind == EV_STEAL_THIRD || kind == EV_SQUEEZE ||
                            kind == EV_SACRIFICE_BUNT || kind == EV_BUNT_FOR_HIT;
        }
        for (const CAnnouncedEvent& event : announcer.OfKind(EV_HALF_INNING_OVER))
            EXPECT_EQ(event.outs, 3);

        // Runs are the scorers and add up by inning; hits add up by inning.
        int scored[2] = {};
        // A scorer not found among the home players is counted for the visitors, so the rosters
        // must still hold everyone who played.
        for (const CStatisticsCall& call : statistics.OfKind(CStatisticsCall::RUNNER)) {
            const auto& home = g.m_teams[HOME]->m_players;
            scored[std::find(home.begin(), home.end(), call.player) != home.end() ? HOME : VISITORS] +=
                call.values[0];
        }
        for (int team : {VISITORS, HOME}) {
            EXPECT_EQ(scored[team], g.m_runs[team]);
            int runs = 0, hits = 0;
            for (int row = 0; row < BY_INNING_ROWS; ++row) {
                runs += g.m_runsByInning[row][team];
                hits += g.m_hitsByInning[row][team];
            }
            EXPECT_EQ(runs, g.m_runs[team]);
            EXPECT_EQ(hits, g.m_hits[team]);
        }

        // Every plate appearance is an at-bat, a walk, a hit batsman, a sacrifice or
        // interference; the batters faced of the pitchers are the plate appearances.
        std::map<const CPlayer*, int> interference;
        // A ball event whose code ends in 3 is a plate appearance that no column of the batting
        // line accounts for, so it is counted per batter to balance the sum below.
        for (const CAnnouncedEvent& event : announcer.OfKind(EV_BALL))
            if (event.code % 10 == 3)
                ++interference[event.batter];
        for (int team : {VISITORS, HOME}) {
            int plateAppearances = 0;
            int battersFaced = 0;
            for (const CPlayer* player : g.m_teams[team]->m_players) {
                const CBattingLine& line = player->m_gameBatting;
                EXPECT_EQ(line.m_plateAppearances, line.m_atBats + line.m_walks + line.m_hitByPitch +
                                                       line.m_sacHits + line.m_sacFlies +
                                                       interference[player])
                    << player->m_id;
                plateAppearances += line.m_plateAppearances;
            }
            // The other side's whole roster is summed, because several pitchers may have shared
            // the batters.
            for (const CPlayer* player : g.m_teams[1 - team]->m_players)
                battersFaced += player->m_gamePitching.m_battersFaced;
            EXPECT_EQ(plateAppearances, battersFaced);
        }
        game.reset();
    }
    // The count runs over all twelve games. It guards against the checks above passing on games in
    // which hardly any of these plays came up.
    EXPECT_GT(runningPlays, 100);
}

} // namespace
