// CLeagueHistoryScreen: the league's history logs and the career leaders board, one section at
// a time in a scrolling text box over the main screen, with printing and HTML export. Its own
// "Select Section" menu chooses the section; the main menu bar is not served meanwhile.
#pragma once

#include <string>

#include "ui/SectionTextScreen.h"

// The sections' codes, as "Select Section" sends them.
enum : int {
    CMD_HISTORY_LEAGUE_HISTORY = 1,
    CMD_HISTORY_NO_HITTERS = 2,
    CMD_HISTORY_THREE_HOMERS = 3,
    CMD_HISTORY_SIX_HITS = 4,
    CMD_HISTORY_FIFTEEN_STRIKEOUTS = 5,
    CMD_HISTORY_FIFTY_HOMER_SEASONS = 6,
    CMD_HISTORY_TWENTY_WIN_SEASONS = 7,
    CMD_HISTORY_CAREER_LEADERS = 8,
};

class CLeagueHistoryScreen : public CSectionTextScreen {
public:
    // Loads news/lhistory.txt and draws over the current screen.
    CLeagueHistoryScreen();

    // A log is read as it stands now; the career leaders board is written anew first, and an
    // empty box stands for a board that could not be written.
    bool ShowSection(int code) override;
    // The file the box shows for a section code; empty for no section's code.
    static std::string SectionPath(int code);
};

// The League menu's "History": runs the screen until it is closed.
void RunLeagueHistoryScreen();
