// ShowPlayerCard: the card target when the program has one, else a notice naming the player.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "ui/MainScreenTargets.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"

// Calls ShowPlayerCard first without a card target, where a notice is drawn and a key closes it,
// and then with one, where the same player object must arrive.
TEST(ShowPlayerCard, RunsTheCardTargetOrNamesThePlayer) {
    CHeadlessDisplay display;
    ASSERT_EQ(display.Open(), 0);
    CPlayer player;
    player.SetFirstName("Tony");
    player.SetLastName("Gwynn");
    CTeam team;

    headless::Key(VK_RETURN);
    ShowPlayerCard(player, &team);
    EXPECT_NE(FindDrawnText("T. Gwynn"), nullptr);
    EXPECT_NE(FindDrawnText("This screen is not available yet."), nullptr);
    EXPECT_EQ(g_command, CMD_NONE);

    CPlayer* shown = nullptr;
    CTeam* club = nullptr;
    g_mainScreenTargets.playerCard = [&](CPlayer& p, CTeam* t) {
        shown = &p;
        club = t;
    };
    // No key is scripted this time: the target replaces the notice, so nothing waits for input.
    ShowPlayerCard(player, nullptr);
    EXPECT_EQ(shown, &player);
    EXPECT_EQ(club, nullptr);
    // The lambda holds references to locals of this test, so it must not stay in the global.
    g_mainScreenTargets.playerCard = nullptr;
}
