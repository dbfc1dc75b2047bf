// Who counts as an established player, and the era's rotation size for every team.
#include <gtest/gtest.h>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "setup/LeagueOptions.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

#include "InStep.h"

// Tests two league-wide passes: one rewrites the mark m_isGeneratedProspect of the players, the
// other gives the league's teams the rotation size of the current era. The marking test works on
// players in memory, through g_league and g_allPlayers. The rotation test saves team records
// first, runs the change as one step and loads the records again to see what was stored.
TEST(EstablishedPlayers, CareerLeaguesMarkEveryoneReplayLeaguesOnlyRegulars) {
    struct CCase {
        const char* what;
        int role; // 0 batter, 1 starter, 2 middle reliever, 3 closer
        // In a replay league more than 300 plate appearances are enough, for the batter and for
        // the reliever tested here. Otherwise a starter needs 10 starts and a reliever or closer
        // 25 innings. Numbers of the wrong kind don't help: 30 starts do nothing for a reliever of
        // 24 innings.
        int plateAppearances, gamesStarted, innings;
        uint8_t replay, career;
    } cases[] = {
        {"a batter of 301 plate appearances", 0, 301, 0, 0, 1, 1},
        {"a batter of 300 plate appearances", 0, 300, 0, 0, 0, 1},
        {"a starter of 10 starts", 1, 0, 10, 0, 1, 1},
        {"a starter of 9 starts and 299 plate appearances", 1, 299, 9, 200, 0, 1},
        {"a reliever of 25 innings", 2, 0, 0, 25, 1, 1},
        {"a reliever of 24 innings", 2, 0, 30, 24, 0, 1},
        {"a closer of 25 innings", 3, 0, 0, 25, 1, 1},
        {"a batter who pitched 40 innings", 0, 10, 12, 40, 0, 1},
        {"a pitcher who batted 320 times", 2, 320, 0, 0, 1, 1},
    };
    const CTestLeague league(2);
    for (const uint8_t replay : {uint8_t{1}, uint8_t{0}}) {
        CTestPlayers players;
        int id = 0;
        for (const CCase& c : cases) {
            CPlayer& player = players.Add(++id, c.what, 300, 5, c.role);
            player.m_previousSeasonBatting.m_plateAppearances = static_cast<uint16_t>(c.plateAppearances);
            player.m_previousSeasonPitching.m_gamesStarted = static_cast<uint8_t>(c.gamesStarted);
            player.m_previousSeasonPitching.m_innings = static_cast<uint16_t>(c.innings);
            // The mark starts as the opposite of the expected value, so a player the pass leaves
            // out fails the check.
            player.m_isGeneratedProspect = static_cast<uint8_t>(1 - (replay ? c.replay : c.career));
        }
        g_league->m_isReplayMode = replay;
        MarkEstablishedPlayers();
        id = 0;
        for (const CCase& c : cases)
            EXPECT_EQ(g_allPlayers[static_cast<std::size_t>(id++)]->m_isGeneratedProspect,
                      replay ? c.replay : c.career)
                << c.what << (replay ? " in a replay league" : " in a career league");
    }
}

TEST(EraRotation, EveryTeamOfTheLeagueTakesTheEraRotation) {
    CTempProgramFolder folder;
    const CTestLeague league(3);
    g_league->m_era->m_typicalRotation = 0x104; // only the low byte counts
    // The fourth team is saved although the league has three; it must keep 5 while the others take
    // 4, the low byte of 0x104.
    for (int number = 1; number <= 4; ++number) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.m_rotationSize = 5;
        team.SetAbbreviation("T" + std::to_string(number));
        ASSERT_TRUE(team.Save(number));
    }
    // League Setup gives the era's rotation to every team as one step.
    ASSERT_TRUE(RunInStep("The last change of the era was interrupted and has been undone.",
                                 [] { return ApplyEraRotationSize(); }));
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_rotationSize, number <= 3 ? 4 : 5) << number;
        EXPECT_EQ(team.GetAbbreviation(), "T" + std::to_string(number));
    }
}
