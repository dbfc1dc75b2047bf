// The SIMULATE UNTIL dialog: one button per later inning up to the 9th, then "End".
#include "gamescreen/SimulateUntilDialog.h"

#include <string>

#include "common/helpers.h"
#include "league/texttables.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int LAST_INNING = 9;
constexpr int BUTTON_TOP = 395;
constexpr int BUTTON_BOTTOM = 415;
constexpr int FIRST_BUTTON_LEFT = 365;
constexpr int INNING_BUTTON_WIDTH = 30;
constexpr int END_BUTTON_WIDTH = 35;
constexpr int BUTTON_STEP = 32;
} // namespace

CSimulateUntilDialog::CSimulateUntilDialog(int currentInning) : m_currentInning(currentInning) { Draw(); }

void CSimulateUntilDialog::Draw() {
    // The fade darkens what lies under the dialog, so only the first draw runs it.
    if (!m_fadedIn) {
        FadeInScreen();
        m_fadedIn = true;
    }
    BeginScreenBatch();
    PreDrawHook();
    SelectPanelTile(10);
    DrawPanel(310, 370, 400, 50, 200);
    SelectFontIndex(5);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(510, 375, "SIMULATE UNTIL:");

    m_buttons.Clear();
    int x = FIRST_BUTTON_LEFT;
    for (int inning = m_currentInning + 1; inning <= LAST_INNING; ++inning) {
        m_buttons.Add(x, BUTTON_TOP, x + INNING_BUTTON_WIDTH, BUTTON_BOTTOM, inning, false,
                      IntToString(inning) + OrdinalSuffix(inning));
        x += BUTTON_STEP;
    }
    m_buttons.Add(x, BUTTON_TOP, x + END_BUTTON_WIDTH, BUTTON_BOTTOM, SIMULATE_UNTIL_END, false, "End");
    m_buttons.DrawAll();
    m_buttons.At(0)->Focus();
    m_buttons.m_focusedButton = 0;
    PostDrawHook();
    EndScreenBatch();
}

int CSimulateUntilDialog::Run() {
    // Escape is no answer here.
    CScreenTurn turn;
    turn.clickTargets = {m_buttons.ClickTarget()};
    turn.escapeCloses = false;
    turn.message = EDialogMessage::Always;
    for (;;) {
        m_buttons.TakeTurn(turn);
        // A closed window or a stopped program simulates to the end, as "End" does.
        if (g_command == CMD_QUIT || IsTerminationRequested()) {
            g_command = CMD_NONE;
            return 0;
        }
        if (g_command == CMD_REDRAW) {
            Draw();
            continue;
        }
        if (g_command == SIMULATE_UNTIL_END || g_command == CMD_CLOSE)
            return 0;
        // Only an offered inning is an answer: a stray code never becomes one.
        if (g_command > m_currentInning && g_command <= LAST_INNING)
            return g_command;
    }
}

int AskSimulateUntilInning(int currentInning) {
    CSimulateUntilDialog dialog(currentInning);
    return dialog.Run();
}
