// The farm game as a whole: the teams it builds from a level (fillers, starters by rest,
// designated-hitter lineups), a played game's lines and what it leaves behind, and the finish
// step of a major-league game that plays the three farm games.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "MinorLeagueFixture.h"
#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "engine/MinorLeagueGame.h"
#include "league/Coach.h"
#include "league/League.h"
#include "teamops/RosterLevels.h"

namespace {

class MinorGameTest : public ::testing::Test {
protected:
    void TearDown() override { randomtest::Reset(); }

    std::map<int, int> KeyCounts(const CTeam& team, bool fillersOnly) const {
        std::map<int, int> counts;
        for (const CPlayer* player : team.m_players)
            if (!fillersOnly || player->m_id > static_cast<int>(g_allPlayers.size()))
                ++counts[GetPlayerPositionKey(*player)];
        return counts;
    }

    CFarmLeague farm;
    static constexpr int HOME = CEngineLeague::HOME_TEAM;
    static constexpr int VISITORS_TEAM = CEngineLeague::VISITING_TEAM;
};

TEST_F(MinorGameTest, FillersMakeUpMissingKeysAndAFullRoster) {
    // Level AA: the visitors have position players only, the home club nobody.
    farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AA, CFarmLeague::PositionPlayerIndices());
    CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_AA);
    ASSERT_TRUE(game.m_ready);
    EXPECT_EQ(game.m_levelSizes[VISITORS], 15);
    EXPECT_EQ(game.m_levelSizes[1], 0);

    // Eleven generated pitchers and nothing else for the visitors.
    const std::map<int, int> visitors = KeyCounts(*game.m_teams[VISITORS], true);
    EXPECT_EQ(visitors, (std::map<int, int>{{11, 5}, {12, 5}, {13, 1}}));

    // An empty club is made of 25 fillers: the minimums, then random field positions.
    const CTeam& home = *game.m_teams[1];
    ASSERT_EQ(home.m_players.size(), 25u);
    const std::map<int, int> keys = KeyCounts(home, false);
    EXPECT_EQ(keys.at(11), 5);
    EXPECT_EQ(keys.at(12), 5);
    EXPECT_EQ(keys.at(13), 1);
    EXPECT_GE(keys.at(2), 2);
    int fielders = 0;
    for (int position = 2; position <= 9; ++position) {
        EXPECT_GE(keys.count(position), 1u) << position;
        fielders += keys.count(position) ? keys.at(position) : 0;
    }
    EXPECT_EQ(fielders, 14);
    EXPECT_EQ(keys.count(10), 0u);
    // Nameless, and never an id of the league.
    for (const CPlayer* filler : home.m_players) {
        EXPECT_GE(filler->m_id, FIRST_FILLER_ID);
        EXPECT_GT(filler->m_id, static_cast<int>(g_allPlayers.size()));
        EXPECT_EQ(filler->LastName(), "");
    }
    EXPECT_EQ(game.m_generatedPlayers.size(), 36u);
}

TEST_F(MinorGameTest, AnOrganisationWithoutARecordPlaysWithFillers) {
    // Team 9 has no record in the league's files: its club is made of fillers.
    farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    CMinorLeagueGame game(9, VISITORS_TEAM, MINOR_LEVEL_AAA);
    ASSERT_TRUE(game.m_ready);
    EXPECT_EQ(game.m_levelSizes[1], 0);
    EXPECT_EQ(game.m_teams[1]->m_players.size(), 25u);
    CMinorLeagueGame none(9, 8, MINOR_LEVEL_AAA);
    EXPECT_FALSE(none.m_ready);
}

// Every byte of the parts of a filler's record that its reroll and its game write.
void ScribbleWrittenParts(CPlayer& filler) {
    auto* record = reinterpret_cast<unsigned char*>(static_cast<CPlayerRecord*>(&filler));
    const std::size_t identity = offsetof(CPlayerRecord, m_lastName);
    const std::size_t awards = offsetof(CPlayerRecord, m_awardCounts);
    std::memset(record + identity, 0x5a, offsetof(CPlayerRecord, m_battingHistory) - identity);
    std::memset(record + awards, 0x5a, sizeof(CPlayerRecord) - awards);
}

TEST_F(MinorGameTest, AFillerDrawnIntoAnEarlierGamesRecordIsAsNew) {
    // Two empty clubs: both teams are fillers, and the set-up stops before using them.
    auto fillersOf = [](const CMinorLeagueGame& game) {
        std::vector<CPlayer*> fillers;
        for (const auto& filler : game.m_generatedPlayers)
            fillers.push_back(filler.get());
        return fillers;
    };
    std::vector<std::vector<unsigned char>> drawn;
    std::vector<CPlayer*> records;
    randomtest::Seed(41);
    {
        CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
        ASSERT_EQ(game.m_generatedPlayers.size(), 50u);
        records = fillersOf(game);
        for (CPlayer* filler : records) {
            const auto* bytes =
                reinterpret_cast<const unsigned char*>(static_cast<const CPlayerRecord*>(filler));
            drawn.emplace_back(bytes, bytes + sizeof(CPlayerRecord));
            // What a played game leaves on a filler, and worse: every byte of the parts its
            // reroll and its game write (identity to the farm lines, awards to the statuses).
            ScribbleWrittenParts(*filler);
            filler->m_pitchLimit = 99;
            filler->m_gamePitches = 120;
            filler->m_responsiblePitcher = filler;
        }
    }
    randomtest::Seed(41);
    CMinorLeagueGame again(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
    const std::vector<CPlayer*> fillers = fillersOf(again);
    ASSERT_EQ(fillers.size(), drawn.size());
    int reused = 0;
    for (std::size_t i = 0; i < fillers.size(); ++i) {
        reused += std::count(records.begin(), records.end(), fillers[i]) > 0 ? 1 : 0;
        EXPECT_EQ(
            std::memcmp(static_cast<const CPlayerRecord*>(fillers[i]), drawn[i].data(), drawn[i].size()), 0)
            << "filler " << i;
        EXPECT_EQ(fillers[i]->m_pitchLimit, 0);
        EXPECT_EQ(fillers[i]->m_gamePitches, 0);
        EXPECT_EQ(fillers[i]->m_responsiblePitcher, nullptr);
    }
    // The second game drew into the first one's records.
    EXPECT_EQ(reused, 50);
}

#ifndef NDEBUG
// A filler's season lines, history and logs are left as they are between games, so a debug
// build stops the program when a game wrote there.
TEST_F(MinorGameTest, AFillerWrittenOutsideItsGamesPartsIsCaught) {
    EXPECT_DEATH(
        {
            {
                CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
                game.m_generatedPlayers.front()->m_battingHistory[3].m_hits = 7;
            }
            CMinorLeagueGame again(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
        },
        "written outside the spans");
}
#endif

// The state of a set-up that the next game could inherit from its scratch teams.
struct CSetUpTeams {
    std::vector<unsigned char> records;
    std::vector<int> listed;
    std::vector<int> fielders;
    std::size_t candidates = 0;
    std::size_t coaches = 0;
};

CSetUpTeams SetUpTeamsOf(const CMinorLeagueGame& game) {
    CSetUpTeams state;
    for (const auto& team : game.m_teams) {
        const auto* record = reinterpret_cast<const unsigned char*>(&team->Record());
        const auto* staff = reinterpret_cast<const unsigned char*>(&team->StaffRecord());
        const auto* lineup = reinterpret_cast<const unsigned char*>(team->m_gameLineup);
        state.records.insert(state.records.end(), record, record + sizeof(CTeamRecord));
        state.records.insert(state.records.end(), staff, staff + sizeof(CTeamStaffRecord));
        state.records.insert(state.records.end(), lineup, lineup + sizeof team->m_gameLineup);
        for (const CPlayer* player : team->m_players)
            state.listed.push_back(player->m_id);
        for (const CPlayer* fielder : team->m_fielders)
            state.fielders.push_back(fielder != nullptr ? fielder->m_id : -1);
        state.candidates += team->m_candidates.size();
        state.coaches += static_cast<std::size_t>(team->m_coaches.GetSize());
    }
    return state;
}

TEST_F(MinorGameTest, AGameOnTheTeamsAndListsOfTheLastOneSetsUpAsOnNewOnes) {
    farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    farm.Stock(HOME, ROSTER_LEVEL_AAA, CFarmLeague::PositionPlayerIndices());
    randomtest::Seed(7);
    {
        // A played game, its teams scribbled over as it closes: the next game takes them.
        CMinorLeagueGame played(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
        ASSERT_TRUE(played.m_ready);
        played.Play();
        for (auto& team : played.m_teams) {
            std::memset(static_cast<void*>(&team->Record()), 0x5a, sizeof(CTeamRecord));
            std::memset(static_cast<void*>(&team->StaffRecord()), 0x5a, sizeof(CTeamStaffRecord));
            team->m_candidates.assign(40, team->m_players.front());
            team->m_fielders[9] = team->m_players.back();
            team->m_gameLineup[4].m_playerId = 77;
            team->m_coaches.Add(std::make_unique<CCoach>());
            team->m_organizationListed = true;
        }
    }
    randomtest::Seed(11);
    CSetUpTeams inherited;
    {
        CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
        ASSERT_TRUE(game.m_ready);
        inherited = SetUpTeamsOf(game);
        for (int team : {0, 1}) {
            EXPECT_FALSE(game.m_teams[team]->m_organizationListed);
            // The lists keep at least the room a new game reserves: no play allocates.
            EXPECT_GE(game.m_pitchersUsed[team].capacity(), 16u);
            for (const auto& slot : game.m_slotPlayers[team])
                EXPECT_GE(slot.capacity(), 8u);
        }
        EXPECT_GE(game.m_scoringLog.capacity(), 8u);
    }
    // A game alive holds the kept teams: one made beside it gets new ones.
    CMinorLeagueGame holder(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
    randomtest::Seed(11);
    CMinorLeagueGame fresh(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
    ASSERT_TRUE(fresh.m_ready);
    const CSetUpTeams made = SetUpTeamsOf(fresh);
    EXPECT_EQ(inherited.records, made.records);
    EXPECT_EQ(inherited.listed, made.listed);
    EXPECT_EQ(inherited.fielders, made.fielders);
    EXPECT_EQ(inherited.candidates, 0u);
    EXPECT_EQ(inherited.coaches, 0u);
    EXPECT_EQ(made.candidates, 0u);
}

TEST_F(MinorGameTest, AFullLevelGetsOnlyTheMissingReliever) {
    // The engine roster lists four middle relievers: one filler completes the five.
    farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    farm.Stock(HOME, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
    ASSERT_TRUE(game.m_ready);
    for (int side : {0, 1}) {
        EXPECT_EQ(game.m_levelSizes[side], 25);
        EXPECT_EQ(KeyCounts(*game.m_teams[side], true), (std::map<int, int>{{12, 1}}));
    }
}

TEST_F(MinorGameTest, BothLevelsEmptyPlayNoGame) {
    CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_A);
    EXPECT_FALSE(game.m_ready);
    game.Play();
    EXPECT_FALSE(game.m_gameOver);
    EXPECT_EQ(game.m_batter, nullptr);
    for (const auto& player : g_allPlayers)
        EXPECT_EQ(player->m_minorBatting[2].m_games, 0);
}

TEST_F(MinorGameTest, StartersGoByRestAndEveryLineupHasTheDesignatedHitter) {
    const std::vector<CPlayer*> visitors =
        farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    const std::vector<CPlayer*> home = farm.Stock(HOME, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    // The visitors' first two starters pitched within five days; every home starter did.
    visitors[0]->m_recentPitches[0] = 80;
    visitors[1]->m_recentPitches[4] = 12;
    for (int i = 0; i < 5; ++i)
        home[i]->m_recentPitches[2] = 90;
    CMinorLeagueGame game(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
    ASSERT_TRUE(game.m_ready);
    EXPECT_EQ(game.m_startingPitchers[VISITORS], visitors[2]);
    const CPlayer* homeStarter = game.m_startingPitchers[1];
    ASSERT_NE(homeStarter, nullptr);
    // The substitute search for the mound: a pitcher outside the new rotation.
    EXPECT_TRUE(homeStarter->m_isPitcher);
    EXPECT_TRUE(IsNotInRotation(*game.m_teams[1], homeStarter->m_id));

    for (int side : {0, 1}) {
        const CTeam& team = *game.m_teams[side];
        EXPECT_EQ(game.m_pitcherBattingSlot[side], PITCHER_SLOT_DESIGNATED_HITTER);
        int designatedHitters = 0;
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            const CGameLineupEntry& entry = LineupSlot(team, slot);
            EXPECT_NE(entry.m_playerId, 0);
            EXPECT_NE(entry.m_position, POSITION_PITCHER);
            designatedHitters += entry.m_position == POSITION_DESIGNATED_HITTER ? 1 : 0;
            EXPECT_EQ(FindLineupPlayer(team, slot)->m_minorBatting[0].m_games, 1);
        }
        EXPECT_EQ(designatedHitters, 1);
        EXPECT_EQ(game.m_startingPitchers[side]->m_minorPitching[0].m_gamesStarted, 1);
    }
}

TEST_F(MinorGameTest, PlayedGameCreditsTheFarmLinesAndLeavesTheLeagueAlone) {
    const std::vector<CPlayer*> visitors =
        farm.Stock(VISITORS_TEAM, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    const std::vector<CPlayer*> home = farm.Stock(HOME, ROSTER_LEVEL_AAA, CFarmLeague::AllIndices());
    std::vector<CPlayer*> real = visitors;
    real.insert(real.end(), home.begin(), home.end());
    CTeam before;
    before.Load(HOME);

    for (uint64_t seed : {3u, 17u, 29u}) {
        SCOPED_TRACE(seed);
        randomtest::Seed(seed);
        std::vector<CPlayerRecord> records;
        for (const CPlayer* player : real)
            records.push_back(player->Record());
        for (CPlayer* player : real)
            for (auto& line : player->m_minorBatting)
                line = {};

        auto game = std::make_unique<CMinorLeagueGame>(HOME, VISITORS_TEAM, MINOR_LEVEL_AAA);
        ASSERT_TRUE(game->m_ready);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        EXPECT_NE(game->m_runs[0], game->m_runs[1]);
        EXPECT_GE(game->m_inning, 9);

        // The farm line holds what the game line holds, and the runs add up to the score.
        int runs = 0;
        int wins = 0;
        int losses = 0;
        for (int side : {0, 1})
            for (const CPlayer* player : game->m_teams[side]->m_players) {
                const CBattingLine& g = player->m_gameBatting;
                const CBattingLine& m = player->m_minorBatting[0];
                EXPECT_EQ(g.m_plateAppearances, m.m_plateAppearances);
                EXPECT_EQ(g.m_atBats, m.m_atBats);
                EXPECT_EQ(g.m_hits, m.m_hits);
                EXPECT_EQ(g.m_homeRuns, m.m_homeRuns);
                EXPECT_EQ(g.m_rbi, m.m_rbi);
                EXPECT_EQ(g.m_walks, m.m_walks);
                EXPECT_EQ(g.m_runs, m.m_runs);
                EXPECT_EQ(g.m_stolenBases, m.m_stolenBases);
                runs += m.m_runs;
                wins += player->m_minorPitching[0].m_wins;
                losses += player->m_minorPitching[0].m_losses;
                if (g.m_plateAppearances > 0) {
                    EXPECT_GE(m.m_games, 1);
                }
            }
        EXPECT_EQ(runs, game->m_runs[0] + game->m_runs[1]);
        EXPECT_GE(wins, 1);
        EXPECT_GE(losses, 1);

        std::map<CPlayer*, int> pitches;
        for (int side : {0, 1})
            for (CPlayer* pitcher : game->m_pitchersUsed[side])
                pitches[pitcher] = pitcher->m_gamePitches;
        game.reset();

        for (std::size_t i = 0; i < real.size(); ++i) {
            CPlayer& player = *real[i];
            EXPECT_EQ(std::memcmp(&player.m_seasonBatting, &records[i].m_seasonBatting,
                                  sizeof player.m_seasonBatting),
                      0);
            EXPECT_EQ(std::memcmp(&player.m_seasonPitching, &records[i].m_seasonPitching,
                                  sizeof player.m_seasonPitching),
                      0);
            EXPECT_EQ(std::memcmp(player.m_fielding, records[i].m_fielding, sizeof player.m_fielding), 0);
            EXPECT_EQ(player.m_injuryDays, records[i].m_injuryDays);
            EXPECT_EQ(player.m_gameBatting.m_plateAppearances, 0);
            EXPECT_NE(player.m_healthStatus, GAME_STATUS_IN_GAME);
            EXPECT_NE(player.m_healthStatus, GAME_STATUS_REMOVED);
            if (const auto used = pitches.find(&player); used != pitches.end()) {
                EXPECT_EQ(player.m_todaysPitches, std::min(used->second, 255));
            }
        }
        randomtest::Reset();
    }
    CTeam after;
    after.Load(HOME);
    EXPECT_EQ(std::memcmp(&before.Record(), &after.Record(), sizeof(CTeamRecord)), 0);
}

// ---- The finish step of a major-league game ----------------------------------------------------

struct CFinishCase {
    const char* name;
    bool simulateMinors;
    bool nonCounting;
    bool postseason;
    bool played; // the game reached its end
    bool expected;
};

class MinorFinishTest : public ::testing::TestWithParam<CFinishCase> {
protected:
    void TearDown() override { randomtest::Reset(); }
};

TEST_P(MinorFinishTest, FarmGamesFollowOnlyAFinishedCountingRegularSeasonGame) {
    const CFinishCase c = GetParam();
    CFarmLeague farm;
    // One club at each level; the other organisation's clubs are empty.
    const std::vector<CPlayer*> aaa = farm.Stock(1, ROSTER_LEVEL_AAA, CFarmLeague::PositionPlayerIndices());
    const std::vector<CPlayer*> aa = farm.Stock(2, ROSTER_LEVEL_AA, CFarmLeague::AllIndices());
    const std::vector<CPlayer*> a = farm.Stock(1, ROSTER_LEVEL_A, CFarmLeague::AllIndices());
    g_league->m_simulateMinors = c.simulateMinors ? 1 : 0;
    randomtest::Seed(11);
    CGameInStep game = NewGameInStep(c.nonCounting, c.nonCounting ? 0 : 7);
    ASSERT_TRUE(game->m_ready);
    if (c.played)
        game->Play();
    g_league->m_isPostseason = c.postseason ? 1 : 0;
    game.reset();
    g_league->m_isPostseason = 0;

    // Each level's club played its own game, crediting its own line only.
    auto playedAt = [](const std::vector<CPlayer*>& club, int line) {
        int games = 0;
        for (const CPlayer* player : club)
            for (int other = 0; other < 3; ++other)
                if (other != line) {
                    EXPECT_EQ(player->m_minorBatting[other].m_games, 0);
                }
        for (const CPlayer* player : club)
            games += player->m_minorBatting[line].m_games;
        return games;
    };
    EXPECT_EQ(playedAt(aaa, 0) >= 9, c.expected);
    EXPECT_EQ(playedAt(aa, 1) >= 9, c.expected);
    EXPECT_EQ(playedAt(a, 2) >= 9, c.expected);
    if (!c.expected) {
        EXPECT_EQ(playedAt(aaa, 0) + playedAt(aa, 1) + playedAt(a, 2), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, MinorFinishTest,
                         ::testing::Values(CFinishCase{"Played", true, false, false, true, true},
                                           CFinishCase{"SimulateMinorsOff", false, false, false, true, false},
                                           CFinishCase{"Exhibition", true, true, false, true, false},
                                           CFinishCase{"Postseason", true, false, true, true, false},
                                           CFinishCase{"NotFinished", true, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
