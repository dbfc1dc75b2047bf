// The league panel seam shown through the program's own panels.
#pragma once

#include "league/LeagueUi.h"

class CPanelLeagueUi : public CLeagueUi {
public:
    void ShowProgressWait(const std::string& message, int percent) override;
    void ShowPleaseWait(const std::string& message) override;
    void ShowMessage(const std::string& line1, const std::string& line2) override;
    bool AskYesNo(const std::string& line1, const std::string& line2) override;
    // The new-player position popup: 1..9, 10 for Random, 0 for a window close.
    int ChooseNewPlayerPosition() override;
    std::string PromptForPassword(const std::string& line1, const std::string& line2) override;
    std::string PromptForText(const std::string& line1, const std::string& line2) override;
    void FinishChallengeSeason() override;
};

// Points g_leagueUi at the panels (the start-up calls it once the display is up) and returns
// the previous pointer, for whoever restores it.
CLeagueUi* InstallPanelLeagueUi();
