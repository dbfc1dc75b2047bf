// The player list panel's contents: list modes over a generated league and over hand-built
// players, the position filter, geometry and thumb, the scouting view, and sorting by column
// code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "PlayerListTestScreen.h"
#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "teamops/scouting.h"

namespace {
// The geometry test writes its expected values from these. The scroll bar starts at TOP + 5 = 125,
// which is where the bare 125 in its table comes from.
constexpr int LEFT = 20, TOP = 120, RIGHT = 570;

// The helper takes the filter before the row count and the compact flag, while the constructor
// takes the rows first and the filter last, so keep the two orders apart when adding an argument.
// The panel fills its list while it is being constructed, so a test must set the league and player
// flags before calling this.
std::unique_ptr<CPlayerListPanel> MakePanel(int listMode, CTeam* team = nullptr, int filter = 0,
                                            int rows = 12, uint8_t compact = 0) {
    return std::make_unique<CPlayerListPanel>(LEFT, TOP, RIGHT, rows, listMode, team, compact, filter);
}

// A set drops both order and repeats, so a player listed twice goes unnoticed here. Tests that
// care about order compare PanelIds directly.
std::set<int> IdSet(const CPlayerListPanel& panel) {
    const std::vector<int> ids = PanelIds(panel);
    return {ids.begin(), ids.end()};
}

// A slot holding 0 is empty and is skipped, and range.end() is one past the last slot. A player
// who sits in two slots of the range is counted once.
std::set<int> IdsInSlots(const CTeam& team, CSlotRange range) {
    std::set<int> ids;
    for (int slot = range.first; slot < range.end(); ++slot)
        if (team.GetPlayerSlot(slot) != 0)
            ids.insert(team.GetPlayerSlot(slot));
    return ids;
}

// Which scout every player was rated by, in order.
std::vector<std::pair<const CPlayer*, const CCoach*>> g_scouted;
// Only the addresses are kept, so the entries may be read only while the panel and the players
// they point to are still alive.
void RecordScouting(const CPlayer& player, const CCoach* scout) { g_scouted.emplace_back(&player, scout); }

// Clears the record and listens for the length of a scope. Scopes must not be nested: the
// destructor sets the observer to null instead of putting back an earlier one, so an inner scope
// would silence the outer one.
class ScopedScoutingObserver {
public:
    ScopedScoutingObserver() {
        g_scouted.clear();
        scoutingtest::SetObserver(RecordScouting);
    }
    ~ScopedScoutingObserver() { scoutingtest::SetObserver(nullptr); }
};

// A fixed seed keeps the generated rosters the same from run to run, so a failure can be repeated.
CTestLeagueSpec SmallLeague() {
    CTestLeagueSpec spec;
    spec.m_seed = 7;
    return spec;
}

// A generated league (free of free agents until a test releases some) on the headless display.
class GeneratedListTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. The loop at the end matters to the
    // free agent test, which compares exact id sets: one player who was already eligible would
    // appear in its lists as a stranger.
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league = std::make_unique<CTestLeague>(SmallLeague());
        ASSERT_TRUE(m_league->IsBuilt());
        for (const auto& player : g_allPlayers)
            ASSERT_EQ(player->m_isDraftEligible, 0) << player->m_id;
    }

    // The index is a place in g_allPlayers, not a player id; PlayerById is the lookup by id.
    CPlayer& Player(int index) { return *g_allPlayers[static_cast<std::size_t>(index)]; }

    // Members are destroyed in reverse order, so the league goes first and the display outlives
    // it.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
};

// Hand-built players with a league record, on the headless display.
class HandBuiltListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(m_display.Open(), 0); }

    // The eligibility flag is what puts the player into the free agent list. The default
    // experience of 3 keeps him from counting as a player without experience, and it is also one
    // short of what makes an extension candidate.
    CPlayer& FreeAgent(int id, int position, int role = 0, int experience = 3) {
        CPlayer& player = m_players.Add(id, "Player" + std::to_string(id), 0, position, role);
        player.m_position = static_cast<int16_t>(position);
        player.m_isDraftEligible = 1;
        player.m_experience = static_cast<int16_t>(experience);
        return player;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
};
} // namespace

// Releases three players and changes only the league's two phase flags between cases, so a
// difference between the lists can come only from the list mode and the phase.
TEST_F(GeneratedListTest, FreeAgentsAndDraftPoolFollowTheLeaguePhase) {
    CPlayer& veteran = Player(0);
    CPlayer& rookie = Player(1);
    CPlayer& emptySlot = Player(2);
    for (CPlayer* player : {&veteran, &rookie, &emptySlot})
        player->m_isDraftEligible = 1;
    veteran.m_experience = 6;
    rookie.m_experience = 0;
    emptySlot.m_experience = 4;
    // With the eligibility flag and four years of experience this player meets the other
    // conditions of the free agent list, so only the empty-slot mark keeps him out of it. He is
    // missing from the expected ids of all five cases.
    emptySlot.m_isEmptySlot = 1;

    struct CCase {
        int listMode;
        uint8_t freeAgency;
        uint8_t initialDraft;
        std::set<int> ids;
    };
    const CCase cases[] = {
        // During free agency the players without experience wait for the draft.
        {PLAYER_LIST_FREE_AGENTS, 1, 0, {veteran.m_id}},
        {PLAYER_LIST_FREE_AGENTS, 0, 0, {veteran.m_id, rookie.m_id}},
        {PLAYER_LIST_DRAFT_POOL, 0, 0, {rookie.m_id}},
        {PLAYER_LIST_DRAFT_POOL, 1, 0, {rookie.m_id}},
        // The initial draft takes every free agent.
        {PLAYER_LIST_DRAFT_POOL, 0, 1, {veteran.m_id, rookie.m_id}},
    };
    for (const CCase& c : cases) {
        (*m_league)->m_isFreeAgencyPeriod = c.freeAgency;
        (*m_league)->m_isInitialDraftPending = c.initialDraft;
        // A new panel is made for each case because the list is gathered at construction; changing
        // the flags under an existing panel would not test the selection.
        EXPECT_EQ(IdSet(*MakePanel(c.listMode)), c.ids)
            << c.listMode << " " << int(c.freeAgency) << " " << int(c.initialDraft);
    }
}

TEST_F(GeneratedListTest, TeamListsTakeTheirRosterLevel) {
    CTeam team;
    team.Load(2);
    // One active player goes to the disabled list as well.
    const int injured = team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first);
    // He keeps his active slot, so he must show up in both the active and the disabled list. Going
    // into the fourth slot, behind empty ones, also catches a scan that stops at the first gap.
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first + 3, injured);
    // Built after the slot change, so that the team's player list matches the slots the expected
    // sets are read from.
    team.BuildOrganizationListUnscouted();
    ASSERT_GT(team.m_players.size(), 40u);

    std::set<int> pitchers;
    std::set<int> batters;
    for (const int id : IdsInSlots(team, ACTIVE_ROSTER_SLOTS))
        (PlayerById(id)->m_isPitcher != 0 ? pitchers : batters).insert(id);
    // Without these two checks the pitcher and batter cases could pass by comparing one empty set
    // with another.
    ASSERT_FALSE(pitchers.empty());
    ASSERT_FALSE(batters.empty());

    struct CCase {
        int listMode;
        std::set<int> ids;
    };
    const CCase cases[] = {
        {PLAYER_LIST_ACTIVE, IdsInSlots(team, ACTIVE_ROSTER_SLOTS)},
        {PLAYER_LIST_AAA, IdsInSlots(team, AAA_SLOTS)},
        {PLAYER_LIST_AA, IdsInSlots(team, AA_SLOTS)},
        {PLAYER_LIST_A, IdsInSlots(team, A_SLOTS)},
        {PLAYER_LIST_DISABLED, {injured}},
        {PLAYER_LIST_ORGANIZATION, IdsInSlots(team, ORGANIZATION_SLOTS)},
        {PLAYER_LIST_ACTIVE_PITCHERS, pitchers},
        {PLAYER_LIST_ACTIVE_BATTERS, batters},
    };
    for (const CCase& c : cases) {
        const auto panel = MakePanel(c.listMode, &team);
        EXPECT_EQ(IdSet(*panel), c.ids) << c.listMode;
        // By position, then role.
        for (std::size_t i = 1; i < panel->m_players.size(); ++i) {
            // Comparing neighbours is enough to prove the whole order. Equal position and equal
            // role are allowed side by side, so the order among such ties is left open; a player
            // at position 6 directly before one at position 2 would fail.
            const CPlayer& a = *panel->m_players[i - 1];
            const CPlayer& b = *panel->m_players[i];
            EXPECT_TRUE(a.m_position < b.m_position ||
                        (a.m_position == b.m_position && a.m_pitcherRole <= b.m_pitcherRole))
                << c.listMode << " at " << i;
        }
        // The organization list spans several levels, so the level check answers false even for
        // players who are on that list. The single-level modes must answer true for each player
        // they show.
        for (const int id : c.ids)
            EXPECT_EQ(panel->IsOnListLevel(id), c.listMode != PLAYER_LIST_ORGANIZATION) << c.listMode;
    }

    // The level check names only the mode's slots.
    const auto active = MakePanel(PLAYER_LIST_ACTIVE, &team);
    // Dereferencing begin() relies on the AAA slots holding at least one player; an empty level
    // would make this undefined behaviour.
    EXPECT_FALSE(active->IsOnListLevel(*IdsInSlots(team, AAA_SLOTS).begin()));
    // Since 0 marks an empty slot, it must not be matched as if it were a player on the level.
    EXPECT_FALSE(active->IsOnListLevel(0));
    // The panel has no team and so no slots to look in, and the answer is false even for an id
    // that is on a real roster.
    EXPECT_FALSE(MakePanel(PLAYER_LIST_FREE_AGENTS)->IsOnListLevel(injured));
}

TEST_F(HandBuiltListTest, ModesWithoutTheirSourceAreEmpty) {
    // One free agent exists so that the lists are not empty merely for want of players: a mode
    // that fell back to the free agents would show him.
    FreeAgent(1, 4);
    for (const int mode : {0, 1, 2, 3, 4, 5, 7, 8, 12, 6, 13, 19, 21, -1, 20})
        EXPECT_TRUE(MakePanel(mode)->m_players.empty()) << mode;
}

TEST_F(HandBuiltListTest, PositionFilterUsesTheRoleByteFirst) {
    FreeAgent(1, 6, 2); // a middle reliever whose position byte names shortstop
    FreeAgent(2, 6);
    FreeAgent(3, 1, 1);
    // He is marked as a pitcher but has role 0, so he answers to his position, 1, and not to a
    // role filter.
    CPlayer& noRole = FreeAgent(4, 1);
    noRole.m_isPitcher = 1;
    FreeAgent(5, 10);
    struct CCase {
        int filter;
        std::set<int> ids;
    };
    // A role other than 0 is matched as 10 plus the role, and the position is then ignored: player
    // 1 with role 2 is found under 12 and not under 6, player 3 with role 1 under 11 and not under
    // 1. With role 0 the position itself is matched, as for player 5 under 10. Filter 0 lets
    // everyone through.
    const CCase cases[] = {
        {0, {1, 2, 3, 4, 5}}, {12, {1}}, {6, {2}}, {11, {3}}, {1, {4}}, {10, {5}}, {13, {}}, {2, {}},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(IdSet(*MakePanel(PLAYER_LIST_FREE_AGENTS, nullptr, c.filter)), c.ids) << c.filter;

    // The retired players follow the filter too.
    CPlayerList saved = std::move(g_retiredPlayers);
    // A moved-from container is only guaranteed to be valid, not empty, so it is cleared before
    // use.
    g_retiredPlayers.clear();
    for (int i = 0; i < 3; ++i) {
        auto retired = std::make_unique<CPlayer>();
        // The ids are 100 to 102 and the positions 7 to 9, so filter 8 must leave exactly player
        // 101.
        retired->m_id = static_cast<int16_t>(100 + i);
        retired->m_position = static_cast<int16_t>(7 + i);
        g_retiredPlayers.push_back(std::move(retired));
    }
    EXPECT_EQ(IdSet(*MakePanel(PLAYER_LIST_RETIRED)), (std::set<int>{100, 101, 102}));
    EXPECT_EQ(IdSet(*MakePanel(PLAYER_LIST_RETIRED, nullptr, 8)), (std::set<int>{101}));
    // The retired list is global and must be put back for the tests that follow. The checks above
    // are EXPECTs, which carry on after a failure, so this line is still reached.
    g_retiredPlayers = std::move(saved);
}

TEST_F(HandBuiltListTest, ExtensionCandidatesIgnoreTheFilterAndShowTheExtensionView) {
    struct CCase {
        int years;
        int experience;
        int salary;
        int extensionSalary;
        uint8_t extensionMinor;
        bool candidate;
    };
    // The third row sits on both limits: experience 3 and a salary of 100000 are each not enough,
    // while 4 years, or 100001 with no experience, is. The last three rows are well above both
    // limits and are ruled out by the contract length or by an existing extension alone.
    const CCase cases[] = {
        {1, 4, 50000, 0, 0, true},        // experienced
        {1, 0, 100001, 0, 0, true},       // well paid
        {1, 3, 100000, 0, 0, false},      // neither
        {2, 8, 900000, 0, 0, false},      // more than a year left
        {1, 8, 900000, 500000, 0, false}, // already extended
        {1, 8, 900000, 0, 1, false},      // already given a minor-league extension
    };
    CTeam team;
    std::set<int> expected;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const CCase& c = cases[i];
        // The positions run from 2 to 7, which puts the two candidates at 2 and 3. The filter of 5
        // passed below would therefore empty the list if this mode obeyed it.
        CPlayer& player = m_players.Add(i + 1, "P", 0, 2 + i);
        player.m_contract.m_years = c.years;
        player.m_experience = static_cast<int16_t>(c.experience);
        player.m_contract.m_salary = c.salary;
        player.m_extension.m_salary = c.extensionSalary;
        player.m_extension.m_isMinorLeague = c.extensionMinor;
        team.m_players.push_back(&player);
        if (c.candidate)
            expected.insert(i + 1);
    }
    const auto panel = MakePanel(PLAYER_LIST_EXTENSION_CANDIDATES, &team, 5);
    EXPECT_EQ(IdSet(*panel), expected);
    EXPECT_EQ(panel->m_displayMode, LIST_VIEW_EXTENSION);
    // The same team in another mode gets the usual batting view, which shows that the extension
    // view comes from the mode and not from the players.
    EXPECT_EQ(MakePanel(PLAYER_LIST_ORGANIZATION, &team)->m_displayMode, LIST_VIEW_BATTING_STATS);
}

TEST_F(HandBuiltListTest, GeometryOfFullAndCompactPanels) {
    struct CCase {
        int rows;
        uint8_t compact;
        int visibleRows;
        int scrollBottom;
        int trackLength;
    };
    // A row is 20 high. A full panel gives one row to its footer, a compact one does not, and the
    // visible rows never fall below 0. The scroll bar covers the visible rows and its track is 40
    // shorter: 12 rows leave 11, so 220 and a track of 180. With no visible rows the track length
    // is -40; it is not clamped, only the thumb is.
    const CCase cases[] = {
        {12, 0, 11, 125 + 220, 180}, {12, 1, 12, 125 + 240, 200}, {3, 0, 2, 125 + 40, 0},
        {1, 0, 0, 125, -40},         {0, 1, 0, 125, -40},
    };
    for (const CCase& c : cases) {
        const auto panel = MakePanel(PLAYER_LIST_CUSTOM, nullptr, 0, c.rows, c.compact);
        EXPECT_EQ(panel->m_bottom, TOP + 20 * c.rows);
        EXPECT_EQ(panel->m_visibleRows, c.visibleRows) << c.rows;
        EXPECT_EQ(panel->m_scrollLeft, RIGHT + 2);
        EXPECT_EQ(panel->m_scrollRight, RIGHT + 13);
        EXPECT_EQ(panel->m_scrollTop, TOP + 5);
        EXPECT_EQ(panel->m_scrollBottom, c.scrollBottom) << c.rows;
        EXPECT_EQ(panel->m_trackTop, TOP + 25);
        EXPECT_EQ(panel->m_trackLength, c.trackLength) << c.rows;
        // An empty list's thumb fills the track.
        EXPECT_EQ(panel->m_thumbLength, std::max(c.trackLength, 15)) << c.rows;
        EXPECT_EQ(panel->m_firstRow, 0);
        EXPECT_EQ(panel->m_selectedRow, 0);
        EXPECT_EQ(panel->m_displayMode, LIST_VIEW_BATTING_STATS);
        EXPECT_EQ(panel->m_showPriorStats, 0);
    }
}

TEST_F(HandBuiltListTest, ThumbIsTheTracksShareOfAPageAtLeastFifteen) {
    for (int id = 1; id <= 100; ++id)
        m_players.Add(id, "P");
    struct CCase {
        int players;
        int trackLength;
        int thumb;
    };
    // The divisor is the number of players over the nine visible rows: 20 / 9 = 2.22, and 120 /
    // 2.22 = 54. Results under 15 are raised to 15, and a list that fits on one page, including an
    // empty one, gets the whole track.
    const CCase cases[] = {
        {100, 140, 15}, // 140 / 11.1 = 12.6
        {100, 120, 15}, // 120 / 11.1 = 10.8
        {20, 120, 54},  // 120 / 2.22
        {9, 120, 120},  // one page
        {10, 140, 126}, // 140 / 1.11
        {0, 140, 140},
    };
    for (const CCase& c : cases) {
        // Ten rows: nine show players, the last is the footer's.
        const auto panel = MakePanel(PLAYER_LIST_CUSTOM, nullptr, 0, 10);
        for (int i = 0; i < c.players; ++i)
            panel->m_players.push_back(g_allPlayers[static_cast<std::size_t>(i)].get());
        // Ten full rows give a track of 20 * 9 - 40 = 140 by themselves. Overwriting the field
        // with 120 shows that the drawing works from the stored length and does not derive it
        // again from the rows.
        panel->m_trackLength = c.trackLength;
        panel->Draw(); // a list filled after construction gets its thumb at the drawing
        EXPECT_EQ(panel->m_thumbLength, c.thumb) << c.players << " " << c.trackLength;
    }
}

TEST_F(HandBuiltListTest, ColumnCodesSortByTheirColumn) {
    // Five players whose keys all differ; each sort must put them in key order.
    struct CKeys {
        double avg;
        double priorBf;
        int age;
        int era; // tenths
        int salary;
        uint8_t avgRating;
        uint8_t defenseAtShort;
        uint8_t homersTalent;
        double priorOps;
        int extensionYears;
        const char* name;
    };
    // No two players share a value in a column, so each sort has exactly one right answer and does
    // not depend on how ties are broken or on the order left by the previous case.
    const CKeys keys[] = {
        {.300, 400, 31, 35, 500000, 3, 2, 5, 0.800, 2, "Baker"},
        {.250, 600, 24, 41, 900000, 5, 5, 1, 0.700, 0, "Adams"},
        {.320, 500, 28, 29, 200000, 1, 4, 3, 0.900, 3, "Carter"},
        {.210, 300, 36, 50, 100000, 4, 1, 2, 0.650, 1, "Evans"},
        {.280, 700, 22, 33, 300000, 2, 3, 4, 0.950, 4, "Davis"},
    };
    for (int i = 0; i < 5; ++i) {
        const CKeys& k = keys[i];
        CPlayer& p = m_players.Add(i + 1, k.name, 0, 2, 1); // all pitchers, so ERA compares
        p.m_seasonBatting.m_avg = k.avg;
        p.m_previousSeasonPitching.m_battersFaced = static_cast<uint16_t>(k.priorBf);
        p.m_age = static_cast<int16_t>(k.age);
        // The table keeps the value in tenths, so 35 becomes 3.5.
        p.m_seasonPitching.m_era = k.era / 10.0;
        p.m_contract.m_salary = k.salary;
        p.m_battingDisplayGrades[6] = k.avgRating;
        p.m_defense[6] = k.defenseAtShort;
        p.m_battingTalent[3] = k.homersTalent;
        p.m_previousSeasonBatting.m_ops = k.priorOps;
        p.m_extension.m_years = k.extensionYears;
    }
    struct CCase {
        int code;
        uint8_t prior;
        int descending;
        std::vector<int> ids;
    };
    // Row by row, the ids are the players of the key table in order of that column. For code 30
    // descending the averages run .320, .300, .280, .250, .210, which gives 3, 1, 5, 2, 4. Code 70
    // is run with the prior flag set and must still use the current grades.
    const CCase cases[] = {
        {21, 0, 0, {2, 1, 3, 5, 4}},  // Name
        {30, 0, 1, {3, 1, 5, 2, 4}},  // Avg
        {30, 0, 0, {4, 2, 5, 1, 3}},  // Avg, smallest first
        {54, 0, 1, {4, 2, 1, 5, 3}},  // Era
        {70, 1, 1, {2, 4, 1, 5, 3}},  // Avg rating: no prior-season twin
        {90, 0, 1, {4, 1, 3, 2, 5}},  // Age
        {105, 0, 1, {2, 3, 5, 1, 4}}, // SS defence
        {112, 0, 1, {1, 5, 3, 4, 2}}, // Homers talent
        {120, 1, 1, {5, 2, 3, 1, 4}}, // BF of the prior season
        {146, 1, 1, {5, 3, 1, 2, 4}}, // OPS of the prior season
        {147, 0, 1, {2, 1, 5, 3, 4}}, // Salary
        {150, 0, 1, {5, 3, 1, 4, 2}}, // Extension years
    };
    // None of the five players is marked eligible, so the list starts empty and holds just those
    // pushed in below.
    const auto panel = MakePanel(PLAYER_LIST_FREE_AGENTS);
    for (int id = 1; id <= 5; ++id)
        panel->m_players.push_back(PlayerById(id));
    for (const CCase& c : cases) {
        panel->m_showPriorStats = c.prior;
        // Scrolled down beforehand, so that the return to row 0 after the sort can be seen.
        panel->m_firstRow = 2;
        // The direction is a global that outlives the panel and the test, so it is set before each
        // sort.
        g_sortDescending = c.descending;
        const uint64_t presents = headless::PresentCount();
        panel->SortByMenuCode(c.code);
        EXPECT_EQ(PanelIds(*panel), c.ids) << c.code;
        EXPECT_EQ(panel->m_firstRow, 0);
        EXPECT_GT(headless::PresentCount(), presents);
        // SortByMenuCode reads the direction but must not change it; setting it is left to the
        // caller.
        EXPECT_EQ(g_sortDescending, c.descending);
    }
}

TEST_F(HandBuiltListTest, PriorSeasonFlagSwitchesTheStatisticColumns) {
    // The two seasons rank the players in opposite orders, so the resulting ids tell at once which
    // season's average was read.
    const double current[] = {.300, .250, .200};
    const double prior[] = {.150, .260, .330};
    for (int i = 0; i < 3; ++i) {
        CPlayer& p = m_players.Add(i + 1, "P");
        p.m_seasonBatting.m_avg = current[i];
        p.m_previousSeasonBatting.m_avg = prior[i];
    }
    const auto panel = MakePanel(PLAYER_LIST_CUSTOM);
    for (int id = 1; id <= 3; ++id)
        panel->m_players.push_back(PlayerById(id));
    g_sortDescending = 1;
    panel->m_showPriorStats = 1;
    panel->SortByMenuCode(30);
    EXPECT_EQ(PanelIds(*panel), (std::vector<int>{3, 2, 1}));
    panel->m_showPriorStats = 0;
    panel->SortByMenuCode(30);
    EXPECT_EQ(PanelIds(*panel), (std::vector<int>{1, 2, 3}));
}

TEST_F(HandBuiltListTest, CodesWithoutAColumnChangeNothing) {
    // Ages fall as the ids rise and the positions are mixed, so a sort started by mistake would
    // have something to rearrange. Thirty players also make first row 7 a real scroll position on
    // a panel with eleven visible rows.
    for (int id = 1; id <= 30; ++id)
        FreeAgent(id, 1 + id % 10).m_age = static_cast<int16_t>(40 - id);
    const auto panel = MakePanel(PLAYER_LIST_FREE_AGENTS);
    panel->m_firstRow = 7;
    const std::vector<int> order = PanelIds(*panel);
    const uint64_t presents = headless::PresentCount();
    // Constructing the panel may have drawn something, so the log is emptied here and what it
    // holds at the end can only come from the sort calls.
    headless::ClearDrawLog();
    for (const int code : {36, 0, 8, 19, 49, 61, 69, 98, 99, 131, 139, 151, 2010}) {
        panel->SortByMenuCode(code);
        EXPECT_EQ(PanelIds(*panel), order) << code;
        EXPECT_EQ(panel->m_firstRow, 7) << code;
    }
    // A code without a column must not cause a repaint either: nothing presented and nothing
    // drawn.
    EXPECT_EQ(headless::PresentCount(), presents);
    EXPECT_TRUE(headless::DrawLog().empty());
}

TEST_F(GeneratedListTest, ScoutingViewThroughTheRightDirector) {
    ASSERT_EQ((*m_league)->m_isCoachSystemOn, 1);
    CTeam human;
    human.Load(1);
    human.LoadCoaches();
    CTeam computer;
    computer.Load(2);
    computer.BuildOrganizationListUnscouted();
    computer.LoadCoaches();
    // If both clubs had the same director, the checks below could not tell through whose eyes the
    // players were seen.
    ASSERT_NE(human.GetCoachId(COACH_JOB_SCOUTING_DIRECTOR),
              computer.GetCoachId(COACH_JOB_SCOUTING_DIRECTOR));

    // Outside challenge mode every club is seen through its own director.
    {
        // The observer has to be in place before the panel is made, because the players are rated
        // during its construction.
        ScopedScoutingObserver observer;
        const auto panel = MakePanel(PLAYER_LIST_ACTIVE, &computer);
        ASSERT_NE(panel->m_scout, nullptr);
        EXPECT_EQ(panel->m_scout, computer.GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
        EXPECT_EQ(panel->m_scoutingTeam, nullptr);
        // An ASSERT, because the loop indexes the panel's players by the position in the record
        // and would run past the end if the sizes differed.
        ASSERT_EQ(g_scouted.size(), panel->m_players.size());
        for (std::size_t i = 0; i < g_scouted.size(); ++i) {
            EXPECT_EQ(g_scouted[i].first, panel->m_players[i]); // in list order
            EXPECT_EQ(g_scouted[i].second, panel->m_scout);
        }
    }
    // A challenge player sees a computer club only through his own director, from a copy of
    // his team that the panel owns.
    (*m_league)->m_isChallengeMode = 1;
    (*m_league)->m_humanTeam = 1;
    {
        ScopedScoutingObserver observer;
        const auto panel = MakePanel(PLAYER_LIST_ACTIVE, &computer);
        ASSERT_NE(panel->m_scoutingTeam, nullptr);
        EXPECT_EQ(panel->m_scoutingTeam->m_number, 1);
        ASSERT_NE(panel->m_scout, nullptr);
        // Compared by id because the director belongs to the panel's own copy of the team and so
        // is a different object from the one in human.
        EXPECT_EQ(panel->m_scout->m_id, human.GetCoachId(COACH_JOB_SCOUTING_DIRECTOR));
        EXPECT_EQ(g_scouted.size(), panel->m_players.size());
        for (const auto& [player, scout] : g_scouted)
            EXPECT_EQ(scout, panel->m_scout);
    }
    // His own club through his own director, without a copy.
    computer.m_isHumanManaged = 1;
    {
        // The flag on the team decides here: computer is still club 2 while m_humanTeam stays 1.
        const auto panel = MakePanel(PLAYER_LIST_ACTIVE, &computer);
        EXPECT_EQ(panel->m_scoutingTeam, nullptr);
        EXPECT_EQ(panel->m_scout, computer.GetCoach(COACH_JOB_SCOUTING_DIRECTOR));
    }
    // Without the coaches and scouts system, or without a team, nothing is scouted.
    for (const uint8_t system : {0, 1}) {
        (*m_league)->m_isCoachSystemOn = system;
        ScopedScoutingObserver observer;
        // Each round takes away one condition only: first the system is off with a team given,
        // then it is on without a team. The loop leaves the system switched on for the checks
        // after it.
        const auto panel = MakePanel(system == 0 ? PLAYER_LIST_ACTIVE : PLAYER_LIST_FREE_AGENTS,
                                     system == 0 ? &computer : nullptr);
        EXPECT_EQ(panel->m_scout, nullptr);
        EXPECT_TRUE(g_scouted.empty());
        EXPECT_EQ(panel->m_scoutingTeam, nullptr);
    }
    // SetScout rates every listed player with the given scout.
    const auto panel = MakePanel(PLAYER_LIST_ACTIVE, &computer);
    // Starts listening only after the panel is built, so the record holds the ratings made by
    // SetScout and not those of the construction.
    ScopedScoutingObserver observer;
    panel->SetScout(nullptr);
    EXPECT_EQ(g_scouted.size(), panel->m_players.size());
    EXPECT_EQ(panel->m_scout, nullptr);
}

TEST_F(GeneratedListTest, AListOnCopiesShowsTheScoutsViewAndLeavesItsPlayersAsTheyAre) {
    CTeam team;
    team.Load(2);
    team.BuildOrganizationListUnscouted();
    CTeam other;
    other.Load(1);
    other.LoadCoaches();
    // The scout belongs to other, which is declared before the panel and therefore outlives it.
    const CCoach* scout = other.GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
    ASSERT_NE(scout, nullptr);
    std::vector<CPlayerRecord> before;
    for (const CPlayer* player : team.m_players)
        before.push_back(player->Record());

    // The last argument makes the panel show copies of the players as this scout sees them,
    // instead of rating the team's own players in place.
    const auto panel = std::make_unique<CPlayerListPanel>(LEFT, TOP, RIGHT, 12, PLAYER_LIST_ACTIVE, &team, 0,
                                                          0, CPlayerListPanel::CSeenOnCopies{scout});
    panel->Draw();
    EXPECT_EQ(panel->m_scout, scout);
    ASSERT_FALSE(panel->m_players.empty());
    // At least one player must look different through the scout. Otherwise the comparisons below
    // would hold even if the panel showed plain, unscouted copies.
    bool viewDiffers = false;
    for (const CPlayer* shown : panel->m_players) {
        const CPlayer* player = team.FindPlayer(shown->m_id);
        ASSERT_NE(player, nullptr);
        EXPECT_NE(shown, player);
        // The expected view is worked out on a local copy, so the check itself does not alter the
        // team's player.
        CPlayer seen = *player;
        ComputeScoutedRatings(seen, scout);
        EXPECT_EQ(std::memcmp(&seen.Record(), &shown->Record(), sizeof(CPlayerRecord)), 0) << shown->m_id;
        viewDiffers =
            viewDiffers || std::memcmp(&seen.Record(), &player->Record(), sizeof(CPlayerRecord)) != 0;
    }
    EXPECT_TRUE(viewDiffers);
    // Pairs the records by index, which relies on the team's list keeping its order while the
    // panel is built and drawn.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&before[i], &team.m_players[i]->Record(), sizeof(CPlayerRecord)), 0)
            << team.m_players[i]->m_id;

    // What changes on a player shows at the next draw.
    CPlayer& first = *team.FindPlayer(panel->m_players.front()->m_id);
    first.m_healthStatus = GAME_STATUS_INJURED;
    panel->Draw();
    EXPECT_EQ(panel->m_players.front()->m_healthStatus, GAME_STATUS_INJURED);
}
