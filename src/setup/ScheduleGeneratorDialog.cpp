// The "GENERATE SCHEDULE" dialog: the generator's four options, "CONTINUE" and "Cancel".
#include <memory>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/LeagueUi.h"
#include "platform/files.h"
#include "platform/termination.h"
#include "platform/window.h"
#include "setup/ScheduleGenerator.h"
#include "ui/ScreenButtons.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {
constexpr int DIALOG_LEFT = 410;
constexpr int DIALOG_TOP = 250;
constexpr int DIALOG_WIDTH = 200;
constexpr int DIALOG_HEIGHT = 260;
constexpr int SETTING_LEFT = 420;
constexpr int SETTING_TOP = 295;
constexpr int SETTING_STEP = 25;
constexpr int WHITE = 100;

// Draw numbers the four setting rows by counting up from CODE_NUMBER_OF_GAMES, so codes 1 to 4
// must stay consecutive and in the order of its settings table. A pressed button's code comes back
// through g_command and is told apart in HandleDialogCommand.
constexpr int CODE_NUMBER_OF_GAMES = 1;
constexpr int CODE_SERIES_LENGTH = 2;
constexpr int CODE_OFF_DAYS = 3;
constexpr int CODE_ALL_STAR_BREAK = 4;
constexpr int CODE_CONTINUE = 5;

std::string YesNo(uint8_t option) { return option != 0 ? "YES" : "NO"; }
} // namespace

// Rebuilds the whole dialog from the current option values, so a changed option shows after the
// next call. The button list is created on the first call and reused afterwards;
// RunScheduleGenerator relies on that when it uses m_dialogButtons without a null check.
void CScheduleGenerator::Draw() {
    if (!m_dialogButtons)
        m_dialogButtons = std::make_shared<CScreenButtons>();
    CScreenButtons& buttons = *m_dialogButtons;
    BeginScreenBatch();
    // Without this, every redraw would add a second set of buttons to the list that is kept
    // between calls.
    buttons.Clear();
    SelectPanelTile(1);
    DrawFramedPanel(DIALOG_LEFT, DIALOG_TOP, DIALOG_WIDTH, DIALOG_HEIGHT, 200);
    SelectPanelTile(14);
    DrawPanel(DIALOG_LEFT + 8, DIALOG_TOP + 8, DIALOG_WIDTH - 16, 24, 200);
    // The title bar is 24 pixels high: a heading font whose line fits it.
    SelectFontIndex(5);
    SetTextColorIndex(6);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    DrawShadowedText(DIALOG_LEFT + DIALOG_WIDTH / 2, DIALOG_TOP + 12, "GENERATE SCHEDULE");

    const struct {
        const char* caption;
        std::string value;
    } settings[] = {
        {"Number of Games:", IntToString(m_numberOfGames)},
        {"Typical Series Length:", IntToString(m_seriesLength)},
        {"Add Off-Days:", YesNo(m_addOffDays)},
        {"Allstar Break:", YesNo(m_allStarBreak)},
    };
    int top = SETTING_TOP;
    int code = CODE_NUMBER_OF_GAMES;
    SelectFontIndex(9);
    SetTextColorIndex(WHITE);
    SetTextAlignment(TEXT_ALIGN_LEFT);
    for (const auto& setting : settings) {
        // The fourth row, for example, gets top 295 + 3 * 25 = 370 and code 4, which is
        // CODE_ALL_STAR_BREAK.
        buttons.Add(SETTING_LEFT, top, SETTING_LEFT + 140, top + 20, code++, false, setting.caption);
        DrawScreenText(SETTING_LEFT + 148, top + 2, setting.value);
        top += SETTING_STEP;
    }
    // The large button font is taller than the 25-pixel button.
    buttons.Add(460, 420, 560, 445, CODE_CONTINUE, false, "CONTINUE");
    buttons.Add(460, 465, 560, 485, CMD_CLOSE, false, "Cancel");
    buttons.DrawAll();
    EndScreenBatch();
}

void CScheduleGenerator::FocusNextButton() {
    if (m_dialogButtons)
        m_dialogButtons->FocusNext();
}

void CScheduleGenerator::FocusPreviousButton() {
    if (m_dialogButtons)
        m_dialogButtons->FocusPrevious();
}

void CScheduleGenerator::PressFocusedButton() {
    if (m_dialogButtons)
        m_dialogButtons->ActivateFocused();
}

// Only parity is checked here. An even number outside 2..254, such as 300, is stored and refused
// later by Generate. Comparing the remainder with 0 rather than 1 also catches negative odd
// numbers, as -3 % 2 is -1.
void CScheduleGenerator::SetNumberOfGames(const std::string& answer) {
    if (answer.empty())
        return;
    const int games = ParseIntLikeAtoi(answer);
    if (games % 2 != 0) {
        g_leagueUi->ShowMessage("Enter an even number, please.", "");
        return;
    }
    m_numberOfGames = games;
}

bool CScheduleGenerator::HandleDialogCommand(int code) {
    switch (code) {
    case CODE_NUMBER_OF_GAMES:
        // A cancel, or a text that is no number (refused), keeps the number.
        if (const std::optional<std::string> answer = g_leagueUi->PromptForNumberText("Enter number of games:", ""))
            SetNumberOfGames(*answer);
        return false;
    case CODE_SERIES_LENGTH:
        // An empty optional leaves the length as it was. Any number is taken, since Generate
        // counts a length below 1 as 1.
        if (const std::optional<int> length = g_leagueUi->PromptForNumber("Enter typical length:", ""))
            m_seriesLength = *length;
        return false;
    case CODE_OFF_DAYS:
        m_addOffDays = m_addOffDays != 0 ? 0 : 1;
        return false;
    case CODE_ALL_STAR_BREAK:
        m_allStarBreak = m_allStarBreak != 0 ? 0 : 1;
        return false;
    case CODE_CONTINUE:
        return true;
    case CMD_CLOSE:
    case CMD_QUIT:
        return true;
    default:
        return false;
    }
}

bool CScheduleGenerator::RunScheduleGenerator() {
    Draw();
    // Has to come after Draw, which creates the button list on the first run.
    m_dialogButtons->m_focusedButton = 0;
    for (;;) {
        m_dialogButtons->TakeDialogTurn(EDialogMessage::UnlessPressed);
        // A termination request is turned into CMD_QUIT, so it leaves through the same path as a
        // quit command.
        if (IsTerminationRequested())
            g_command = CMD_QUIT;
        if (g_command == CMD_NONE)
            continue;
        const int code = g_command;
        // Taken out before it is handled, so that the same command is not seen again on the next
        // turn.
        g_command = CMD_NONE;
        if (HandleDialogCommand(code)) {
            // The quit was cleared above and is put back, so that the caller's own loop sees it
            // too. CMD_CLOSE is not put back, as it ends this dialog alone.
            if (code == CMD_QUIT)
                g_command = CMD_QUIT;
            if (code != CODE_CONTINUE)
                return false;
            const bool generated = Generate();
            g_command = CMD_NONE;
            return generated;
        }
        // Reached only when the code did not end the dialog; shows the new option value.
        Draw();
    }
}
