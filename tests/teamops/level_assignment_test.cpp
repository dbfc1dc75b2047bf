// The computer's level assignment on hand-built organisations, the level queries, and the
// roster moves (all-star signing, release, removal from levels, staff and lineups).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/GameCodes.h"
#include "league/LeagueStep.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "teamops/LevelAssignment.h"
#include "teamops/RosterLevels.h"
#include "teamops/TestOrganization.h"
#include "teamops/scouting.h"

#include "InStep.h"

namespace {

class LevelAssignment : public ::testing::Test {
protected:
    std::vector<std::string> NewsLines() const { return TransactionLines(m_sink); }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CRecordingLogSink m_sink;
    COrganization m_org;
};

auto AtPosition(int position) {
    return [position](const CPlayer& p) { return !p.m_isPitcher && p.m_position == position; };
}
auto WithRole(int role) {
    return [role](const CPlayer& p) { return p.m_isPitcher && p.m_pitcherRole == role; };
}

TEST_F(LevelAssignment, ActiveRosterByNeedAtTwentyFive) {
    for (bool designatedHitter : {true, false}) {
        SCOPED_TRACE(designatedHitter ? "with the designated hitter" : "without");
        COrganization org;
        org.AddStandardPlayers();
        org.Team().m_usesDesignatedHitter = designatedHitter ? 1 : 0;
        org.Team().AutoAssignAllLevels();

        EXPECT_EQ(org.Team().CountActiveRoster(), 25);
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(2)), 2);
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(10)), designatedHitter ? 1 : 0);
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, [](const CPlayer& p) { return !p.m_isPitcher; }), 14);
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, WithRole(1)), 5);
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, [](const CPlayer& p) { return p.m_pitcherRole >= 2; }), 6);
        // The bench: two middle infielders and two outfielders; without the designated
        // hitter also the best corner infielder (a third baseman here, 355 > 353).
        for (int position : {4, 6, 8})
            EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(position)), 2) << position;
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(9)), 2); // 359 beats left field's 357
        EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(5)), designatedHitter ? 1 : 2);
        for (int position : {3, 7})
            EXPECT_EQ(org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(position)), 1) << position;
        // The five best starters, by value.
        for (const CPlayer* player : org.PlayersOn(ROSTER_LEVEL_ACTIVE)) {
            if (player->m_pitcherRole == 1) {
                EXPECT_GE(player->m_overallValues[0], 440);
            }
        }

        // Everybody else found a level, each key within its affiliate limits.
        EXPECT_EQ(org.Team().CountAaa() + org.Team().CountAa() + org.Team().CountA(), 52 - 25);
        for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA}) {
            for (int position = 2; position <= 9; ++position)
                EXPECT_LE(org.CountOn(level, AtPosition(position)), 2);
            EXPECT_LE(org.CountOn(level, WithRole(1)), 5);
            EXPECT_LE(org.CountOn(level, WithRole(2)), 6);
            EXPECT_LE(org.CountOn(level, WithRole(3)), 1);
            for (const CPlayer* player : org.PlayersOn(level))
                EXPECT_TRUE(IsPlayerGoodEnoughForLevel(level, *player)) << player->m_id;
        }
        for (int slot = 0; slot < ORGANIZATION_SLOTS.count; ++slot) {
            const int id = org.Team().GetPlayerSlot(slot);
            if (id == 0)
                continue;
            int levels = 0;
            for (int level = ROSTER_LEVEL_ACTIVE; level <= ROSTER_LEVEL_DL; ++level)
                levels += IsPlayerNotOnLevel(id, level, org.Team()) ? 0 : 1;
            EXPECT_EQ(levels, 1) << id;
        }
        EXPECT_TRUE(org.Team().m_players.empty());
        EXPECT_TRUE(org.Team().m_candidates.empty());
    }
}

TEST_F(LevelAssignment, SeptemberFillsTheRosterToForty) {
    m_league->m_rosterLimit = 40;
    m_org.AddStandardPlayers();
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().CountActiveRoster(), 40);
    EXPECT_EQ(m_org.Team().CountAaa() + m_org.Team().CountAa() + m_org.Team().CountA(), 12);
}

TEST_F(LevelAssignment, AffiliatesHoldAtMostForty) {
    // A hundred more designated hitters, good enough for anything and never capped: AAA
    // and AA take 40 each, A 40, and 7 stay on no level.
    m_org.AddStandardPlayers();
    for (int i = 0; i < 100; ++i)
        m_org.Add(300, 10);
    // The weakest of all was on A; he is left over and, on no level, is not reported.
    CPlayer& leftOver = m_org.Add(100, 10);
    m_org.PutOn(ROSTER_LEVEL_A, leftOver);
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().CountAaa(), 40);
    EXPECT_EQ(m_org.Team().CountAa(), 40);
    EXPECT_EQ(m_org.Team().CountA(), 40);
    EXPECT_EQ(m_org.Team().CountActiveRoster(), 25);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(leftOver.m_id), 0);
    EXPECT_TRUE(NewsLines().empty());
}

TEST_F(LevelAssignment, PromotionAndDemotionLines) {
    m_org.AddStandardPlayers();
    // The last first baseman (253) is good enough for AA only; the third shortstop (286),
    // young, for AAA.
    CPlayer& sentDown = *PlayerById(8);
    ASSERT_EQ(sentDown.m_position, 3);
    sentDown.SetFirstName("Yul");
    sentDown.SetLastName("Down");
    CPlayer& promoted = *PlayerById(4 * 4 + 3);
    ASSERT_EQ(promoted.m_position, 6);
    promoted.SetFirstName("John");
    promoted.SetLastName("Doe");
    promoted.m_age = 22;
    m_org.PutOn(ROSTER_LEVEL_ACTIVE, sentDown);
    m_org.PutOn(ROSTER_LEVEL_A, promoted);
    m_org.Team().m_usesDesignatedHitter = 1;

    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(NewsLines(), (std::vector<std::string>{
                               "1    Yul Down was sent down from the active roster to AA Mudcats.",
                               "1    John Doe was promoted from A Tide to AAA Gulls.",
                           }));
    EXPECT_EQ(m_org.Team().m_ttransHeaderDay, m_league->m_dayNumber);

    // A second run moves nobody and writes nothing.
    m_sink.Clear();
    m_org.Team().AutoAssignAllLevels();
    EXPECT_TRUE(m_sink.Writes().empty());
}

TEST_F(LevelAssignment, QuietBatchesMoveWithoutLines) {
    m_org.AddStandardPlayers();
    CPlayer& player = *PlayerById(4);
    m_org.PutOn(ROSTER_LEVEL_A, *PlayerById(1)); // the best catcher, on A before
    m_org.PutOn(ROSTER_LEVEL_ACTIVE, player);
    m_league->m_suppressRosterNews = 1;
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().GetPlayerLevel(1), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(4), ROSTER_LEVEL_AA);
    EXPECT_TRUE(m_sink.Writes().empty());
}

TEST_F(LevelAssignment, TheDisabledListStaysOutOfIt) {
    m_org.AddStandardPlayers();
    CPlayer& best = *PlayerById(1); // the best catcher
    m_org.PutOn(ROSTER_LEVEL_DL, best);
    CPlayer& injuredPitcher = *PlayerById(35);
    ASSERT_EQ(injuredPitcher.m_pitcherRole, 1);
    m_org.PutOn(ROSTER_LEVEL_DL, injuredPitcher);

    for (auto assign : {&CTeam::AutoAssignAllLevels, &CTeam::AutoAssignMinorLevels}) {
        (m_org.Team().*assign)();
        for (int id : {1, 35})
            EXPECT_EQ(m_org.Team().GetPlayerLevel(id), ROSTER_LEVEL_DL) << id;
        EXPECT_TRUE(NewsLines().empty());
    }
    // The catchers behind him start.
    EXPECT_FALSE(IsPlayerNotOnLevel(2, ROSTER_LEVEL_ACTIVE, m_org.Team()));
    EXPECT_FALSE(IsPlayerNotOnLevel(3, ROSTER_LEVEL_ACTIVE, m_org.Team()));
}

TEST_F(LevelAssignment, InjuredPlayersKeepTheirPlaceAtTheCostOfTheBench) {
    m_org.AddStandardPlayers();
    m_org.Team().m_usesDesignatedHitter = 1;
    PlayerById(4)->m_healthStatus = 5;  // the worst catcher
    PlayerById(50)->m_healthStatus = 5; // the worst middle reliever
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().GetPlayerLevel(4), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(50), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_org.Team().CountActiveRoster(), 25);
    // One bench place gone: the outfield bench shrinks to the centre fielder.
    EXPECT_EQ(m_org.CountOn(ROSTER_LEVEL_ACTIVE, AtPosition(9)), 1);
}

TEST_F(LevelAssignment, CalledUpMinorLeaguersGetABigLeagueContract) {
    m_org.AddStandardPlayers();
    CPlayer& ace = *PlayerById(35); // 480, an active starter to be
    ace.m_contract = CContractTerms{1, 0, {}, 4, 0, 0};
    CPlayer& prospect = *PlayerById(4); // 252, an affiliate player
    prospect.m_contract = CContractTerms{1, 0, {}, 4, 0, 0};
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(ace.m_contract.m_isBigLeague, 1);
    EXPECT_EQ(ace.m_contract.m_years, 1);
    EXPECT_EQ(ace.m_contract.m_salary, 100000);
    EXPECT_EQ(prospect.m_contract.m_isBigLeague, 0);
    EXPECT_EQ(prospect.m_contract.m_years, 4);
    // The assignment saves nobody.
    EXPECT_FALSE(FileExists(LeaguePath("players.dat")));
}

TEST_F(LevelAssignment, ExpensiveStartersAndHittersPlay) {
    m_league->m_isFinancialSystemOn = 1;
    m_org.AddStandardPlayers();
    CPlayer& richStarter = *PlayerById(42); // 260, the worst starter
    richStarter.m_contract.m_salary = 3000000;
    richStarter.m_seasonPitching.m_games = 2;
    richStarter.m_seasonPitching.m_era = 5.99;
    CPlayer& richHitter = *PlayerById(8); // 254, a catcher
    richHitter.m_contract.m_salary = 3000001;
    richHitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE] = 4;
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().GetPlayerLevel(42), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(8), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_org.CountOn(ROSTER_LEVEL_ACTIVE, WithRole(1)), 5); // he counts among the five
    EXPECT_EQ(m_org.Team().CountActiveRoster(), 25);

    // Not in a replay league, and not a starter with a poor record.
    for (bool replay : {true, false}) {
        COrganization org;
        org.AddStandardPlayers();
        m_league->m_isReplayMode = replay ? 1 : 0;
        CPlayer& starter = *PlayerById(42);
        starter.m_contract.m_salary = 5000000;
        starter.m_seasonPitching.m_games = replay ? 2 : 1;
        starter.m_seasonPitching.m_era = 2.0;
        starter.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 1;
        org.Team().AutoAssignAllLevels();
        EXPECT_NE(org.Team().GetPlayerLevel(42), ROSTER_LEVEL_ACTIVE) << replay;
    }
}

TEST_F(LevelAssignment, OrganisationsWithoutPlayersOrPitchers) {
    // No listed player: nothing changes, even slots that name nobody.
    m_org.Team().SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 77);
    m_org.Team().SetPlayerSlot(0, 999);
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first), 77);

    // Batters only: they fill the active roster, the affiliates stay empty, no lines.
    for (int position = 2; position <= 9; ++position)
        for (int i = 0; i < 3; ++i)
            m_org.Add(300 + i, position);
    m_org.PutOn(ROSTER_LEVEL_A, *PlayerById(1));
    m_org.Team().AutoAssignAllLevels();
    EXPECT_EQ(m_org.Team().CountActiveRoster(), 14);
    EXPECT_EQ(m_org.Team().CountAaa() + m_org.Team().CountAa() + m_org.Team().CountA(), 0);
    EXPECT_TRUE(m_sink.Writes().empty());
}

TEST_F(LevelAssignment, StartersComeFromAnywhereWhenTheRealOnesRunOut) {
    // Two starters; the walk wraps to pitchers who have started before.
    m_org.AddStandardPlayers();
    for (int id = 35; id <= 42; ++id)
        if (id > 36) {
            PlayerById(id)->m_pitcherRole = 2;
            PlayerById(id)->m_durationAsStarter = 0;
        }
    for (int id : {47, 48, 49}) // middle relievers of 260, 250 and 200
        PlayerById(id)->m_durationAsStarter = 2;
    m_org.Team().AutoAssignAllLevels();
    for (int id : {35, 36, 47, 48, 49})
        EXPECT_EQ(m_org.Team().GetPlayerLevel(id), ROSTER_LEVEL_ACTIVE) << id;
}

TEST_F(LevelAssignment, MinorLevelsAloneKeepTheRosterAndReport) {
    m_org.AddStandardPlayers();
    m_org.Team().AutoAssignAllLevels();
    std::vector<int> active;
    for (const CPlayer* player : m_org.PlayersOn(ROSTER_LEVEL_ACTIVE))
        active.push_back(player->m_id);
    // A prospect on A grows good enough for AAA; an AAA player falls to AA's standard.
    const CPlayer* onA = m_org.PlayersOn(ROSTER_LEVEL_A).front();
    CPlayer& grown = *PlayerById(onA->m_id);
    grown.m_overallValues[0] = grown.m_overallValues[7] = 600;
    grown.m_age = 21;
    m_sink.Clear();

    m_org.Team().AutoAssignMinorLevels();
    std::vector<int> after;
    for (const CPlayer* player : m_org.PlayersOn(ROSTER_LEVEL_ACTIVE))
        after.push_back(player->m_id);
    EXPECT_EQ(after, active);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(grown.m_id), ROSTER_LEVEL_AAA);
    const std::vector<std::string> lines = NewsLines();
    const std::string expected = "1    " + grown.FullName() + " was promoted from A Tide to AAA Gulls.";
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end());
}

// Each affiliate takes a position key up to its cap, counting the players it already holds
// and those it has just taken; designated hitters are never capped.
TEST_F(LevelAssignment, AffiliatesCapEachPositionKey) {
    for (int i = 0; i < 7; ++i)
        m_org.Add(300, 2);
    for (int i = 0; i < 8; ++i)
        m_org.Add(400, 1, 1);
    for (int i = 0; i < 10; ++i)
        m_org.Add(300, 1, 2);
    for (int i = 0; i < 3; ++i)
        m_org.Add(300, 1, 3);
    for (int i = 0; i < 4; ++i)
        m_org.Add(300, 10);
    // Two young catchers come first on the first walk of each affiliate.
    for (int i = 0; i < 2; ++i)
        m_org.Add(280, 2).m_age = 22;
    m_org.Team().AutoAssignMinorLevels();

    struct Case {
        int level;
        int key;
        int count;
    };
    const Case cases[] = {
        {ROSTER_LEVEL_AAA, 2, 2},
        {ROSTER_LEVEL_AAA, POSITION_KEY_STARTER, 5},
        {ROSTER_LEVEL_AAA, POSITION_KEY_MIDDLE_RELIEVER, 6},
        {ROSTER_LEVEL_AAA, POSITION_KEY_CLOSER, 1},
        {ROSTER_LEVEL_AAA, 10, 4},
        {ROSTER_LEVEL_AA, 2, 2},
        {ROSTER_LEVEL_AA, POSITION_KEY_STARTER, 3},
        {ROSTER_LEVEL_AA, POSITION_KEY_MIDDLE_RELIEVER, 4},
        {ROSTER_LEVEL_AA, POSITION_KEY_CLOSER, 1},
        {ROSTER_LEVEL_A, 2, 5},
        {ROSTER_LEVEL_A, POSITION_KEY_CLOSER, 1},
    };
    for (const Case& c : cases) {
        const auto players = PlayersOnLevel(m_org.Team(), c.level);
        const auto count = std::count_if(players.begin(), players.end(),
                                         [&](const CPlayer* p) { return GetPlayerPositionKey(*p) == c.key; });
        EXPECT_EQ(count, c.count) << "level " << c.level << " key " << c.key;
    }
    for (const CPlayer* player : PlayersOnLevel(m_org.Team(), ROSTER_LEVEL_AAA)) {
        if (player->m_position == 2) {
            EXPECT_EQ(player->m_age, 22);
        }
    }
}

TEST(LevelQueries, LevelNames) {
    CTeam team;
    team.SetAffiliateName(ROSTER_LEVEL_AAA, "Gulls");
    team.SetAffiliateName(ROSTER_LEVEL_AA, std::string(60, 'M')); // cut to the field
    team.SetAffiliateName(ROSTER_LEVEL_A, "Tide");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_ACTIVE, team), "the active roster");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_AAA, team), "AAA Gulls");
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_AA, team), "AA " + std::string(50, 'M'));
    EXPECT_EQ(GetRosterLevelName(ROSTER_LEVEL_A, team), "A Tide");
    for (int level : {0, int{ROSTER_LEVEL_DL}, 6, -1})
        EXPECT_EQ(GetRosterLevelName(level, team), "") << level;
}

TEST(LevelQueries, OnLevelAndFullByPositionKey) {
    CTestLeague league;
    COrganization org;
    const CPlayer& catcher = org.Add(300, 2);
    org.PutOn(ROSTER_LEVEL_AA, catcher);
    EXPECT_FALSE(IsPlayerNotOnLevel(catcher.m_id, ROSTER_LEVEL_AA, org.Team()));
    for (int level :
         {int{ROSTER_LEVEL_ACTIVE}, int{ROSTER_LEVEL_AAA}, int{ROSTER_LEVEL_A}, int{ROSTER_LEVEL_DL}, 0, 6})
        EXPECT_TRUE(IsPlayerNotOnLevel(catcher.m_id, level, org.Team())) << level;

    struct Case {
        int position;
        int role;
        int limit; // 0: none
    };
    const Case cases[] = {{2, 0, 2}, {6, 0, 2}, {9, 0, 2}, {10, 0, 0}, {1, 1, 5}, {1, 2, 6}, {1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " role " << c.role);
        COrganization full;
        const CPlayer& probe = full.Add(300, c.position, c.role);
        for (int i = 0; i < std::max(c.limit, 7); ++i) {
            const bool wasFull = IsLevelFullAtPositionKey(probe, full.Team(), ROSTER_LEVEL_AAA);
            EXPECT_EQ(wasFull, c.limit != 0 && i >= c.limit) << i;
            full.PutOn(ROSTER_LEVEL_AAA, full.Add(300, c.position, c.role));
        }
        EXPECT_FALSE(IsLevelFullAtPositionKey(probe, full.Team(), ROSTER_LEVEL_AA));
        EXPECT_FALSE(IsLevelFullAtPositionKey(probe, full.Team(), ROSTER_LEVEL_A));
        EXPECT_FALSE(IsLevelFullAtPositionKey(probe, full.Team(), ROSTER_LEVEL_ACTIVE));
    }
}

// The first level in the order active, AAA, AA, A, disabled list that holds the id; ids a
// slot cannot hold are on none.
TEST(LevelQueries, PlayerLevelFollowsTheSearchOrder) {
    struct Case {
        std::vector<int> slots; // the slots holding id 7
        int id;
        int level;
    };
    const Case cases[] = {
        {{ACTIVE_ROSTER_SLOTS.first}, 7, ROSTER_LEVEL_ACTIVE},
        {{ACTIVE_ROSTER_SLOTS.end() - 1}, 7, ROSTER_LEVEL_ACTIVE},
        {{AAA_SLOTS.end() - 1, A_SLOTS.first}, 7, ROSTER_LEVEL_AAA},
        {{AA_SLOTS.first + 9, A_SLOTS.end() - 1}, 7, ROSTER_LEVEL_AA},
        {{A_SLOTS.first + 17, DISABLED_LIST_SLOTS.first}, 7, ROSTER_LEVEL_A},
        {{DISABLED_LIST_SLOTS.end() - 1}, 7, ROSTER_LEVEL_DL},
        {{ORGANIZATION_SLOTS.end() - 1, 0}, 7, 0},
        {{ACTIVE_ROSTER_SLOTS.first}, 65536 + 7, 0},
        {{ACTIVE_ROSTER_SLOTS.first}, 8, 0},
        {{}, 0, 0},
        {{}, -7, 0},
    };
    for (const Case& c : cases) {
        CTeam team;
        for (int slot : c.slots)
            team.SetPlayerSlot(slot, 7);
        EXPECT_EQ(team.GetPlayerLevel(c.id), c.level)
            << "id " << c.id << " first slot " << (c.slots.empty() ? -1 : c.slots[0]);
        for (int level = ROSTER_LEVEL_ACTIVE; level <= ROSTER_LEVEL_DL; ++level) {
            const CSlotRange range = RosterLevelSlots(level);
            const bool held = c.id == 7 && std::any_of(c.slots.begin(), c.slots.end(), [&](int slot) {
                                  return slot >= range.first && slot < range.end();
                              });
            EXPECT_EQ(IsPlayerNotOnLevel(c.id, level, team), !held) << "id " << c.id << " level " << level;
            // Id 0 is an empty slot, which every level has here.
            EXPECT_EQ(IsInSlots(team, range, c.id), held || c.id == 0) << "id " << c.id << " level " << level;
        }
        EXPECT_EQ(IsInSlots(team, CSlotRange{-5, TEAM_PLAYER_SLOTS + 9}, c.id),
                  c.id == 0 || (c.id == 7 && !c.slots.empty()));
    }
}

TEST(LevelQueries, EligibilityAtAPosition) {
    CTestLeague league;
    CTestPlayers players;
    CPlayer& shortstop = players.Add(1, "SS", 300, 6);
    CPlayer& hitter = players.Add(2, "DH", 300, 10);
    auto grades = [&](int avg, int hr, int bb) {
        hitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE] = static_cast<uint8_t>(avg);
        hitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS] = static_cast<uint8_t>(hr);
        hitter.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_WALKS] = static_cast<uint8_t>(bb);
    };
    EXPECT_TRUE(IsPlayerEligibleAtPosition(shortstop, 6, true));
    EXPECT_TRUE(IsPlayerEligibleAtPosition(shortstop, 0, true));
    EXPECT_FALSE(IsPlayerEligibleAtPosition(shortstop, 4, false));
    shortstop.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE] = 10;
    shortstop.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_HOME_RUNS] = 10;
    EXPECT_FALSE(IsPlayerEligibleAtPosition(shortstop, 10, false)); // only a designated hitter

    grades(5, 5, 5);
    EXPECT_TRUE(IsPlayerEligibleAtPosition(hitter, 10, true));
    grades(5, 5, 4);
    EXPECT_FALSE(IsPlayerEligibleAtPosition(hitter, 10, true));

    // In a replay league strict eligibility wants a regular; the designated hitter rule not.
    league->m_isReplayMode = 1;
    grades(5, 5, 5);
    EXPECT_FALSE(IsPlayerEligibleAtPosition(shortstop, 6, true));
    EXPECT_TRUE(IsPlayerEligibleAtPosition(shortstop, 6, false));
    EXPECT_TRUE(IsPlayerEligibleAtPosition(hitter, 10, true));
    shortstop.m_isGeneratedProspect = 1;
    EXPECT_TRUE(IsPlayerEligibleAtPosition(shortstop, 6, true));
}

TEST(LevelQueries, BestCandidateFallsBackToFielders) {
    CTestLeague league;
    COrganization org;
    CPlayer& utility = org.Add(300, 4); // a second baseman who can play short
    utility.m_defense[6] = 2;
    CPlayer& shortstop = org.Add(250, 6);
    CTeam& team = org.Team();
    team.m_candidates = {&utility, &shortstop};
    EXPECT_EQ(FindBestCandidateAtPosition(6, team), &shortstop);
    EXPECT_EQ(FindBestCandidateAtPosition(0, team), &utility);
    org.PutOn(ROSTER_LEVEL_ACTIVE, shortstop);
    EXPECT_EQ(FindBestCandidateAtPosition(6, team), &utility);
    EXPECT_EQ(FindBestCandidateAtPosition(10, team), nullptr);
    EXPECT_EQ(FindBestCandidateAtPosition(3, team), nullptr);
    team.m_candidates.clear();
}

// An organisation the assignment leaves as it is is not assigned again while nothing it reads
// changes; after any change the result is the one a fresh assignment gives.
struct CAssignmentResult {
    std::vector<uint16_t> slots;
    std::vector<int> salaries;
    bool operator==(const CAssignmentResult&) const = default;
};

// The slots and every listed player's salary; the kept assignments back to their default.
CAssignmentResult ResultOf(CTeam& team) {
    CAssignmentResult result;
    result.slots.assign(std::begin(team.m_playerSlots), std::end(team.m_playerSlots));
    team.BuildOrganizationListUnscouted();
    for (const CPlayer* player : team.m_players)
        result.salaries.push_back(player->m_contract.m_salary);
    assignmenttest::KeepUnchangedAssignments(true);
    return result;
}

// Assigns the team until it settles, makes the change and assigns again, keeping unchanged
// assignments or not; `skipped` gets the assignments skipped.
CAssignmentResult AssignAfterChange(CTeam& team, const std::function<void(CTeam&)>& change, bool keep,
                                    int& skipped) {
    assignmenttest::KeepUnchangedAssignments(keep);
    team.AutoAssignAllLevels();
    team.AutoAssignAllLevels(); // settled: nothing moves, the inputs are kept
    change(team);
    const int skippedBefore = assignmenttest::SkippedAssignments();
    team.AutoAssignAllLevels();
    skipped = assignmenttest::SkippedAssignments() - skippedBefore;
    return ResultOf(team);
}

TEST_F(LevelAssignment, UnchangedOrganisationsAreNotAssignedAgainUntilAnInputChanges) {
    struct Case {
        const char* name;
        std::function<void(CTeam&)> change;
        bool skips;
    };
    const Case cases[] = {
        {"nothing", [](CTeam&) {}, true},
        {"a starter released",
         [](CTeam& team) { RunInRelease(PlayerById(1), [&] { team.ReleasePlayer(1, false); }); }, false},
        {"a minor leaguer injured", [](CTeam&) { PlayerById(4)->m_healthStatus = 5; }, false},
        {"a minor leaguer rated higher",
         [](CTeam&) {
             PlayerById(8)->m_overallValues[0] = 700;
             PlayerById(8)->m_overallValues[7] = 700;
         },
         false},
        {"the best middle reliever made a starter", [](CTeam&) { PlayerById(43)->m_pitcherRole = 1; }, false},
        {"a prospect younger", [](CTeam&) { PlayerById(19)->m_age = 21; }, false},
        {"September's roster limit", [](CTeam&) { g_league->m_rosterLimit = 40; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAssignmentResult results[2];
        for (bool keep : {false, true}) {
            m_league->m_rosterLimit = 25;
            COrganization org;
            org.AddStandardPlayers();
            int skipped = -1;
            results[keep] = AssignAfterChange(org.Team(), c.change, keep, skipped);
            EXPECT_EQ(skipped, keep && c.skips ? 1 : 0);
        }
        EXPECT_TRUE(results[true] == results[false]);
    }
    m_league->m_rosterLimit = 25;
}

// An assignment that moved players or called them up is kept for the next one, which would
// leave it as it is, unless what it changed is something the next one reads: the salary of an
// expensive call-up, or a player listed twice who ends on the disabled list alone.
TEST_F(LevelAssignment, AChangingAssignmentIsKeptWhenTheNextWouldLeaveIt) {
    struct Case {
        const char* name;
        std::function<void(COrganization&)> prepare;
        bool keeps;
    };
    auto minorContract = [](int salary) {
        return [salary](COrganization&) {
            CPlayer& catcher = *PlayerById(1); // the best catcher: he plays in the big league
            catcher.m_contract.m_isBigLeague = 0;
            catcher.m_contract.m_salary = salary;
        };
    };
    const Case cases[] = {
        {"a new organisation placed", [](COrganization&) {}, true},
        {"a minor leaguer called up", minorContract(200000), true},
        {"an expensive minor leaguer called up", minorContract(3000000), false},
        {"a weak reliever on the active roster and the disabled list",
         [](COrganization& org) {
             org.PutOn(ROSTER_LEVEL_ACTIVE, *PlayerById(50));
             org.PutOn(ROSTER_LEVEL_DL, *PlayerById(50));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAssignmentResult results[2];
        for (bool keep : {false, true}) {
            COrganization org;
            org.AddStandardPlayers();
            c.prepare(org);
            assignmenttest::KeepUnchangedAssignments(keep);
            org.Team().AutoAssignAllLevels();
            org.Team().AutoAssignAllLevels();
            EXPECT_EQ(assignmenttest::SkippedAssignments(), keep && c.keeps ? 1 : 0);
            results[keep] = ResultOf(org.Team());
        }
        EXPECT_TRUE(results[true] == results[false]);
    }
}

// A call-up's new contract is more than his play state: work kept from his old contract (a
// game's salary shares) must see his mark, and a player left in the minors keeps his.
TEST_F(LevelAssignment, ACallUpMarksThePlayerItGivesABigLeagueContract) {
    COrganization org;
    org.AddStandardPlayers();
    CPlayer& catcher = *PlayerById(1); // the best catcher: he plays in the big league
    catcher.m_contract.m_isBigLeague = 0;
    catcher.m_contract.m_salary = 200000;
    const CTrustedPlayerMarks trusted;
    const PlayerMark placed = CurrentPlayerMark();
    org.Team().AutoAssignAllLevels();
    EXPECT_EQ(catcher.m_contract.m_isBigLeague, 1);
    EXPECT_FALSE(IsPlayerUnchangedBeyondPlayStateSince(1, placed));
    for (const CPlayer* player : org.Team().m_players)
        EXPECT_EQ(IsPlayerUnchangedBeyondPlayStateSince(player->m_id, placed), player->m_id != 1)
            << player->m_id;
}

// With coaches and scouts the organisation is assigned as its scouting director sees it: a new
// one is a change.
TEST(UnchangedAssignments, ANewScoutingDirectorIsAChange) {
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    ASSERT_NE(league->m_isCoachSystemOn, 0);
    CTeam other;
    other.Load(2);
    const int newScout = other.GetCoachId(COACH_JOB_SCOUTING_DIRECTOR);
    ASSERT_NE(newScout, 0);
    const auto hire = [newScout](CTeam& team) {
        team.m_coachIds[COACH_JOB_SCOUTING_DIRECTOR - 1] = newScout;
    };
    CAssignmentResult results[2];
    for (bool keep : {false, true}) {
        CTeam team;
        team.Load(1);
        int skipped = -1;
        results[keep] = AssignAfterChange(team, hire, keep, skipped);
        EXPECT_EQ(skipped, 0);
    }
    EXPECT_TRUE(results[true] == results[false]);
}

// The daily upkeep lists and rates the organisation once: the disabled list changes nothing
// the scout reads, so the level assignment that follows lists it without rating it again and
// leaves the team and every player as the three steps called one by one leave them.
int g_ratingsSeen = 0;

TEST(DailyRosterUpkeep, RatesTheOrganisationOnceAndLeavesWhatTheStepsOneByOneLeave) {
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    ASSERT_NE(league->m_isCoachSystemOn, 0);
    CTeam probe;
    probe.Load(1);
    ASSERT_EQ(probe.m_isHumanManaged, 0);
    probe.BuildActiveRosterList();
    ASSERT_FALSE(probe.m_players.empty());
    // A regular hurt for a month: the disabled list takes him and the assignment fills his place.
    CPlayer& hurt = *probe.m_players.front();
    hurt.m_healthStatus = GAME_STATUS_INJURED;
    hurt.m_injuryDays = 30;
    hurt.m_dlDaysLeft = 0;
    probe.BuildOrganizationListUnscouted();
    const std::size_t organisation = probe.m_players.size();

    std::vector<CPlayerRecord> start;
    for (const auto& player : g_allPlayers)
        start.push_back(player->Record());
    struct CResult {
        CTeamRecord team;
        std::vector<CPlayerRecord> players;
        int ratings = 0;
    };
    const auto run = [&](bool together) {
        for (std::size_t i = 0; i < start.size(); ++i)
            g_allPlayers[i]->Record() = start[i];
        scoutingtest::ForgetViews();
        SeedRandom(11); // the depth charts draw
        g_ratingsSeen = 0;
        scoutingtest::SetObserver([](const CPlayer&, const CCoach*) { ++g_ratingsSeen; });
        CTeam team;
        team.Load(1);
        {
            // Part of the day change: in its step, as the program runs it.
            CLeagueStep step("The test's day was interrupted and has been undone.");
            if (together) {
                team.RunDailyRosterUpkeep();
            } else {
                team.BuildOrganizationList();
                team.ManageDisabledList();
                team.AutoManageRoster();
            }
            EXPECT_TRUE(step.Commit());
        }
        scoutingtest::SetObserver(nullptr);
        CResult result{team.Record(), {}, g_ratingsSeen};
        for (const auto& player : g_allPlayers)
            result.players.push_back(player->Record());
        return result;
    };
    const CResult apart = run(false);
    const CResult together = run(true);

    EXPECT_EQ(together.ratings, static_cast<int>(organisation));
    EXPECT_EQ(apart.ratings, together.ratings + static_cast<int>(organisation));
    EXPECT_EQ(std::memcmp(&apart.team, &together.team, sizeof(CTeamRecord)), 0);
    CTeam after;
    after.Record() = together.team;
    EXPECT_GE(after.FindSlot(DISABLED_LIST_SLOTS, hurt.m_id), 0);
    EXPECT_EQ(after.CountActiveRoster(), g_league->m_rosterLimit);
    ASSERT_EQ(apart.players.size(), together.players.size());
    for (std::size_t i = 0; i < apart.players.size(); ++i)
        EXPECT_EQ(std::memcmp(&apart.players[i], &together.players[i], sizeof(CPlayerRecord)), 0)
            << "player " << i + 1;
}

class RosterMoves : public ::testing::Test {
protected:
    RosterMoves() {
        m_team.SetAbbreviation("ALS");
        CPlayer& player = m_players.Add(7, "Star", 400, 1, 1);
        player.m_battingHistory[0].SetTeams("PIL");
        player.m_pitchingHistory[0].SetTeams("PIL");
        player.m_contract = CContractTerms{1, 1, {}, 3, 2500000, 4};
        player.RejectedOffers() = 3;
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CTeam m_team;
};

TEST_F(RosterMoves, AllStarsJoinWithAComma) {
    ASSERT_TRUE(RunInDayChange([this] { return m_team.AddPlayerToAllStarTeam(7); }));
    EXPECT_EQ(g_allPlayers[6]->m_battingHistory[0].Teams(), "PIL,ALS");
    EXPECT_EQ(g_allPlayers[6]->m_pitchingHistory[0].Teams(), "PIL,ALS");
    EXPECT_EQ(m_team.GetPlayerLevel(7), ROSTER_LEVEL_ACTIVE);
}

TEST_F(RosterMoves, AFullAllStarOrganisationTakesNobody) {
    for (int slot = 0; slot < ORGANIZATION_SLOTS.count; ++slot)
        m_team.SetPlayerSlot(slot, 1000 + slot);
    const CPlayerRecord before = g_allPlayers[6]->Record();
    const std::string teamBefore(reinterpret_cast<const char*>(&m_team.Record()), TEAM_RECORD_SIZE);
    EXPECT_FALSE(m_team.AddPlayerToAllStarTeam(7));
    EXPECT_EQ(std::memcmp(&before, &g_allPlayers[6]->Record(), sizeof before), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m_team.Record()), TEAM_RECORD_SIZE), teamBefore);
    EXPECT_FALSE(FileExists(LeaguePath("players.dat")));
}

TEST_F(RosterMoves, ReleaseClearsEverySlotAndFreesThePlayer) {
    m_team.SetPlayerSlot(3, 7);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 5, 7);
    m_team.SetPlayerSlot(DISABLED_LIST_SLOTS.first + 2, 7);
    m_team.m_rotation[2] = 7;
    m_team.m_closers[1] = 7;
    m_team.m_spotStarter = 7;
    m_team.m_lineups[1][4] = CLineupEntry{7, 1, 0};
    m_team.m_depthCharts[3][2][3] = CDepthChartEntry{7, 15, 0};
    m_team.m_depthCharts[3][2][4] = CDepthChartEntry{8, 1, 0};

    for (bool clearContract : {false, true}) {
        RunInRelease(PlayerById(7), [&] { m_team.ReleasePlayer(7, clearContract); });
        const CPlayer& player = *g_allPlayers[6];
        EXPECT_EQ(m_team.FindSlot(CSlotRange{0, TEAM_PLAYER_SLOTS}, 7), -1);
        EXPECT_EQ(m_team.m_rotation[2], 0);
        EXPECT_EQ(m_team.m_closers[1], 0);
        EXPECT_EQ(m_team.m_spotStarter, 0);
        EXPECT_EQ(m_team.m_lineups[1][4].m_playerId, 0);
        EXPECT_EQ(m_team.m_lineups[1][4].m_position, 0);
        EXPECT_EQ(m_team.m_depthCharts[3][2][3].m_startingPct, 0);
        EXPECT_EQ(m_team.m_depthCharts[3][2][4].m_playerId, 8); // others stay
        EXPECT_EQ(player.m_isDraftEligible, 1);
        EXPECT_EQ(player.RejectedOffers(), 0);
        EXPECT_EQ(player.m_contract.m_salary, clearContract ? 0 : 2500000);
        EXPECT_EQ(player.m_contract.m_isBigLeague, clearContract ? 0 : 1);
        // Saved at once.
        const std::string stored = m_folder.ReadFile("test.lg/players.dat").substr(7 * PLAYER_RECORD_SIZE);
        EXPECT_EQ(stored, std::string(reinterpret_cast<const char*>(&player.Record()), PLAYER_RECORD_SIZE));
    }
}

TEST_F(RosterMoves, LevelsWithOrWithoutTheDisabledList) {
    for (CSlotRange range : {ACTIVE_ROSTER_SLOTS, AAA_SLOTS, AA_SLOTS, A_SLOTS, DISABLED_LIST_SLOTS})
        m_team.SetPlayerSlot(range.first + 1, 7);
    m_team.SetPlayerSlot(0, 7);
    m_team.RemovePlayerFromLevels(7, false);
    EXPECT_EQ(m_team.GetPlayerLevel(7), ROSTER_LEVEL_DL);
    EXPECT_EQ(m_team.GetPlayerSlot(0), 7);
    m_team.RemovePlayerFromLevels(7, true);
    EXPECT_EQ(m_team.GetPlayerLevel(7), 0);
    EXPECT_EQ(m_team.GetPlayerSlot(0), 7);

    // A damaged id is cleared from the slots without touching any player.
    m_team.SetPlayerSlot(4, 31000);
    m_team.SetPlayerSlot(AA_SLOTS.first, 31000);
    m_team.ReleasePlayer(31000, true);
    EXPECT_EQ(m_team.GetPlayerSlot(4), 0);
    EXPECT_EQ(m_team.GetPlayerLevel(31000), 0);
    m_team.ReleasePlayer(0, true);
    EXPECT_FALSE(FileExists(LeaguePath("players.dat")));
}

} // namespace
