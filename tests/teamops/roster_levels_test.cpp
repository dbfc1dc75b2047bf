// Roster levels, level thresholds, position keys and signing a player.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "teamops/CandidateList.h"
#include "teamops/RosterLevels.h"

#include "InStep.h"

namespace {

// Tests where a player stands in an organisation and how signing puts him there. The first tests
// fill slots by hand and compare the level lookup, the walk over the listed players, the candidate
// sort, the thresholds and the position keys with known answers. The Signing fixture then drives
// AddPlayerToOrganization through a step and checks the slots, the history and the saved record.
// An id can stand in several slot ranges at once, so the order in which they are searched decides
// the level: active roster, AAA, AA, A, disabled list.
TEST(RosterLevels, LevelOfTheFirstListHoldingTheId) {
    CTeam team;
    team.SetPlayerSlot(0, 5);
    EXPECT_EQ(team.GetPlayerLevel(5), 0); // organisation only
    EXPECT_EQ(team.GetPlayerLevel(0), 0); // empty slots are no player

    struct Case {
        CSlotRange range;
        int level;
    };
    for (const Case& c : {Case{DISABLED_LIST_SLOTS, ROSTER_LEVEL_DL}, Case{A_SLOTS, ROSTER_LEVEL_A},
                          Case{AA_SLOTS, ROSTER_LEVEL_AA}, Case{AAA_SLOTS, ROSTER_LEVEL_AAA},
                          Case{ACTIVE_ROSTER_SLOTS, ROSTER_LEVEL_ACTIVE}}) {
        // Added from the last searched level to the first: each new one wins.
        team.SetPlayerSlot(c.range.end() - 1, 5);
        EXPECT_EQ(team.GetPlayerLevel(5), c.level);
    }
}

TEST(RosterLevels, ListedLevelsInOneWalkAreTheSearchedLevels) {
    CTestPlayers players;
    CTeam team;
    CTeam other;
    // Ids 1..7: active; AAA and A at once (a damaged team: AAA is searched first); AA; A and
    // the disabled list; the disabled list only; the organisation only; listed but on no slot.
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 3, 1);
    team.SetPlayerSlot(A_SLOTS.first, 2);
    team.SetPlayerSlot(AAA_SLOTS.end() - 1, 2);
    team.SetPlayerSlot(AA_SLOTS.first + 7, 3);
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first, 4);
    team.SetPlayerSlot(A_SLOTS.first + 1, 4);
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.end() - 1, 5);
    team.SetPlayerSlot(ORGANIZATION_SLOTS.first, 6);
    // The other team holds 1 in A and nobody else: the first team's levels must not carry over.
    other.SetPlayerSlot(A_SLOTS.first + 4, 1);
    // The order is mixed and player 1 is listed twice, so a level must go to the place in the list
    // and not to the first match. Player 7 has no slot in either team and gets 0.
    for (int id : {3, 1, 2, 4, 5, 6, 7, 1})
        team.m_players.push_back(&players.Add(id));
    // Both teams list the same players but have different slots, so player 1 is active for one and
    // in A for the other.
    other.m_players = team.m_players;

    for (CTeam* listed : {&team, &other}) {
        std::vector<uint8_t> levels;
        GetListedPlayerLevels(*listed, levels);
        ASSERT_EQ(levels.size(), listed->m_players.size());
        for (std::size_t i = 0; i < levels.size(); ++i)
            EXPECT_EQ(levels[i], listed->GetPlayerLevel(listed->m_players[i]->m_id))
                << "player " << listed->m_players[i]->m_id;
    }
    std::vector<uint8_t> levels;
    GetListedPlayerLevels(team, levels);
    // Spelled out in listing order as well, so the result does not rest on GetPlayerLevel alone.
    // Player 2 counts as AAA and player 4 as A, although each stands on a second list.
    EXPECT_EQ(levels, (std::vector<uint8_t>{ROSTER_LEVEL_AA, ROSTER_LEVEL_ACTIVE, ROSTER_LEVEL_AAA, ROSTER_LEVEL_A,
                                            ROSTER_LEVEL_DL, 0, 0, ROSTER_LEVEL_ACTIVE}));
}

TEST(RosterLevels, CandidatesSortAsTheirPredicateSorts) {
    CTestPlayers players;
    CTeam team;
    // Ties, a stored -1 (65,535 unsigned) and an entry that differs from the others, in an
    // order no sort leaves alone.
    const int16_t values[] = {300, -1, 250, 300, 0, 410, 250, 300, 120, 410, 5};
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i) {
        CPlayer& player = players.Add(i + 1);
        // Each entry sees the same eleven values turned by one place: player i gets values[i] in
        // entry 0 and values[i + 1] in entry 1. A sort that read the wrong entry would give
        // another order. Entry 11 comes round to the order of entry 0.
        for (int entry = 0; entry < 12; ++entry)
            player.m_overallValues[entry] = static_cast<int16_t>(values[(i + entry) % std::size(values)]);
        // Ages run 20, 22, 24, 21, 23 and then repeat, so the age sort has ties to settle as well.
        player.m_age = static_cast<int16_t>(20 + (i * 7) % 5);
        team.m_players.push_back(&player);
    }
    const CPlayerPredicate predicates[] = {
        ComparePlayersOverallValue,  ComparePlayersOverallValue1, ComparePlayersOverallValue2,
        ComparePlayersOffenceValue1, ComparePlayersOffenceValue2, ComparePlayersSpeedValue,
        ComparePlayersPotentialValue, ComparePlayersValuePlusPotential, ComparePlayersOverallGrade,
        ComparePlayersOverallGrade1, ComparePlayersOverallGrade2,
        ComparePlayersAge, // no value entry: sorted by the predicate itself
    };
    for (std::size_t p = 0; p < std::size(predicates); ++p) {
        std::vector<CPlayer*> expected = team.m_players;
        // The direction is a global, so it must be set before the reference sort.
        g_sortDescending = 1;
        ShellSortObjects(expected, predicates[p]);
        team.m_candidates = team.m_players;
        // Turned the other way on purpose: SortCandidates has to set the direction itself, and the
        // check below shows that it leaves it at 1.
        g_sortDescending = 0;
        SortCandidates(team, predicates[p]);
        // The lists hold pointers, so players with equal values must also come out in the same
        // order as from ShellSortObjects.
        EXPECT_EQ(team.m_candidates, expected) << "predicate " << p;
        EXPECT_EQ(g_sortDescending, 1);
    }
}

TEST(RosterLevels, ThresholdsAreStrict) {
    struct Case {
        int role; // 0 batter
        int value;
        int level;
        bool good;
    };
    // Each threshold appears as a pair on either side of it: 270 is not enough for a batter at
    // AAA, 271 is. The active roster and A take even a value of 0. The disabled list and the
    // numbers 0 and 6 take nobody, whatever his value.
    const Case cases[] = {
        {0, 270, ROSTER_LEVEL_AAA, false},
        {0, 271, ROSTER_LEVEL_AAA, true},
        {1, 290, ROSTER_LEVEL_AAA, false},
        {1, 291, ROSTER_LEVEL_AAA, true},
        {2, 174, ROSTER_LEVEL_AAA, false},
        {2, 175, ROSTER_LEVEL_AAA, true},
        {3, 217, ROSTER_LEVEL_AAA, false},
        {3, 218, ROSTER_LEVEL_AAA, true}, // above 217.5
        {0, 240, ROSTER_LEVEL_AA, false},
        {0, 241, ROSTER_LEVEL_AA, true},
        {1, 255, ROSTER_LEVEL_AA, false},
        {1, 256, ROSTER_LEVEL_AA, true},
        {2, 153, ROSTER_LEVEL_AA, false},
        {2, 154, ROSTER_LEVEL_AA, true},
        {3, 191, ROSTER_LEVEL_AA, false},
        {3, 192, ROSTER_LEVEL_AA, true},
        {0, 0, ROSTER_LEVEL_ACTIVE, true},
        {1, 0, ROSTER_LEVEL_A, true},
        {0, 999, ROSTER_LEVEL_DL, false},
        {0, 999, 0, false},
        {0, 999, 6, false},
        // The overall value is unsigned: a stored -1 is 65,535.
        {0, -1, ROSTER_LEVEL_AAA, true},
    };
    CTestPlayers players;
    for (const Case& c : cases) {
        // The position is 4 in every case, so beside the value and the level just the role
        // changes.
        CPlayer& player = players.Add(1, "P", c.value, 4, c.role);
        EXPECT_EQ(IsPlayerGoodEnoughForLevel(c.level, player), c.good)
            << "role " << c.role << " value " << c.value << " level " << c.level;
    }
}

TEST(RosterLevels, PositionKeys) {
    CTestPlayers players;
    // For a fielder the key is his position, including 10. Position 1 is split by role, so the
    // three pitchers below get three different keys.
    EXPECT_EQ(GetPlayerPositionKey(players.Add(1, "", 0, 6)), 6);
    EXPECT_EQ(GetPlayerPositionKey(players.Add(1, "", 0, 10)), 10);
    EXPECT_EQ(GetPlayerPositionKey(players.Add(1, "", 0, 1, 1)), POSITION_KEY_STARTER);
    EXPECT_EQ(GetPlayerPositionKey(players.Add(1, "", 0, 1, 2)), POSITION_KEY_MIDDLE_RELIEVER);
    EXPECT_EQ(GetPlayerPositionKey(players.Add(1, "", 0, 1, 3)), POSITION_KEY_CLOSER);
}

// Sets up player 7 as a free agent with one finished season. History row 0 belongs to 2003. Row 1
// has no year yet and is the row to which a signing adds the club. The pool years and the draft
// flag start out set, so a test can see them cleared.
class Signing : public ::testing::Test {
protected:
    Signing() {
        m_team.SetAbbreviation("SPR");
        CPlayer& pitcher = m_players.Add(7, "Signee", 300, 1, 1);
        pitcher.m_battingHistory[0].m_year = 2003;
        pitcher.m_battingHistory[0].SetTeams("OLD");
        pitcher.m_battingHistory[1].SetTeams("FA");
        pitcher.m_pitchingHistory[0].m_year = 2003;
        pitcher.m_draftPoolYears = 2;
        pitcher.m_isDraftEligible = 1;
    }

    // Index 6 is the slot of id 7, as the list runs from id 1.
    CPlayer& Player() { return *g_allPlayers[6]; }
    // The signing in the step the free agent pool screen opens for it.
    bool Sign(int id) {
        return RunInStep(FREE_AGENT_SIGNING_UNDONE,
                         [this, id] { return m_team.AddPlayerToOrganization(id); });
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CTeam m_team;
};

TEST_F(Signing, SignedPlayerJoinsOrganisationAndActiveRoster) {
    // The first slot of both ranges is taken, so the new man has to go into the second slot of
    // each.
    m_team.SetPlayerSlot(0, 3);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 3);
    ASSERT_TRUE(Sign(7));

    EXPECT_EQ(m_team.GetPlayerSlot(1), 7);
    EXPECT_EQ(m_team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 1), 7);
    EXPECT_EQ(m_team.GetPlayerLevel(7), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(Player().m_battingHistory[1].Teams(), "FA SPR");
    EXPECT_EQ(Player().m_battingHistory[0].Teams(), "OLD");
    // The abbreviation is added with a space before it even when the row is empty, hence the
    // leading space. The pitching row was left blank by the fixture, while the batting row held
    // "FA".
    EXPECT_EQ(Player().m_pitchingHistory[1].Teams(), " SPR");
    EXPECT_EQ(Player().m_draftPoolYears, 0);
    EXPECT_EQ(Player().m_isDraftEligible, 0);

    // The player was saved at his slot.
    ASSERT_EQ(m_folder.ReadFile("test.lg/players.dat").size(), 8 * PLAYER_RECORD_SIZE);
    const std::string record = m_folder.ReadFile("test.lg/players.dat").substr(7 * PLAYER_RECORD_SIZE);
    EXPECT_EQ(record, std::string(reinterpret_cast<const char*>(&Player().Record()), PLAYER_RECORD_SIZE));
}

TEST_F(Signing, LevelFollowsTheDraftPeriodAndTheRosterLimit) {
    struct Case {
        const char* what;
        bool draft;
        int activePlayers;        // filled from the first active slot
        CSlotRange fullRanges[2]; // ranges filled completely
        int expectedLevel;
    };
    // An empty range: its end is 0, so the filling loop below passes over it.
    const CSlotRange none{0, 0};
    // In the draft period a signing goes to the lowest level with room, A then AA then AAA, even
    // if the active roster has places. Otherwise it goes to the active roster below 25 men, and
    // after that downwards from AAA.
    const Case cases[] = {
        {"draft period, room on the roster", true, 3, {none, none}, ROSTER_LEVEL_A},
        {"draft period, A full", true, 3, {A_SLOTS, none}, ROSTER_LEVEL_AA},
        {"draft period, A and AA full", true, 3, {A_SLOTS, AA_SLOTS}, ROSTER_LEVEL_AAA},
        {"roster at the limit", false, 25, {none, none}, ROSTER_LEVEL_AAA},
        {"roster and AAA full", false, 25, {AAA_SLOTS, none}, ROSTER_LEVEL_AA},
        {"roster, AAA and AA full", false, 25, {AAA_SLOTS, AA_SLOTS}, ROSTER_LEVEL_A},
        {"one place left", false, 24, {none, none}, ROSTER_LEVEL_ACTIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new team for each case, while player 7 and the league are shared, so the draft flag is
        // set again each time.
        CTeam team;
        m_league->m_isAmateurDraftPending = c.draft ? 1 : 0;
        // The filler ids start at 1000 and 2000, far from 7, so the level lookup cannot mistake
        // one of them for the signed player.
        for (int i = 0; i < c.activePlayers; ++i)
            team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + i, 1000 + i);
        for (CSlotRange range : c.fullRanges)
            for (int slot = range.first; slot < range.end(); ++slot)
                team.SetPlayerSlot(slot, 2000 + slot);
        ASSERT_TRUE(
            RunInStep(FREE_AGENT_SIGNING_UNDONE, [&team] { return team.AddPlayerToOrganization(7); }));
        EXPECT_EQ(team.GetPlayerLevel(7), c.expectedLevel);
        if (c.expectedLevel == ROSTER_LEVEL_ACTIVE) {
            // With 24 men in slots 0 to 23, the last place is slot 24.
            EXPECT_EQ(team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 24), 7);
        }
    }
}

TEST_F(Signing, TheRosterCountDecidesWhetherThereIsRoom) {
    // 25 on the roster, one of them beyond the first 25 slots: slot 3 stays free.
    for (int i = 0; i < 25; ++i)
        m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + i, 1000 + i);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 3, 0);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 30, 1200);
    ASSERT_TRUE(Sign(7));
    // The count over the whole range is 25, so the roster is full even with a hole among the first
    // slots. A check for a free slot would have put him into slot 3.
    EXPECT_EQ(m_team.GetPlayerLevel(7), ROSTER_LEVEL_AAA);
    EXPECT_EQ(m_team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 3), 0);
}

TEST_F(Signing, ASecondSigningRepeatsTheAbbreviationWithinFifteenCharacters) {
    ASSERT_TRUE(Sign(7));
    ASSERT_TRUE(Sign(7));
    EXPECT_EQ(Player().m_battingHistory[1].Teams(), "FA SPR SPR");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Sign(7));
    // Five signings in all would need 2 + 5 x 4 = 22 characters, so the text is cut at 15: "FA"
    // and three clubs take 14, and the next one leaves its space. The pitching row starts blank
    // and has room for two letters more.
    EXPECT_EQ(Player().m_battingHistory[1].Teams(), "FA SPR SPR SPR ");
    EXPECT_EQ(Player().m_pitchingHistory[1].Teams(), " SPR SPR SPR SP");
    // He stands once in the organisation and once on a level.
    EXPECT_EQ(m_team.CountFilledSlots(ORGANIZATION_SLOTS), 1);
    EXPECT_EQ(m_team.CountActiveRoster(), 1);
}

TEST_F(Signing, AFullOrganisationOrAnUnknownPlayerChangesNothing) {
    // Every organisation slot is taken by some other id, so there is no place for player 7.
    for (int slot = 0; slot < ORGANIZATION_SLOTS.count; ++slot)
        m_team.SetPlayerSlot(slot, 3000 + slot);
    const CPlayerRecord before = Player().Record();
    const std::string teamBefore(reinterpret_cast<const char*>(&m_team.Record()), TEAM_RECORD_SIZE);
    // Called without a step, because a refusal must come before anything is changed or saved. The
    // records of the player and the team are compared byte by byte for that reason.
    EXPECT_FALSE(m_team.AddPlayerToOrganization(7));
    EXPECT_EQ(std::memcmp(&before, &Player().Record(), sizeof before), 0);
    // None of these ids names a player: 8 is one past the last in the list, and 40000 does not
    // even fit the 16 bits of a player's id.
    for (int id : {0, -7, 8, 40000})
        EXPECT_FALSE(m_team.AddPlayerToOrganization(id)) << id;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m_team.Record()), TEAM_RECORD_SIZE), teamBefore);
    EXPECT_FALSE(FileExists(LeaguePath("players.dat")));
}

} // namespace
