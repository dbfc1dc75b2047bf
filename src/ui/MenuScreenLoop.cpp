#include "ui/MenuScreenLoop.h"

#include "league/CommandWord.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/ScreenButtons.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/input.h"

bool IsMenuScreenLeavingCode(int code) {
    return code == CMD_CLOSE || code == CMD_QUIT || (code >= 2000 && code <= 2999);
}

void RunMenuScreenLoop(CScreenButtons& buttons, const std::function<void(int)>& handle,
                       const std::function<void()>& redraw) {
    g_command = CMD_NONE;
    for (;;) {
        g_command = CMD_NONE;
        LoopIdleHook();
        if (g_menuBar)
            g_menuBar->Update();
        // A menu choice takes the click before the buttons under the open menu.
        if (PollLeftClick() && !(g_menuBar && g_menuBar->HandleClick() && g_command != CMD_NONE))
            buttons.HandleClick();
        CWindowMessage message;
        if (g_command == CMD_NONE && buttons.PumpMessage(message) && message.message == WM_KEYDOWN &&
            message.key == VK_ESCAPE)
            g_command = CMD_CLOSE;
        if (IsTerminationRequested())
            g_command = CMD_QUIT;
        if (IsMenuScreenLeavingCode(g_command))
            return;
        if (g_command != CMD_NONE) {
            const int code = g_command;
            g_command = CMD_NONE;
            handle(code);
            if (IsMenuScreenLeavingCode(g_command))
                return;
            g_command = CMD_NONE;
            redraw();
        }
    }
}
