// What the two player searches share: a modal dialog over the screen that opened it, with a
// list of results (each showing his team's abbreviation) whose rows open the player card.
// The opener's screen is kept as the dialog opens and put back under every later draw, so a
// closed card, a prompt or an earlier, larger panel never stays behind the dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SavedScreenArea.h"
#include "ui/ScreenButtons.h"

class CPlayer;
class CPlayerListPanel;

class CPlayerResultsDialog {
public:
    virtual ~CPlayerResultsDialog();
    CPlayerResultsDialog(const CPlayerResultsDialog&) = delete;
    CPlayerResultsDialog& operator=(const CPlayerResultsDialog&) = delete;

    virtual void Draw() = 0;
    // Until "Close", "Cancel" or Escape (CMD_CLOSE), or a window close (CMD_QUIT).
    void Run();

    CScreenButtons m_buttons;
    std::unique_ptr<CPlayerListPanel> m_resultList;

protected:
    // Keeps the opener's screen (faded in, with translucency on) before anything is drawn over it.
    CPlayerResultsDialog();
    // Whether the result list is on show (its rows and scroll bar take clicks).
    virtual bool ShowsResults() const = 0;
    // The dialog's own commands; CMD_CLOSE ends the loop without reaching here.
    virtual void HandleCommand(int command) = 0;
    // The opener's screen put back, the framed panel and the title bar with its title.
    void DrawDialogFrame(int x, int y, int width, int height, const std::string& title);
    // The first button focused and every button drawn.
    void DrawButtons();
    void SetResults(const std::vector<CPlayer*>& players);

private:
    CSavedScreenArea m_screenUnder;
};

// Every player of the organisation of team number, unscouted or through its scout's eyes.
std::vector<CPlayer*> OrganisationOf(int number, bool scouted);
