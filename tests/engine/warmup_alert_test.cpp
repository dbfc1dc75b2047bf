// After every batter: the bullpen warm-ups of the warm-up rule and the simulation alerts
// that switch a quick-simulated game to the game screen.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "league/League.h"
#include "support/RecordingLeagueUi.h"

namespace {

// The control flags lie in pairs, one entry for each side: a control numbered 3 would use entries
// 6 and 7.
constexpr int SUBSTITUTIONS(int team) { return CONTROL_SUBSTITUTIONS * 2 + team; }

TEST(BullpenWarmUpTest, RelieverWarmsUpFromThreeBattersAndIsSpentAtTen) {
    CPlayState play;
    play.TakeTheField();
    CGameState& game = play.Game();
    game.m_warmUpRule = true;
    game.m_humanControl[SUBSTITUTIONS(HOME)] = 1;
    CPlayer& reliever = play.AddBench(HOME, 120, 1, 300, 2);
    reliever.m_durationAsReliever = 5;
    reliever.m_isWarmingUp = 1;
    // The computer side warms up nobody by these counts.
    CPlayer& computerReliever = play.AddBench(VISITORS, 121, 1, 300, 2);
    // He is marked as warming up just like the home reliever, so his count staying at 0 is down to
    // the control flag of his side and not to his own state.
    computerReliever.m_isWarmingUp = 1;

    // Each call stands for one batter, so the reliever's count follows the loop variable. He is
    // warmed up from 3 to 9; at 10 he loses that again and his pitch limit drops to 15, which is
    // checked after the loop.
    for (int batters = 1; batters <= 10; ++batters) {
        game.UpdateBullpenWarmUp();
        SCOPED_TRACE(batters);
        EXPECT_EQ(reliever.m_warmUpCount, batters);
        EXPECT_EQ(reliever.m_isWarmedUp, batters >= 3 && batters <= 9 ? 1 : 0);
        if (batters < 10) {
            EXPECT_GT(reliever.m_pitchLimit, 15);
        }
        // The pitcher on the mound is loose once he has faced four batters.
        EXPECT_EQ(play.Pitcher(HOME).m_warmUpCount, std::min(batters, 4));
        // The flag trails the count by one call: after the fourth the count is 4 and the flag
        // still 0, after the fifth the count stays at 4 and the flag is 1.
        EXPECT_EQ(play.Pitcher(HOME).m_isWarmedUp, batters >= 5 ? 1 : 0);
    }
    EXPECT_EQ(reliever.m_pitchLimit, 15);
    EXPECT_EQ(computerReliever.m_warmUpCount, 0);

    // Sitting down, he cools off one batter at a time and is fresh again.
    reliever.m_isWarmingUp = 0;
    // One step down from 10 to 9 brings him back into the warmed-up range, and the pitch limit
    // rises above 15 again with it.
    game.UpdateBullpenWarmUp();
    EXPECT_EQ(reliever.m_warmUpCount, 9);
    EXPECT_EQ(reliever.m_isWarmedUp, 1);
    EXPECT_GT(reliever.m_pitchLimit, 15);

    // In Simulate mode the side the user managed keeps its bullpen.
    game.m_savedHumanControl[SUBSTITUTIONS(VISITORS)] = 1;
    // The visitors' current control flag is still unset here, so the saved one is enough to make
    // their bullpen count.
    game.UpdateBullpenWarmUp();
    EXPECT_EQ(computerReliever.m_warmUpCount, 1);
}

// Control and warming up are set as in the test above; the rule is the one thing not switched on,
// so it alone keeps the count at 0.
TEST(BullpenWarmUpTest, NothingWithoutTheRule) {
    CPlayState play;
    play.TakeTheField();
    play.Game().m_humanControl[SUBSTITUTIONS(HOME)] = 1;
    CPlayer& reliever = play.AddBench(HOME, 120, 1, 300, 2);
    reliever.m_isWarmingUp = 1;
    play.Game().UpdateBullpenWarmUp();
    EXPECT_EQ(reliever.m_warmUpCount, 0);
}

// One alert: the league option that allows it, the change that brings a fresh game to the feat,
// and the two text lines, which the recorder joins with "|".
struct CAlertCase {
    const char* name;
    uint8_t CLeague::*option;
    std::function<void(CPlayState&)> reach;
    std::string line1;
    std::string line2;
};

TEST(SimulationAlertTest, EachFeatShowsItsTextsOnceAndSwitchesToDisplay) {
    const std::vector<CAlertCase> cases = {
        {"no-hitter", &CLeague::m_jumpIfNoHitter, [](CPlayState& play) { play.SetHalfInning(9, VISITORS); },
         "Nolan Ryder", "has a no-hitter going!"},
        {"18 strikeouts", &CLeague::m_jumpIfEighteenStrikeouts,
         [](CPlayState& play) { play.Pitcher(HOME).m_gamePitching.m_strikeouts = 18; }, "Nolan Ryder",
         "has already 18 K's!"},
        {"3 homers", &CLeague::m_jumpIfThreeHomers,
         [](CPlayState& play) { play.Game().m_batter->m_gameBatting.m_homeRuns = 3; }, "Hank Aarons",
         "has already 3 homers!"},
        {"5 hits", &CLeague::m_jumpIfFiveHits,
         [](CPlayState& play) { play.Game().m_batter->m_gameBatting.m_hits = 5; }, "Hank Aarons",
         "has already 5 hits!"},
        {"9 RBI", &CLeague::m_jumpIfNineRbi,
         [](CPlayState& play) { play.Game().m_batter->m_gameBatting.m_rbi = 9; }, "Hank Aarons",
         "has already 9 RBI!"},
        {"3000th hit", &CLeague::m_jumpIf3000thHit,
         [](CPlayState& play) {
             // 2000 hits from the history and 999 of this season make 2999. The career alerts come
             // one short of the mark, unlike the game feats above, which must be reached.
             play.Game().m_batter->m_battingHistory[0].m_hits = 2000;
             play.Game().m_batter->m_seasonBatting.m_hits = 999;
         },
         "H. Aarons has the", "chance for his 3000th hit!"},
        {"500th homer", &CLeague::m_jumpIf500thHomer,
         [](CPlayState& play) {
             // Two history entries are filled to show that they are added up: 250 + 200 + 49 =
             // 499, one short of 500.
             play.Game().m_batter->m_battingHistory[0].m_homeRuns = 250;
             play.Game().m_batter->m_battingHistory[1].m_homeRuns = 200;
             play.Game().m_batter->m_seasonBatting.m_homeRuns = 49;
         },
         "H. Aarons has the", "chance for his 500th HR!"},
    };
    for (const CAlertCase& alert : cases) {
        SCOPED_TRACE(alert.name);
        CRecordingLeagueUi ui;
        CPlayState play;
        CGameState& game = play.Game();
        game.m_quickSim = true;
        game.m_hits[VISITORS] = 1; // no no-hitter unless a case says so
        play.Pitcher(HOME).SetFirstName("Nolan");
        play.Pitcher(HOME).SetLastName("Ryder");
        // The names and most of the feats are written through m_batter, so the batter is put up
        // first.
        play.PutUp(3);
        game.m_batter->SetFirstName("Hank");
        game.m_batter->SetLastName("Aarons");
        alert.reach(play);
        // The hit set above would spoil this case, so it is taken back before the first check.
        if (alert.option == &CLeague::m_jumpIfNoHitter)
            game.m_hits[VISITORS] = 0;

        // Its option off: nothing.
        game.CheckSimulationAlerts();
        EXPECT_TRUE(ui.Messages().empty());

        (*g_league).*alert.option = 1;
        // The second call must add no message, as the comparison below expects exactly one. The
        // alert also sets the game to simulate until the current inning.
        game.CheckSimulationAlerts();
        game.CheckSimulationAlerts();
        EXPECT_EQ(ui.Messages(), (std::vector<std::string>{alert.line1 + "|" + alert.line2}));
        EXPECT_TRUE(game.m_simulateUntil);
        EXPECT_EQ(game.m_alertShown, 1);
        EXPECT_EQ(game.m_simulateUntilInning, game.m_inning);
    }
}

TEST(SimulationAlertTest, NoAlertForADisplayedBackgroundOrSimulatingGame) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        CRecordingLeagueUi ui;
        CPlayState play;
        CGameState& game = play.Game();
        // Kind 0 is a displayed game. Kinds 1 and 2 are quick-simulated, so that the background
        // flag or the running simulation is the one thing holding back an alert that five hits
        // would otherwise give.
        game.m_quickSim = kind != 0;
        game.m_backgroundGame = kind == 1;
        game.m_simulateUntil = kind == 2;
        g_league->m_jumpIfFiveHits = 1;
        game.m_batter->m_gameBatting.m_hits = 5;
        game.CheckSimulationAlerts();
        EXPECT_TRUE(ui.Messages().empty());
        EXPECT_EQ(game.m_alertShown, 0);
    }
}

} // namespace
