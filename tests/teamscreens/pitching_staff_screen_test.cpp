// The pitching staff screen on a generated league: the rotation buttons, the spot starter's
// percentage, drags between spots and from the list, cards, leaving and challenge mode.
#include <gtest/gtest.h>

#include <functional>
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
#include "support/UnsteppedChanges.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScrollingList.h"
#include "ui/commands.h"

namespace {

// Tests the pitching staff screen headlessly on a seeded generated league. RunScreen builds a
// screen on the fixture's team, lets a script queue clicks and drags, adds the keys that leave the
// screen and then runs it, so the checks after it read the finished staff from the team. A script
// can look at the screen's lists and buttons, but its input takes effect only later, in Run.
// Opened player cards are collected in m_cards, and texts are searched by their ending because a
// pitcher's name stands before the percentage.
bool DrawnEndingWith(const std::string& suffix) {
    for (const std::string& drawn : headless::TextsDrawn())
        if (drawn.size() >= suffix.size() &&
            drawn.compare(drawn.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    return false;
}

// The middle of a spot's row.
int SpotY(int spot) { return StaffSpotTop(spot) + 12; }
constexpr int SPOT_X = 800;
// Gives the middle of a list row, with rows counted from 0.
int ListRowY(int row) { return STAFF_LIST_TOP + 5 + LIST_ROW_HEIGHT * row + LIST_ROW_HEIGHT / 2; }

// The stop halfway gives the screen a mouse move between the press and the arrival at the target.
void Drag(int x, int y, int toX, int toY) {
    headless::Press(x, y);
    headless::MoveMouse((x + toX) / 2, (y + toY) / 2);
    headless::MoveMouse(toX, toY);
    headless::Release(toX, toY);
}

class PitchingStaffScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_seed = 5;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        m_team.Load(1);
        m_team.m_isHumanManaged = 1;
        // One mop-up spot is left empty and the other filled, so that the drag tests have both
        // kinds of target. The fifth starter serves as the filler.
        m_team.m_mopUpRelievers[0] = 0;
        m_team.m_mopUpRelievers[1] = m_team.m_rotation[4];
        {
            // The guard covers just this Save, and its block ends it before a test starts.
            CLayingOutLeague layingOut;
            m_team.Save(1);
        }
        m_team.BuildOrganizationList();
        // The handler keeps a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        g_mainScreenTargets.playerCard = [this](CPlayer& player, CTeam*) { m_cards.push_back(player.m_id); };
    }
    void TearDown() override {
        g_mainScreenTargets.playerCard = nullptr;
        g_league->m_isChallengeMode = 0;
        g_command = CMD_NONE;
    }
    // Runs the screen on the queued input, then Escape; a changed screen is answered Yes
    // (the scratch team keeps the changes) or No.
    void RunScreen(const std::function<void(CPitchingStaffScreen&)>& script, const char* answer = "yes") {
        // The screen must exist before the script runs, since scripts read its list and button
        // places.
        CPitchingStaffScreen screen(m_team);
        script(screen);
        headless::Key(VK_ESCAPE);
        // An answer other than yes or no queues no key, for runs that change nothing and so meet
        // no question.
        if (std::string(answer) == "yes")
            headless::Key(VK_RETURN);
        else if (std::string(answer) == "no")
            headless::Key(VK_ESCAPE);
        // Drops what was drawn before Run, so that text checks see this run alone.
        headless::ClearDrawLog();
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
    }
    // Queues a click on the middle of the button with this code; without such a button nothing is
    // queued.
    static void PressButton(const CPitchingStaffScreen& screen, int code) {
        for (int i = 0; i < screen.Buttons().Count(); ++i) {
            const CScreenButton& button = *screen.Buttons().At(i);
            if (button.m_command == code)
                headless::Click((button.m_left + button.m_right) / 2, (button.m_top + button.m_bottom) / 2);
        }
    }

    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CTeam m_team;
    std::vector<int> m_cards;
};

TEST_F(PitchingStaffScreenTest, RotationSizeAndNextStarterCycle) {
    struct CCase {
        int size, next, code, wantSize, wantNext;
    };
    // The size goes 3, 4, 5 and back to 3, and a damaged 9 also becomes 3. A next starter beyond
    // the new size is lowered to it, as 5 becomes 3, while 2 stays. The next starter wraps from 4
    // of 4 to 1, and 255 becomes 1.
    const CCase cases[] = {
        {5, 5, CMD_STAFF_ROTATION_SIZE, 3, 3}, {3, 1, CMD_STAFF_ROTATION_SIZE, 4, 1},
        {9, 2, CMD_STAFF_ROTATION_SIZE, 3, 2}, {4, 4, CMD_STAFF_NEXT_STARTER, 4, 1},
        {5, 2, CMD_STAFF_NEXT_STARTER, 5, 3},  {5, 255, CMD_STAFF_NEXT_STARTER, 5, 1},
    };
    for (const CCase& c : cases) {
        m_team.m_rotationSize = static_cast<uint8_t>(c.size);
        m_team.m_nextStarter = static_cast<uint8_t>(c.next);
        RunScreen([&](CPitchingStaffScreen& screen) { PressButton(screen, c.code); });
        EXPECT_EQ(m_team.m_rotationSize, c.wantSize) << c.size << " " << c.next << " " << c.code;
        EXPECT_EQ(m_team.m_nextStarter, c.wantNext) << c.size << " " << c.next << " " << c.code;
    }
}

TEST_F(PitchingStaffScreenTest, SpotStarterDropAsksThePercentage) {
    struct CCase {
        const char* typed; // empty: Escape, which keeps the percentage
        int pct;
    };
    // 300 is cut to 100, and the carriage return ends the typed number.
    for (const CCase c : {CCase{"15\r", 15}, CCase{"300\r", 100}, CCase{"", 50}}) {
        m_team.m_spotStarter = 0;
        m_team.m_spotStartPct = 50;
        int id = 0;
        RunScreen([&](CPitchingStaffScreen& screen) {
            // The id is read inside the script, as the list belongs to a screen that is gone when
            // RunScreen returns.
            id = screen.PlayerList().m_players.at(0)->m_id;
            Drag(300, ListRowY(0), SPOT_X, SpotY(STAFF_SPOT_STARTER));
            if (*c.typed)
                headless::Type(c.typed);
            else
                headless::Key(VK_ESCAPE);
        });
        EXPECT_EQ(m_team.m_spotStarter, id) << c.typed;
        EXPECT_EQ(m_team.m_spotStartPct, c.pct) << c.typed;
        EXPECT_TRUE(DrawnEndingWith("  (" + std::to_string(c.pct) + "%)")) << c.typed;
    }
}

TEST_F(PitchingStaffScreenTest, CloserDraggedMovesExchangesOrClears) {
    const int closer = m_team.m_closers[0];
    const int mopUp = m_team.m_mopUpRelievers[1];
    // The expected values below tell the two pitchers and the empty spot apart only if these hold.
    ASSERT_NE(closer, 0);
    ASSERT_NE(mopUp, 0);
    ASSERT_EQ(m_team.m_mopUpRelievers[0], 0);
    struct CCase {
        int toX, toY;
        int wantMopUp0, wantMopUp1, wantCloser;
    };
    const CCase cases[] = {
        {SPOT_X, SpotY(7), closer, mopUp, 0}, // the empty mop-up row: moves
        {SPOT_X, SpotY(8), 0, closer, mopUp}, // a filled row: exchanges
        {300, ListRowY(3), 0, mopUp, 0},      // off the rows: clears
    };
    // Each run keeps its changes, so the three spots are set again before the next one.
    for (const CCase& c : cases) {
        m_team.m_closers[0] = static_cast<int16_t>(closer);
        m_team.m_mopUpRelievers[0] = 0;
        m_team.m_mopUpRelievers[1] = static_cast<int16_t>(mopUp);
        RunScreen([&](CPitchingStaffScreen&) { Drag(SPOT_X, SpotY(16), c.toX, c.toY); });
        EXPECT_EQ(m_team.m_mopUpRelievers[0], c.wantMopUp0) << c.toY;
        EXPECT_EQ(m_team.m_mopUpRelievers[1], c.wantMopUp1) << c.toY;
        EXPECT_EQ(m_team.m_closers[0], c.wantCloser) << c.toY;
    }
    // Yes wrote the last run's staff.
    CTeam stored;
    // The last case cleared the closer, so a team loaded afresh must show 0.
    stored.Load(1);
    EXPECT_EQ(stored.m_closers[0], 0);
}

TEST_F(PitchingStaffScreenTest, NoRestoresTheLoadedStaff) {
    const int closer = m_team.m_closers[0];
    // The drag does move the closer to the empty spot first; the No then has to undo it.
    RunScreen([&](CPitchingStaffScreen&) { Drag(SPOT_X, SpotY(16), SPOT_X, SpotY(7)); }, "no");
    EXPECT_EQ(m_team.m_closers[0], closer);
    EXPECT_EQ(m_team.m_mopUpRelievers[0], 0);
}

TEST_F(PitchingStaffScreenTest, PlainClicksOpenCardsOfFilledSpotsOnly) {
    RunScreen(
        [&](CPitchingStaffScreen& screen) {
            // A row begins at x 676, and its top edge does not belong to it. The answer 0 means no
            // spot.
            EXPECT_EQ(screen.SpotAtPoint(675, SpotY(1)), 0);
            EXPECT_EQ(screen.SpotAtPoint(676, SpotY(1)), 1);
            EXPECT_EQ(screen.SpotAtPoint(800, StaffSpotTop(2)), 0);
            headless::Click(SPOT_X, SpotY(7)); // empty
            headless::Click(SPOT_X, SpotY(16));
        },
        "none");
    // Two spots were clicked but one card is expected, as the empty one opens none.
    EXPECT_EQ(m_cards, std::vector<int>{m_team.m_closers[0]});
}

TEST_F(PitchingStaffScreenTest, ChallengeModeOnAnotherTeam) {
    // The human manages team 2 while the screen shows team 1.
    g_league->m_isChallengeMode = 1;
    g_league->m_humanTeam = 2;
    m_team.m_isHumanManaged = 0;
    const int closer = m_team.m_closers[0];
    const int size = m_team.m_rotationSize;
    RunScreen([&](CPitchingStaffScreen& screen) {
        Drag(SPOT_X, SpotY(16), SPOT_X, SpotY(7)); // no drag: a card instead
        PressButton(screen, CMD_STAFF_ROTATION_SIZE);
    });
    EXPECT_EQ(m_team.m_closers[0], closer);
    EXPECT_EQ(m_team.m_rotationSize, size);
    EXPECT_EQ(m_cards, std::vector<int>{closer});

    // With the closers emptied, a filled first one shows that the automatic staff still works in
    // this mode.
    for (int16_t& id : m_team.m_closers)
        id = 0;
    RunScreen([&](CPitchingStaffScreen& screen) { PressButton(screen, CMD_STAFF_AUTO_STAFF); });
    EXPECT_NE(m_team.m_closers[0], 0);
}
} // namespace
