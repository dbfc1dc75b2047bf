/*
 * Runs a menu-bar screen turn by turn, with g_command as the one slot through which clicks, the
 * handler and the caller pass codes.
 */
#include "ui/MenuScreenLoop.h"

#include "league/CommandWord.h"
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
    // A menu choice takes the click before the buttons under the open menu.
    CScreenTurn turn;
    turn.bars = {&g_menuBar};
    turn.clickTargets = {MenuBarTarget(g_menuBar), buttons.ClickTarget()};
    g_command = CMD_NONE;
    for (;;) {
        buttons.TakeTurn(turn);
        if (IsMenuScreenLeavingCode(g_command))
            return;
        if (g_command != CMD_NONE) {
            const int code = g_command;
            // Cleared first, so that a leaving code found after the handler is one set during that
            // call.
            g_command = CMD_NONE;
            handle(code);
            if (IsMenuScreenLeavingCode(g_command))
                return;
            // Drops a non-leaving code the handler left, which the next turn could otherwise take
            // for a new choice.
            g_command = CMD_NONE;
            redraw();
        }
    }
}
