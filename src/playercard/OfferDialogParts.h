// What the player and the coach contract offer dialogs share: the saved screen area under
// the dialog, the two prompts of the offer and its wording, and the modal loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

class CTeam;

// Local command codes of both dialogs (CMD_CLOSE closes).
enum : int {
    OFFER_CMD_SALARY = 1,
    OFFER_CMD_YEARS = 2,
    OFFER_CMD_SIGN = 3,
};

// The 700 x 500 area (160, 150) under a dialog, kept by its first draw and put back by
// every later one, so the translucent panels are always drawn over the background the
// dialog opened on.
class COfferBackground : public CSavedScreenArea {
public:
    COfferBackground() : CSavedScreenArea(160, 150, 700, 500) {}
};

// "Enter amount of $ :": a value of 100,000 or more becomes salary, anything else (Escape,
// separators, which stop the reading) shows the minimum and keeps the old one. The years
// likewise with a minimum of 1. True when the value was taken.
bool PromptOfferSalary(int& salary);
bool PromptOfferYears(int& years);

// "1 Year", "0 Years", "2 Years".
std::string OfferYearsText(int years);
// The team's name, " available money:  $" and the amount.
std::string AvailableMoneyLine(const CTeam& team, bool nextSeason);

// The dialog's frame, height pixels tall from y 180, its "MAKE CONTRACT OFFER" title and the
// panel with the name centred in the large font (the alignment is left centred).
void DrawOfferDialogFrame(int height, const std::string& name);
// The offer panel: the money line at moneyY, the title at moneyY + 28 ("CONTRACT OFFER"
// or "EXTENTION OFFER"), then buttons 1 and 2 at buttonsY and buttonsY + 25 with the
// salary and the years beside them.
void DrawOfferPanel(CScreenButtons& buttons, int panelY, const std::string& moneyLine,
                    const std::string& title, int salary, int years);
// The commentary panel at (320, y), 380 x 50, with its heading.
void DrawCommentaryPanel(int y, const std::string& heading);
// The comment line, centred on x 510 in the small font.
void DrawComment(int y, const std::string& text);
// Button 3 when caption is not empty, at (410, y); "Cancel" 30 pixels lower; the focus on
// the first button and every button drawn.
void FinishOfferButtons(CScreenButtons& buttons, int y, const std::string& signCaption);

// The dialogs' loop: Escape or "Cancel" closes; codes 1 and 2 run their prompt (prompt(code))
// and redraw; code 3 runs sign and closes. A window close during a prompt closes as well.
// g_command is 0 on the way out.
void RunOfferDialog(CScreenButtons& buttons, const std::function<void(int)>& prompt,
                    const std::function<void()>& redraw, const std::function<void()>& sign);
