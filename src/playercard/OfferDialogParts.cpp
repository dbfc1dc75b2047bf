// The parts the two contract offer dialogs share.
#include "playercard/OfferDialogParts.h"

#include <optional>

#include "common/helpers.h"
#include "league/CommandWord.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/window.h"
#include "ui/MessagePanel.h"
#include "ui/PanelLeagueUi.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace {

// Inclusive: an entry of 100000 is taken and 99999 is refused. PromptOfferSalary spells the amount
// out in its message, so the two must change together.
constexpr int MINIMUM_SALARY = 100000;

// Reads the global command as it stands at the moment of the call, so RunOfferDialog can ask again
// after a prompt that may have changed it.
bool IsClosing() { return g_command == CMD_CLOSE || g_command == CMD_QUIT; }

} // namespace

// A cancel, or a text that is no number (refused with its message), keeps the offer.
bool PromptOfferSalary(int& salary) {
    const std::optional<int> value = PromptForNumber("Enter amount of $ :", "");
    if (!value)
        return false;
    if (*value < MINIMUM_SALARY) {
        ShowMessage("The minimum is $ 100.000 !", "");
        return false;
    }
    salary = *value;
    return true;
}

bool PromptOfferYears(int& years) {
    const std::optional<int> value = PromptForNumber("Enter Number of Years :", "");
    if (!value)
        return false;
    if (*value < 1) {
        ShowMessage("The minimum is 1 year !", "");
        return false;
    }
    years = *value;
    return true;
}

std::string OfferYearsText(int years) { return IntToString(years) + (years == 1 ? " Year" : " Years"); }

std::string AvailableMoneyLine(const CTeam& team, bool nextSeason) {
    return team.GetName() + " available money:  $" + FormatThousands(team.ComputeAvailableMoney(nextSeason));
}

void DrawOfferPanel(CScreenButtons& buttons, int panelY, const std::string& moneyLine,
                    const std::string& title, int salary, int years) {
    SelectPanelTile(14);
    DrawPanel(320, panelY, 380, 120, 200);
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(510, panelY + 10, moneyLine);
    DrawShadowedText(510, panelY + 38, title);
    // Both rows hang from this one offset. With panelY 330 it is 393, the second button ends at
    // 438, and the panel, 120 tall, ends at 450.
    const int buttonsY = panelY + 63;
    // Wide enough for "Contract Length:" in the buttons' own size: both captions share it.
    buttons.Add(390, buttonsY, 510, buttonsY + 20, OFFER_CMD_SALARY, false, "Yearly Salary:");
    buttons.Add(390, buttonsY + 25, 510, buttonsY + 45, OFFER_CMD_YEARS, false, "Contract Length:");
    // The lines above are centred on 510. The amounts must start at 525, just right of the
    // buttons, and would run back over them if still centred.
    SetTextAlignment(TEXT_ALIGN_LEFT);
    SetTextColorIndex(100);
    DrawShadowedText(525, buttonsY + 2, "$" + FormatThousands(salary));
    DrawShadowedText(525, buttonsY + 27, OfferYearsText(years));
}

void DrawOfferDialogFrame(int height, const std::string& name) {
    SelectPanelTile(10);
    DrawFramedPanel(210, 180, 600, height, 220);
    SelectPanelTile(1);
    DrawPanel(220, 190, 580, 40, 220);
    SelectFontIndex(2);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(510, 195, "MAKE CONTRACT OFFER");
    SelectPanelTile(14);
    DrawPanel(220, 240, 580, 75, 200);
    SelectFontIndex(5);
    SetTextColorIndex(7);
    DrawShadowedText(510, 243, name);
}

void DrawCommentaryPanel(int y, const std::string& heading) {
    SelectPanelTile(14);
    DrawPanel(320, y, 380, 50, 200);
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(6);
    DrawShadowedText(510, y + 5, heading);
}

void DrawComment(int y, const std::string& text) {
    SelectFontIndex(5);
    SetTextAlignment(TEXT_ALIGN_CENTER);
    SetTextColorIndex(100);
    DrawShadowedText(510, y, text);
}

// Call it after the other buttons are added: focus goes to index 0, the button added first, and
// the drawing comes last. An empty signCaption leaves out the button for OFFER_CMD_SIGN, while
// "Cancel" keeps its place.
void FinishOfferButtons(CScreenButtons& buttons, int y, const std::string& signCaption) {
    if (!signCaption.empty())
        buttons.Add(410, y, 610, y + 25, OFFER_CMD_SIGN, false, signCaption);
    buttons.Add(410, y + 30, 610, y + 50, CMD_CLOSE, false, "Cancel");
    buttons.m_focusedButton = 0;
    if (CScreenButton* first = buttons.At(0))
        first->Focus();
    buttons.DrawAll();
}

void RunOfferDialog(CScreenButtons& buttons, const std::function<void(int)>& prompt,
                    const std::function<void()>& redraw, const std::function<void()>& sign) {
    for (;;) {
        buttons.TakeDialogTurn(EDialogMessage::Always);
        // Copied because prompt may change g_command: the branch follows the button that was
        // chosen, while IsClosing looks at the global afterwards.
        const int command = g_command;
        if (command == OFFER_CMD_SALARY || command == OFFER_CMD_YEARS) {
            prompt(command);
            // Leaves before redraw, so a close that came in during the prompt does not draw the
            // dialog once more.
            if (IsClosing())
                break;
            g_command = CMD_NONE;
            redraw();
        } else if (command == OFFER_CMD_SIGN) {
            g_command = CMD_NONE;
            sign();
            break;
        } else if (IsClosing()) {
            break;
        }
    }
    // Each break ends up here, so g_command looks the same to the caller after signing and after
    // cancelling; a caller that needs the difference has to record it in sign.
    g_command = CMD_NONE;
}
