// The complete roster and minors screen on a generated league: the release cost, the move
// rules in their order with their messages, logs and writes, and the drag-and-drop screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "teamscreens/RosterMovesScreen.h"
#include "teamscreens/TeamScreens.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"

namespace {

// Tests the roster moves on a seeded generated league, from the release cost to the drag-and-drop
// screen. Most rule tests call MovePlayer directly with a source and a target place, then check
// the team in memory, the recorded logs and, where a move writes at once, a copy loaded afresh.
// MovePlayer can stop to show a message or a question, so its answering keys have to be queued
// before the call. The screen tests queue mouse input in the same way and let Run read it. All of
// them share one team, so earlier moves within a test shape the later ones.
bool Drawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

// The centre of row r of list i.
int ListX(int list) { return 20 + 200 * list + 60; }
// Row 0 is at 165 and rows are 20 apart, counted from 0.
int RowY(int row) { return 165 + 20 * row; }

// The cost is the salary for the unplayed share of this season plus one full salary for each year
// after it.
TEST(ReleaseCostTest, UnpaidPartPlusLaterYears) {
    CTestLeague league;
    struct CCase {
        const char* name;
        int salary, years, played, seasonGames;
        bool financial;
        int64_t cost;
    };
    // First case: 1000000 x 81 / 162 = 500000 for this season, plus 2 x 1000000, makes 2500000. In
    // the second, 20000000 x 162 = 3240000000 does not fit a signed 32-bit number if multiplied
    // before dividing. With 0 years the later years count as 0, not -1, and game 170 of 162 leaves
    // nothing unpaid instead of a negative part. The rounding case is 1 x 1 / 2 = 0.5, which
    // becomes 1.
    const CCase cases[] = {
        {"half a season, 2 later years", 1000000, 3, 81, 162, true, 2500000},
        {"needs 64 bits", 20000000, 3, 0, 162, true, 60000000},
        {"0 years: the unpaid part only", 1000000, 0, 81, 162, true, 500000},
        {"past the season's end", 1000000, 1, 170, 162, true, 0},
        {"0 season games: later years only", 1000000, 3, 10, 0, true, 2000000},
        {"rounded half up", 1, 1, 1, 2, true, 1},
        {"financial system off", 1000000, 3, 81, 162, false, 0},
    };
    for (const CCase& c : cases) {
        CPlayer player;
        player.m_contract.m_salary = c.salary;
        player.m_contract.m_years = c.years;
        CTeam team;
        team.m_gamesPlayed = static_cast<uint8_t>(c.played);
        league->m_seasonGames = static_cast<int16_t>(c.seasonGames);
        league->m_isFinancialSystemOn = c.financial ? 1 : 0;
        EXPECT_EQ(ComputeReleaseCost(player, team, *league), c.cost) << c.name;
    }
}

class RosterMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 3;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        // With no release cost and a limit of 40, the moves are not held up by money or a full
        // active roster unless a test sets that up.
        g_league->m_isFinancialSystemOn = 0;
        g_league->m_rosterLimit = 40;
        m_team.Load(1);
        m_team.BuildOrganizationList();
        // The screen works on m_team itself, so it is built once the organization list is ready,
        // and the tests see its moves in m_team.
        m_screen = std::make_unique<CRosterMovesScreen>(m_team);
    }
    void TearDown() override {
        // The screen refers to the team, so it is dropped first.
        m_screen.reset();
        g_mainScreenTargets.playerCard = nullptr;
        g_command = CMD_NONE;
    }

    // A player on no level, such as a released one, gives 0.
    int Level(int id) const { return m_team.GetPlayerLevel(id); }
    // The ids of a level in slot order.
    std::vector<int> Ids(int level) const {
        std::vector<int> ids;
        const CSlotRange range = RosterLevelSlots(level);
        for (int i = range.first; i < range.end(); ++i)
            if (m_team.m_playerSlots[i] != 0)
                ids.push_back(m_team.m_playerSlots[i]);
        return ids;
    }
    // Throws when the level is empty, which ends the test with a failure.
    int First(int level) const { return Ids(level).at(0); }
    // The id must belong to the organization: FindPlayer gives null for a released player, and the
    // result is dereferenced here.
    CPlayer& Player(int id) { return *m_team.FindPlayer(id); }
    // Fills empty slots of the level with ids naming nobody until it holds count.
    void FillLevel(int level, int count) {
        // Players already there stay, and a level that holds count or more is left alone. The ids
        // 30000 + i differ from slot to slot and fit into 16 bits.
        const CSlotRange range = RosterLevelSlots(level);
        for (int i = range.first; i < range.end() && m_team.CountFilledSlots(range) < count; ++i)
            if (m_team.m_playerSlots[i] == 0)
                m_team.m_playerSlots[i] = static_cast<int16_t>(30000 + i);
    }
    // A move refused with this first line: the message is shown and answered.
    void ExpectRefused(int id, int source, int target, const std::string& line1) {
        // The message waits for a key inside MovePlayer, so Return is queued first. That no step
        // is left at the end proves that the message really came up and took it.
        headless::Key(VK_RETURN);
        headless::ClearDrawLog();
        const int level = Level(id);
        m_screen->MovePlayer(id, source, target);
        EXPECT_TRUE(Drawn(line1)) << line1;
        EXPECT_EQ(Level(id), level) << line1;
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    // The team is declared before the screen that refers to it, so it is destroyed after the
    // screen.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CRecordingLogSink m_log;
    CTeam m_team;
    std::unique_ptr<CRosterMovesScreen> m_screen;
};

// These are the screen's place numbers, also returned by DropZoneAt, and not roster levels: the
// level of AAA, AA or A is its place plus 1. Place 5 has no name here.
constexpr int ACTIVE = 0, AAA = 1, AA = 2, A = 3, DL = 4, RELEASE = 6;

TEST_F(RosterMovesTest, PromotionAndDemotionAreLoggedAndMoved) {
    const int id = First(ROSTER_LEVEL_AAA);
    CPlayer& player = Player(id);
    // An empty contract makes this player one who must receive terms when called up.
    player.m_contract = CContractTerms{};
    const std::string name = player.FirstName() + " " + player.LastName();
    // Same place: nothing, and no message (an unanswered one would fail the test).
    m_screen->MovePlayer(id, AAA, AAA);
    EXPECT_EQ(Level(id), ROSTER_LEVEL_AAA);

    m_screen->MovePlayer(id, AAA, ACTIVE);
    EXPECT_EQ(Level(id), ROSTER_LEVEL_ACTIVE);
    EXPECT_NE(m_log.Text("ttrans1.txt")
                  .find("1    " + name + " was promoted from AAA " +
                        m_team.GetAffiliateName(ROSTER_LEVEL_AAA) + " to the active roster."),
              std::string::npos);
    // A call-up without a big-league contract gets one, written at once.
    CPlayerList saved;
    LoadAllPlayers(saved);
    // The same terms are checked in memory and in the stored list, where a player stands at index
    // id - 1.
    for (const CPlayer* p : {&player, saved.at(static_cast<std::size_t>(id - 1)).get()}) {
        EXPECT_EQ(p->m_contract.m_isBigLeague, 1);
        EXPECT_EQ(p->m_contract.m_salary, 100000);
        EXPECT_EQ(p->m_contract.m_years, 1);
    }

    // One who has a contract keeps it; a demotion clears him from the staff and lineups.
    const int other = First(ROSTER_LEVEL_AA);
    // These terms differ from the 100000 for 1 year given to a newcomer, so an overwrite would
    // show.
    Player(other).m_contract.m_isBigLeague = 1;
    Player(other).m_contract.m_salary = 750000;
    Player(other).m_contract.m_years = 4;
    m_screen->MovePlayer(other, AA, ACTIVE);
    EXPECT_EQ(Player(other).m_contract.m_salary, 750000);
    EXPECT_EQ(Player(other).m_contract.m_years, 4);
    // He is put into the rotation by hand so that the demotion has something to clear.
    m_team.m_rotation[0] = static_cast<int16_t>(other);
    m_screen->MovePlayer(other, ACTIVE, A);
    EXPECT_EQ(Level(other), ROSTER_LEVEL_A);
    EXPECT_EQ(m_team.m_rotation[0], 0);
    EXPECT_NE(m_log.Text("ttrans1.txt").find(" was sent down from the active roster to A "),
              std::string::npos);
}

TEST_F(RosterMovesTest, PostseasonFreezesUpwardMovesOnly) {
    // The freeze needs both a running round and wins in it. The end of this test sets the round to
    // 0, and the same promotion then goes through.
    g_league->m_postseasonRound = 1;
    g_league->SetSeriesWins(2, 1, 1, 1);
    const int minor = First(ROSTER_LEVEL_AAA);
    ExpectRefused(minor, AAA, ACTIVE, "No promotions are allowed");

    // The ids are copied because each move below empties a slot, which would shift a list read
    // again.
    const std::vector<int> active = Ids(ROSTER_LEVEL_ACTIVE);
    m_screen->MovePlayer(active[0], ACTIVE, AAA);
    EXPECT_EQ(Level(active[0]), ROSTER_LEVEL_AAA);
    Player(active[1]).m_injuryDays = 3;
    m_screen->MovePlayer(active[1], ACTIVE, DL);
    EXPECT_EQ(Level(active[1]), ROSTER_LEVEL_DL);
    // An injury of 3 days still costs 15 days on the list.
    EXPECT_EQ(Player(active[1]).m_dlDaysLeft, 15);
    // The financial system is off here, so a release asks one question; with it on there are two.
    headless::Key(VK_RETURN); // the release question: Yes
    m_screen->MovePlayer(active[2], ACTIVE, RELEASE);
    EXPECT_EQ(Level(active[2]), 0);

    // A round outside 1..3 (a new season) counts no wins.
    g_league->m_postseasonRound = 0;
    m_screen->MovePlayer(minor, AAA, ACTIVE);
    EXPECT_EQ(Level(minor), ROSTER_LEVEL_ACTIVE);
}

TEST_F(RosterMovesTest, DisabledListRules) {
    const std::vector<int> active = Ids(ROSTER_LEVEL_ACTIVE);
    const int healthy = active[0];
    // The injury is cleared by hand, as the generated player might have one.
    Player(healthy).m_injuryDays = 0;
    ExpectRefused(healthy, ACTIVE, DL, Player(healthy).LastName() + " is not injured ! ");

    const int hurt = active[1];
    Player(hurt).m_injuryDays = 3;
    m_screen->MovePlayer(hurt, ACTIVE, DL);
    ASSERT_EQ(Level(hurt), ROSTER_LEVEL_DL);
    EXPECT_EQ(Player(hurt).m_dlDaysLeft, 15);
    EXPECT_NE(m_log.Text("ttrans1.txt").find(" was put on the DL."), std::string::npos);
    // Days left: neither activated nor released.
    ExpectRefused(hurt, DL, ACTIVE, Player(hurt).LastName() + " cannot be ");
    ExpectRefused(hurt, DL, RELEASE, Player(hurt).LastName() + " cannot be ");
    // A damaged negative count is none.
    Player(hurt).m_dlDaysLeft = -4;
    m_screen->MovePlayer(hurt, DL, AA);
    EXPECT_EQ(Level(hurt), ROSTER_LEVEL_AA);
    EXPECT_NE(m_log.Text("ttrans1.txt").find(" was activated from the DL."), std::string::npos);

    // He is injured, so the full list is the one reason left to refuse him.
    Player(active[2]).m_injuryDays = 10;
    FillLevel(ROSTER_LEVEL_DL, 20);
    ExpectRefused(active[2], ACTIVE, DL, "DL is full !");
}

TEST_F(RosterMovesTest, Capacities) {
    const int minor = First(ROSTER_LEVEL_AAA);
    g_league->m_rosterLimit = 25;
    // The roster is filled exactly to the limit, so one more player is too many.
    FillLevel(ROSTER_LEVEL_ACTIVE, 25);
    ExpectRefused(minor, AAA, ACTIVE, "Selected Roster is full !");
    // A limit above the 50 slots: full at 50, and the player stays on AAA.
    g_league->m_rosterLimit = 60;
    FillLevel(ROSTER_LEVEL_ACTIVE, 50);
    ExpectRefused(minor, AAA, ACTIVE, "Selected Roster is full !");
    // A limit of 0 lets nobody in; it does not mean unlimited.
    g_league->m_rosterLimit = 0;
    ExpectRefused(minor, AAA, ACTIVE, "Selected Roster is full !");

    for (const int level : {ROSTER_LEVEL_AA, ROSTER_LEVEL_A}) {
        // With 49 filled the move takes the last slot, which shows that 50 is allowed and that the
        // active roster's limit does not apply to the minors.
        FillLevel(level, 49);
        // Level minus 1 turns the current level into its place: the player goes from AAA to AA,
        // then from AA to A.
        m_screen->MovePlayer(minor, Level(minor) - 1, level - 1);
        EXPECT_EQ(Level(minor), level);
        EXPECT_EQ(m_team.CountFilledSlots(RosterLevelSlots(level)), 50);
    }
    // He left AAA above, so its slots are filled without him and his return is refused.
    FillLevel(ROSTER_LEVEL_AAA, 50);
    ExpectRefused(minor, A, AAA, "Selected Roster is full !");
}

TEST_F(RosterMovesTest, ReleaseAsksChargesAndWritesAtOnce) {
    g_league->m_isFinancialSystemOn = 1;
    g_league->m_seasonGames = 162;
    // Half the season is played, so the cost is 500000 for the rest of it plus 2 later years of
    // 1000000, together 2500000.
    m_team.m_gamesPlayed = 81;
    m_team.m_playerExpenses = 1000;
    const int id = Ids(ROSTER_LEVEL_ACTIVE).at(0);
    CPlayer& player = Player(id);
    player.m_contract.m_salary = 1000000;
    player.m_contract.m_years = 3;
    // The name is copied now, because the log is checked after the player has left the team.
    const std::string name = player.FirstName() + " " + player.LastName();

    // No at the second question: nothing.
    headless::Key(VK_RETURN);
    // Escape answers No to the second question, the one that names the amount. The expenses of
    // 1000 must then stay as they are.
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    m_screen->MovePlayer(id, ACTIVE, RELEASE);
    EXPECT_TRUE(Drawn("release " + name + " ?"));
    EXPECT_TRUE(Drawn("An amount of $2.500.000 will be added"));
    EXPECT_EQ(Level(id), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(m_team.m_playerExpenses, 1000);

    headless::Key(VK_RETURN);
    headless::Key(VK_RETURN);
    m_screen->MovePlayer(id, ACTIVE, RELEASE);
    // 1000 + 2500000 = 2501000, charged once although the release was tried twice.
    EXPECT_EQ(m_team.m_playerExpenses, 2501000);
    EXPECT_EQ(Level(id), 0);
    EXPECT_EQ(m_team.FindPlayer(id), nullptr);
    // Loaded afresh, without leaving the screen, to show that the release itself wrote the team
    // and the players.
    CTeam saved;
    saved.Load(1);
    EXPECT_EQ(saved.m_playerExpenses, 2501000);
    EXPECT_EQ(saved.FindSlot(ORGANIZATION_SLOTS, id), -1);
    CPlayerList players;
    LoadAllPlayers(players);
    EXPECT_EQ(players.at(static_cast<std::size_t>(id - 1))->m_isDraftEligible, 1);
    EXPECT_EQ(players.at(static_cast<std::size_t>(id - 1))->m_contract.m_salary, 0);
    const std::string line = "1    " + name + " has been released.";
    // The same line must stand in the transaction log and in the news.
    EXPECT_NE(m_log.Text("ttrans1.txt").find(line), std::string::npos);
    EXPECT_NE(m_log.Text("tnews1.txt").find(line), std::string::npos);
}

TEST_F(RosterMovesTest, ScreenHeadingsAndDropZones) {
    g_league->m_rosterLimit = 25;
    // Without a name the heading falls back to the word Minors and the level.
    m_team.SetAffiliateName(ROSTER_LEVEL_AA, "");
    headless::ClearDrawLog();
    m_screen->Draw();
    EXPECT_TRUE(Drawn("Active Roster (" + std::to_string(m_team.CountActiveRoster()) + "/25)"));
    EXPECT_TRUE(Drawn("AAA " + m_team.GetAffiliateName(ROSTER_LEVEL_AAA)));
    EXPECT_TRUE(Drawn("Minors AA "));
    EXPECT_TRUE(Drawn("Disabled List"));
    EXPECT_TRUE(Drawn("Drop player here to RELEASE him."));
    EXPECT_EQ(m_screen->Buttons().Count(), 6);

    struct CZone {
        int x, y, place;
    };
    // The edges matter: x 190 and y 649 still belong to the active list, while x 191 is in the gap
    // beside it and y 650 is below the lists. The release area still holds x 650 and y 740 but not
    // x 651. The answer -1 means no place.
    for (const CZone& z : {CZone{20, 150, 0}, CZone{190, 649, 0}, CZone{191, 300, -1}, CZone{820, 400, 4},
                           CZone{500, 650, -1}, CZone{350, 700, 6}, CZone{650, 740, 6}, CZone{651, 720, -1}})
        EXPECT_EQ(CRosterMovesScreen::DropZoneAt(z.x, z.y), z.place) << z.x << "," << z.y;
}

TEST_F(RosterMovesTest, DragAndDropMovesReleasesAndOpensCards) {
    // Taken from the list as shown, because the drag picks a row and the slot order may differ.
    const int aaaId = m_screen->LevelList(AAA).m_players.at(0)->m_id;
    int cards = 0;
    // The counter is a local variable, so the handler must not outlive this test; TearDown removes
    // it.
    g_mainScreenTargets.playerCard = [&](CPlayer&, CTeam*) { ++cards; };

    // AAA row 0 onto the active list.
    headless::Press(ListX(AAA), RowY(0));
    headless::MoveMouse(ListX(ACTIVE), 400);
    headless::Release(ListX(ACTIVE), 400);
    // Dropped outside every place: nothing.
    const int activeId = m_screen->LevelList(ACTIVE).m_players.at(0)->m_id;
    headless::Press(ListX(ACTIVE), RowY(0));
    // This point is below the lists and to the right of the release area.
    headless::MoveMouse(700, 680);
    headless::Release(700, 680);
    // A click without movement opens the card.
    headless::Click(ListX(AA), RowY(0));
    headless::Key(VK_ESCAPE);
    m_screen->Run();
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_EQ(Level(aaaId), ROSTER_LEVEL_ACTIVE);
    EXPECT_EQ(Level(activeId), ROSTER_LEVEL_ACTIVE);
    // Only the plain click counts: neither drag may open a card.
    EXPECT_EQ(cards, 1);

    // At the bottom edge the label is not drawn, yet the release works.
    const CPlayer& player = *m_screen->LevelList(AA).m_players.at(0);
    // The id and label are copied before Run, since the release takes the player out of the team.
    const int releasedId = player.m_id;
    const std::string label = player.FirstName().substr(0, 1) + ". " + player.LastName();
    headless::Press(ListX(AA), RowY(0));
    // y 739 is still inside the release area, which reaches at least to 740.
    headless::MoveMouse(500, 739);
    headless::Release(500, 739);
    headless::Key(VK_RETURN); // Yes
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    m_screen->Run();
    EXPECT_FALSE(Drawn(label));
    EXPECT_EQ(Level(releasedId), 0);
}

TEST_F(RosterMovesTest, ChallengeModeKeepsOtherTeamsListsButOpensCards) {
    g_league->m_isChallengeMode = 1;
    // The human manages team 2, and the screen shows team 1.
    g_league->m_humanTeam = 2;
    int cards = 0;
    g_mainScreenTargets.playerCard = [&](CPlayer&, CTeam*) { ++cards; };
    const int aaaId = m_screen->LevelList(AAA).m_players.at(0)->m_id;
    headless::Press(ListX(AAA), RowY(0));
    headless::MoveMouse(ListX(ACTIVE), 400);
    headless::Release(ListX(ACTIVE), 400);
    headless::Key(VK_ESCAPE);
    m_screen->Run();
    EXPECT_EQ(Level(aaaId), ROSTER_LEVEL_AAA);
    // The drag is treated like a click: the player stays and his card opens.
    EXPECT_EQ(cards, 1);
}

TEST_F(RosterMovesTest, ButtonsManageFillAndReport) {
    const std::vector<int> active = Ids(ROSTER_LEVEL_ACTIVE);
    const int hurt = active.back();
    Player(hurt).m_injuryDays = 5;
    // This puts a player on the disabled list, so that the comparison after Auto-Manage covers a
    // filled list.
    m_screen->MovePlayer(hurt, ACTIVE, DL);
    // Taken after the move, and compared with slot order included.
    const std::vector<int> activeBefore = Ids(ROSTER_LEVEL_ACTIVE);
    const std::vector<int> dlBefore = Ids(ROSTER_LEVEL_DL);

    // Auto-Manage, then Fill AA with Yes; the card opened afterwards sees Teams.dat filled.
    int savedAa = -1;
    // The handler runs while the screen is still open, so the count it loads can only come from a
    // write made by the fill itself.
    g_mainScreenTargets.playerCard = [&](CPlayer&, CTeam*) {
        CTeam saved;
        saved.Load(1);
        savedAa = saved.CountAa();
    };
    headless::Click(100, 725);
    headless::Key(VK_ESCAPE);
    m_screen->Run();
    // Auto-Manage may touch the minors but must leave these two lists alone.
    EXPECT_EQ(Ids(ROSTER_LEVEL_ACTIVE), activeBefore);
    EXPECT_EQ(Ids(ROSTER_LEVEL_DL), dlBefore);

    headless::Click(900, 725);
    // Return answers the fill's question before the click on the AA row opens a card.
    headless::Key(VK_RETURN);
    headless::Click(ListX(AA), RowY(0));
    headless::Key(VK_ESCAPE);
    m_screen->Run();
    EXPECT_EQ(savedAa, m_team.CountAa());
    EXPECT_GE(savedAa, 20);

    // The minor league report in its viewer.
    headless::Click(100, 700);
    // The first Escape closes the report viewer, the second leaves the screen.
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    m_screen->Run();
    EXPECT_TRUE(Drawn(m_team.GetName() + " Minors"));
}

TEST_F(RosterMovesTest, TransactionsOpensTheScreenAndLeavesWithTheCode) {
    CMainScreenTargets targets;
    InstallTeamScreens(targets);
    ASSERT_TRUE(targets.rosterMoves);
    // The opener builds its own screen on the same team, so the fixture's one is dropped first.
    m_screen.reset();
    // Another team screen's code ends it and stays for the opener; the team is written.
    m_team.m_playerExpenses = 4321;
    headless::ClearDrawLog();
    headless::Key(VK_ESCAPE);
    targets.rosterMoves(m_team);
    EXPECT_TRUE(Drawn(m_team.GetName() + " Complete Roster"));
    EXPECT_EQ(g_command, CMD_CLOSE);
    // The amount was set in memory only, so finding it in a fresh load shows that the opener saved
    // the team.
    CTeam saved;
    saved.Load(1);
    EXPECT_EQ(saved.m_playerExpenses, 4321);
}

} // namespace
