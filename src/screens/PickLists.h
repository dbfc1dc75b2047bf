// The pick lists: a large panel in the middle of the screen with one button per ballpark, per
// team or per league folder; the user picks one with the mouse. Each list draws itself when it
// is made, runs until a pick, and restores nothing: the caller redraws its own screen.
//
// A list answers 0 when it is left without a pick: Escape (in every list, also an empty one)
// or "Cancel" of the league list. A window close is ignored (the list stays open) and a
// redraw request draws the list again. Callers take 0, or any value that names no park, team
// or folder, as nothing picked.
#pragma once

#include <string>
#include <vector>

#include "ui/ScreenButtons.h"

// The buttons of a list and the keyboard focus among them.
class CPickListScreen {
public:
    bool HandleClick() { return m_buttons.HandleClick(); }
    void FocusNext() { m_buttons.FocusNext(); }
    void FocusPrevious() { m_buttons.FocusPrevious(); }
    void ActivateFocused() { m_buttons.ActivateFocused(); }
    const CScreenButtons& Buttons() const { return m_buttons; }

protected:
    CScreenButtons m_buttons;
};

// Every park of Park.dat, 25 to a column (x 160, 520, then 880 for all the rest).
class CParkPickScreen : public CPickListScreen {
public:
    CParkPickScreen();
    void Draw();
    // The park number, or 0.
    int Run();
};

// Every team of the league under a title: a column per league, its divisions last to first.
class CTeamPickScreen : public CPickListScreen {
public:
    explicit CTeamPickScreen(std::string title);
    void Draw();
    // The team's number, or 0.
    int Run();

private:
    std::string m_title;
};

// The league folders of the program folder ("LOAD LEAGUE"), 12 to a column, and "Cancel".
class CLeaguePickScreen : public CPickListScreen {
public:
    CLeaguePickScreen();
    void Draw();
    // The position (1, 2 ...) of the chosen name in FolderNames(), or 0.
    int Run();
    const std::vector<std::string>& FolderNames() const { return m_folderNames; }

private:
    std::vector<std::string> m_folderNames;
};

// Each makes its list, runs it and deletes it; the caller redraws its screen and clears
// g_command.
int ChoosePark();
int ChooseTeam(const std::string& title);

// The folders of the program folder that hold a league: names ending in ".lg" (any case)
// with a league.dat, sorted by name.
std::vector<std::string> ListLeagueFolders();

// File "Open League": the league list, then the chosen league in place of the current one.
void RunOpenLeague();
// Saves the current league and loads the league of that folder in its place. A folder that
// has gone, a league.dat or players.dat cut short, or a failed save shows "Could not open
// league!" with the folder, and the current league stays loaded. setup.dat is left to the
// shut-down.
bool OpenLeague(const std::string& folder);
// league.dat, players.dat and special.dat of the current league; a league without a team or a
// player has nothing worth a file and writes nothing. False when a write failed (the failure
// has been shown).
bool SaveCurrentLeague();
