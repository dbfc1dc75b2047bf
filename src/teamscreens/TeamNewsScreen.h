// CTeamNewsScreen: one team's news logs and, on request, its reports, in a scrolling text box
// over the screen that opened it, with printing and text or HTML export. Its own menu bar
// "Select Section" chooses what the box shows; the main menu bar is not served meanwhile.
// The team is read from Teams.dat: the reports describe the team as stored.
#pragma once

#include <memory>
#include <string>

#include "ui/SectionTextScreen.h"

class CTeam;

// The sections' codes, as "Select Section" sends them.
enum : int {
    CMD_SECTION_TEAM_NEWS = 101,
    CMD_SECTION_TRANSACTIONS = 102,
    CMD_SECTION_INJURY_NEWS = 103,
    CMD_SECTION_BATTING_REPORT = 104,
    CMD_SECTION_PITCHING_REPORT = 105,
    CMD_SECTION_FIELDING_REPORT = 106,
    CMD_SECTION_PLAYER_DEVELOPMENT = 107,
    CMD_SECTION_MINOR_LEAGUE_REPORT = 108,
    CMD_SECTION_TEAM_HISTORY = 109,
    CMD_SECTION_ROSTER_REPORT = 110,
    CMD_SECTION_RATINGS_REPORT = 111,
    CMD_SECTION_TOP_PROSPECTS = 112,
};

class CTeamNewsScreen : public CSectionTextScreen {
public:
    // Reads the team, loads its news log and draws over the current screen.
    explicit CTeamNewsScreen(int teamNumber);
    ~CTeamNewsScreen() override;

    // Shows a section by its code (a report is written first); false for no section's code.
    bool ShowSection(int code) override;
    // The file the box shows for a section code; empty for no section's code.
    std::string SectionPath(int code) const;

private:
    int m_teamNumber;
    std::unique_ptr<CTeam> m_team;
};
