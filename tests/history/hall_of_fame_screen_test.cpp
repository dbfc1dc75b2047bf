// The hall of fame and the retired players list driven as a user drives them: pages,
// deletion, induction from the list, sorting and filters, the card, and what reaches
// retired.dat and players.dat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RetiredFixture.h"
#include "common/helpers.h"
#include "history/HallOfFame.h"
#include "history/HallOfFameScreen.h"
#include "history/RetiredPlayersScreen.h"
#include "league/Player.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/window.h"
#include "playercard/PlayerViewer.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"
#include "ui/MainScreenTargets.h"
#include "ui/TextBox.h"
#include "ui/commands.h"

namespace {

// Press and release as two steps, and a rest of the mouse for the pass of the click.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}

// The row centres of the retired list.
int RowY(int row) { return 245 + 20 * row; }

std::vector<std::string> ListNames(const CRetiredPlayersScreen& screen) {
    std::vector<std::string> names;
    for (const CPlayer* player : screen.m_listPanel->m_players)
        names.push_back(player->LastName());
    return names;
}

// For each drawing of the hall of fame: the names on its plaques with their positions.
struct CPlaque {
    std::string name;
    int x;
    int y;
};
std::vector<std::vector<CPlaque>> HallOfFameDraws() {
    std::vector<std::vector<CPlaque>> draws;
    for (const CDrawRecord& record : headless::DrawLog()) {
        if (record.kind != EDrawKind::Text)
            continue;
        if (record.text == "KRVN HALL OF FAME" && record.color == 100) // not its shadow
            draws.emplace_back();
        else if (!draws.empty() && record.font == 2 && record.text.rfind("Joe ", 0) == 0)
            draws.back().push_back({record.text.substr(4), record.left - 150, record.top - 10});
    }
    return draws;
}

bool WasDrawn(const std::string& text) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn == text)
            return true;
    return false;
}

class HallOfFameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_savedCard = g_mainScreenTargets.playerCard;
        g_mainScreenTargets.playerCard = RunPlayerCard;
        m_savedSortColumn = g_retiredListSortColumn;
    }
    void TearDown() override {
        g_mainScreenTargets.playerCard = m_savedCard;
        g_retiredListSortColumn = m_savedSortColumn;
        g_retiredPlayers.clear();
    }

    // Opens the hall of fame, plays the script and closes it; returns the last page shown.
    int RunHallOfFame() {
        headless::ClearDrawLog();
        int page = 0;
        {
            CHallOfFameScreen screen;
            screen.Run();
            page = screen.m_page;
        }
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_TRUE(g_retiredPlayers.empty());
        return page;
    }

    static std::vector<CRetiredSpec> Inductees(int count) {
        std::vector<CRetiredSpec> players;
        for (int i = 0; i < count; ++i)
            players.push_back({"P" + std::to_string(i), 2 + i % 8, 1, 2005, true});
        return players;
    }

    // What retired.dat holds now.
    static CPlayerList Stored() {
        CPlayerList list;
        LoadRetiredPlayers(list);
        return list;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    std::function<void(CPlayer&, CTeam*)> m_savedCard;
    int m_savedSortColumn = 20;
};

TEST_F(HallOfFameScreenTest, TenInducteesGiveTwoPagesAndThePageButtonsStopAtTheEnds) {
    std::vector<CRetiredSpec> players = Inductees(10);
    players.insert(players.begin() + 4, CRetiredSpec{"Outsider"}); // retired, not inducted
    WriteRetiredFile(players, 11);

    Click(460, 202); // "Previous Page" on the first page
    Click(250, 202); // "Next Page"
    Click(250, 202); // "Next Page" on the last page
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(RunHallOfFame(), 1);
    EXPECT_EQ(g_command, CMD_CLOSE);

    const auto draws = HallOfFameDraws();
    ASSERT_EQ(draws.size(), 4u);
    // Three columns of three, the first column first.
    ASSERT_EQ(draws[0].size(), 9u);
    const std::vector<std::pair<int, int>> spots = {{50, 230},  {50, 390},  {50, 550},
                                                    {360, 230}, {360, 390}, {360, 550},
                                                    {670, 230}, {670, 390}, {670, 550}};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(draws[0][i].name, "P" + std::to_string(i));
        EXPECT_EQ(draws[0][i].x, spots[i].first);
        EXPECT_EQ(draws[0][i].y, spots[i].second);
    }
    EXPECT_EQ(draws[1].size(), 9u);
    for (std::size_t d : {2u, 3u}) {
        ASSERT_EQ(draws[d].size(), 1u);
        EXPECT_EQ(draws[d][0].name, "P9");
        EXPECT_EQ(draws[d][0].x, 50);
        EXPECT_EQ(draws[d][0].y, 230);
    }
    // Nothing changed: the file is as it was.
    EXPECT_EQ(Stored().size(), 11u);
}

TEST_F(HallOfFameScreenTest, PlaquesShowTheCareerLineAndTheInductionYear) {
    CRetiredSpec pitcher{"Arm", 1, 1, 2005, true};
    pitcher.wins = 17;
    CRetiredSpec batter{"Bat", 6, 1, 1998, true, 12, 100, 400};
    CRetiredSpec unknown{"Nobody", 3, 1, 0, true};
    WriteRetiredFile({pitcher, batter, unknown}, 3);
    headless::Key(VK_ESCAPE);
    RunHallOfFame();
    // The fixture's pitcher has no innings: his ERA has no value.
    EXPECT_TRUE(WasDrawn("W : 17, L : 0, SV : 0, ERA : -.--"));
    EXPECT_TRUE(WasDrawn("Inducted : 2006"));
    EXPECT_TRUE(WasDrawn("AVG : " + FormatDecimal(0.25, 3) + ", Hits : 100, HR : 12"));
    EXPECT_TRUE(WasDrawn("Inducted : 1999"));
    EXPECT_TRUE(WasDrawn("Inducted : "));
    EXPECT_TRUE(WasDrawn("Shortstop") || WasDrawn("SS"));
}

TEST_F(HallOfFameScreenTest, DeletingOnTheSecondPageReturnsToTheFirstAndIsWrittenBack) {
    WriteRetiredFile(Inductees(10), 10);
    Click(250, 202);          // page 2
    Click(100, 361);          // "Delete" of inductee 9
    headless::Key(VK_RETURN); // "Are you sure ?": Yes
    Click(100, 361);          // "Delete" of inductee 0, back on the first page
    headless::Key(VK_ESCAPE); // No
    headless::Key(VK_ESCAPE);
    EXPECT_EQ(RunHallOfFame(), 0);
    EXPECT_TRUE(WasDrawn("Are you sure ?"));

    const CPlayerList stored = Stored();
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored[9]->m_inHallOfFame, 0);
    EXPECT_EQ(CollectInductees(stored).size(), 9u);

    // Reopened: he is gone.
    headless::Key(VK_ESCAPE);
    RunHallOfFame();
    for (const auto& draw : HallOfFameDraws())
        for (const CPlaque& plaque : draw)
            EXPECT_NE(plaque.name, "P9");
}

TEST_F(HallOfFameScreenTest, AnInductionInTheListShowsOnTheReturnAndIsSaved) {
    WriteRetiredFile({{"Catcher", 2}, {"First", 3}, {"Second", 4}}, 3);
    Click(770, 202); // "View all retired Players"
    headless::RightClick(400, RowY(1));
    headless::Key(VK_RETURN); // the message
    Click(510, 712);          // "Return to HoF"
    headless::Key(VK_ESCAPE);
    RunHallOfFame();
    EXPECT_TRUE(WasDrawn("Joe First"));
    EXPECT_TRUE(WasDrawn("has been inducted to the HoF !"));
    const auto draws = HallOfFameDraws();
    ASSERT_FALSE(draws.empty());
    ASSERT_EQ(draws.back().size(), 1u);
    EXPECT_EQ(draws.back()[0].name, "First");

    const CPlayerList stored = Stored();
    EXPECT_EQ(stored[1]->m_inHallOfFame, 1);
    EXPECT_EQ(CollectInductees(stored).size(), 1u);
}

TEST_F(HallOfFameScreenTest, AWindowCloseInTheListLeavesBothScreensAndSaves) {
    WriteRetiredFile({{"Catcher", 2}, {"First", 3}}, 2);
    Click(770, 202);
    headless::RightClick(400, RowY(0));
    headless::Key(VK_RETURN);
    headless::Close();
    RunHallOfFame();
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(Stored()[0]->m_inHallOfFame, 1);
}

TEST_F(HallOfFameScreenTest, ARetiredPlayersCardWritesNothingToPlayersDat) {
    CTestPlayers players;
    players.Add(1, "Active");
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(SaveAllPlayers());
    }
    const std::string before = FileBytes(LeaguePath("players.dat"));
    WriteRetiredFile({{"Retiree", 2, 1, 2005, true}}, 1);

    Click(300, 361); // "View" of inductee 0
    headless::MoveMouse(500, 300);
    headless::RightClick(500, 300); // closes the card
    Click(770, 202);                // the list, and the card from it
    Click(400, RowY(0));
    headless::MoveMouse(500, 300);
    headless::Close(); // a window close in the card ends both screens
    RunHallOfFame();
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(FileBytes(LeaguePath("players.dat")), before);
    EXPECT_EQ(Stored().size(), 1u);
}

class RetiredListTest : public HallOfFameScreenTest {
protected:
    void SetUp() override {
        HallOfFameScreenTest::SetUp();
        CRetiredSpec ace{"Ace", 1, 1, 2005, false};
        ace.wins = 5;
        ace.homeRuns = 3;
        CRetiredSpec closer{"Closer", 1, 3, 2005, false};
        closer.wins = 2;
        CRetiredSpec slugger{"Slugger", 9, 1, 2005, false, 40, 0, 0};
        slugger.wins = 30; // a position player's pitching rows never put him ahead
        CRetiredSpec bunter{"Bunter", 4, 1, 2005, false, 1, 0, 0};
        CRetiredSpec catcher{"Catcher", 2, 1, 2005, false, 15, 0, 0};
        WriteRetiredFile({slugger, ace, bunter, closer, catcher}, 5);
        LoadRetiredPlayers(g_retiredPlayers);
    }
    // One pass of the list's loop over the script, ended by Escape.
    void RunList(CRetiredPlayersScreen& screen) {
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }
};

TEST_F(RetiredListTest, OpensInTheBattingViewByPositionWithAllOutlined) {
    headless::ClearDrawLog();
    CRetiredPlayersScreen screen;
    EXPECT_EQ(screen.m_listPanel->m_displayMode, LIST_VIEW_CAREER_BATTING);
    EXPECT_EQ(ListNames(screen), (std::vector<std::string>{"Ace", "Closer", "Catcher", "Bunter", "Slugger"}));
    int outline = 0;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Line && record.color == 9 &&
            ((record.left == 234 && record.top == 110) || (record.left == 233 && record.top == 109)))
            ++outline;
    EXPECT_EQ(outline, 2);
    EXPECT_TRUE(WasDrawn("Right-click on player to induct him to the HoF."));
}

TEST_F(RetiredListTest, ColumnsSortAndReverseOrderFlipsTheLastOne) {
    CRetiredPlayersScreen screen;
    struct Step {
        int x;
        int y;
        std::vector<std::string> expected;
    };
    const std::vector<Step> steps = {
        {435, 209, {"Slugger", "Catcher", "Ace", "Bunter", "Closer"}}, // "HR", most first
        {515, 174, {"Closer", "Bunter", "Ace", "Catcher", "Slugger"}}, // reversed: fewest first
        {315, 209, {"Ace", "Bunter", "Catcher", "Closer", "Slugger"}}, // "Name" from A
        {515, 174, {"Slugger", "Closer", "Catcher", "Bunter", "Ace"}}, // from Z
    };
    for (const Step& step : steps) {
        Click(step.x, step.y);
        RunList(screen);
        EXPECT_EQ(ListNames(screen), step.expected);
    }
    // A later visit opens in position order; its "Reverse Order" re-sorts by the last column
    // chosen, flipping the direction the new list left.
    EXPECT_EQ(g_retiredListSortColumn, 21);
    CRetiredPlayersScreen later;
    EXPECT_EQ(ListNames(later), (std::vector<std::string>{"Ace", "Closer", "Catcher", "Bunter", "Slugger"}));
    Click(515, 174);
    RunList(later);
    EXPECT_EQ(ListNames(later), (std::vector<std::string>{"Slugger", "Closer", "Catcher", "Bunter", "Ace"}));
}

TEST_F(RetiredListTest, PitchingWinsPutPitchersAheadAndAFilterRestoresPositionOrder) {
    CRetiredPlayersScreen screen;
    Click(650, 149); // "Career Pitching Stats"
    Click(440, 209); // "W"
    RunList(screen);
    EXPECT_EQ(screen.m_listPanel->m_displayMode, LIST_VIEW_CAREER_PITCHING);
    const std::vector<std::string> names = ListNames(screen);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0], "Ace");
    EXPECT_EQ(names[1], "Closer");

    Click(685, 120); // "SP"
    RunList(screen);
    EXPECT_EQ(ListNames(screen), std::vector<std::string>{"Ace"});
    EXPECT_EQ(screen.m_listPanel->m_displayMode, LIST_VIEW_CAREER_BATTING);
    Click(255, 120); // "All"
    RunList(screen);
    EXPECT_EQ(ListNames(screen), (std::vector<std::string>{"Ace", "Closer", "Catcher", "Bunter", "Slugger"}));
}

TEST_F(RetiredListTest, ARightClickInductsAndRebuildsTheListInPositionOrder) {
    CRetiredPlayersScreen screen;
    Click(435, 209);                    // "HR"
    headless::RightClick(400, RowY(0)); // Slugger, at the top by home runs
    headless::Key(VK_RETURN);
    headless::RightClick(400, RowY(4)); // Slugger again, last by position: marked again
    headless::Key(VK_RETURN);
    headless::RightClick(400, RowY(8)); // below the rows: nobody
    RunList(screen);
    EXPECT_EQ(g_retiredPlayers[0]->m_inHallOfFame, 1);
    EXPECT_EQ(CollectInductees(g_retiredPlayers).size(), 1u);
    EXPECT_EQ(ListNames(screen), (std::vector<std::string>{"Ace", "Closer", "Catcher", "Bunter", "Slugger"}));
    // The induction is a command of its own: retired.dat has him in, the list still open.
    EXPECT_EQ(Stored()[0]->m_inHallOfFame, 1);
}

namespace {
// What stood when the induction's message was first presented: whether a step was open, and
// whether retired.dat had the first retired player in the hall of fame.
struct CAtTheMessage {
    bool seen = false;
    bool stepOpen = false;
    bool inducted = false;
};
CAtTheMessage s_atTheMessage;

void NoteTheInductionMessage(const CSurface&) {
    if (s_atTheMessage.seen || !WasDrawn("has been inducted to the HoF !"))
        return;
    CPlayerList stored;
    LoadRetiredPlayers(stored);
    s_atTheMessage = {true, IsFileStepOpen(), !stored.empty() && stored[0]->m_inHallOfFame != 0};
}
} // namespace

// "... has been inducted to the HoF !" is said once his record is kept, no step open; a removal
// from the hall of fame is in retired.dat as soon as it is confirmed, the hall still open.
TEST_F(RetiredListTest, TheInductionIsToldOnceKeptAndARemovalIsKeptAtOnce) {
    {
        CRetiredPlayersScreen screen;
        Click(435, 209);                    // "HR"
        headless::RightClick(400, RowY(0)); // Slugger, at the top by home runs
        headless::Key(VK_RETURN);           // the message
        s_atTheMessage = {};
        headless::SetPresentObserver(NoteTheInductionMessage);
        RunList(screen);
        headless::SetPresentObserver(nullptr);
        ASSERT_TRUE(s_atTheMessage.seen);
        EXPECT_FALSE(s_atTheMessage.stepOpen);
        EXPECT_TRUE(s_atTheMessage.inducted);
    }
    g_retiredPlayers.clear();
    CHallOfFameScreen hall;
    Click(100, 361);          // "Delete" of the only inductee
    headless::Key(VK_RETURN); // "Are you sure ?": Yes
    headless::Key(VK_ESCAPE);
    hall.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Stored()[0]->m_inHallOfFame, 0);
}

} // namespace

TEST_F(HallOfFameScreenTest, AnEmptyHallSaysNobodyIsInItYet) {
    WriteRetiredFile({CRetiredSpec{"Outsider"}}, 1); // retired, not inducted
    headless::Key(VK_ESCAPE);
    RunHallOfFame();
    EXPECT_TRUE(WasDrawn(HALL_OF_FAME_EMPTY_TEXT));

    WriteRetiredFile(Inductees(1), 1);
    headless::Key(VK_ESCAPE);
    RunHallOfFame();
    EXPECT_FALSE(WasDrawn(HALL_OF_FAME_EMPTY_TEXT));
}

TEST_F(HallOfFameScreenTest, ANewLeaguesRetiredListSaysItIsEmpty) {
    Click(770, 202);          // "View all retired Players"
    headless::Key(VK_ESCAPE); // leaves the list
    headless::Key(VK_ESCAPE); // and the hall
    RunHallOfFame();
    EXPECT_TRUE(WasDrawn("Right-click on player to induct him to the HoF."));
    EXPECT_TRUE(WasDrawn(EMPTY_LIST_TEXT));
}
