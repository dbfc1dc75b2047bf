// The loop of the stand-in screen.
#include "TestScreen.h"

#include "platform/headless.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/input.h"

// Runs a button screen on scripted input: a pass clears g_command and lets a click or Escape set
// it, and Run repeats passes until a command appears or the script ends.
int CTestScreen::RunPass() {
    g_command = CMD_NONE;
    LoopIdleHook();
    if (PollLeftClick())
        m_buttons.HandleClick();
    CWindowMessage message;
    if (m_buttons.PumpMessage(message) && message.message == WM_KEYDOWN && message.key == VK_ESCAPE)
        g_command = CMD_CLOSE;
    return g_command;
}

int CTestScreen::Run() {
    try {
        for (;;) {
            if (RunPass() != CMD_NONE)
                return g_command;
        }
    } catch (const headless::CScriptExhausted&) {
        return CMD_NONE;
    }
}
