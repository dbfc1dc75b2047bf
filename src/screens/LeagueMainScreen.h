// CLeagueMainScreen: the home of the program. The standings of the current league under the
// main menu bar, the date, the display selector, a status panel for the league's off-season or
// season-end phase, and the news ticker; and the loop from which every other screen is opened:
// it reads the command word, runs the screen the command names, and draws the standings again.
// It keeps the selected team for the team menu, asks for a team's password in an internet
// league, writes a team back after its screen, and asks before the program ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "league/CommandWord.h"
#include "ui/MainScreenTargets.h"
#include "ui/ScreenButtons.h"
#include "ui/ScreenMenu.h"

class CNewsTicker;
class CTeam;

// While the league's folder is gone (deleted or moved while the league was open), a screen
// shows in the league's place what became of it and the way out: this panel, centred, from
// the given top down (150 pixels).
void DrawLeagueFolderGonePanel(int top);

class CLeagueMainScreen {
public:
    // Builds the menu bar, the display selector and the ticker, and draws the screen.
    explicit CLeagueMainScreen(const CMainScreenTargets& targets = g_mainScreenTargets);
    ~CLeagueMainScreen();
    CLeagueMainScreen(const CLeagueMainScreen&) = delete;
    CLeagueMainScreen& operator=(const CLeagueMainScreen&) = delete;

    // The loop; returns when the user has confirmed that the program is to end (g_command is
    // then CMD_QUIT).
    void Run();

    // The whole screen in one batch; builds the status panel's button.
    void Draw();
    // One code acted on as the loop acts on a button's or a menu entry's (also for the walk of
    // every command).
    void RunCommand(int code);
    // The standings of the current display mode, into the back buffer.
    void DrawStandings();
    // The team whose row or box is under the mouse, 0 for none.
    int TeamAtMouse();
    // Rebuilds the display selector for the current mode, then the main menu bar.
    void BuildDisplaySelector();
    // A left press: the status button, then the main menu bar, then the display selector.
    // False when none of them was under the mouse.
    bool HandleClick();
    void FocusNext() { m_buttons.FocusNext(); }
    void FocusPrevious() { m_buttons.FocusPrevious(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }

    int DisplayMode() const { return m_displayMode; }
    const CScreenButtons& Buttons() const { return m_buttons; }
    const CScreenMenuBar* DisplaySelector() const { return m_displaySelector.get(); }

private:
    // One pass of the loop; false once the program is to end.
    bool RunPass();
    // Menus on hover, a click, one window message (Escape), the ticker.
    void TakeInput();
    void Dispatch();
    void SelectDisplayMode(int mode);
    void RunTeamSection();
    void RunTeamSelection();
    // The team's open trade offers, over this screen drawn afresh when there is one.
    void ShowIncomingTradeOffers(int team);
    // Runs the target, or the notice for a screen that does not exist yet.
    void RunTarget(const std::function<void()>& target, const std::string& caption);
    void RunTeamTarget(const std::function<void(CTeam&)>& target, CTeam& team, const std::string& caption);

    const CMainScreenTargets& m_targets;
    CScreenButtons m_buttons;
    // 0 standard, 1 first league expanded, 2 second league expanded, 3 wild card.
    int m_displayMode = 0;
    std::unique_ptr<CNewsTicker> m_newsTicker;
    std::unique_ptr<CScreenMenuBar> m_displaySelector;

    // Tick count of the last ticker step.
    uint32_t m_tickerTime = 0;
    // Set when a team screen handed over another team: its password is asked first.
    bool m_askPassword = false;
    // The team-menu code the team section runs, to reopen that screen for another team.
    int m_teamCommand = 0;
};

// What the start-up does with the main screen: creates it, runs it until the user quits, and
// deletes it.
void RunMainScreen();

// In an internet league, a team with a password opens only for its password or, when one is
// set, the commissioner's; asked with the password prompt. A refusal shows nothing.
bool CheckTeamPassword(const CTeam& team);
