// A team's player lists, counts, staff and lookups; lookups by team number; the list of
// every team.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/scouting.h"

namespace {

// Checks how a team turns the player ids in its slots into a list of player objects, and what then
// works on that list. A builder reads one slot range, looks each id up among g_allPlayers and
// replaces m_players; finding, saving and clearing game lines then act on whichever list was built
// last, so a build has to come first. Coaches are loaded from their ids in a similar way, and the
// league's team list does the loading for every team in its constructor. A static observer records
// which players were scouted, and by whom.
std::vector<int> ListedIds(const CTeam& team) {
    std::vector<int> ids;
    for (const CPlayer* player : team.m_players)
        ids.push_back(player->m_id);
    return ids;
}

// Remembers every call of the scouted-ratings computation while it lives.
struct CScoutingCalls {
    // The list of calls is static and outlives the object, so it is emptied before the observer is
    // installed.
    CScoutingCalls() {
        s_calls.clear();
        scoutingtest::SetObserver([](const CPlayer& player, const CCoach* scout) {
            // A missing scout is recorded as id 0, which lets tests tell "rated without a scout"
            // from "not rated at all".
            s_calls.push_back({player.m_id, scout != nullptr ? scout->m_id : 0});
        });
    }
    // Takes the observer out again; otherwise later tests would go on adding to the list.
    ~CScoutingCalls() { scoutingtest::SetObserver(nullptr); }

    struct Call {
        int playerId;
        int scoutId;
        // Lets EXPECT_EQ compare whole vectors of calls, order included.
        bool operator==(const Call&) const = default;
    };
    static inline std::vector<Call> s_calls;
};

TEST(TeamLists, EachBuilderListsItsRangeInSlotOrder) {
    CTestPlayers players;
    for (int id = 1; id <= 12; ++id)
        players.Add(id, "P" + std::to_string(id));
    CTeam team;
    // Organisation slots 0, 3 and 7 now hold 9, 5 and 2. These stay for the whole test and give
    // each case a non-empty list that its builder must replace.
    team.SetPlayerSlot(3, 5);
    team.SetPlayerSlot(0, 9);
    team.SetPlayerSlot(7, 2);

    struct Case {
        const char* what;
        void (CTeam::*build)();
        int (CTeam::*count)() const;
        CSlotRange range;
    };
    const Case cases[] = {
        {"active", &CTeam::BuildActiveRosterList, &CTeam::CountActiveRoster, ACTIVE_ROSTER_SLOTS},
        {"AAA", &CTeam::BuildAaaList, &CTeam::CountAaa, AAA_SLOTS},
        {"AA", &CTeam::BuildAaList, &CTeam::CountAa, AA_SLOTS},
        {"A", &CTeam::BuildAList, &CTeam::CountA, A_SLOTS},
        {"disabled list", &CTeam::BuildDisabledList, &CTeam::CountDisabledList, DISABLED_LIST_SLOTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty range lists nobody and counts 0; the list is replaced, not extended.
        team.BuildOrganizationListUnscouted();
        (team.*c.build)();
        EXPECT_TRUE(team.m_players.empty());
        EXPECT_EQ((team.*c.count)(), 0);

        // Filled out of order, with both end slots in use: reading by slot gives 9, 5, 2, while
        // the order of writing would give 5, 9, 2.
        team.SetPlayerSlot(c.range.first + 3, 5);
        team.SetPlayerSlot(c.range.first, 9);
        team.SetPlayerSlot(c.range.end() - 1, 2);
        (team.*c.build)();
        EXPECT_EQ(ListedIds(team), (std::vector<int>{9, 5, 2}));
        EXPECT_EQ((team.*c.count)(), 3);
        // The neighbouring ranges are not read.
        team.SetPlayerSlot(c.range.first - 1, 11);
        // end() is one past the last slot, so players 11 and 12 stand directly outside the range
        // on either side.
        team.SetPlayerSlot(c.range.end(), 12);
        (team.*c.build)();
        EXPECT_EQ(ListedIds(team), (std::vector<int>{9, 5, 2}));
        // Put back to empty, since these slots may lie in a range that another case expects to
        // find empty.
        team.SetPlayerSlot(c.range.first - 1, 0);
        team.SetPlayerSlot(c.range.end(), 0);
    }
    // The organisation list is still the one set up at the start, whatever the cases did to the
    // other ranges.
    team.BuildOrganizationListUnscouted();
    EXPECT_EQ(ListedIds(team), (std::vector<int>{9, 5, 2}));
}

TEST(TeamLists, IdsNamingNoPlayerAreSkipped) {
    CTestPlayers players;
    players.Add(2, "Two");
    players.Add(4, "Four"); // slots 1 and 3 stay empty player slots
    CTeam team;
    // Only 2 and 4 name a player. 1 and 3 point at empty places, and 5, 40000 and 65535 lie past
    // the end of g_allPlayers; 65535 is the largest number 16 bits can hold.
    const int ids[] = {2, 1, 3, 4, 5, 40000, 65535};
    for (int i = 0; i < 7; ++i)
        team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + i, ids[i]);
    team.BuildActiveRosterList();
    EXPECT_EQ(ListedIds(team), (std::vector<int>{2, 4}));
    // The count is of filled slots, not of players found, so it can exceed the length of the list.
    EXPECT_EQ(team.CountActiveRoster(), 7);

    EXPECT_EQ(PlayerById(0), nullptr);
    EXPECT_EQ(PlayerById(-3), nullptr);
    EXPECT_EQ(PlayerById(1), nullptr);
    EXPECT_EQ(PlayerById(5), nullptr);
    EXPECT_EQ(PlayerById(2), g_allPlayers[1].get());
    // Destroys player 4 but keeps his place in the array. m_players still holds a pointer to him,
    // so the list must be rebuilt before anyone reads it.
    g_allPlayers[3].reset();
    EXPECT_EQ(PlayerById(4), nullptr);
    team.BuildActiveRosterList();
    EXPECT_EQ(ListedIds(team), (std::vector<int>{2}));
}

TEST(TeamLists, FindPlayerSearchesOnlyTheLastList) {
    CTestPlayers players;
    players.Add(1, "Active");
    players.Add(2, "Farm");
    CTeam team;
    team.SetPlayerSlot(0, 1);
    team.SetPlayerSlot(1, 2);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 1);
    team.SetPlayerSlot(A_SLOTS.first, 2);

    team.BuildOrganizationListUnscouted();
    EXPECT_EQ(team.FindPlayer(2), g_allPlayers[1].get());
    team.BuildActiveRosterList();
    EXPECT_EQ(team.FindPlayer(1), g_allPlayers[0].get());
    // Player 2 is still in the organisation, but the list built last is the active roster.
    EXPECT_EQ(team.FindPlayer(2), nullptr);
    EXPECT_EQ(team.FindPlayer(0), nullptr);
}

// FindPlayer remembers where it found an id (ids 1, 65 and 129 share a place): whatever the
// list became since, it finds what a walk of the list finds.
TEST(TeamLists, FindPlayerFindsInTheListAsItIsNow) {
    CTestPlayers players;
    // Indexed by the id itself; entry 0 stays null.
    std::vector<CPlayer*> byId(131, nullptr);
    for (int id = 1; id <= 130; ++id)
        byId[static_cast<std::size_t>(id)] = &players.Add(id, "P" + std::to_string(id));
    auto player = [&](int id) { return byId[static_cast<std::size_t>(id)]; };
    // Ids 64 apart share a remembered place, so 2, 66 and 130 compete as 1, 65 and 129 do. The
    // lists make remembered places wrong: 65 stands at index 2, then 1, then 0 of a list with one
    // entry, where index 2 would be past the end.
    const std::vector<std::vector<int>> lists = {
        {1, 2, 65, 66}, {66, 65, 2, 1}, {65}, {}, {129, 1}, {2, 130, 65, 1}, {1, 2, 65, 66},
    };
    // One team serves all the lists, so what it remembered from one list is carried into the next.
    CTeam team;
    for (const std::vector<int>& list : lists) {
        // Fills the list directly, without a builder, so FindPlayer gets no notice that it
        // changed.
        team.m_players.clear();
        for (const int id : list)
            team.m_players.push_back(player(id));
        // The second round starts with the places as the first left them, after ids sharing a
        // place have pushed each other out.
        for (int round = 0; round < 2; ++round)
            for (const int id : {0, 1, 2, 65, 66, 129, 130}) {
                const bool listed = std::find(list.begin(), list.end(), id) != list.end();
                EXPECT_EQ(team.FindPlayer(id), listed ? player(id) : nullptr)
                    << "id " << id << " in a list of " << list.size();
            }
    }
}

// A damaged team file may list one player twice: the list holds his object twice, and he is
// found at whichever of his places the lookup remembers. Two objects of one id are a fault
// of the program's own, which a debug build stops at.
TEST(TeamLists, FindPlayerFindsAPlayerListedTwice) {
    CTestPlayers players;
    players.Add(3, "Three");
    CPlayer& twice = players.Add(5, "Five");
    CTeam team;
    team.SetPlayerSlot(ORGANIZATION_SLOTS.first, 3);
    team.SetPlayerSlot(ORGANIZATION_SLOTS.first + 1, 5);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 5);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 1, 5);
    // Here player 5 is at index 1, and the lookup remembers that. The active list built next has
    // him at 0 and 1, so the old place still fits.
    team.BuildOrganizationListUnscouted();
    EXPECT_EQ(team.FindPlayer(5), &twice); // remembered at his second place
    team.BuildActiveRosterList();
    ASSERT_EQ(team.m_players, (std::vector<CPlayer*>{&twice, &twice}));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(team.FindPlayer(5), &twice);
        EXPECT_EQ(team.FindPlayer(3), nullptr);
    }
#ifndef NDEBUG
    // A second object with the same id 5, which is different from one object listed twice.
    CPlayer copy = twice;
    team.m_players = {&copy, &twice};
    // The death test runs the call in a child process, so the abort does not end this test.
    EXPECT_DEATH(team.FindPlayer(5), "lists two players of id 5");
#endif
}

TEST(TeamLists, RemoveFromDisabledListClearsOnlyTheFirstSlotHoldingTheId) {
    CTeam team;
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first + 2, 8);
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first + 5, 8);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 8);
    team.RemoveFromDisabledList(8);
    EXPECT_EQ(team.GetPlayerSlot(DISABLED_LIST_SLOTS.first + 2), 0);
    EXPECT_EQ(team.GetPlayerSlot(DISABLED_LIST_SLOTS.first + 5), 8);
    EXPECT_EQ(team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first), 8);
    // No slot holds 9, so nothing may change: the count of 1 below is the second slot with player
    // 8.
    team.RemoveFromDisabledList(9);
    EXPECT_EQ(team.CountDisabledList(), 1);
}

TEST(TeamLookups, OrganisationAndRotationMembership) {
    CTeam team;
    team.SetPlayerSlot(249, 31);
    // An active roster slot alone does not make player 32 a member; only the organisation slots
    // count.
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 32);
    // The function asks the negative question, so false means that he does belong.
    EXPECT_FALSE(IsPlayerNotInOrganization(team, 31));
    EXPECT_TRUE(IsPlayerNotInOrganization(team, 32));

    const int16_t rotation[] = {11, 12, 13, 14, 15};
    // Copies the five 16-bit ids over the start of the rotation in one go.
    std::memcpy(team.m_rotation, rotation, sizeof rotation);
    team.m_middleRelievers[0] = 21;
    team.m_closers[0] = 22;
    team.m_spotStarter = 23;
    for (int id : rotation)
        EXPECT_FALSE(IsNotInRotation(team, id)) << id;
    // Relievers, closers and the spot starter are pitching staff but not part of the rotation.
    for (int id : {21, 22, 23})
        EXPECT_TRUE(IsNotInRotation(team, id)) << id;
}

// The first slot of the range holding the id, wherever it falls against the range's ends;
// ids no slot can hold are found nowhere, and 0 finds the first empty slot.
TEST(TeamLookups, FindSlotGivesTheFirstSlotOfTheRangeHoldingTheId) {
    for (const CSlotRange range : {ORGANIZATION_SLOTS, ACTIVE_ROSTER_SLOTS, A_SLOTS, CSlotRange{0, 17}}) {
        for (int offset : {0, 1, 15, 16, 17, 31, 32, range.count - 2, range.count - 1}) {
            // Drops offsets too large for a small range: with 17 slots, 17, 31 and 32 fall away.
            if (offset < 0 || offset >= range.count)
                continue;
            CTeam team;
            // Gives each slot its own id from 1000 up, so no slot is empty or holds 7 or 9 by
            // accident.
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
                team.SetPlayerSlot(slot, 1000 + slot);
            const int target = range.first + offset;
            team.SetPlayerSlot(target, 7);
            // A second 7 directly behind the target; the search must still answer with the first.
            if (target + 1 < range.end())
                team.SetPlayerSlot(target + 1, 7);
            // Just outside the range on both sides: never found.
            if (range.first > 0)
                team.SetPlayerSlot(range.first - 1, 9);
            if (range.end() < TEAM_PLAYER_SLOTS)
                team.SetPlayerSlot(range.end(), 9);
            EXPECT_EQ(team.FindSlot(range, 7), target) << range.first << "+" << offset;
            EXPECT_EQ(team.FindSlot(range, 9), -1);
            EXPECT_EQ(team.FindSlot(range, 0), -1);
            // In 16 bits, 65536 + 7 and -65536 + 7 both become 7, so a search that cut the id down
            // first would wrongly find the target.
            for (int id : {-1, 7 + 65536, 65536, -65536 + 7})
                EXPECT_EQ(team.FindSlot(range, id), -1) << id;
            // Makes the range's last slot its only empty one. At the largest offset this
            // overwrites the target itself, which is why it comes after the searches for 7.
            team.SetPlayerSlot(range.end() - 1, 0);
            EXPECT_EQ(team.FindSlot(range, 0), range.end() - 1);
        }
    }
    CTeam team;
    // A range reaching past the slots is cut to those that exist: here only the last three of its
    // ten.
    EXPECT_EQ(team.FindSlot(CSlotRange{TEAM_PLAYER_SLOTS - 3, 10}, 0), TEAM_PLAYER_SLOTS - 3);
    // Covers -5 to 2, of which only 0 to 2 exist, so the first empty slot is 0.
    EXPECT_EQ(team.FindSlot(CSlotRange{-5, 8}, 0), 0);
}

TEST(TeamLookups, ByTeamNumber) {
    CTempProgramFolder folder;
    CTeam team;
    team.SetName(std::string(50, 'L'));
    team.SetAbbreviation("LNG");
    team.m_isHumanManaged = 1;
    // The lookups below are given a number only, so they answer from the saved files and not from
    // this object.
    ASSERT_TRUE(team.Save(5));
    EXPECT_EQ(GetTeamName(5), std::string(50, 'L'));
    EXPECT_EQ(GetTeamAbbreviation(5), "LNG");
    EXPECT_TRUE(IsTeamHumanControlled(5));
    // Team 4 was never saved, though its place in the file lies before team 5's; it has an empty
    // name and is not human-managed.
    EXPECT_EQ(GetTeamName(4), "");
    EXPECT_FALSE(IsTeamHumanControlled(4));
    EXPECT_EQ(GetTeamName(99), "");
}

TEST(TeamStaff, CoachesLoadInJobOrderAndAreFoundByJob) {
    CTempProgramFolder folder;
    for (int id = 1; id <= 4; ++id) {
        CCoach coach;
        coach.m_id = id;
        // The type equals the id, so it differs from the job given below: coach 2 gets job 1.
        // GetCoach must therefore go by the team's own ids and not by the coach's type.
        coach.m_type = id;
        ASSERT_TRUE(coach.Save(id));
    }
    ASSERT_TRUE(WriteCoachCount(4));

    CTeam team;
    // Job n is kept at index n - 1, so this is job 1.
    team.m_coachIds[0] = 2;
    team.m_coachIds[2] = 4;
    team.m_coachIds[3] = -7;     // corrupt: loads nothing
    team.m_coachIds[4] = 100000; // beyond any coach: loads nothing
    team.m_coachIds[5] = 1;
    team.LoadCoaches();
    // The list has no gaps, so an index in it is not a job: coach 4 stands at index 1 but holds
    // job 3.
    ASSERT_EQ(team.m_coaches.GetSize(), 3);
    EXPECT_EQ(team.m_coaches.GetAt(0)->m_id, 2);
    EXPECT_EQ(team.m_coaches.GetAt(1)->m_id, 4);
    EXPECT_EQ(team.m_coaches.GetAt(2)->m_id, 1);

    EXPECT_EQ(team.GetCoach(1)->m_id, 2);
    EXPECT_EQ(team.GetCoach(3)->m_id, 4);
    EXPECT_EQ(team.GetCoach(6)->m_id, 1);
    // Job 2 is vacant, jobs 4 and 5 hold the corrupt ids, and 0, 7 and -1 are no jobs at all.
    for (int job : {0, 2, 4, 5, 7, -1})
        EXPECT_EQ(team.GetCoach(job), nullptr) << job;

    // Reloading replaces the list.
    team.m_coachIds[0] = 0;
    team.LoadCoaches();
    // Two coaches, not the earlier three plus two: the list was emptied before loading.
    EXPECT_EQ(team.m_coaches.GetSize(), 2);
    EXPECT_EQ(team.GetCoach(1), nullptr);
}

TEST(TeamStaff, OrganisationListIsScoutedByTheScoutingDirector) {
    CTempProgramFolder folder;
    CTestLeague league;
    CTestPlayers players;
    players.Add(1, "One");
    players.Add(2, "Two");
    {
        CLayingOutLeague layingOut;
        CCoach scout;
        scout.m_id = 6;
        scout.m_type = COACH_TYPE_SCOUT;
        ASSERT_TRUE(scout.Save(6));
    }

    CTeam team;
    // Player 2 stands in the lower slot, so both the list and the scouting calls must go 2, then
    // 1.
    team.SetPlayerSlot(4, 2);
    team.SetPlayerSlot(9, 1);
    // Index 2 is the scouting director's job. The test does not call LoadCoaches, so the builder
    // has to find the scout from this id by itself.
    team.m_coachIds[2] = 6;

    // With the coach system off nothing is scouted.
    CScoutingCalls calls;
    team.BuildOrganizationList();
    EXPECT_TRUE(CScoutingCalls::s_calls.empty());
    EXPECT_EQ(ListedIds(team), (std::vector<int>{2, 1}));

    league->m_isCoachSystemOn = 1;
    // Starts each step with no calls, so the comparison covers one build only.
    CScoutingCalls::s_calls.clear();
    team.BuildOrganizationList();
    EXPECT_EQ(CScoutingCalls::s_calls, (std::vector<CScoutingCalls::Call>{{2, 6}, {1, 6}}));

    // Without a scouting director the ratings are computed without a scout.
    team.m_coachIds[2] = 0;
    CScoutingCalls::s_calls.clear();
    team.BuildOrganizationList();
    EXPECT_EQ(CScoutingCalls::s_calls, (std::vector<CScoutingCalls::Call>{{2, 0}, {1, 0}}));

    // The unscouted list computes nothing.
    CScoutingCalls::s_calls.clear();
    team.BuildOrganizationListUnscouted();
    EXPECT_TRUE(CScoutingCalls::s_calls.empty());
    EXPECT_EQ(ListedIds(team), (std::vector<int>{2, 1}));
}

TEST(TeamPlayers, SavePlayersWritesEachListedRecordInPlace) {
    CTempProgramFolder folder;
    CTestPlayers players;
    for (int id = 1; id <= 4; ++id)
        players.Add(id, "Name" + std::to_string(id));
    // Room for record 0 and players 1 to 4, with one filler byte throughout, so an untouched
    // record is easy to recognise.
    const std::string original(5 * PLAYER_RECORD_SIZE, '\x5A');
    folder.WriteFile("test.lg/players.dat", original);

    CTeam team;
    // Player 3 is listed before player 1: the place in the file has to follow the id and not the
    // order of the list.
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 3);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 1, 1);
    team.BuildActiveRosterList();
    ASSERT_TRUE(team.SavePlayers());

    const std::string after = folder.ReadFile("test.lg/players.dat");
    // Saving overwrites records where they stand and must neither shorten nor extend the file.
    ASSERT_EQ(after.size(), original.size());
    const auto record = [&](int slot) { return after.substr(slot * PLAYER_RECORD_SIZE, PLAYER_RECORD_SIZE); };
    const auto bytesOf = [](const CPlayer& p) {
        return std::string(reinterpret_cast<const char*>(&p.Record()), PLAYER_RECORD_SIZE);
    };
    EXPECT_EQ(record(0), original.substr(0, PLAYER_RECORD_SIZE)); // the count slot
    EXPECT_EQ(record(1), bytesOf(*g_allPlayers[0]));
    EXPECT_EQ(record(2), original.substr(0, PLAYER_RECORD_SIZE));
    // Player 3 goes to record 3 but is found at index 2 of g_allPlayers.
    EXPECT_EQ(record(3), bytesOf(*g_allPlayers[2]));
    EXPECT_EQ(record(4), original.substr(0, PLAYER_RECORD_SIZE));
}

TEST(TeamPlayers, SavePlayersOfAnEmptyListTouchesNothing) {
    CTempProgramFolder folder;
    CRecordingLeagueUi messages;
    CTeam team;
    {
        CWriteFailure failure; // any write would fail
        EXPECT_TRUE(team.SavePlayers());
    }
    // With nobody to save the file is not even created, and the call still counts as a success.
    EXPECT_FALSE(FileExists(LeaguePath("players.dat")));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(TeamPlayers, AFailedPlayerSaveIsReportedOnce) {
    CTempProgramFolder folder;
    CTestPlayers players;
    CRecordingLeagueUi messages;
    CTeam team;
    for (int id = 1; id <= 3; ++id) {
        players.Add(id, "P");
        team.SetPlayerSlot(id, id);
    }
    team.BuildOrganizationListUnscouted();
    {
        CWriteFailure failure;
        EXPECT_FALSE(team.SavePlayers());
    }
    // Three players are listed, yet there is one message for the file and not one for each player.
    EXPECT_EQ(messages.Messages(), (std::vector<std::string>{FailedSaveMessage(LeaguePath("players.dat"))}));
}

TEST(TeamPlayers, ClearPlayersGameLinesClearsOnlyTheListedPlayers) {
    CTestPlayers players;
    for (int id : {1, 2}) {
        CPlayer& player = players.Add(id, "P");
        player.m_gameBatting.m_hits = 3;
        player.m_gamePitching.m_strikeouts = 9;
        player.m_gamePitches = 87;
        // Season totals must outlast the clearing, which is for the lines of a single game.
        player.m_seasonBatting.m_hits = 50;
    }
    CTeam team;
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 2);
    // Lists player 2 alone, so player 1 shows whether anyone outside the list was cleared.
    team.BuildActiveRosterList();
    team.ClearPlayersGameLines();
    const CPlayer& cleared = *g_allPlayers[1];
    EXPECT_EQ(cleared.m_gameBatting.m_hits, 0);
    EXPECT_EQ(cleared.m_gamePitching.m_strikeouts, 0);
    EXPECT_EQ(cleared.m_gamePitches, 0);
    EXPECT_EQ(cleared.m_seasonBatting.m_hits, 50);
    EXPECT_EQ(g_allPlayers[0]->m_gameBatting.m_hits, 3);
}

TEST(LeagueTeamList, LoadsEveryTeamWithItsOrganisation) {
    CTempProgramFolder folder;
    // The league counts three teams, but four are saved below; the list must stop at the league's
    // count.
    CTestLeague league(3);
    CTestPlayers players;
    for (int number = 1; number <= 4; ++number) {
        // One player per team, rated 251 to 254, all at position 2.
        players.Add(number, "P", 250 + number, 2);
        CLayingOutLeague layingOut;
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.SetPlayerSlot(0, number);
        ASSERT_TRUE(team.Save(number));
    }
    // A value no average of these ratings can give, so finding it later would mean nothing was
    // computed.
    league->m_averageRatingByPosition[2] = -1;

    CScoutingCalls calls;
    // The constructor does all the work, loading the teams and building their lists, so the
    // observer above has to be in place already.
    CLeagueTeamList list;
    EXPECT_EQ(list.m_currentTeam, nullptr);
    EXPECT_EQ(list.m_partnerTeam, nullptr);
    ASSERT_EQ(list.m_teams.size(), 3u);
    for (int number = 1; number <= 3; ++number) {
        const CTeam& team = *list.m_teams[static_cast<std::size_t>(number) - 1];
        EXPECT_EQ(team.m_number, number);
        EXPECT_EQ(ListedIds(team), std::vector<int>{number});
    }
    // The averages were computed first, over the three teams' catchers.
    EXPECT_EQ(league->m_averageRatingByPosition[2], 252);
    // With the coach system off nothing was scouted.
    EXPECT_TRUE(CScoutingCalls::s_calls.empty());
}

} // namespace
