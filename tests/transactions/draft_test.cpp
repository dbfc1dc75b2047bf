// The draft: the step from pick to pick and the end of the draft, the pool and the
// computer's choice, the recording of a pick and the computer's loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Coach.h"
#include "league/CommandWord.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/OffseasonFixture.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "teamops/RosterLevels.h"
#include "teamops/scouting.h"
#include "transactions/Draft.h"

#include "InStep.h"

namespace {
// Teams saved for each test and therefore also the number of draft slots. Several tables below are
// worked out by hand from it, such as the 5 picks left at the start of two rounds (2 x 3 - 1), so
// they must be worked out again if it changes.
constexpr int TEAMS = 3;
// As a round count this stands for 3 x 2147483647 picks, more than 32 bits can hold, so such a
// draft shows whether the pick arithmetic uses 64 bits.
constexpr int INT32_LIMIT = std::numeric_limits<int32_t>::max();

// Three saved teams (team 1 without, teams 2 and 3 with the designated hitter) and players
// added by hand; the draft pool is set by the tests that need exact values.
class DraftTest : public ::testing::Test {
protected:
    // The teams are saved under the numbers 1 to 3, since the helpers below load a team by its
    // number. A save made outside a CLeagueStep has a CLayingOutLeague alive in the same scope;
    // keep that pairing when adding saves.
    DraftTest() {
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team" + std::to_string(number));
            team.SetAbbreviation("T" + std::to_string(number));
            team.m_usesDesignatedHitter = number == 1 ? 0 : 1;
            CLayingOutLeague layingOut;
            EXPECT_TRUE(team.Save(number));
        }
        // Drops whatever the set-up has told the user interface, so a test can compare the
        // complete list of messages with its own expectation.
        m_ui.ClearEvents();
    }
    // The draft pool and the random script are global and outlive the fixture. The pool holds
    // plain pointers to players, so it is emptied in this body, which runs before the members are
    // destroyed; otherwise a later test could meet stale entries.
    ~DraftTest() override {
        g_draftPool.clear();
        randomtest::Reset();
    }

    // A draftable player: never played, unattached, a regular unless told otherwise; the
    // value is both his grade value and his overall value.
    CPlayer& AddProspect(int id, int value, int position, int role = 0, bool regular = true) {
        // The name follows from the id: prospect 1 is First Last1, which is the text the log and
        // message checks expect. Tests that loop over cases add the same id again and count on the
        // new values replacing the old ones.
        CPlayer& player = m_players.Add(id, "Last" + std::to_string(id), value, position, role);
        player.SetFirstName("First");
        player.m_overallValues[7] = static_cast<int16_t>(value);
        player.m_overallValues[8] = static_cast<int16_t>(value);
        player.m_age = 20;
        player.m_isDraftEligible = 1;
        // With the flag cleared he is the non-regular whom PickBestAtPosition passes over in round
        // 17 and accepts in round 18.
        player.m_isGeneratedProspect = regular ? 1 : 0;
        return player;
    }

    // An organisation player of the team (saved with it).
    CPlayer& AddToTeam(int number, int id, int position, int role = 0, int age = 25) {
        CPlayer& player = m_players.Add(id, "Org" + std::to_string(id), 300, position, role);
        player.m_age = static_cast<int16_t>(age);
        // An experience above 0 means he is no amateur, so a man placed in an organisation does
        // not become draftable in an amateur draft.
        player.m_experience = 3;
        CTeam team;
        team.Load(number);
        // Takes the first organisation slot holding 0, the mark of an empty one, so repeated calls
        // fill one slot after the other. The team is loaded and saved within the call, and a CTeam
        // that a test loaded earlier does not see the addition.
        team.SetPlayerSlot(team.FindSlot(ORGANIZATION_SLOTS, 0), id);
        CLayingOutLeague layingOut;
        EXPECT_TRUE(team.Save(number));
        return player;
    }

    // Slot n belongs to team n, and team 1 is on the clock for the first pick of round 1. Tests
    // that need another moment of the draft change m_round, m_slot or m_isReversed on the returned
    // copy. The amateur flag here is separate from the league's pending flags, which a test sets
    // itself.
    static CDraftState NewDraft(int rounds, bool serpentine = false, bool amateur = true) {
        CDraftState state;
        for (int slot = 1; slot <= TEAMS; ++slot)
            state.SetTeamAtSlot(slot, slot);
        state.m_round = 1;
        state.m_slot = 1;
        state.m_roundCount = rounds;
        state.m_isSerpentine = serpentine ? 1 : 0;
        state.m_isAmateurDraft = amateur ? 1 : 0;
        state.m_isCareerDraft = 1;
        return state;
    }

    // The team on the clock loaded and the pool set by hand, as RebuildDraftPool would
    // leave them but with the values the test gave.
    void PreparePick(CDraftState& state, CTeam& team, const std::vector<int>& poolIds) {
        // Loads the record as it is saved at this moment, so men meant to be in the organisation
        // must be added before the call, as the 18 or 19 starters of ComputerPicksByDraftKind are.
        team.Load(TeamOnTheClock(state));
        g_draftPool.clear();
        for (int id : poolIds)
            g_draftPool.push_back(PlayerById(id));
    }

    // Reads the organisation back from the saved record instead of from the CTeam the pick worked
    // on, so a pick that changed nothing but memory would not be found.
    static std::vector<int> Organisation(int number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        std::vector<int> ids;
        for (const CPlayer* player : team.m_players)
            ids.push_back(player->m_id);
        return ids;
    }

    std::vector<std::string> DraftLog() const { return m_logs.Lines("draftlog.txt"); }

    // Members are built from top to bottom and destroyed in reverse, so the temporary folder
    // exists before the league is made and goes after the league, the players and the recorders.
    // Keep it first.
    CTempProgramFolder m_folder;
    CTestLeague m_league{TEAMS};
    CTestPlayers m_players;
    CRecordingLogSink m_logs;
    CRecordingLeagueUi m_ui;
};
} // namespace

// Steps through whole drafts and compares the slot and the picks left before each step. Two rounds
// of three teams make six picks; the count leaves out the one on the clock, so it starts at 6 - 1
// = 5, and it stays at 1 on the last pick instead of falling to 0. A blank line and a header open
// each round after the first.
TEST_F(DraftTest, PicksVisitTheSlotsInOrderAndEndAfterTheLastRound) {
    struct Case {
        bool serpentine;
        int rounds;
        std::vector<int> slots;
        std::vector<int64_t> picksLeft;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false, 2, {1, 2, 3, 1, 2, 3}, {5, 4, 3, 2, 1, 1}, {"", "6 Round 2 :"}},
        // The last team of a round picks first in the next; the count still falls by one.
        {true,
         3,
         {1, 2, 3, 3, 2, 1, 1, 2, 3},
         {8, 7, 6, 5, 4, 3, 2, 1, 1},
         {"", "6 Round 2 :", "", "6 Round 3 :"}},
    };
    // One draftable player is needed, or the first step would find the pool exhausted and end the
    // draft. Stepping does not take him, so he serves both cases.
    AddProspect(1, 300, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serpentine);
        m_logs.Clear();
        CDraftState state = NewDraft(c.rounds, c.serpentine);
        EXPECT_EQ(state.CountPicksLeft(), c.picksLeft.front());
        std::vector<int> slots;
        std::vector<int64_t> picksLeft;
        // The bound of 20 ends the loop should the draft fail to finish; the longer case has nine
        // picks.
        while (state.m_isFinished == 0 && slots.size() < 20) {
            slots.push_back(state.m_slot);
            picksLeft.push_back(state.CountPicksLeft());
            AdvancePickInStep(state);
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(picksLeft, c.picksLeft);
        EXPECT_EQ(state.m_isStarted, 1);
        EXPECT_EQ(DraftLog(), c.log);
    }
}

// Starts from positions a sound draft does not reach and makes one step. Slot 50 counting up is
// past slot 3 and slot -3 counting down is below slot 1; both count as the end of round 1 and lead
// to slot 1 of round 2.
TEST_F(DraftTest, DamagedSlotsAndRoundCountsEndTheirRoundOrTheDraft) {
    struct Case {
        int slot;
        uint8_t reversed;
        int rounds;
        int roundAfter;
        bool finished;
    };
    const Case cases[] = {
        {50, 0, 5, 2, false}, // past the teams: the next round starts
        {-3, 1, 5, 2, false}, // below slot 1, counting down
        {0, 0, 5, 1, false},  // slot 0 moves on to slot 1 of the same round
        {1, 0, 0, 1, true},   // no rounds: over at the first pick
        {1, 0, -7, 1, true},  //
        {3, 0, INT32_LIMIT, 2, false},
    };
    AddProspect(1, 300, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.rounds));
        CDraftState state = NewDraft(c.rounds);
        state.m_slot = c.slot;
        state.m_isReversed = c.reversed;
        AdvancePickInStep(state);
        // A draft that ends keeps its round number, so the two cases without rounds still show
        // round 1.
        EXPECT_EQ(state.m_round, c.roundAfter);
        EXPECT_EQ(state.m_isFinished, c.finished ? 1 : 0);
        if (!c.finished) {
            EXPECT_EQ(state.m_slot, 1);
            // The draft is not serpentine, so a new round runs upwards even where the state came
            // in reversed, as in the case with slot -3.
            EXPECT_EQ(state.m_isReversed, 0);
        }
    }
    // The last round number a file can hold ends the draft instead of wrapping.
    CDraftState state = NewDraft(INT32_LIMIT);
    // Slot 3 is the last of the round, so the next pick would need round 2147483648, one more than
    // an int holds. The end must therefore be found before the round is counted up.
    state.m_round = INT32_LIMIT;
    state.m_slot = TEAMS;
    AdvancePickInStep(state);
    EXPECT_EQ(state.m_isFinished, 1);
}

// Draftable here means an eligible flag, no experience while the draft is for amateurs, and a
// record that is not an empty slot. Once player 1 is taken, the experienced player 2 and the empty
// slot 3 leave nobody, and the step ends the draft in round 1 of 5.
TEST_F(DraftTest, TheLastDraftablePlayerTakenMidRoundEndsTheDraft) {
    CPlayer& last = AddProspect(1, 300, 2);
    AddProspect(2, 300, 3).m_experience = 2; // played: not an amateur
    m_players.Add(3).m_isEmptySlot = 1;
    CDraftState state = NewDraft(5);
    EXPECT_FALSE(IsDraftPoolExhausted());
    // A recorded pick clears this flag too, so the line stands for a pick without writing a log or
    // a team.
    last.m_isDraftEligible = 0;
    EXPECT_TRUE(IsDraftPoolExhausted());
    AdvancePickInStep(state);
    EXPECT_EQ(state.m_isFinished, 1);
    EXPECT_EQ(state.m_round, 1);
    // In the initial draft a player with experience is draftable.
    m_league->m_isInitialDraftPending = 1;
    // Player 2 is the one who counts now: his eligible flag was set all along, and his experience
    // of 2 shut him out until the initial draft was pending.
    EXPECT_FALSE(IsDraftPoolExhausted());
}

TEST_F(DraftTest, ProgressStaysWithinTheScaleForAnyRoundCount) {
    CDraftState state = NewDraft(INT32_LIMIT);
    // 3 x 2147483647 - 1 = 6442450940, with the pick on the clock left out.
    const int64_t total = state.CountPicksLeft();
    EXPECT_EQ(total, int64_t{TEAMS} * INT32_LIMIT - 1);
    struct Case {
        int64_t done;
        int64_t total;
        int percent;
    };
    // 3 of 5 gives 60. An amount above the total is held at 100 and a negative one at 0, and a
    // total of 0 gives 100 instead of dividing by zero. Three picks out of 6442450940 are far
    // below one percent and show 0.
    const Case cases[] = {{0, 5, 0}, {3, 5, 60}, {6, 5, 100}, {1, 0, 100}, {-1, 5, 0}, {TEAMS, total, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(DraftProgressPercent(c.done, c.total), c.percent) << c.done << " of " << c.total;
}

TEST_F(DraftTest, TheEndOfAnAmateurDraftSendsTheUserToSpringTraining) {
    AddProspect(1, 300, 2);
    m_league->m_isAmateurDraftPending = 1;
    CDraftState state = NewDraft(1);
    // The last slot of the only round, so a single step ends the draft.
    state.m_slot = TEAMS;
    AdvancePickInStep(state);

    EXPECT_EQ(state.m_isFinished, 1);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Now continue with Spring Training!|(League Menu)"});
    // No yes-or-no question appears here, unlike at the end of the initial draft in the built
    // league below, where the user is asked about filling the minor leagues.
    EXPECT_TRUE(std::none_of(m_ui.Events().begin(), m_ui.Events().end(),
                             [](const CLeagueUiEvent& e) { return e.kind == CLeagueUiEvent::YES_NO; }));
    EXPECT_EQ(m_league->m_isAmateurDraftPending, 0);
    const std::string stored = ReadWholeFile(LeaguePath("league.dat")).value_or("");
    // An unreadable file becomes an empty string and stops the test here, before a byte is
    // indexed. The flag is checked in the file as well as in memory, because the step has to write
    // the change.
    ASSERT_GT(stored.size(), 55u);
    EXPECT_EQ(stored[54], 0);                          // amateur draft pending
    EXPECT_EQ(DraftLog(), std::vector<std::string>{}); // no header for a round past the last
}

// The base team has no gap and yields 15, the key for whoever is best. Pitchers have 10 plus their
// role as key, so 11 is a starter, 12 a middle reliever and 13 a closer, while 2 to 9 are fielding
// positions. With five starters and no shortstop the answer is 6 and not 11.
TEST_F(DraftTest, FindTeamDraftNeedTakesTheMostUrgentGap) {
    // Two under 36 at every fielding position, six starters, five middle relievers, a closer.
    struct Change {
        int position;
        int role;
        int count;
        int age;
    };
    struct Case {
        std::vector<Change> changes; // replaces the count at that key
        int need;
    };
    const Case cases[] = {
        {{}, 15},
        {{{2, 0, 2, 36}}, 2},                 // catchers, but none under 36
        {{{1, 1, 5, 25}}, 11},                // five starters
        {{{1, 3, 0, 25}}, 13},                // no closer
        {{{1, 2, 5, 25}, {1, 3, 0, 25}}, 13}, // five middle relievers, no closer
        {{{6, 0, 1, 25}}, 6},                 // one shortstop
        {{{1, 1, 5, 25}, {6, 0, 0, 25}}, 6},  // an empty position comes first
        {{{10, 0, 0, 25}}, 15},               // never the designated hitter
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CPlayer>> players;
        CTeam team;
        // A role other than 0 makes the man a pitcher at position 1, whatever position was passed.
        // The vector owns the players and the team holds plain pointers; the vector is declared
        // before the team, so the players outlive the list that points at them.
        const auto add = [&](int position, int role, int count, int age) {
            for (int i = 0; i < count; ++i) {
                auto player = std::make_unique<CPlayer>();
                player->m_position = static_cast<int16_t>(role != 0 ? 1 : position);
                player->m_pitcherRole = static_cast<uint8_t>(role);
                player->m_isPitcher = role != 0 ? 1 : 0;
                player->m_age = static_cast<int16_t>(age);
                team.m_players.push_back(player.get());
                players.push_back(std::move(player));
            }
        };
        struct Key {
            int position;
            int role;
            int count;
        };
        // Six starters and one closer are just enough: one starter fewer gives 11 and no closer
        // gives 13. The positions 2 to 9 get two men each below, and with one shortstop left the
        // need becomes 6.
        std::vector<Key> keys = {{1, 1, 6}, {1, 2, 5}, {1, 3, 1}, {10, 0, 1}};
        for (int position = 2; position <= 9; ++position)
            keys.push_back({position, 0, 2});
        for (const Key& key : keys) {
            // A change with the same position and role replaces both the count and the age of the
            // base entry. A count of 0 leaves the position empty, and the age is how both catchers
            // become 36.
            const auto change = std::find_if(c.changes.begin(), c.changes.end(), [&](const Change& ch) {
                return ch.position == key.position && ch.role == key.role;
            });
            if (change == c.changes.end())
                add(key.position, key.role, key.count, 25);
            else
                add(change->position, change->role, change->count, change->age);
        }
        EXPECT_EQ(FindTeamDraftNeed(team), c.need) << c.changes.size();
    }
}

// The function reads the list in memory, so this team is neither saved nor loaded. Having nobody
// at position 10 counts as a lack just while the team uses the designated hitter.
TEST_F(DraftTest, TeamLacksPositionReadsTheListAndTheDesignatedHitterRule) {
    CTeam team;
    CPlayer pitcher;
    pitcher.m_position = 1;
    pitcher.m_pitcherRole = 1;
    team.m_players.push_back(&pitcher);
    team.m_usesDesignatedHitter = 0;
    EXPECT_FALSE(TeamLacksPosition(1, team)); // pitchers stand at position 1
    EXPECT_TRUE(TeamLacksPosition(2, team));
    EXPECT_FALSE(TeamLacksPosition(10, team));
    team.m_usesDesignatedHitter = 1;
    EXPECT_TRUE(TeamLacksPosition(10, team));
}

// For key 6 the shortstop of 500 is better but no regular, so round 17 gives the one of 200 and
// round 18 the one of 500. Key 12 accepts middle relievers and closers alike, so the closer of 450
// comes before the reliever of 400.
TEST_F(DraftTest, PickBestAtPositionRanksAndFilters) {
    // Ranked by grade value in an amateur draft.
    const int firstShortstop = AddProspect(1, 200, 6).m_id;
    AddProspect(2, 500, 6, 0, false); // best, not a regular
    AddProspect(3, 450, 1, 3);        // a closer above every middle reliever
    AddProspect(4, 400, 1, 2);
    CDraftState state = NewDraft(40);
    g_draftPool = {PlayerById(1), PlayerById(2), PlayerById(3), PlayerById(4)};

    struct Case {
        int round;
        int key;
        int expected; // 0: none
    };
    const Case cases[] = {
        {17, 6, firstShortstop}, // the non-regular waits until round 18
        {18, 6, 2},
        {1, 12, 3}, // a middle-reliever request takes the closer
        {1, 13, 3},
        {1, 14, 0},
        {1, 5, 0},
    };
    for (const Case& c : cases) {
        state.m_round = c.round;
        const CPlayer* pick = state.PickBestAtPosition(c.key);
        // A null result means that nobody suits the request; writing it as 0 lets one comparison
        // cover both outcomes.
        EXPECT_EQ(pick ? pick->m_id : 0, c.expected) << c.round << " " << c.key;
    }
    // The call sorts the global pool itself. Player 1 was put in first, but now the shortstop of
    // 500 leads, so an index into the pool must not be kept across a call.
    EXPECT_EQ(g_draftPool.front()->m_id, 2); // ranked in place

    // A closer request never takes a middle reliever.
    g_draftPool = {PlayerById(4)};
    EXPECT_EQ(state.PickBestAtPosition(13), nullptr);
    EXPECT_FALSE(state.HasPoolPlayerAtPosition(13));
    // The reliever who does not meet a request for a closer still meets key 15, which accepts him
    // whatever his position.
    EXPECT_TRUE(state.HasPoolPlayerAtPosition(15));
    g_draftPool.clear();
    EXPECT_EQ(state.PickBestAtPosition(15), nullptr);
}

TEST_F(DraftTest, AnyPositionTakesTheBestOrOneOfTheBestFour) {
    CDraftState state = NewDraft(5);
    // The values rise with the id, from 101 to 110, so the highest id is the best player.
    for (int id = 1; id <= 10; ++id)
        AddProspect(id, 100 + id, 2);
    g_draftPool.clear();
    for (int id = 1; id <= 9; ++id)
        g_draftPool.push_back(PlayerById(id));
    randomtest::SetStrict(true); // no draw with nine
    EXPECT_EQ(state.PickBestAtPosition(15)->m_id, 9);
    g_draftPool.push_back(PlayerById(10));
    // With ten in the pool the choice falls among the first four. The scripted 3 selects the third
    // of the values 110, 109, 108 and 107, which is player 8; results count from 1.
    randomtest::ScriptResults({3});
    EXPECT_EQ(state.PickBestAtPosition(15)->m_id, 8); // the third of 10, 9, 8, 7
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{4});
}

// Makes one computer pick per case and compares the random draws as well as the player, so a
// change in their number or order shows even when the same man is picked. In the cases with a
// single draw, a 2 leads to the second best, player 2 with 490. In round 4 the first draw plus one
// is the key: 9 stands for key 10 and 1 for key 2.
TEST_F(DraftTest, ComputerPicksByDraftKind) {
    struct Case {
        const char* name;
        bool amateur;
        int round;
        int team;     // on the clock
        int starters; // organisation starters of the team
        std::vector<int> script;
        int expected;
        std::vector<int> ranges; // draws asked, in order
    };
    // Pool: 1 starter 500, 2 designated hitter 490, 3 catcher 300.
    const Case cases[] = {
        // Amateur, round 1: the best unless his key is full (more than 18 starters).
        {"amateur 18 starters", true, 1, 1, 18, {}, 1, {}},
        {"amateur 19 starters", true, 1, 1, 19, {2}, 2, {15}}, // the 27th try looks further
        // Initial, rounds 1-3: a team without the designated hitter never lacks one.
        {"star with DH", false, 2, 2, 0, {2}, 2, {3}},
        // Rounds 4 and later: the key drawn is 10; without the designated hitter it is
        // drawn again (2: a catcher).
        {"roster with DH", false, 4, 2, 0, {9, 2, 2}, 2, {12, 2, 6}},
        {"roster without DH", false, 4, 1, 0, {9, 2, 2, 1, 2, 2}, 3, {12, 2, 6, 12, 2, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestPlayers players;
        CTempProgramFolder folder;
        // Each case has a new folder of its own, so the three teams are saved once more. Team 1 is
        // again the one without the designated hitter.
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.m_usesDesignatedHitter = number == 1 ? 0 : 1;
            CLayingOutLeague layingOut;
            ASSERT_TRUE(team.Save(number));
        }
        AddProspect(1, 500, 1, 1);
        AddProspect(2, 490, 10);
        AddProspect(3, 300, 2);
        // The starters get ids from 10 up, clear of the prospects 1 to 3. Eighteen are still
        // accepted; the nineteenth makes the key full and sends the pick past the best player.
        for (int i = 0; i < c.starters; ++i)
            AddToTeam(c.team, 10 + i, 1, 1);
        CDraftState state = NewDraft(40, false, c.amateur);
        state.m_round = c.round;
        state.m_slot = c.team;
        CTeam team;
        PreparePick(state, team, {1, 2, 3});
        randomtest::Seed(5);
        randomtest::ScriptResults(c.script);
        randomtest::RecordRanges();
        EXPECT_TRUE(MakeComputerPick(state, team, false));
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges);
        // Read from the saved team, so the check covers the save as well. The cleared flag
        // afterwards keeps the man from being picked a second time.
        const std::vector<int> organisation = Organisation(c.team);
        EXPECT_NE(std::find(organisation.begin(), organisation.end(), c.expected), organisation.end());
        EXPECT_EQ(PlayerById(c.expected)->m_isDraftEligible, 0);
        // Script and recorded ranges are global; without the reset the next case would begin with
        // the leftovers of this one.
        randomtest::Reset();
    }
}

TEST_F(DraftTest, TeamWithoutDesignatedHitterTakesOneOnlyAfterTwoHundredTries) {
    for (int id = 1; id <= 12; ++id)
        AddProspect(id, 500 - id, 10);
    CDraftState state = NewDraft(40, false, false);
    CTeam team;
    PreparePick(state, team, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    randomtest::Seed(3);
    randomtest::RecordRanges();
    EXPECT_TRUE(MakeComputerPick(state, team, false));
    // The team plays without the designated hitter and the pool offers nothing else, so the tries
    // are refused: 26 among the three best and then 174 among the ten best. After these 200 a
    // hitter is taken all the same, which keeps the pick from looping for ever. Resizing keeps the
    // 26 entries and appends the tens.
    std::vector<int> expected(26, 3);
    expected.resize(200, 10);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), expected);
    EXPECT_EQ(Organisation(1).size(), 1u);
}

// RecordDraftPick does not move the clock, so both picks belong to Team1 although the round is
// changed by hand. The draft log names the team and the team history names the round; the heading
// of the history is written once, before the first pick.
TEST_F(DraftTest, RecordedPicksWriteTheDraftLogAndTheTeamHistory) {
    const CPlayer& pitcher = AddProspect(1, 400, 1, 1);
    AddProspect(2, 300, 6).SetFirstName("Sam");
    CDraftState state = NewDraft(5);
    CTeam team;
    RebuildDraftPool(state, team);
    EXPECT_TRUE(
        RunInPickStep(state, [&] { return RecordDraftPick(state, team, PlayerById(1), true, true); }));
    state.m_round = 2;
    EXPECT_TRUE(RunInPickStep(state, [&] { return RecordDraftPick(state, team, PlayerById(2), false); }));

    EXPECT_EQ(DraftLog(), (std::vector<std::string>{"1    Team1 pick:  P  First Last1",
                                                    "1    Team1 pick:  SS Sam Last2"}));
    EXPECT_EQ(m_logs.Lines("this1.txt"),
              (std::vector<std::string>{"6 Draft Picks :", "1    Round 1 pick:  P  First Last1",
                                        "1    Round 2 pick:  SS Sam Last2"}));
    // Both picks are logged but a single message is shown, since the second call passes false.
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Team1 picks|P  First Last1"});
    EXPECT_EQ(Organisation(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(pitcher.m_isDraftEligible, 0);
    // The amateur draft sends draftees to the low minors.
    m_league->m_isAmateurDraftPending = 1;
    AddProspect(3, 300, 7);
    EXPECT_TRUE(RunInPickStep(state, [&] { return RecordDraftPick(state, team, PlayerById(3), false); }));
    // Loaded afresh, so the level checked is the saved one.
    CTeam stored;
    stored.Load(1);
    EXPECT_EQ(stored.GetPlayerLevel(3), ROSTER_LEVEL_A);
}

TEST_F(DraftTest, AFullOrganisationMakesAnEmptyPickAndKeepsThePlayerDraftable) {
    CPlayer& prospect = AddProspect(1, 400, 2);
    CTeam full;
    full.Load(1);
    // The slots get ids from 1000 up, far from the one prospect made here. end() lies one past the
    // last slot, so no organisation slot stays free.
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        full.SetPlayerSlot(slot, 1000 + slot);
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(full.Save(1));
    }
    CDraftState state = NewDraft(5);
    CTeam team;
    RebuildDraftPool(state, team);
    // False means that nobody was signed, not that the turn is still open: the state has already
    // moved on to slot 2. A caller must not repeat the pick for the same team.
    EXPECT_FALSE(MakeComputerPick(state, team, true));
    EXPECT_EQ(DraftLog(), std::vector<std::string>{"1    NO PICK !!!"});
    EXPECT_EQ(prospect.m_isDraftEligible, 1);
    EXPECT_EQ(g_draftPool, std::vector<CPlayer*>{&prospect}); // still there for team 2
    EXPECT_EQ(state.m_slot, 2);
    EXPECT_TRUE(m_ui.Messages().empty());
}

// A draft of 2147483647 rounds would take billions of empty picks if its last round were the only
// way out. With a damaged order it ends after a whole round without a signing, three picks here;
// with an empty pool it ends after the first pick.
TEST_F(DraftTest, PicksThatCannotSignAnybodyEndTheDraft) {
    struct Case {
        const char* name;
        bool damagedOrder; // slots naming no team of the league
        bool emptyPool;
        int noPicks;
    };
    const Case cases[] = {{"order of no teams", true, false, TEAMS}, {"empty pool", false, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_logs.Clear();
        m_ui.ClearEvents();
        AddProspect(1, 400, 2).m_isDraftEligible = c.emptyPool ? 0 : 1;
        CDraftState state = NewDraft(INT32_LIMIT);
        // The slots 1, 2 and 3 get the teams 4, 0 and 6, none of which exists in a league of
        // three.
        if (c.damagedOrder)
            for (int slot = 1; slot <= TEAMS; ++slot)
                state.SetTeamAtSlot(slot, slot == 2 ? 0 : TEAMS + slot);
        CTeam team;
        RebuildDraftPool(state, team);
        RunComputerPicks(state, team);
        EXPECT_EQ(state.m_isFinished, 1);
        const std::vector<std::string> log = DraftLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "1    NO PICK !!!"), c.noPicks);
        // Three empty picks plus the blank line and the header of round 2 make five lines, as the
        // draft enters round 2 before it ends. With an empty pool the one empty pick is the whole
        // log.
        EXPECT_EQ(log.size(), static_cast<std::size_t>(c.damagedOrder ? TEAMS + 2 : 1)); // round 2's header
        for (int percent : m_ui.ProgressOf("DRAFTING"))
            EXPECT_EQ(percent, 0);
    }
}

TEST_F(DraftTest, ComputerLoopsShowTheirPanelsAndStopForHumans) {
    // The remainder by 8 spreads the men over the positions 2 to 9. Twenty prospects outnumber the
    // nine picks made in this test, so no draft here ends for want of players.
    for (int id = 1; id <= 20; ++id)
        AddProspect(id, 300 + id, 2 + id % 8);
    {
        CDraftState state = NewDraft(2);
        CTeam team;
        RebuildDraftPool(state, team);
        RunComputerPicks(state, team);
        // Six picks leave five after the first, so the total is 5 and each pick adds 20 percent,
        // from 0 of 5 to 5 of 5.
        EXPECT_EQ(m_ui.ProgressOf("DRAFTING"), (std::vector<int>{0, 20, 40, 60, 80, 100}));
        EXPECT_EQ(state.m_isFinished, 1);
    }
    m_ui.ClearEvents();
    {
        CDraftState state = NewDraft(3);
        state.m_round = 3;
        state.m_slot = TEAMS; // the last pick
        CTeam team;
        RebuildDraftPool(state, team);
        RunComputerPicks(state, team);
        // With a single pick to make, the panel is a plain wait notice without percentages.
        ASSERT_EQ(m_ui.Events().size(), 1u);
        EXPECT_EQ(m_ui.Events()[0].kind, CLeagueUiEvent::PLEASE_WAIT);
        EXPECT_EQ(m_ui.Events()[0].line1, "DRAFTING");
    }
    CTeam human;
    human.Load(3);
    human.m_isHumanManaged = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(human.Save(3));
    }
    // The drafts above have already put men into these organisations, so the check below compares
    // growth and not sizes.
    std::vector<std::size_t> before;
    for (int number = 1; number <= TEAMS; ++number)
        before.push_back(Organisation(number).size());
    CDraftState state = NewDraft(3);
    CTeam team;
    RebuildDraftPool(state, team);
    AutodraftUntilHumanTeam(state, team);
    // The loop stops with team 3 loaded and on the clock but does not pick for it: teams 1 and 2
    // have grown by one man, team 3 by none.
    EXPECT_EQ(state.m_slot, 3);
    EXPECT_EQ(state.m_round, 1);
    EXPECT_EQ(team.m_number, 3);
    for (int number = 1; number <= TEAMS; ++number)
        EXPECT_EQ(Organisation(number).size(), before[number - 1] + (number < 3 ? 1 : 0)) << number;
}

TEST_F(DraftTest, ThePoolIsRatedByTheScoutOnTheClock) {
    m_league->m_isCoachSystemOn = 1;
    CCoach scout;
    scout.m_id = 1;
    scout.m_type = 3;
    CTeam withScout;
    withScout.Load(1);
    // The coach of type 3 goes in at index 2, and the entry holds his id.
    withScout.m_coachIds[2] = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WriteCoachCount(1));
        ASSERT_TRUE(scout.Save(1));
        ASSERT_TRUE(withScout.Save(1));
    }
    AddProspect(1, 300, 2);
    AddProspect(2, 300, 3).m_experience = 1; // not draftable in an amateur draft
    m_players.Add(3).m_isEmptySlot = 1;

    // The observer is a lambda without captures, so it can reach a static vector but not a local
    // one. A static keeps its content, which is why the loop clears it before each case.
    static std::vector<bool> seenWithScout;
    scoutingtest::SetObserver(
        [](const CPlayer&, const CCoach* coach) { seenWithScout.push_back(coach != nullptr); });
    struct Case {
        uint8_t challenge;
        uint8_t human;
        bool scouted;
    };
    // In challenge mode a computer team's pool is rated without its scout. A human team keeps him
    // there, and so does a computer team when the mode is off.
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}}) {
        CTeam clock;
        clock.Load(1);
        clock.m_isHumanManaged = c.human;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(clock.Save(1));
        }
        m_league->m_isChallengeMode = c.challenge;
        seenWithScout.clear();
        CDraftState state = NewDraft(5);
        CTeam team;
        RebuildDraftPool(state, team);
        // A single entry means a single player was rated: the experienced man and the empty slot
        // are left out before the rating.
        EXPECT_EQ(seenWithScout, std::vector<bool>{c.scouted}) << int{c.challenge} << int{c.human};
        EXPECT_EQ(g_draftPool, std::vector<CPlayer*>{PlayerById(1)});
    }
    // The observer is global and would go on recording the ratings of later tests.
    scoutingtest::SetObserver(nullptr);
}

namespace {
// A generated league (four teams), its logs recorded.
class BuiltLeagueDraftTest : public ::testing::Test {
protected:
    BuiltLeagueDraftTest() { m_ui.ClearEvents(); }
    ~BuiltLeagueDraftTest() override {
        g_draftPool.clear();
        g_command = 0;
    }

    // The log recorder is built after the league, so lines logged while the league is generated
    // are not in it.
    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
};

// The players of a team's level by position key.
std::vector<int> KeyCountsOfLevel(CTeam& team, int level) {
    // Refills m_players of the team passed in, so a list the caller had built there is replaced.
    team.BuildOrganizationListUnscouted();
    // One counter for each key from 0 to 13. The clamp below keeps a key outside this range from
    // indexing past the vector; it is counted at the nearer end.
    std::vector<int> counts(14, 0);
    for (const CPlayer* player : team.m_players)
        if (team.GetPlayerLevel(player->m_id) == level)
            ++counts[static_cast<std::size_t>(std::clamp(GetPlayerPositionKey(*player), 0, 13))];
    return counts;
}
} // namespace

TEST_F(BuiltLeagueDraftTest, WithoutTheScreenTheComputerRunsTheInitialDraftToItsEnd) {
    ASSERT_TRUE(m_league.IsBuilt());
    const int teams = g_league->GetTeamCount();
    CTeam human;
    // Team 1 has a human manager, yet the draft screen is not open, so the run has to pick for it
    // too; the count of 40 picks per team includes it.
    human.Load(1);
    human.m_isHumanManaged = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(human.Save(1));
    }
    {
        // As the draft screen's reset prepares it: in a step.
        CLeagueStep step("The reset of the draft was interrupted and has been undone.");
        g_league->m_keepCoachesOnInitialDraft = 1;
        g_league->PrepareInitialDraft();
        // Committed before the phase is closed, so the reset is stored by itself and is not part
        // of the draft's own changes.
        ASSERT_TRUE(step.Commit());
    }
    m_ui.ClearEvents();
    m_logs.Clear();

    // Answers the question about the minor leagues with yes in advance. The filled clubs checked
    // at the end follow from this answer.
    m_ui.ScriptYesNo(true);
    // The phase is that of the amateur draft, but the initial draft is pending, so that one is
    // run, as its cleared flag and the 40 rounds below show.
    CloseOffseasonPhaseForComputer(EOffseasonPhase::AMATEUR_DRAFT);

    EXPECT_TRUE(m_ui.Messages().empty());
    std::vector<std::string> questions;
    for (const CLeagueUiEvent& event : m_ui.Events())
        if (event.kind == CLeagueUiEvent::YES_NO)
            questions.push_back(event.line1 + "|" + event.line2);
    EXPECT_EQ(questions, std::vector<std::string>{"Fill each team's minor leagues|with fictional players?"});
    const std::vector<int> progress = m_ui.ProgressOf("DRAFTING");
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 100);

    EXPECT_EQ(g_league->m_isInitialDraftPending, 0);
    const std::string stored = ReadWholeFile(LeaguePath("league.dat")).value_or("");
    ASSERT_GT(stored.size(), 55u);
    EXPECT_EQ(stored[55], 0); // initial draft pending
    // Read back from the folder, so it shows what the draft saved. The finished state stands at
    // round 41, one past the last.
    CDraftState state;
    state.Load();
    EXPECT_EQ(state.m_isFinished, 1);
    EXPECT_EQ(state.m_round, 41);

    const std::vector<std::string> log = m_logs.Lines("draftlog.txt");
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.find(" pick:  ") != std::string::npos; }),
        40 * teams);
    EXPECT_EQ(std::count(log.begin(), log.end(), "1    NO PICK !!!"), 0);

    // Every team's minor-league clubs are filled, the human team's too, without news of the
    // moves. The computer teams' rosters are managed afterwards, which may move a filler up,
    // so the human team shows the filled clubs as they were made.
    const std::vector<int> minimum = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 5, 5, 1};
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        team.Load(number);
        // The draft gives a team 40 men, so a count above that shows that fillers were added.
        EXPECT_GT(team.CountFilledSlots(ORGANIZATION_SLOTS), 40) << number;
        for (int level : {ROSTER_LEVEL_AAA, ROSTER_LEVEL_AA, ROSTER_LEVEL_A}) {
            const std::vector<int> counts = KeyCountsOfLevel(team, level);
            for (std::size_t key = 0; key < minimum.size() && number == 1; ++key)
                EXPECT_GE(counts[key], minimum[key]) << "level " << level << " key " << key;
        }
        for (const std::string& line : m_logs.Lines("ttrans" + std::to_string(number) + ".txt")) {
            EXPECT_EQ(line.find("promoted"), std::string::npos) << line;
            EXPECT_EQ(line.find("sent down"), std::string::npos) << line;
        }
    }
}
