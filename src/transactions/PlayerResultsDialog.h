// What the two player searches share: a modal dialog over the screen that opened it, with a
// list of results (each showing his team's abbreviation) whose rows open the player card.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
    bool m_isFadedIn = false;

protected:
    CPlayerResultsDialog();
    // Whether the result list is on show (its rows and scroll bar take clicks).
    virtual bool ShowsResults() const = 0;
    // The dialog's own commands; CMD_CLOSE ends the loop without reaching here.
    virtual void HandleCommand(int command) = 0;
    // The fade-in the first time, the framed panel and the title bar with its title.
    void DrawDialogFrame(int x, int y, int width, int height, const std::string& title);
    // The first button focused and every button drawn.
    void DrawButtons();
    void SetResults(const std::vector<CPlayer*>& players);
};

// Every player of the organisation of team number, unscouted or through its scout's eyes.
std::vector<CPlayer*> OrganisationOf(int number, bool scouted);
