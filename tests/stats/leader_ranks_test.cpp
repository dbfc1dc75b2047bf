// League-leader ranks before a displayed game, on a tiny league folder whose teams are
// written with the team writer and read back by the computation.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/paths.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

namespace {
enum : int { AVG, DOUBLES, HOME_RUNS, RBI, ERA, WINS, LOSSES, SAVES };

class LeaderRanks : public ::testing::Test {
protected:
    LeaderRanks() {
        // League 0 plays teams 1..2, league 1 teams 3..4.
        m_league->m_leagueCount = 2;
        SetRange(0, 1, 2);
        SetRange(1, 3, 4);
    }

    void SetRange(int league, int first, int last) {
        m_league->GetConference(league).m_firstTeam = static_cast<uint8_t>(first);
        m_league->GetConference(league).m_lastTeam = static_cast<uint8_t>(last);
    }

    // Writes team n with its games played and its organisation, in slot order.
    void WriteTeam(int number, int gamesPlayed, const std::vector<int>& ids) {
        CLayingOutLeague layingOut;
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.m_gamesPlayed = static_cast<uint8_t>(gamesPlayed);
        for (std::size_t slot = 0; slot < ids.size(); ++slot)
            team.SetPlayerSlot(static_cast<int>(slot), ids[slot]);
        ASSERT_TRUE(team.Save(number));
    }

    CPlayer& Batter(int id, int atBats, double average = 0.250) {
        CPlayer& player = m_players.Add(id, "Batter" + std::to_string(id));
        player.m_seasonBatting.m_atBats = static_cast<uint16_t>(atBats);
        player.m_seasonBatting.m_avg = average;
        return player;
    }

    CPlayer& Pitcher(int id, int games, int innings = 0, double era = 4.0) {
        CPlayer& player = m_players.Add(id, "Pitcher" + std::to_string(id), 0, 1, 1);
        player.m_seasonPitching.m_games = static_cast<uint8_t>(games);
        player.m_seasonPitching.m_innings = static_cast<uint16_t>(innings);
        player.m_seasonPitching.m_era = era;
        return player;
    }

    static int Rank(int id, int category) {
        return g_allPlayers[static_cast<std::size_t>(id) - 1]->m_leaderRanks[category];
    }

    void Compute() { m_statistics.ComputeLeagueLeaderRanks(m_game); }

    CTempProgramFolder m_folder;
    CTestLeague m_league{4};
    CTestPlayers m_players;
    CPlayerStatistics m_statistics;
    CGameState m_game;
};

struct CQualifyCase {
    int teamGames;
    int atBats;
    bool average;  // ranked in AVG
    bool counting; // ranked in 2B, HR and RBI
};

TEST_F(LeaderRanks, BattersQualifyByTeamGamesAndTheAtBatFloor) {
    const CQualifyCase cases[] = {
        {31, 97, true, true},  {31, 96, false, true}, // 31 x 3.1 = 96.1 rounds to 96
        {5, 17, false, false}, {5, 20, false, false}, // 15.5 rounds to 16, but 20 is the floor
        {5, 21, true, true},   {0, 21, true, true},
    };
    for (const CQualifyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.atBats) + " at-bats after " + std::to_string(c.teamGames) + " games");
        Batter(1, c.atBats);
        WriteTeam(1, c.teamGames, {1});
        Compute();
        EXPECT_EQ(Rank(1, AVG), c.average ? 1 : 0);
        for (int category : {DOUBLES, HOME_RUNS, RBI})
            EXPECT_EQ(Rank(1, category), c.counting ? 1 : 0);
        for (int category : {ERA, WINS, LOSSES, SAVES})
            EXPECT_EQ(Rank(1, category), 0);
    }
}

TEST_F(LeaderRanks, PitchersQualifyByInningsGamesAndSaves) {
    Pitcher(1, 3, 6, 2.0);
    Pitcher(2, 3, 5, 1.0); // fewer innings than team games
    Pitcher(3, 4, 10, 3.0);
    CPlayer& closer = Pitcher(4, 3, 4, 0.5);
    closer.m_seasonPitching.m_saves = 5;
    Pitcher(6, 10, 20, 2.5);
    WriteTeam(1, 6, {1, 2, 3, 4, 6});
    Pitcher(5, 6, 6, 1.5);
    WriteTeam(2, 5, {5}); // no ERA before the team's 6th game
    Compute();

    // Lowest first.
    EXPECT_EQ(Rank(1, ERA), 1);
    EXPECT_EQ(Rank(6, ERA), 2);
    EXPECT_EQ(Rank(3, ERA), 3);
    EXPECT_EQ(Rank(2, ERA), 0);
    EXPECT_EQ(Rank(4, ERA), 0);
    EXPECT_EQ(Rank(5, ERA), 0);
    // Wins and losses need more than three games; saves take five saves or that.
    EXPECT_EQ(Rank(1, WINS), 0);
    EXPECT_EQ(Rank(3, WINS), 1);
    EXPECT_EQ(Rank(5, LOSSES), 1);
    EXPECT_EQ(Rank(4, SAVES), 1);
    EXPECT_EQ(Rank(3, SAVES), 2);
    EXPECT_EQ(Rank(1, SAVES), 0);
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(LeaderRanks, EqualValuesShareAPlaceAndOnlyTenArePlaced) {
    Batter(1, 100, 0.305);
    Batter(2, 100, 0.312);
    Batter(3, 100, 0.312);
    Batter(4, 100, 0.290);
    std::vector<int> pitchers;
    for (int id = 10; id < 22; ++id) {
        Pitcher(id, 20).m_seasonPitching.m_wins = 9;
        pitchers.push_back(id);
    }
    Pitcher(22, 20).m_seasonPitching.m_wins = 4;
    std::vector<int> organisation = {1, 2, 3, 4};
    organisation.insert(organisation.end(), pitchers.begin(), pitchers.end());
    organisation.push_back(22);
    WriteTeam(1, 10, organisation);
    Compute();

    EXPECT_EQ(Rank(2, AVG), 1);
    EXPECT_EQ(Rank(3, AVG), 1);
    EXPECT_EQ(Rank(1, AVG), 3);
    EXPECT_EQ(Rank(4, AVG), 4);
    // Twelve tied at the top: the sort leaves them in list order and the first ten are placed.
    for (std::size_t i = 0; i < pitchers.size(); ++i)
        EXPECT_EQ(Rank(pitchers[i], WINS), i < 10 ? 1 : 0) << "pitcher " << pitchers[i];
    EXPECT_EQ(Rank(22, WINS), 0);
}

TEST_F(LeaderRanks, EachLeagueRanksItsOwnTeams) {
    Batter(1, 100, 0.350);
    Batter(2, 100, 0.300);
    Batter(3, 100, 0.280);
    WriteTeam(1, 20, {1});
    WriteTeam(2, 20, {2});
    WriteTeam(4, 20, {3});
    Compute();
    EXPECT_EQ(Rank(1, AVG), 1);
    EXPECT_EQ(Rank(2, AVG), 2);
    EXPECT_EQ(Rank(3, AVG), 1);

    // A one-league structure looks at the first league only.
    m_league->m_leagueCount = 1;
    Compute();
    EXPECT_EQ(Rank(1, AVG), 1);
    EXPECT_EQ(Rank(3, AVG), 0);
}

TEST_F(LeaderRanks, ARankOfAnEarlierComputationIsCleared) {
    CPlayer& former = Batter(1, 100, 0.400);
    Batter(2, 100, 0.300);
    WriteTeam(1, 20, {1, 2});
    Compute();
    EXPECT_EQ(Rank(1, AVG), 1);
    EXPECT_EQ(Rank(2, AVG), 2);

    // He drops out of the organisation; an unlisted player's stale rank goes too.
    WriteTeam(1, 20, {2});
    Batter(3, 0).m_leaderRanks[SAVES] = 7;
    Compute();
    EXPECT_EQ(former.m_leaderRanks[AVG], 0);
    EXPECT_EQ(Rank(2, AVG), 1);
    EXPECT_EQ(Rank(3, SAVES), 0);
}

TEST_F(LeaderRanks, PlayerListedTwiceTakesOnePlace) {
    Batter(1, 100, 0.400);
    Batter(2, 100, 0.300);
    WriteTeam(1, 20, {1, 1});
    WriteTeam(2, 20, {2, 1, 999}); // 999 names no player
    Compute();
    EXPECT_EQ(Rank(1, AVG), 1);
    EXPECT_EQ(Rank(2, AVG), 2);
}

TEST_F(LeaderRanks, DamagedRangesAndAMissingTeamsFile) {
    Batter(1, 100, 0.300);
    Batter(2, 100, 0.250);
    WriteTeam(2, 20, {1});
    WriteTeam(40, 20, {2});

    // Clamped into 1..40: 0..255 reads every team.
    SetRange(0, 0, 255);
    SetRange(1, 4, 3); // reversed: nothing
    Compute();
    EXPECT_EQ(Rank(1, AVG), 1);
    EXPECT_EQ(Rank(2, AVG), 2);

    m_league->m_leagueCount = 7; // read as two leagues
    SetRange(0, 3, 3);
    SetRange(1, 40, 40);
    Compute();
    EXPECT_EQ(Rank(1, AVG), 0);
    EXPECT_EQ(Rank(2, AVG), 1);

    ASSERT_EQ(std::remove((m_folder / "test.lg/Teams.dat").c_str()), 0);
    InvalidatePathCache();
    Compute();
    EXPECT_EQ(Rank(2, AVG), 0);
}
} // namespace
