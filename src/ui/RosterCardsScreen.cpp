// The team's organisation as a list of players, each opening his card.
#include "ui/RosterCardsScreen.h"

#include "league/Player.h"
#include "league/Team.h"
#include "ui/PlayerListPanel.h"
#include "ui/ShowPlayerCard.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {

// The background covers the full 1024 by 768 screen, so this must run before the list is drawn or
// it would paint over it.
void DrawHeading(const CTeam& team) {
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(100);
    DrawShadowedText(512, 40, team.GetName());
}

} // namespace

void RunRosterCardsScreen(CTeam& team) {
    team.BuildOrganizationList();
    CPlayerListPanel panel(20, 90, 1000, 30, PLAYER_LIST_ORGANIZATION, &team, 0, 0);
    for (;;) {
        DrawHeading(team);
        panel.Draw();
        CPlayer* player = PlayerById(panel.PickPlayer());
        // No player for the picked id ends the screen.
        if (player == nullptr) {
            g_command = CMD_CLOSE;
            return;
        }
        ShowPlayerCard(*player, &team);
        // Only a quit left by the card ends the loop, and it stays in g_command for the caller;
        // after anything else the heading and list are drawn afresh.
        if (g_command == CMD_QUIT)
            return;
    }
}
