// Plain panels behind g_leagueUi until the toolkit's own message panels take over: the wait and
// progress panels, the information panel and the yes/no question, each a dark box in the middle
// of the screen over whatever the screen shows.
#pragma once

#include "league/LeagueUi.h"

class CStandInLeagueUi : public CLeagueUi {
public:
    // The wait panel: "Please wait ..." and the message; returns at once.
    void ShowPleaseWait(const std::string& message) override;
    // The wait panel with a bar filled to percent (clamped to 0..100); returns at once.
    void ShowProgressWait(const std::string& message, int percent) override;
    // Two lines; closed by Enter, Escape or a click.
    void ShowMessage(const std::string& line1, const std::string& line2) override;
    // Two lines with Yes and No: Yes by a click on it, Enter, Escape or Y; No by a click on it
    // or N.
    bool AskYesNo(const std::string& line1, const std::string& line2) override;
};
