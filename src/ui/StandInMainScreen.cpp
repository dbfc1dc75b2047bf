// The plain main screen: the background picture and the league's name in a panel.
#include "ui/StandInMainScreen.h"

#include "league/League.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
// 262 + 500 / 2 = 512 centres the panel and both lines of text on the 1024-pixel-wide background.
constexpr int CAPTION_LEFT = 262;
constexpr int CAPTION_TOP = 680;
constexpr int CAPTION_WIDTH = 500;
constexpr int CAPTION_HEIGHT = 62;
} // namespace

void DrawStandInMainScreen() {
    BeginScreenBatch();
    BlitSurfaceKeyed(g_backgroundSurface.get(), 0, 0, 1024, 768, 1000);
    SelectPanelTile(0);
    DrawPanel(CAPTION_LEFT, CAPTION_TOP, CAPTION_WIDTH, CAPTION_HEIGHT, 200);
    // A league without teams counts as none, so the folder is shown in place of its name; g_league
    // is tested first because it may be null.
    const bool hasTeams = g_league && g_league->GetTeamCount() > 0;
    const std::string title = hasTeams ? g_league->GetName() : "No league in " + g_leagueFolder;
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SelectFontIndex(15);
    SetTextColorIndex(6);
    DrawShadowedText(CAPTION_LEFT + CAPTION_WIDTH / 2, CAPTION_TOP + 8, title);
    SelectFontIndex(11);
    SetTextColorIndex(100);
    DrawShadowedText(CAPTION_LEFT + CAPTION_WIDTH / 2, CAPTION_TOP + 36,
                     "Press Escape or close the window to save and quit.");
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SelectFontIndex(1);
    EndScreenBatch();
}

void RunStandInMainScreen() {
    DrawStandInMainScreen();
    for (;;) {
        // Cleared on every pass, so a command counts only in the pass that stored it.
        g_command = CMD_NONE;
        LoopIdleHook();
        PollLeftClick();
        CWindowMessage message;
        if (PeekWindowMessage(message, true)) {
            DispatchWindowMessage(message);
            // Tested after the dispatch, so Escape overrides a command the dispatch may have
            // stored.
            if (message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
                g_command = CMD_CLOSE;
        }
        // g_command keeps its value on return, so the caller can tell a quit from a close.
        if (g_command == CMD_QUIT || g_command == CMD_CLOSE)
            return;
        if (g_command == CMD_REDRAW)
            DrawStandInMainScreen();
    }
}
