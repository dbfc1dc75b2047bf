// The player of the game: the score of each player's line, the bonuses, and the order that
// breaks ties.
#include <gtest/gtest.h>

#include <functional>

#include "GameEndFixture.h"

TEST(PlayerOfTheGame, TheHighestScoreWinsAndTiesGoToTheEarlierPlayer) {
    struct CCase {
        const char* name;
        int visitorsRuns, homeRuns;
        // Fills in the lines on a fresh fixture after the final score is set.
        std::function<void(CGameEndFixture&)> setUp;
        int chosenSide, chosenIndex; // roster index 0 starter, 1 reliever, 2..9 positions 2..9
        double chosenScore;
        int otherSide, otherIndex;
        double otherScore;
    };
    // The expected scores follow from these weights: 2 for being on the winning side; 1 per hit
    // and 0.5 per run for a batter, plus credit for RBI and homers; 1 per whole inning and 0.1 per
    // strikeout for a pitcher, less 1.2 per earned run and 0.2 per hit allowed; and 1 more for the
    // winning pitcher.
    const CCase cases[] = {
        {"a big hitting game beats a winning starter's complete game", 1, 5,
         [](CGameEndFixture& f) {
             // The starter gets 2 + 1 + 9 + 0.8 - 1.2 - 1.0 = 10.6, just under the batter's 11.4.
             f.Pitch(f.Starter(HOME), {.innings = 9, .hits = 5, .runs = 1, .earnedRuns = 1, .strikeouts = 8});
             f.Decide(&f.Starter(HOME), &f.Starter(VISITORS));
             f.Bat(f.Fielder(HOME, 2),
                   {.plateAppearances = 4, .atBats = 4, .hits = 3, .runs = 2, .rbi = 4, .homeRuns = 2});
         },
         HOME, 2, 11.4, HOME, 0, 10.6},
        {"a visiting batter in a loss beats a winning home pitcher", 2, 4,
         [](CGameEndFixture& f) {
             f.Pitch(f.Starter(HOME),
                     {.innings = 9, .hits = 10, .runs = 4, .earnedRuns = 4, .strikeouts = 2});
             f.Decide(&f.Starter(HOME), &f.Starter(VISITORS));
             f.Bat(f.Fielder(VISITORS, 5),
                   {.plateAppearances = 4, .atBats = 4, .hits = 4, .runs = 2, .rbi = 2, .homeRuns = 1});
         },
         VISITORS, 5, 7.7, HOME, 0, 5.4},
        {"outs beyond whole innings add nothing", 3, 0,
         [](CGameEndFixture& f) {
             // The two thirds are dropped: 2 + 1 + 6 = 9.0, against 2 + 7 + 0.5 = 9.5 for the
             // batter.
             f.Pitch(f.Starter(VISITORS), {.innings = 6, .thirds = 2});
             f.Decide(&f.Starter(VISITORS), &f.Starter(HOME));
             f.Bat(f.Fielder(VISITORS, 9), {.plateAppearances = 7, .atBats = 7, .hits = 7, .runs = 1});
         },
         VISITORS, 9, 9.5, VISITORS, 0, 9.0},
        {"a tie goes to the visitors", 1, 3,
         [](CGameEndFixture& f) {
             // One hit plus the winning side's 2 equals three hits in a loss, so the order of the
             // teams decides.
             f.Bat(f.Fielder(HOME, 2), {.plateAppearances = 4, .atBats = 4, .hits = 1});
             f.Bat(f.Fielder(VISITORS, 9), {.plateAppearances = 4, .atBats = 4, .hits = 3});
         },
         VISITORS, 9, 3.0, HOME, 2, 3.0},
        {"a tie within a side goes to the earlier roster entry", 1, 3,
         [](CGameEndFixture& f) {
             // Position 7 is set up first and still loses the tie, 2 + 2 + 1 against 2 + 3, so it
             // is the roster order that counts.
             f.Bat(f.Fielder(HOME, 7), {.plateAppearances = 4, .atBats = 4, .hits = 2, .runs = 2});
             f.Bat(f.Fielder(HOME, 4), {.plateAppearances = 4, .atBats = 4, .hits = 3});
         },
         HOME, 4, 5.0, HOME, 7, 5.0},
        {"a pitcher is scored on his pitching, even when he hit", 5, 0,
         [](CGameEndFixture& f) {
             f.Pitch(f.Starter(VISITORS), {.innings = 3, .hits = 4, .runs = 3, .earnedRuns = 3});
             f.Bat(f.Starter(VISITORS), {.plateAppearances = 4, .atBats = 4, .hits = 4, .homeRuns = 4});
         },
         // Every other visitor scores the winning side's 2; the reliever comes first.
         VISITORS, 1, 2.0, VISITORS, 0, 2.0 + 3 - 3.6 - 0.8},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGameEndFixture f;
        f.FinalScore(c.visitorsRuns, c.homeRuns);
        c.setUp(f);
        f.Game().ChoosePlayerOfTheGame();

        CPlayer& chosen = *f.Team(c.chosenSide).m_players[static_cast<std::size_t>(c.chosenIndex)];
        const CPlayer& other = *f.Team(c.otherSide).m_players[static_cast<std::size_t>(c.otherIndex)];
        EXPECT_EQ(f.Game().m_playerOfTheGame, &chosen) << f.Game().m_playerOfTheGame->FullName();
        // A tolerance is needed because sums of tenths are not exact in binary floating point.
        EXPECT_NEAR(chosen.m_selectionScore, c.chosenScore, 1e-9);
        EXPECT_NEAR(other.m_selectionScore, c.otherScore, 1e-9);
        // The award is counted once for the chosen player and not at all for the runner-up,
        // including in a tie.
        EXPECT_EQ(chosen.m_awardCounts[AWARD_PLAYER_OF_GAME], 1);
        EXPECT_EQ(other.m_awardCounts[AWARD_PLAYER_OF_GAME], 0);
    }
}

TEST(PlayerOfTheGame, TheBonusGoesToTheEnginesPitcherOfRecordAndTheCountKeepsGrowing) {
    CGameEndFixture f;
    // The starter leaves after four innings; the win moves to the reliever only afterwards.
    CPlayer& starter = f.Starter(VISITORS);
    f.Pitch(starter, {.innings = 4});
    f.Relieve(VISITORS, f.Reliever(VISITORS));
    f.Pitch(f.Reliever(VISITORS), {.innings = 5});
    f.Decide(&starter, &f.Starter(HOME));
    // A count well above one shows that the award adds to what is there.
    starter.m_awardCounts[AWARD_PLAYER_OF_GAME] = 41;

    // The whole end of the game is run because the order matters: the player is chosen while the
    // starter still holds the win, and the win moves afterwards. The starter's 2 + 1 + 4 ties the
    // reliever's 2 + 5, and the earlier entry takes it. Moving the win first would give the
    // reliever 8 and the starter 6.
    f.EndGame();

    EXPECT_DOUBLE_EQ(starter.m_selectionScore, 2 + 1 + 4);
    EXPECT_DOUBLE_EQ(f.Reliever(VISITORS).m_selectionScore, 2 + 5);
    EXPECT_EQ(f.Game().m_playerOfTheGame, &starter);
    EXPECT_EQ(starter.m_awardCounts[AWARD_PLAYER_OF_GAME], 42);
    EXPECT_EQ(f.Game().m_winningPitcher, &f.Reliever(VISITORS));
}

TEST(PlayerOfTheGame, WithoutAPitcherOnTheMoundTheBestPlayerIsStillChosen) {
    CGameEndFixture f;
    // Empties the visitors' mound slot, so the choice has to work without a current pitcher on
    // that side.
    f.Team(VISITORS).m_fielders[0] = nullptr;
    f.FinalScore(0, 2);
    // Every visitor scores below the mound pitcher's starting 0.
    f.Pitch(f.Starter(VISITORS), {.innings = 1, .hits = 6, .runs = 2, .earnedRuns = 2});
    f.Bat(f.Fielder(HOME, 3), {.plateAppearances = 3, .atBats = 3, .hits = 1});

    f.Game().ChoosePlayerOfTheGame();

    // One hit and the winning side's 2 make 3, more than any teammate's bare 2.
    EXPECT_EQ(f.Game().m_playerOfTheGame, &f.Fielder(HOME, 3));
}
