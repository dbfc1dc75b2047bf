// CTeamSetupScreen: a team's names, manager, control, home park and managerial tendencies,
// its password in an internet league, and the export and import of the team's exchange file.
// It works on the opener's team; every change is a command of its own, written in its step as
// it is made, so the screen's close has nothing to write.
#pragma once

#include <functional>
#include <string>

#include "ui/ScreenButtons.h"

class CTeam;

// The screen's own codes.
enum : int {
    CMD_SETUP_EXPORT = 1,
    CMD_SETUP_IMPORT = 2,
    CMD_SETUP_NAME = 10,
    CMD_SETUP_NICKNAME = 11,
    CMD_SETUP_ABBREVIATION = 12,
    CMD_SETUP_MANAGER = 13,
    CMD_SETUP_CONTROL = 14,
    CMD_SETUP_PARK = 15,
    CMD_SETUP_PASSWORD = 16,
    CMD_SETUP_STEALING = 21,
    CMD_SETUP_SAC_BUNT = 22,
    CMD_SETUP_HIT_AND_RUN = 23,
    CMD_SETUP_HOOK = 24,
    CMD_SETUP_PITCH_AROUND = 25,
};

// The word of a tendency value -2..2; empty outside. The hook has its own words.
std::string TendencyWord(int value, bool isHook);
// The next value of a tendency: up by one, after 2 (or from outside -2..2) back to -2.
int NextTendency(int value);

class CTeamSetupScreen {
public:
    explicit CTeamSetupScreen(CTeam& team);
    ~CTeamSetupScreen();
    CTeamSetupScreen(const CTeamSetupScreen&) = delete;
    CTeamSetupScreen& operator=(const CTeamSetupScreen&) = delete;

    // Until a code of another screen, CMD_QUIT or CMD_CLOSE, which stays in g_command.
    void Run();
    void Draw();
    // One command of the screen, then a redraw; false for a code it does not handle.
    bool HandleCommand(int command);
    // The password change: the old password (team's or commissioner's) when the team has
    // one, the new one twice, at most 10 characters.
    void ChangePassword();

    const CScreenButtons& Buttons() const { return m_buttons; }

private:
    // Makes the change on the team and writes it in a step named for what it changed; a
    // failed step reads the team back and draws the screen as the folder holds it.
    void ChangeTeam(const std::string& what, const std::function<void()>& change);

    CScreenButtons m_buttons;
    CTeam* m_team;
};
